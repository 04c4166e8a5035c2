/*
 * Shares one water material between scenes through a static pointer: the first WaterManager
 * created with a reference copies it, and later ones leave the copy alone. The colour component
 * puts that copy on its renderer at start, and each theme change fades two of its colours over
 * several frames. The depth component sets the ripple distance once, from the kind of camera.
 */
#include "presentation/water/WaterMaterial.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "presentation/water/BackgroundColors.h"

REGISTER_COMPONENT(WaterManager);
REGISTER_COMPONENT(WaterColorManager);
REGISTER_COMPONENT(WaterDepthSetup);

void WaterManager::Describe(Fields& fields) {
    FIELD(mRefMaterial);
}

void WaterManager::OnCreate() {
    if (mRefMaterial && !mWaterMaterial)
        mWaterMaterial = mRefMaterial->Copy();
}

void WaterManager::SetDistance(Material& water, float distance) {
    for (Material* material : {&water, mWaterMaterial.get()})
        if (material)
            material->SetFloat("_distance", distance);
}

void WaterColorManager::SetTheme(const std::string& theme) {
    const auto listed = mDeepColorByTheme.find(theme);
    const Color deepColor = listed == mDeepColorByTheme.end() ? mDeepColor : listed->second;
    // Two fades at once would both write the same colours each frame. The new one reads its start
    // from the material, so a fade cut short continues from the colours it had reached.
    mFadeCoroutine.Stop();
    mFadeCoroutine = StartRoutine(Fade(BackgroundColors::getColor(theme), deepColor));
}

void WaterColorManager::Describe(Fields& fields) {
    FIELD(mSpeed);
    FIELD(mDeepColor);
    FIELD(mDeepColorByTheme);
}

void WaterColorManager::OnStart() {
    auto* renderer = GetComponent<Renderer>();
    if (renderer && WaterManager::getWaterMaterial())
        renderer->SetMaterial(WaterManager::getWaterMaterial());
}

Routine WaterColorManager::Fade(Color color, Color deepColor) {
    // This holds its own reference, so the material outlives the waits below even if
    // ResetProcessState lets go of the shared one.
    const std::shared_ptr<Material> water = WaterManager::getWaterMaterial();
    if (!water)
        co_return;
    const Color start = water->GetColor("_Color"), deepStart = water->GetColor("_DeepColor");
    for (float progress = 0; progress < 1;) {
        // At the default speed of 4 a fade takes about a quarter of a second.
        progress += Time::Delta() * mSpeed;
        water->SetColor("_Color", Lerp(start, color, progress));
        water->SetColor("_DeepColor", Lerp(deepStart, deepColor, progress));
        co_await EndOfFrame();
    }
}

void WaterDepthSetup::Describe(Fields& fields) {
    FIELD(mWaterMat);
}

void WaterDepthSetup::OnStart() {
    constexpr float ORTHOGRAPHIC_DISTANCE = 0.0001f;
    constexpr float PERSPECTIVE_DISTANCE = 0.8f;
    const Camera* camera = Camera::Main();
    if (mWaterMat && camera)
        WaterManager::SetDistance(*mWaterMat, camera->mOrthographic ? ORTHOGRAPHIC_DISTANCE : PERSPECTIVE_DISTANCE);
}
