#include <set>

#include "engine/assets/Resources.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/desktop/OffscreenWindow.h"
#include "support/BareEngine.h"

namespace {

class GlyphAtlasTest : public BareEngine {
protected:
    GlyphAtlasTest() {
        Install<OffscreenWindow>(ThePlatform().window, Int2(100, 100));
        ThePlatform().window->UseGraphics();
    }
};

// The atlas is made no larger than the game's own texts need: every language at once must fit in it.
TEST_F(GlyphAtlasTest, HoldsEveryCharacterOfEveryLanguageTheGameSpeaks) {
    const std::vector<std::string> languages = Resources::List("Values", ".xml");
    ASSERT_GE(languages.size(), 2u);
    std::set<char32_t> codes;
    for (const std::string& name : languages) {
        const std::string strings = Resources::LoadText("Values/" + name).value();
        std::string_view text = strings;
        while (!text.empty())
            codes.insert(Utf8::TakeFirst(text));
    }
    const auto font = Font::Default();
    const Rect room{{0, 0}, {1, 1}};
    for (const char32_t code : codes) {
        const Glyph& glyph = font->GlyphOf(code);
        if (glyph.quad.Size() == Vec2(0) || glyph.isMissing)
            continue;
        const Rect uv = font->UvOf(glyph);
        EXPECT_GT(uv.Size().x * uv.Size().y, 0) << Utf8::Encode(code);
        EXPECT_TRUE(room.Contains(uv.min) && room.Contains(uv.max)) << Utf8::Encode(code);
    }
    EXPECT_THAT(mLog.Warnings(), testing::IsEmpty());
}

}  // namespace
