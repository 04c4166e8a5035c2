/*
 * Lays out short texts in the default font and checks line breaks, shrinking, alignment, markup,
 * lacking glyphs and pages; the last test feeds broken bytes to the UTF-8 reader. The layout tests
 * go through Set, which reads the text first and then places it in a box that starts at the
 * origin. The wrapping test sizes its boxes by a measured word, so its cases hold without knowing
 * the font's dimensions.
 */
#include <set>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/BareEngine.h"

namespace {

class TextLayoutTest : public BareEngine {
protected:
    TextLayout Set(std::string_view text, Vec2 box, TextFormat format = {}, int page = 0) {
        TextLayout layout;
        layout.Read(text, *mFont, format);
        layout.Place({{0, 0}, box}, page);
        return layout;
    }

    Vec2 Measure(std::string_view text) { return Set(text, {0, 0}).Measure(INFINITY); }

    // Glyphs of one line share exactly the same baseline, so the distinct values count the lines.
    // A line without glyphs would not be counted.
    static size_t LinesOf(const TextLayout& layout) {
        std::set<float> baselines;
        for (const PlacedGlyph& glyph : layout.Glyphs())
            baselines.insert(glyph.baseline);
        return baselines.size();
    }

    const std::shared_ptr<Font> mFont = Font::Default();
};

TEST_F(TextLayoutTest, WrapsThenShrinksThenSaysThatItOverflows) {
    const Vec2 word = Measure("Остров");
    const struct {
        const char* text;
        Vec2 box;  // in words and lines
        size_t lines;
        bool shrinks, overflows;
    } cases[] = {
        {"Остров", {1, 1}, 1, false, false},          {"Остров Остров", {1, 3}, 2, false, false},
        {"Остров\nОстров", {5, 3}, 2, false, false},  {"Остров-Остров", {1.2f, 3}, 2, false, false},
        {"Остров Остров", {1.5f, 1}, 1, true, false}, {"Остров\u00a0Остров", {1.5f, 3}, 1, true, false},
        {"Остров", {0.7f, 5}, 1, true, false},  // rather smaller than split
        {"Остров", {0.4f, 5}, 2, true, true},         {"Остров\nОстров\nОстров", {5, 1}, 3, true, true},
    };
    for (const auto& [text, box, lines, shrinks, overflows] : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", text, box.x, box.y));
        // Scales each axis by itself: {1.2, 3} becomes 1.2 word widths by 3 line heights at the
        // default size.
        const TextLayout layout = Set(text, box * word);
        EXPECT_EQ(LinesOf(layout), lines);
        EXPECT_EQ(layout.FittedSize() < TextFormat().size, shrinks);
        EXPECT_EQ(layout.Overflows(), overflows);
    }
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const Vec2 box{1000, 500};
    EXPECT_EQ(Set("Hop", box, {.align = Align::BottomLeft}).Extent().min, Vec2(0, 0));
    EXPECT_TRUE(IsNear({Set("Hop", box, {.align = Align::TopRight}).Extent().max, 0}, {box, 0}));
    // The default alignment centres the text, and the trailing space must not shift it.
    EXPECT_TRUE(IsNear({Set("Hop ", box).Extent().Center(), 0}, {box / 2.0f, 0}));
}

TEST_F(TextLayoutTest, ReadsMarkupOnlyWhereItIsWantedAndWellFormed) {
    const Vec2 box{5000, 100};
    const TextLayout marked = Set("7<b>/</b>9<sprite=6>", box);
    ASSERT_EQ(marked.Glyphs().size(), 4);
    EXPECT_TRUE(marked.Glyphs()[1].bold && !marked.Glyphs()[2].bold);
    EXPECT_EQ(marked.Glyphs()[3].sprite, mFont->InlineSprite(6));

    EXPECT_EQ(Set("<b>x", box, {.markup = false}).Glyphs().size(), 4);
    // A tag that is not understood stays as literal text. These are all ASCII, so one glyph per
    // byte is expected.
    for (const std::string_view broken : {"<sprite=", "<sprite=>", "<sprite=1", "<sprite=-1>", "<i>", "<"})
        EXPECT_EQ(Set(broken, box).Glyphs().size(), broken.size()) << broken;
}

TEST_F(TextLayoutTest, KnowsWhenTheFontLacksSomething) {
    EXPECT_FALSE(Set("Größe ёж œuf ¿ñ?\n", {900, 200}).LacksGlyph());
    EXPECT_TRUE(Set("島", {900, 200}).LacksGlyph());
    EXPECT_TRUE(Set("<sprite=99>", {900, 200}).LacksGlyph());
}

TEST_F(TextLayoutTest, APagedTextKeepsItsSizeAndShowsEveryLineOnce) {
    // Two lines fit on a page, so five lines make pages of 2, 2 and 1: page 1 starts with "c" and
    // page 2 holds only "e".
    const auto page = [&](int index) { return Set("a\nb\nc\nd\ne", {500, 120}, {.paged = true}, index); };
    EXPECT_EQ(page(0).PageCount(), 3);
    EXPECT_EQ(page(0).FittedSize(), TextFormat().size);
    EXPECT_FALSE(page(0).Overflows());
    EXPECT_EQ(page(1).Glyphs()[0].glyph, &mFont->GlyphOf('c'));
    EXPECT_EQ(page(2).Glyphs().size(), 1);
}

TEST(Utf8, BrokenBytesAreReadWithoutRunningPastTheEnd) {
    // TakeFirst shortens the view it is given. "\xE2\x82" announces three bytes but has two, and
    // both must be used up by one call.
    for (std::string_view broken : {"\xD0", "\x80", "\xE2\x82", "\xFF"}) {
        EXPECT_EQ(Utf8::TakeFirst(broken), Utf8::REPLACEMENT);
        EXPECT_TRUE(broken.empty());
    }
}

}  // namespace
