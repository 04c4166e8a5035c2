/*
 * Turns a text with its font, format and paint into textured quads, one for each visible character
 * in each layer that shows. Read keeps copies of what it last read, and LayOutIn keeps the last
 * box and page, so an unchanged text is compared but not laid out again. Quads brings the layout
 * up to date first, then draws the shadow, the outline and the letters from the same placed
 * glyphs.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/materials/ShaderValues.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace {

// In ems.
constexpr float BOLD_GAIN = 0.018f;
constexpr float SHADOW_BLUR = 0.03f;
constexpr float WIDEST_OUTLINE = 0.14f;  // the atlas knows no distances much beyond this

TextPaint Dressed(TextPaint paint, const ShaderValues& material) {
    paint.color = paint.color * material.GetColor("_Face");
    paint.outline = material.GetColor("_Outline", paint.outline);
    paint.shadow = material.GetColor("_Shadow", paint.shadow);
    return paint;
}

}  // namespace

/// Lengths are in ems.
struct TextBlock::Layer {
    Color color;
    float fatter = 0;
    float drop = 0;
    float blur = 0;
    bool hasSprites = false;
};

void TextBlock::Read() {
    if (!font)
        font = Font::Default();
    // Fonts are compared by pointer. Without even a default font, the last layout stays as it is.
    if (!font || (font == mReadFont && format == mReadFormat && text == mReadText))
        return;
    mReadText = text;
    mReadFont = font;
    mReadFormat = format;
    mLayout.Read(text, *font, format);
    // The box may be the same as before, so the old placement has to be dropped or LayOutIn would
    // keep it.
    Invalidate();
}

Vec2 TextBlock::Measure(float maxWidth) {
    Read();
    return mLayout.Measure(maxWidth);
}

TextLayout& TextBlock::LayOutIn(Rect box) {
    Read();
    if (mPlaced != std::pair(box, page)) {
        mPlaced = {box, page};
        // Pages count from 1 here but from 0 in TextLayout.
        mLayout.Place(box, page - 1);
        ++mLayoutCount;
    }
    return mLayout;
}

std::span<const GlyphQuad> TextBlock::Quads(Rect box, const ShaderValues* material) {
    static std::vector<GlyphQuad> quads;
    quads.clear();
    LayOutIn(box);

    const TextPaint used = material ? Dressed(paint, *material) : paint;
    // A shadow of alpha 0.5 under letters of alpha 0.5 is drawn at 0.25.
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * used.color.a); };
    // An outline that is not seen gets no width, since the shadow is widened by the same amount.
    const float outline = used.outline.a > 0 ? std::min(used.outlineWidth, WIDEST_OUTLINE) : 0;
    AddLayer({.color = faded(used.shadow), .fatter = outline, .drop = used.shadowDrop, .blur = SHADOW_BLUR}, quads);
    AddLayer({.color = faded(used.outline), .fatter = outline}, quads);
    AddLayer({.color = used.color, .hasSprites = true}, quads);
    return quads;
}

void TextBlock::AddLayer(const Layer& layer, std::vector<GlyphQuad>& quads) const {
    if (layer.color.a <= 0)
        return;
    for (const PlacedGlyph& placed : mLayout.Glyphs()) {
        GlyphQuad quad{.corners = placed.corners};
        if (placed.glyph) {
            // Moves the quad's own copy of the corners, so the placed glyphs stay put for the next
            // layer.
            for (Vec2& corner : quad.corners)
                corner.y -= layer.drop * mLayout.FittedSize();
            const Font::Picture picture = mReadFont->UvOf(*placed.glyph);
            quad.uv = picture.uv;
            quad.glyphs = picture.page;
            quad.color = layer.color;
            // From ems to texels: an outline of 0.07 on a bold letter gives (0.07 + 0.018) * 72 =
            // 6.336.
            quad.fatter = (layer.fatter + (placed.bold ? BOLD_GAIN : 0)) * GlyphAtlas::TEXELS_PER_EM;
            quad.blur = layer.blur * GlyphAtlas::TEXELS_PER_EM;
            quads.push_back(quad);
        } else if (layer.hasSprites) {
            quad.uv = placed.sprite->Region().uv;
            // A sprite keeps its own colours and takes only the alpha of the letters.
            quad.color = WHITE.WithAlpha(layer.color.a);
            quad.sprite = placed.sprite;
            quads.push_back(quad);
        }
    }
}
