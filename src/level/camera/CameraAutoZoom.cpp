/*
 * Moves the main camera's local z and its orthographic size a little each frame towards targets
 * that exist in a portrait and a landscape version. A loaded level, a changed view, a new
 * orientation or the focus on the player sets targets or raises the zooming flags, and the frame
 * step lowers a flag once its value has arrived. The two values have separate flags and speeds, so
 * cancelling the zoom stops the depth alone.
 */
#include "level/camera/CameraAutoZoom.h"

#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/grid/Level.h"

REGISTER_COMPONENT(CameraAutoZoom);

namespace {
constexpr float SUPER_SPEED = 200;
}

void CameraAutoZoom::Describe(Fields& fields) {
    FIELD(mLerpSpeedPlayerFocus);
    FIELD(mLerpSpeedDefault);
    FIELD(mLerpSpeedOrtho);
    FIELD(mSnapCeil);
    FIELD(mLandscapeRatioDist);
    FIELD(mLandscapeRatioOrtho);
    FIELD(mPlayerFocusZoom);
    FIELD(mZoomTarget);
    FIELD(mOrthoTarget);
}

void CameraAutoZoom::OnCreate() {
    sInstance = this;
    // Until the first level is built, the camera heads for the scene's own values in either orientation.
    StartZoom(mZoomTarget.z, mOrthoTarget);
}

void CameraAutoZoom::OnStart() {
    LevelManager::AddLevelLoadedListener(*this);
    mLerpSpeed = mLerpSpeedDefault;
}

void CameraAutoZoom::OnLevelLoaded(Level& newLevel, bool) {
    StartZoom(newLevel.mOptimalCameraDistance, newLevel.mOptimalCameraOrthoSize);
}

void CameraAutoZoom::StartZoom(float dist, float orthoSize) {
    mZoomTargetZ = dist;
    mZoomTarget = {0, 0, dist};
    // With a ratio of 0.55, a distance of -20 becomes -11 in landscape.
    mZoomTargetLandscape = mZoomTarget * mLandscapeRatioDist;
    mOrthoTarget = orthoSize;
    mOrthoTargetLandscape = orthoSize * mLandscapeRatioOrtho;
    mIsZooming = mIsZoomingOrtho = true;
}

void CameraAutoZoom::ZoomOnPlayer(bool enabled) {
    mFocusesOnPlayer = enabled;
    // Changes the portrait target and leaves the landscape one alone; the level's own distance
    // waits in mZoomTargetZ for the way back.
    mZoomTarget.z = enabled ? mPlayerFocusZoom : mZoomTargetZ;
    mLerpSpeed = enabled ? mLerpSpeedPlayerFocus : mLerpSpeedDefault;
    mIsZooming = true;
}

void CameraAutoZoom::CancelZoom() {
    if (sInstance)
        sInstance->mIsZooming = false;
}

void CameraAutoZoom::SetPortrait(bool portrait) {
    mIsPortrait = portrait;
    mIsZooming = mIsZoomingOrtho = true;
}

void CameraAutoZoom::SetSuperSpeed() {
    // The default has to change too, because leaving the player focus copies it back into the
    // current speed.
    mLerpSpeed = mLerpSpeedDefault = mLerpSpeedOrtho = SUPER_SPEED;
    mLerpSpeedPlayerFocus = 2 * SUPER_SPEED;
}

Rect CameraAutoZoom::GetPixelSpaceMax() const {
    const std::shared_ptr<Level> level = LevelManager::ReadyLevel();
    const Camera* camera = Camera::Main();
    if (!level || !camera)
        return {};
    // Empty until the first existing cell, so that the screen's origin does not get drawn into the
    // bounds.
    std::optional<Rect> around;
    level->ForEachCell([&](const Cell& cell) {
        if (!cell.exist())
            return;
        const Vec2 point = camera->WorldToScreen(cell.GetTransform().Position());
        around = around ? Rect{glm::min(around->min, point), glm::max(around->max, point)} : Rect{point, point};
    });
    return around.value_or(Rect{});
}

bool CameraAutoZoom::Ease(float& value, float target, float rate) const {
    // At a rate of 2 and a frame of 0.05 seconds this covers a tenth of what is left: from 0
    // towards 10 it gives 1, then 1.9. Such steps keep shrinking, so the snap below is what ends
    // the zoom.
    value = Lerp(value, target, rate * Time::Delta());
    if (std::abs(target - value) <= mSnapCeil)
        value = target;
    return value != target;
}

void CameraAutoZoom::FollowTheView() {
    const std::shared_ptr<Level> level = LevelManager::ReadyLevel();
    if (!level || !level->IsFramedForAnotherView())
        return;
    level->FrameForCameras();
    StartZoom(level->mOptimalCameraDistance, level->mOptimalCameraOrthoSize);
    // StartZoom has just put the level's distance into the target, so the player's has to be
    // restored.
    if (mFocusesOnPlayer)
        mZoomTarget.z = mPlayerFocusZoom;
}

void CameraAutoZoom::OnFrame() {
    Camera* camera = Camera::Main();
    if (!camera)
        return;
    FollowTheView();
    if (mIsZooming) {
        Vec3 position = camera->GetTransform().LocalPosition();
        mIsZooming = Ease(position.z, GetZoomTarget().z, mLerpSpeed);
        camera->GetTransform().SetLocalPosition(position);
    }
    if (mIsZoomingOrtho)
        mIsZoomingOrtho = Ease(camera->mOrthographicSize, GetZoomOrtho(), mLerpSpeedOrtho);
}
