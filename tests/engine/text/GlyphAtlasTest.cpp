#include <set>

#include "engine/assets/Resources.h"
#include "engine/render/Rendering.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/desktop/OffscreenWindow.h"
#include "support/BareEngine.h"
#include "support/LogCapture.h"
#include "support/WidgetTest.h"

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
        const Rect uv = font->UvOf(glyph).uv;
        EXPECT_GT(uv.Size().x * uv.Size().y, 0) << Utf8::Encode(code);
        EXPECT_TRUE(room.Contains(uv.min) && room.Contains(uv.max)) << Utf8::Encode(code);
    }
    EXPECT_THAT(mLog.Warnings(), testing::IsEmpty());
}

}  // namespace

class FullGlyphAtlas : public WidgetTest {
protected:
    /// Every character of the default font that has ink, from the Latin, Greek and Cyrillic blocks and punctuation.
    static std::vector<std::string> EveryCharacter() {
        const auto font = Font::Default();
        std::vector<std::string> characters;
        for (const auto& [first, last] : {std::pair<char32_t, char32_t>{0x21, 0x24F}, {0x370, 0x52F}, {0x2010, 0x205E}})
            for (char32_t code = first; code <= last; ++code)
                if (font->Has(code) && font->GlyphOf(code).HasInk())
                    characters.push_back(Utf8::Encode(code));
        return characters;
    }

    Bitmap PictureOf(const std::string& text) {
        mGame.Find<Text>("Sample").SetText(text);
        mGame.Frames(1);
        return Rendering::Capture().value();
    }

    LogCapture mLog;
};

// The whole font, a few lines at a time as dialogs in several languages would show it, then all of it in one frame:
// more than one page holds, so pages are emptied and a further one made. A text shown before is drawn as it was.
TEST_F(FullGlyphAtlas, EveryCharacterIsStillDrawnOnceItHasFilled) {
    Show(R"("Night": {"components": {"Image": {"color": "#000000"}}},
            "Sample": {"components": {"UiRect": {"size": [1000, 1800]}, "Text": {"size": 140, "wrap": true}}})");
    const std::string sample = "Zoë, Юля & Ωμέγα: ¿qué?";
    const Bitmap before = PictureOf(sample);
    const std::vector<std::string> characters = EveryCharacter();
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    const int emptiedBefore = atlas.EmptyingCount();

    // A face drawn thinner is another font, with characters of its own.
    mGame.WriteAsset("Resources/Fonts/Thin.json", R"({"file": "comfortaa/Comfortaa-Bold.ttf"})");
    Text& text = mGame.Find<Text>("Sample");
    constexpr size_t LINE = 40;
    int mostPages = 0;
    for (const auto& font : {Font::Default(), Resources::Load<Font>("Fonts/Thin")}) {
        text.SetFont(font);
        for (size_t first = 0; first < characters.size(); first += LINE) {
            std::string line;
            for (size_t i = first; i < std::min(first + LINE, characters.size()); ++i)
                line += characters[i];
            PictureOf(line);
            mostPages = std::max(mostPages, atlas.PageCount());
        }
    }
    text.SetFont(nullptr);
    EXPECT_GT(atlas.EmptyingCount(), emptiedBefore) << characters.size() << " characters";
    EXPECT_LE(mostPages, 2) << "while each frame's text fits on a page";
    EXPECT_EQ(atlas.PageCount(), 1) << "a frame after the last that filled one";
    std::string everything;
    for (const std::string& character : characters)
        everything += character;
    PictureOf(everything);
    EXPECT_GT(atlas.PageCount(), 1);
    const auto font = Font::Default();
    for (const std::string& character : characters) {
        std::string_view code = character;
        const Font::Picture picture = font->UvOf(font->GlyphOf(Utf8::TakeFirst(code)));
        EXPECT_GT(picture.uv.Size().x * picture.uv.Size().y, 0) << character;
    }

    const Bitmap after = PictureOf(sample);
    EXPECT_EQ(atlas.PageCount(), 1);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    int lit = 0, differing = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i) {
        lit += before.pixels[i].r > 128;
        differing += std::abs(before.pixels[i].r - after.pixels[i].r) > 2;
    }
    EXPECT_GT(lit, 10000);
    EXPECT_LT(differing, lit / 1000);  // a letter in another place may round an edge pixel otherwise, no more
    EXPECT_FALSE(mLog.Contains("The glyph atlas is full"));
}
