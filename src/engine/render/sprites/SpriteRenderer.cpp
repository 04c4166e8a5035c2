/*
 * Draws a sprite as one quad, placed by its pivot, and asks for its region only once it is known
 * to be in view, so that unseen sprites are not rasterised.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Submit(DrawList& list) {
    if (!mSprite)
        return;
    const View& view = list.GetView();
    const Mat4& world = GetTransform().WorldMatrix();
    const Vec2 size = mSprite->Size() / SPRITE_UNITS_PER_WORLD_UNIT;
    // A 200 by 120 sprite measures 2 by 1.2 before scaling. When it faces the camera, the column's
    // length keeps the object's scale while the view's axis replaces its turn.
    const Vec3 right = size.x * (mFacesCamera ? view.right * glm::length(world[0]) : Vec3(world[0]));
    const Vec3 up = size.y * (mFacesCamera ? view.up * glm::length(world[1]) : Vec3(world[1]));
    const Vec3 corner = Vec3(world[3]) - right * mSprite->Pivot().x - up * mSprite->Pivot().y;
    // No corner of the quad is farther from this one than the two lengths together.
    if (!view.Sees(corner, glm::length(right) + glm::length(up)))
        return;
    const TextureRegion& region = mSprite->Region();
    list.AddQuad(region.texture.get(), region.uv, corner, right, up);
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("sprite", mSprite);
    fields.Field("facesCamera", mFacesCamera);
}
