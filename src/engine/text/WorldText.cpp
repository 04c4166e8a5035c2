/*
 * Draws a text block on a plane in the world. Submit derives the plane from the object's matrix,
 * leaves if the view does not see it, and otherwise adds each quad as two triangles in the order
 * that Quads gives. The visibility test comes first, so an unseen text is neither laid out nor
 * given room in the atlas.
 */
#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Describe.h"
#include "engine/text/GlyphAtlas.h"

REGISTER_COMPONENT(WorldText);

namespace {

/// From the text's own units to the world.
Mat4 PlaneOf(Mat4 world, const View& view, bool facesCamera) {
    if (facesCamera) {
        // The axes turn to the camera but keep their lengths, and the fourth column, the position,
        // is left alone.
        world[0] = {view.right * glm::length(world[0]), 0};
        world[1] = {view.up * glm::length(world[1]), 0};
    }
    world[0] /= SpriteRenderer::SPRITE_UNITS_PER_WORLD_UNIT;
    world[1] /= SpriteRenderer::SPRITE_UNITS_PER_WORLD_UNIT;
    return world;
}

void Add(DrawList& list, const GlyphQuad& quad, const Mat4& plane) {
    static constexpr std::uint32_t INDICES[] = {0, 1, 2, 0, 2, 3};
    constexpr float TEXEL = 0.5f / GlyphAtlas::REACH;                                   // as the atlas stores distances
    // Fatter by 7 texels moves the edge from 0.5 to 0.25. A sprite's -1 lies below what
    // TextBlock's widest letters reach.
    const Vec2 edge{quad.sprite ? -1 : 0.5f - quad.fatter * TEXEL, quad.blur * TEXEL};  // as Shaders/Text reads it

    std::array<Vertex, 4> vertices;
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {Vec3{plane * Vec4{quad.corners[i], 0, 1}}, quad.color, quad.uv.Corners()[i], {}, edge};
    const Texture* texture = quad.sprite ? quad.sprite->Region().texture.get() : quad.glyphs;
    list.AddTriangles(texture, vertices, INDICES);
}

}  // namespace

void WorldText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeText(fields);
    fields.Field("box", mBox);
    fields.Field("facesCamera", mFacesCamera);
}

void WorldText::Submit(DrawList& list) {
    const Mat4 plane = PlaneOf(GetTransform().WorldMatrix(), list.GetView(), mFacesCamera);
    // A w of 0 leaves out the position, so this is the length of the box's diagonal.
    if (!list.GetView().Sees(Vec3{plane[3]}, glm::length(plane * Vec4{mBox, 0, 0})))
        return;
    for (const GlyphQuad& quad : mBlock.Quads(Box(), GetMaterial().get()))
        Add(list, quad, plane);
}
