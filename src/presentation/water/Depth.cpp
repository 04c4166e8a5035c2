/*
 * A second camera, made as a child of this object, draws the masked layers through a replacement
 * shader into a texture that the water material reads. OnStart builds it, initValues creates and
 * binds the texture, and MatchProjection keeps its lens in step with the main camera. A new aspect
 * ratio has the texture made again.
 */
#include "presentation/water/Depth.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/materials/Material.h"
#include "engine/render/materials/ShaderFile.h"
#include "engine/scene/Describe.h"
#include "presentation/water/WaterMaterial.h"

REGISTER_COMPONENT(Depth);
REGISTER_COMPONENT(RenderDepth);

// The aspect ratio scales the tangent of the half angle, not the angle: 90 degrees at an aspect of
// 2 gives about 126.9.
float Depth::calcHorizontalFOV(float vFOVInDeg, float aspectRatio) {
    return glm::degrees(2 * std::atan(std::tan(glm::radians(vFOVInDeg) / 2) * aspectRatio));
}

float Depth::calcVertivalFOV(float hFOVInDeg, float aspectRatio) {
    return calcHorizontalFOV(hFOVInDeg, 1 / aspectRatio);
}

void Depth::Describe(Fields& fields) {
    FIELD(mReplacementShader);
    FIELD(mMask);
    FIELD(mResolution);
    FIELD(mScreenRange);
}

void Depth::OnStart() {
    constexpr int BEFORE_THE_MAIN_CAMERA = -10;
    mMainCam = GetComponent<Camera>();
    if (!mMainCam)
        return SetEnabled(false);
    mDepthCam = &SceneObject::Create("WaterDepthCam", &GetObject()).AddComponent<Camera>();
    // The copy has to come first, because the lines after it override some of the copied settings.
    mDepthCam->CopySettingsFrom(*mMainCam);
    mDepthCam->mOrder = BEFORE_THE_MAIN_CAMERA;
    mDepthCam->mClear = Camera::Clear::Color;
    mDepthCam->mBackground = BLACK;
    mDepthCam->mMask = mMask;
    mDepthCam->mReplacementShader = mReplacementShader;
    mDepthCam->mReplacementTag = "Water";
    initValues();
}

void Depth::OnAfterFrame() {
    if (!mMainCam || !mDepthCam)
        return;
    if (mMainCam->Aspect() != mAspect)
        initValues();
    MatchProjection();
}

void Depth::initValues() {
    // Stored before the early return, so that without a shader or water material the set-up is
    // tried again only when the aspect changes.
    mAspect = mMainCam->Aspect();
    const std::shared_ptr<Material>& water = WaterManager::getWaterMaterial();
    mDepthCam->SetEnabled(mReplacementShader && water);
    if (!mDepthCam->IsEnabled())
        return;
    ShaderValues::Global().SetFloat("ScreenRange", mScreenRange);
    // A screen of 1920 by 1080 with a resolution and a range of 0.5 gets a target of 960 by 270.
    mDepthCam->mTarget =
        std::make_shared<RenderTarget>(Int2(Vec2(Screen::Size()) * mResolution * Vec2(1, mScreenRange)));
    water->SetTexture("_Depth", mDepthCam->mTarget->Picture());
}

// The main camera zooms and can change its projection; a picture taken through another lens would not line up.
void Depth::MatchProjection() {
    const float range = std::min(mScreenRange, 1.0f);
    // The width of the view is kept and only its height is cut. At an aspect of 2, a range of 0.5
    // makes the aspect 4, and a vertical field of 90 degrees becomes about 53.1.
    const float horizontalFov = calcHorizontalFOV(mMainCam->mFieldOfView, mAspect);
    mDepthCam->mAspect = mAspect / range;
    mDepthCam->mFieldOfView = calcVertivalFOV(horizontalFov, mAspect / range);
    mDepthCam->mOrthographic = mMainCam->mOrthographic;
    mDepthCam->mOrthographicSize = mMainCam->mOrthographicSize * range;
}

void RenderDepth::OnStart() {
    if (Camera* camera = Camera::Main())
        camera->mOffersDepth = true;
}
