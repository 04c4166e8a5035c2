#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gpu/Shader.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/widgets/Inherited.h"

struct GlyphQuad;

/// A rounded box. Lengths are in canvas units.
struct BoxStyle {
    Color color;
    float radius = 0;  ///< Half of the shorter side at most, which makes a pill or a disc.
    float stroke = 0;  ///< Above 0 only a rim of this width is drawn.
    float blur = 0;
};

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Collects what the widgets draw in a frame. Boxes, text and pictures share one shader, so only another clip
/// rectangle or another page of the sprite atlas or of the glyph atlas costs a further draw call.
class Painter {
public:
    Painter();

    /// What follows is in the units of a widget that has this matrix and has inherited this from its parents.
    void MoveTo(const Mat4& toScreen, const Inherited& inherited);

    /// Leaves out, until the next `MoveTo` or `KeepOnly`, what is not in all of these. Takes two at most.
    void KeepOnly(std::initializer_list<HalfPlane> planes);

    void Box(Rect rect, const BoxStyle& style, float upToY = INFINITY);
    void Picture(Rect rect, const Texture& texture, Rect uv, Color color);
    void Character(const GlyphQuad& quad);

    /// Draws all that was collected on the bound target, and forgets it.
    void Flush(Vec2 screenSize);

private:
    enum class Kind { Picture, Character, Box };  // as numbered in the shader

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    struct Look {
        Vec4 color;
        Vec4 shape;  // a box: half size less the radius, radius, stroke; a character: how much fatter, in texels
        float kind;
        float blur;
    };

    struct Vertex {
        Corner corner;
        Look look;
    };

    struct Batch {
        const Texture* pictures;
        const Texture* glyphs;  // a page of the `GlyphAtlas`
        std::optional<Rect> clip;
        size_t firstIndex;
        size_t indexCount;
    };

    struct Polygon;

    Look MakeLook(Kind kind, Color color, Vec4 shape = {}, float blur = 0) const;
    void Quad(const std::array<Vec2, 4>& corners, Rect uv, const Look& look, const Texture* pictures = nullptr,
              const Texture* glyphs = nullptr);
    Batch& BatchFor(const Texture* pictures, const Texture* glyphs);

    Shader mShader;
    VertexArray mGeometry;
    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Batch> mBatches;

    Mat4 mToScreen{1};
    Inherited mInherited;
    std::vector<HalfPlane> mKept;
};
