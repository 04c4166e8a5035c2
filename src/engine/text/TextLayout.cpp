/*
 * Reads a text into symbols, then breaks them into lines and places them in a box. Read has to
 * come first; Measure and Place can then be repeated without the text. Both break lines through
 * BreakLine, as does the search for a size, so they agree on where a line ends. Breaking works in
 * ems, so a smaller size is tried simply as a wider box, and Place multiplies by the size it has
 * found.
 */
#include "engine/text/TextLayout.h"

#include <charconv>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

namespace {

// In ems.
constexpr float FIRST_LINE_HEIGHT = 1.15f;
constexpr float BOLD_EXTRA_ADVANCE = 0.035f;
constexpr float SPRITE_SIZE = 1.05f;
constexpr float SPRITE_GAP = 0.1f;
constexpr float TOLERANCE = 0.001f;  // a box made to a text's own measure must hold it despite rounding

constexpr float SHRINK_STEP = 0.96f;
constexpr char32_t INLINE_OBJECT = 0xFFFC;
// Not among the blanks, so no line breaks at it, though it is drawn with the glyph of a space.
constexpr char32_t NO_BREAK_SPACE = 0xA0;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == '\r' || code == '\n';
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

/// Takes "<sprite=N>" off the front of the text.
std::optional<size_t> TakeSpriteTag(std::string_view& text) {
    // Works on a copy, so a malformed tag leaves the text untouched and is then read as plain
    // characters.
    std::string_view rest = text;
    if (!TakePrefix(rest, "<sprite="))
        return std::nullopt;
    size_t index = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    rest.remove_prefix(end - rest.data());
    if (error != std::errc{} || !TakePrefix(rest, ">"))
        return std::nullopt;
    text = rest;
    return index;
}

}  // namespace

// The symbols keep pointers to the font's glyphs, so the font has to outlive them; TextBlock holds
// on to it for that.
void TextLayout::Read(std::string_view text, const Font& font, const TextFormat& format) {
    mFormat = format;
    mCapHeight = font.CapHeight();
    mSymbols.clear();
    mLacksGlyph = false;

    bool bold = false;
    while (!text.empty()) {
        // Where no tag is found one character is taken, so each round shortens the text. `</b>`
        // does not undo the bold of the format.
        if (!format.markup || !ReadTag(text, font, bold))
            ReadCharacter(Utf8::TakeFirst(text), font, bold || format.bold);
    }
}

bool TextLayout::ReadTag(std::string_view& text, const Font& font, bool& bold) {
    if (TakePrefix(text, "<b>")) {
        bold = true;
    } else if (TakePrefix(text, "</b>")) {
        bold = false;
    } else if (const std::optional<size_t> index = TakeSpriteTag(text)) {
        const Sprite* sprite = font.InlineSprite(*index);
        mLacksGlyph |= !sprite;
        // A sprite the font lacks still takes up its room, though nothing is placed there. The
        // code is neither a blank nor a hyphen, so a sprite wraps like a letter.
        mSymbols.push_back({INLINE_OBJECT, SPRITE_GAP + SPRITE_SIZE, nullptr, sprite, false});
    } else {
        return false;
    }
    return true;
}

void TextLayout::ReadCharacter(char32_t code, const Font& font, bool bold) {
    const Glyph& glyph = font.GlyphOf(IsBlank(code) || code == NO_BREAK_SPACE ? ' ' : code);
    mLacksGlyph |= glyph.isMissing;
    const float advance = glyph.advance + (bold ? BOLD_EXTRA_ADVANCE : 0);
    mSymbols.push_back({code, advance, glyph.HasInk() ? &glyph : nullptr, nullptr, bold});
}

// Finds the end of the line that starts at `begin`. With advances of 1 and a width of 4, "ab cd"
// overflows at the "d" and goes back to the word's start at 3; "abcde" has no such place, so it is
// cut before the "e" and marked as splitting a word.
TextLayout::Line TextLayout::BreakLine(size_t begin, float maxWidth) const {
    size_t wordStart = begin;
    float width = 0;
    for (size_t i = begin; i < mSymbols.size(); ++i) {
        const char32_t code = mSymbols[i].code;
        if (code == '\n')
            return MakeLine(begin, i + 1, false);
        width += mSymbols[i].advance;
        // The first symbol is accepted however wide it is, otherwise BreakAll would never advance.
        // Blanks may hang over the edge, as MakeLine takes them off.
        if (mFormat.wrap && !IsBlank(code) && i > begin && width > maxWidth + TOLERANCE)
            return wordStart > begin ? MakeLine(begin, wordStart, false) : MakeLine(begin, i, true);
        // A hyphen allows a break after it, but not when it starts a word: "-5" stays together.
        if (IsBlank(code) || (code == '-' && i > wordStart))
            wordStart = i + 1;
    }
    return MakeLine(begin, mSymbols.size(), false);
}

