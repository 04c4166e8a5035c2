#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Align.h"
#include "engine/math/Geometry.h"

class Font;
class Sprite;
struct Glyph;

/// How a text is set in its box.
struct TextFormat {
    float size = 48;      ///< The height of the em, in the units of the box.
    float shrink = 0.5f;  ///< The least share of `size` that it shrinks to in order to fit; 1 never shrinks.
    Align align = Align::Center;
    float lineHeight = 1.25f;  ///< Ems from one baseline to the next.
    bool wrap = true;
    bool bold = false;
    bool markup = true;  ///< Reads `<b>`, `</b>` and `<sprite=N>`. Off for what a player or a server wrote.
    bool paged = false;  ///< Lines that do not fit go to further pages instead of shrinking the text.

    bool operator==(const TextFormat&) const = default;
};

/// One visible character or inline sprite.
struct PlacedGlyph {
    enum Corner { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT };

    std::array<Vec2, 4> corners;
    float baseline;
    const Glyph* glyph;    ///< Null for an inline sprite.
    const Sprite* sprite;  ///< Null for a character.
    bool bold;
};

/// Breaks a text into lines and places its characters. Needs no graphics context, and keeps its memory between uses.
class TextLayout {
public:
    /// The first step: reads the characters and the markup.
    void Read(std::string_view text, const Font& font, const TextFormat& format);

    /// The second step, which can be repeated for other boxes. `page` counts from 0.
    void Place(Rect box, int page = 0);

    /// The room that the text takes at its full size when its lines may be `maxWidth` long.
    Vec2 Measure(float maxWidth) const;

    std::span<PlacedGlyph> Glyphs() { return mPlaced; }
    std::span<const PlacedGlyph> Glyphs() const { return mPlaced; }
    Rect Extent() const { return mExtent; }          ///< Around the placed lines.
    float FittedSize() const { return mSize; }       ///< The size after shrinking.
    int PageCount() const { return mPageCount; }     ///< At least 1.
    bool Overflows() const { return mOverflows; }    ///< Even at its least size it leaves the box or splits a word.
    bool LacksGlyph() const { return mLacksGlyph; }  ///< The font has no shape for one of the characters.

private:
    /// A character as read. Lengths are in ems.
    struct Symbol {
        char32_t code;
        float advance;
        const Glyph* glyph;
        const Sprite* sprite;
        bool bold;
    };

    struct Line {
        size_t begin, end;  ///< Symbols, without the blanks at the end.
        size_t next;        ///< Where the following line begins.
        float width;        ///< Ems
        bool splitsWord;
    };

    struct Block {
        int lines = 0;
        float width = 0;  ///< Ems
        bool splitsWord = false;
    };

    bool ReadTag(std::string_view& text, const Font& font, bool& bold);
    void ReadCharacter(char32_t code, const Font& font, bool bold);

    Line BreakLine(size_t begin, float maxWidth) const;
    Line MakeLine(size_t begin, size_t next, bool splitsWord) const;
    Block BreakAll(float maxWidth) const;
    float HeightOf(int lines) const;
    bool Fits(Vec2 room, float size) const;
    float LargestSizeThatFits(Vec2 room) const;
    int LinesPerPage(float height) const;
    void PlaceLine(const Line& line, Vec2 pen);

    TextFormat mFormat;
    float mCapHeight = 0;  // ems
    std::vector<Symbol> mSymbols;
    std::vector<PlacedGlyph> mPlaced;
    Rect mExtent;
    float mSize = 0;
    int mPageCount = 1;
    bool mOverflows = false;
    bool mLacksGlyph = false;
};
