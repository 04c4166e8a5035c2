/*
 * Gathers shapes into one list of triangles and draws them together in Flush. MoveTo sets the
 * transform and inherited look for what follows, KeepOnly then sets cuts in that local space, and
 * each shape goes through Quad, which cuts, transforms and appends it. Batches split the list
 * where the clip or a texture changes, in painting order. Textures are held by pointer, so they
 * must live until Flush.
 */
#include "engine/widgets/graphics/Painter.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextBlock.h"

namespace {

constexpr int PICTURE_UNIT = 0;
constexpr int GLYPH_UNIT = 1;
constexpr float EDGE_ROOM = 3;  // canvas units around a box for its smoothed edge
constexpr Vec3 LUMINANCE{0.3f, 0.59f, 0.11f};
constexpr Vec3 DARKEST_GREY{0.27f, 0.31f, 0.47f};  // shade leans to blue

// One shader draws all kinds, so pictures, glyphs and boxes can share a batch. For a box vUv is
// the offset from its centre, and vShape holds the half size less the radius, the radius and the
// stroke; depth is positive inside. For a glyph the texture stores distance, with 0.5 at the
// outline. Dividing by the size of a pixel keeps edges about one pixel soft at any scale, and blur
// widens that.
constexpr const char* SHADER = R"(
#ifdef VERTEX
layout(location = 0) in vec4 aCorner;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aKindAndBlur;
uniform vec2 uScreen;
out vec2 vUv;
flat out vec4 vColor, vShape;
flat out vec2 vKindAndBlur;

void main() {
    gl_Position = vec4(aCorner.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aCorner.zw;
    vColor = aColor;
    vShape = aShape;
    vKindAndBlur = aKindAndBlur;
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPictures, uGlyphs;
uniform vec2 uGlyphTexels;
uniform float uGlyphReach;
in vec2 vUv;
flat in vec4 vColor, vShape;
flat in vec2 vKindAndBlur;
out vec4 oColor;

// The share of a pixel that is covered when its centre lies `depth` inside an edge.
float Cover(float depth, float pixel) {
    return clamp(0.5 + depth / max(pixel + vKindAndBlur.y, 1e-4), 0.0, 1.0);
}

void main() {
    float pixel = 0.5 * (length(dFdx(vUv)) + length(dFdy(vUv)));
    if (vKindAndBlur.x < 0.5) {
        oColor = vColor * texture(uPictures, vUv, -0.5);
    } else if (vKindAndBlur.x < 1.5) {
        float depth = (textureLod(uGlyphs, vUv, 0.0).r - 0.5) * 2.0 * uGlyphReach;
        float texels = 0.5 * (length(dFdx(vUv) * uGlyphTexels) + length(dFdy(vUv) * uGlyphTexels));
        oColor = vColor * Cover(depth + vShape.x, texels);
    } else {
        vec2 beyond = abs(vUv) - vShape.xy;
        float depth = vShape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
        oColor = vColor * Cover(vShape.w > 0.0 ? min(depth, vShape.w - depth) : depth, pixel);
    }
}
#endif
)";

PixelRect ToPixels(Rect rect) {
    // Rounds the edges and not the size, so neighbouring clips that share an edge still meet. An
    // inverted rectangle becomes empty.
    const Int2 min = glm::round(rect.min);
    const Int2 max = glm::round(rect.max);
    return {min, glm::max(max - min, 0)};
}

}  // namespace

/// Convex; a quad gains at most one corner from each cut.
struct Painter::Polygon {
    // Room for a quad and four cuts, so KeepOnly must not be given more than four planes.
    std::array<Corner, 8> corners;
    size_t count = 0;

    Polygon Cut(const HalfPlane& plane) const {
        Polygon kept{};
        for (size_t i = 0; i < count; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            const float fromDepth = glm::dot(from.position - plane.point, plane.normal);
            const float toDepth = glm::dot(to.position - plane.point, plane.normal);
            if (fromDepth >= 0)
                kept.corners[kept.count++] = from;
            if ((fromDepth >= 0) != (toDepth >= 0)) {
                // The depths differ in sign, so the divisor is never 0. From depth 3 to -1 the
                // crossing lies at 3 / 4 of the edge, and the uv is taken there too.
                const float t = fromDepth / (fromDepth - toDepth);
                kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
            }
        }
        return kept;
    }
};

Painter::Painter()
    : mShader("Widgets", SHADER),
      mGeometry({sizeof(Vertex),
                 {{0, 4, offsetof(Vertex, corner)},
                  {1, 4, offsetof(Vertex, look.color)},
                  {2, 4, offsetof(Vertex, look.shape)},
                  {3, 2, offsetof(Vertex, look.kind)}}}) {}

void Painter::MoveTo(const Mat4& toScreen, const Inherited& inherited) {
    // The squeeze acts on the left, after the widget's own transform.
    mToScreen = inherited.squeeze * toScreen;
    mInherited = inherited;
    // The planes belong to the last widget's local space and would cut this one wrongly.
    mKept.clear();
}

void Painter::KeepOnly(std::initializer_list<HalfPlane> planes) {
    mKept = planes;
}

void Painter::Box(Rect rect, const BoxStyle& style, float upToY) {
    const Vec2 half = rect.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0)
        return;
    // A radius too large for the box gives round ends: 50 on a 100 by 40 box becomes 20.
    const float radius = std::min({style.radius, half.x, half.y});
    const Vec2 reach = half + EDGE_ROOM + style.blur;
    // `upToY` trims only the quad; the shape still comes from the full size, so its outline does
    // not change.
    const Rect part{-reach, {reach.x, std::min(reach.y, upToY - rect.Center().y)}};
    Quad(Rect{rect.Center() + part.min, rect.Center() + part.max}.Corners(), part,
         MakeLook(Kind::Box, style.color, {half - radius, radius, style.stroke}, style.blur));
}