TextLayout::Line TextLayout::MakeLine(size_t begin, size_t next, bool splitsWord) const {
    Line line{.begin = begin, .end = next, .next = next, .width = 0, .splitsWord = splitsWord};
    // Without wrapping, blanks at the end count towards the width and only the newline is dropped.
    while (mFormat.wrap && line.end > begin && IsBlank(mSymbols[line.end - 1].code))
        --line.end;
    if (line.end > begin && mSymbols[line.end - 1].code == '\n')
        --line.end;
    for (size_t i = begin; i < line.end; ++i)
        line.width += mSymbols[i].advance;
    return line;
}

// A newline at the very end adds no line: "a\n" has one line, "a\n\n" two.
TextLayout::Block TextLayout::BreakAll(float maxWidth) const {
    Block block;
    for (size_t begin = 0; begin < mSymbols.size(); ++block.lines) {
        const Line line = BreakLine(begin, maxWidth);
        block.width = std::max(block.width, line.width);
        block.splitsWord |= line.splitsWord;
        begin = line.next;
    }
    return block;
}

float TextLayout::HeightOf(int lines) const {
    return lines > 0 ? FIRST_LINE_HEIGHT + mFormat.lineHeight * (lines - 1) : 0;
}

Vec2 TextLayout::Measure(float maxWidth) const {
    const Block block = BreakAll(maxWidth / mFormat.size);
    return Vec2{block.width, HeightOf(block.lines)} * mFormat.size;
}

bool TextLayout::Fits(Vec2 room, float size) const {
    const Vec2 ems = room / size;
    const Block block = BreakAll(ems.x);
    // A paged text needs room for just one line, since the others can go to further pages.
    const int lines = mFormat.paged ? std::min(block.lines, 1) : block.lines;
    return !block.splitsWord && block.width <= ems.x + TOLERANCE && HeightOf(lines) <= ems.y + TOLERANCE;
}

float TextLayout::LargestSizeThatFits(Vec2 room) const {
    // The lower bound of 0.05 keeps the size above zero, so the shrinking comes to an end.
    const float least = mFormat.size * std::clamp(mFormat.shrink, 0.05f, 1.0f);
    for (float size = mFormat.size; size > least; size *= SHRINK_STEP) {
        if (Fits(room, size))
            return size;
    }
    // Returned without a test, which is why Place calls Fits once more to learn whether the text
    // overflows.
    return least;
}

int TextLayout::LinesPerPage(float height) const {
    // With a height of 200, a size of 48 and a line height of 1.25, (4.167 + 0.001 - 1.15) / 1.25
    // is 2.41, so two lines follow the first.
    const float further = (height / mSize + TOLERANCE - FIRST_LINE_HEIGHT) / mFormat.lineHeight;
    return 1 + std::max(static_cast<int>(further), 0);
}

void TextLayout::Place(Rect box, int page) {
    mPlaced.clear();
    mPageCount = 1;
    mOverflows = false;
    mExtent = {box.Center(), box.Center()};
    mSize = mFormat.size;
    if (mSymbols.empty() || mSize <= 0)
        return;

    const Vec2 room = box.Size();
    mSize = LargestSizeThatFits(room);
    mOverflows = !Fits(room, mSize);

    const Block block = BreakAll(room.x / mSize);
    const int linesPerPage = mFormat.paged ? LinesPerPage(room.y) : block.lines;
    // Rounds up: 7 lines at 3 to a page make 3 pages. There is at least one line here, so the
    // divisor is not zero.
    mPageCount = (block.lines + linesPerPage - 1) / linesPerPage;
    const int firstLine = std::clamp(page, 0, mPageCount - 1) * linesPerPage;
    const int lines = std::min(linesPerPage, block.lines - firstLine);

    const Vec2 size = Vec2{block.width, HeightOf(lines)} * mSize;
    mExtent.min = box.min + (room - size) * PointOf(mFormat.align);
    mExtent.max = mExtent.min + size;

    // Capitals are centred in their line, which is what makes a label look centred on its button.
    const float firstBaseline = mExtent.max.y - (FIRST_LINE_HEIGHT + mCapHeight) / 2 * mSize;
    size_t begin = 0;
    // Rows below zero belong to earlier pages. They are broken but not placed, since only breaking
    // them tells where this page begins.
    for (int row = -firstLine; row < lines; ++row) {
        const Line line = BreakLine(begin, room.x / mSize);
        begin = line.next;
        if (row >= 0) {
            PlaceLine(line, {box.min.x + (room.x - line.width * mSize) * PointOf(mFormat.align).x,
                             firstBaseline - row * mFormat.lineHeight * mSize});
        }
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 pen) {
    // Centres the sprite on the middle of the capitals, with the gap on its left.
    const Vec2 spriteCorner{SPRITE_GAP, (mCapHeight - SPRITE_SIZE) / 2};
    for (size_t i = line.begin; i < line.end; ++i) {
        const Symbol& symbol = mSymbols[i];
        if (symbol.glyph || symbol.sprite) {
            const Rect quad = symbol.glyph ? symbol.glyph->quad : Rect{spriteCorner, spriteCorner + SPRITE_SIZE};
            mPlaced.push_back({Rect{pen + quad.min * mSize, pen + quad.max * mSize}.Corners(), pen.y, symbol.glyph,
                               symbol.sprite, symbol.bold});
        }
        pen.x += symbol.advance * mSize;
    }
}
