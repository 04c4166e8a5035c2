/*
 * Keeps the water behind the menu centred on the camera and tints it after each frame. The colours
 * start as those of the first entry in `mWaters` and are pulled towards each later one as the view
 * passes its start. The blend builds up entry by entry, which is why the list has to run from left
 * to right.
 */
#include "screens/map/layout/MapSea.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Describe.h"
#include "screens/map/layout/MapTheme.h"

REGISTER_COMPONENT(MapSea);

namespace {

// The colours blend over this stretch around an island's left end.
constexpr float BLEND_BEFORE = 2;
constexpr float BLEND_AFTER = 1.2f;

}  // namespace

void MapSea::Describe(Fields& fields) {
    FIELD(mSurface);
}

void MapSea::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec2 view = camera->GetTransform().Position();
    GetTransform().SetPosition({view, GetTransform().Position().z});
    if (!mSurface || mWaters.empty())
        return;

    Vec4 top = mWaters.front().theme->mSea.Channels();
    Vec4 bottom = mWaters.front().theme->mDeepSea.Channels();
    for (const auto& [from, theme] : mWaters) {
        // With `from` at 10, the share is 0 up to x = 8, 0.5 at 9.6 and 1 from 11.2 on.
        const float share = Clamp01(InverseLerp(from - BLEND_BEFORE, from + BLEND_AFTER, view.x));
        top = Lerp(top, theme->mSea.Channels(), share);
        bottom = Lerp(bottom, theme->mDeepSea.Channels(), share);
    }
    mSurface->mValues.SetColor("_Color", Color::From(top));
    mSurface->mValues.SetColor("_DeepColor", Color::From(bottom));
}
