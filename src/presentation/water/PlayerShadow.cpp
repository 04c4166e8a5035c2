/*
 * After each frame the height and squash of the player's model are turned into a position, a
 * strength and a size, published as global shader values. The strength travels as the second
 * component of PlayerPos, so clearing that vector on disable brings it to 0.
 */
#include "presentation/water/PlayerShadow.h"

#include "engine/render/materials/ShaderValues.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(PlayerShadow);

namespace {

/// The shadow fades as the player rises, or shrinks to less than half its width.
float Strength(float width, float height) {
    if (height < 0)
        return 1;
    // A width of 0.4 gives 0.8 at any height from 0 up. A wider player keeps full strength up to a
    // height of 1, has 0.5 at 1.5 and none from 2.
    return Clamp01(width <= 0.5f ? 2 * width : 2 - height);
}

/// How many shadows fit in a cell along one axis.
float Smallness(float scale, float bubbleScale, float height) {
    constexpr float AT_REST = 1.2f, LEAST = 0.5f, PER_HEIGHT = 0.4f, INVISIBLE = 100;
    // Guards the division below; the large value makes the shadow tiny instead.
    if (bubbleScale == 0)
        return INVISIBLE;
    // At scale 1 a height of 0 gives 1.2 and a height of 1 gives 1.6, a smaller shadow. A bubble
    // scale of 2 halves the result, which doubles the shadow.
    return (height < 0 ? AT_REST : std::max(LEAST, AT_REST + (1 - scale) + PER_HEIGHT * height)) / bubbleScale;
}

}  // namespace

void PlayerShadow::Describe(Fields& fields) {
    FIELD(mPlayerSadow);
    FIELD(mPlayerPos);
    FIELD(mPlayerScale);
    FIELD(mPlayerScaleSecondary);
    FIELD(mBubbleMeshTrans);
}

void PlayerShadow::OnStart() {
    ShaderValues::Global().SetTexture("PlayerShadow", mPlayerSadow);
}

void PlayerShadow::OnAfterFrame() {
    if (!mPlayerPos || !mPlayerScale || !mPlayerScaleSecondary || !mBubbleMeshTrans)
        return;
    const Vec3 player = mPlayerPos->Position();
    const Vec3 scale = mPlayerScale->LocalScale(), bubble = mBubbleMeshTrans->LocalScale();
    const float height = player.y + mPlayerScale->LocalPosition().y;
    const float strength = Strength(scale.x * mPlayerScaleSecondary->LocalScale().x, height);
    ShaderValues::Global().SetVector("PlayerPos", {0.5f - player.x, strength, 0.5f - player.z, 0});
    ShaderValues::Global().SetVector(
        "PlayerScale", {Smallness(scale.x, bubble.x, height), Smallness(scale.z, bubble.z, height), 0, 0});
}

void PlayerShadow::OnDisable() {
    ShaderValues::Global().SetVector("PlayerPos", {});
}