void Painter::Picture(Rect rect, const Texture& texture, Rect uv, Color color) {
    Quad(rect.Corners(), uv, MakeLook(Kind::Picture, color), &texture);
}

void Painter::Character(const GlyphQuad& quad) {
    // A sprite among the letters is drawn as a picture with its own texture.
    if (quad.sprite)
        Quad(quad.corners, quad.uv, MakeLook(Kind::Picture, quad.color), quad.sprite->Region().texture.get());
    else
        Quad(quad.corners, quad.uv, MakeLook(Kind::Character, quad.color, {quad.fatter, 0, 0, 0}, quad.blur), nullptr,
             quad.glyphs);
}

Painter::Look Painter::MakeLook(Kind kind, Color color, Vec4 shape, float blur) const {
    Vec3 rgb{color.r, color.g, color.b};
    // Grey runs from DARKEST_GREY at black to white: pure red has luminance 0.3 and becomes about
    // (0.49, 0.52, 0.63). Shade then darkens the result.
    rgb = Lerp(rgb, Lerp(DARKEST_GREY, Vec3{1}, glm::dot(rgb, LUMINANCE)), mInherited.grey) * (1 - mInherited.shade);
    // The colour is multiplied by its alpha here, so the shader scales all four channels by
    // coverage alike.
    return {Vec4{rgb, 1} * Clamp01(color.a * mInherited.alpha), shape, static_cast<float>(kind), blur};
}

void Painter::Quad(const std::array<Vec2, 4>& corners, Rect uv, const Look& look, const Texture* pictures,
                   const Texture* glyphs) {
    if (look.color.a <= 0)
        return;
    Polygon polygon{};
    for (const Vec2 cornerUv : uv.Corners()) {
        // `corners` must come in the order that Rect::Corners() uses, or the uv would be attached
        // to the wrong points.
        polygon.corners[polygon.count] = {corners[polygon.count], cornerUv};
        ++polygon.count;
    }
    for (const HalfPlane& plane : mKept)
        polygon = polygon.Cut(plane);

    // Must come before any index is added, since a new batch starts at the present end of the
    // list.
    Batch& batch = BatchFor(pictures, glyphs);
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const Corner& corner = polygon.corners[i];
        mVertices.push_back({{Vec2{mToScreen * Vec4{corner.position, 0, 1}}, corner.uv}, look});
        // A fan from the first corner: a quad gives 0, 1, 2 and 0, 2, 3, and a shape cut away
        // entirely gives nothing.
        if (i >= 2)
            mIndices.insert(mIndices.end(), {first, first + i - 1, first + i});
    }
    batch.indexCount = mIndices.size() - batch.firstIndex;
}

Painter::Batch& Painter::BatchFor(const Texture* pictures, const Texture* glyphs) {
    const auto suits = [&](const Batch& batch) {
        // A batch holds one picture texture and one glyph texture, and an empty slot suits either
        // side. Only the last batch is tried, because joining an earlier one would change what
        // covers what.
        return batch.clip == mInherited.clip && (!pictures || !batch.pictures || batch.pictures == pictures) &&
               (!glyphs || !batch.glyphs || batch.glyphs == glyphs);
    };
    if (mBatches.empty() || !suits(mBatches.back()))
        mBatches.push_back({nullptr, nullptr, mInherited.clip, mIndices.size(), 0});
    if (pictures)
        mBatches.back().pictures = pictures;
    if (glyphs)
        mBatches.back().glyphs = glyphs;
    return mBatches.back();
}

void Painter::Flush(Vec2 screenSize) {
    if (!mIndices.empty() && mShader.Use()) {
        mShader.Set("uScreen", screenSize);
        mShader.Set("uPictures", PICTURE_UNIT);
        mShader.Set("uGlyphs", GLYPH_UNIT);
        mShader.Set("uGlyphTexels", Vec2(GlyphAtlas::SIZE));
        mShader.Set("uGlyphReach", float{GlyphAtlas::REACH});
        mGeometry.SetVertices(std::as_bytes(std::span(mVertices)));
        mGeometry.SetIndices(mIndices);
        Gpu::SetState(OVERLAY_STATE);
        for (const Batch& batch : mBatches) {
            if (batch.pictures)
                batch.pictures->Bind(PICTURE_UNIT);
            (batch.glyphs ? batch.glyphs : GlyphAtlas::Shared().Picture().get())->Bind(GLYPH_UNIT);
            // Set for each batch, so one without a clip does not inherit the previous one's.
            Gpu::SetScissor(batch.clip ? std::optional(ToPixels(*batch.clip)) : std::nullopt);
            mGeometry.Draw(batch.firstIndex, batch.indexCount);
        }
        Gpu::SetScissor(std::nullopt);
    }
    // Cleared even when the shader could not be used, so shapes do not pile up from one flush to
    // the next.
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
}
