#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/text/TextLayout.h"

class ShaderValues;
class Texture;

/// The colours of a text. A shadow and an outline fade with the letters.
struct TextPaint {
    Color color = WHITE;
    Color outline = CLEAR;
    float outlineWidth = 0.07f;  ///< Ems, up to 0.14.
    Color shadow = CLEAR;
    float shadowDrop = 0.075f;  ///< Ems
};

/// One layer of one character, ready to be drawn.
struct GlyphQuad {
    std::array<Vec2, 4> corners;  ///< Clockwise from the bottom left.
    Rect uv;
    Color color;
    float fatter = 0;                 ///< Texels by which the edge moves outwards.
    float blur = 0;                   ///< Texels
    const Sprite* sprite = nullptr;   ///< With one, `uv` lies on its texture and not on the `GlyphAtlas`.
    const Texture* glyphs = nullptr;  ///< Without one, the page of the `GlyphAtlas` that `uv` lies on.
};

/// A text with all that decides its look: what a text of the interface and one in the world have in common.
/// Change any field at any time; the text is laid out again only when that makes a difference.
class TextBlock {
public:
    std::string text;            ///< UTF-8
    std::shared_ptr<Font> font;  ///< None stands for the default.
    TextFormat format;
    TextPaint paint;
    int page = 1;  ///< Of a paged text, counted from 1.

    /// The room it takes at full size when its lines may be `maxWidth` long.
    Vec2 Measure(float maxWidth);

    /// Vertices changed through the result stay changed until the text is laid out again.
    TextLayout& LayOutIn(Rect box);
    void Invalidate() { mPlaced.reset(); }
    int LayoutCount() const { return mLayoutCount; }

    /// Shadows, outlines and letters, in the order of drawing. Only while drawing; good until the next call on any
    /// text. A material's "_Face" tints the letters; its "_Outline" and "_Shadow" replace those of the paint.
    std::span<const GlyphQuad> Quads(Rect box, const ShaderValues* material);

private:
    struct Layer;

    void Read();
    void AddLayer(const Layer& layer, std::vector<GlyphQuad>& quads) const;

    TextLayout mLayout;
    std::string mReadText;
    std::shared_ptr<Font> mReadFont;
    TextFormat mReadFormat;
    std::optional<std::pair<Rect, int>> mPlaced;  // the box and the page
    int mLayoutCount = 0;
};
