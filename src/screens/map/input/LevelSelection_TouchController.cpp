/*
 * Couples the scroll view to the map camera. The content's offset in pixels says where the camera
 * should be, and each frame moves the camera part of the way there. Code that wants to move the
 * map therefore sets the offset, and places the camera as well only for an instant jump. Height
 * and width come from the current area and are kept twice, one copy being for demo mode. The lens
 * is a separate component that fits the view's size to the screen's shape.
 */
#include "screens/map/input/LevelSelection_TouchController.h"

#include "core/GameManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/ScrollView.h"
#include "level/world/AreaDefData.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/map/avatar/PlayerUI.h"

REGISTER_COMPONENT(LevelSelection_TouchController);
REGISTER_COMPONENT(MapLens);

namespace {

constexpr Vec2 LEAST_CANVAS{1080, 1920};
constexpr float CONTENT_HEIGHT = 100;
constexpr float NOTICEABLE_MOVE = 0.01f;
constexpr float HIGH_FPS_SECONDS = 0.25f;

}  // namespace

void LevelSelection_TouchController::Describe(Fields& fields) {
    FIELD(mScrollController);
    FIELD(mScrollRect);
    FIELD(mMapWidth);
    FIELD(mCameraYPos);
    FIELD(mLerpSpeed);
    FIELD(mLerpSpeedFocusToPlayer);
}

void LevelSelection_TouchController::SetControl(bool enabled) {
    if (sInstance && sInstance->mScrollRect)
        sInstance->mScrollRect->SetEnabled(enabled);
}

void LevelSelection_TouchController::SetCurrentArea(const AreaDefData& area) {
    SetCameraYPos(area.mYPos);
    SetMapWidth(area.mWidth + area.mWidthOffset);
}

void LevelSelection_TouchController::SetCameraYPos(float posY) {
    // Both copies are written together, so a change of area also takes effect in demo mode.
    mCameraYPos = mDemoCameraYPos = posY;
    if (const Camera* camera = Camera::Main()) {
        const Vec3 place = camera->GetTransform().Position();
        camera->GetTransform().SetPosition({place.x, posY, place.z});
    }
}

void LevelSelection_TouchController::SetMapWidth(float width) {
    mMapWidth = mDemoMapWidth = width;
    FitContent();
}

void LevelSelection_TouchController::FitContent() {
    const float width = GameManager::IsDemoMode() ? mDemoMapWidth : mMapWidth;
    // The extra 1080 stands for the viewport. On a canvas that wide, exactly the map's width is
    // left to scroll, which lets the camera go from x 0 to x width.
    if (mScrollController)
        mScrollController->SetSize({width * UNIT_PIXEL + LEAST_CANVAS.x, CONTENT_HEIGHT});
}

void LevelSelection_TouchController::SetPosition(float x, bool instant, bool useAltSpeed) {
    mUseAltSpeed = useAltSpeed;
    // Content moves left as the camera goes right, so x 3 becomes -3 * UNIT_PIXEL, and an x below
    // 0 is held at 0. Without "instant" only the content jumps, and OnFrame brings the camera
    // after it.
    if (mScrollController)
        mScrollController->SetAnchoredPosition(
            {std::min(-x * UNIT_PIXEL, 0.0f), mScrollController->AnchoredPosition().y});
    if (const Camera* camera = Camera::Main(); camera && instant) {
        const float y = GameManager::IsDemoMode() ? mDemoCameraYPos : mCameraYPos;
        camera->GetTransform().SetPosition({x, y, camera->GetTransform().Position().z});
    }
}

void LevelSelection_TouchController::GoToPlayerTarget() {
    // Leftover velocity would carry the content off the target and make OnFrame drop the focus
    // speed.
    CancelInertia();
    if (PlayerUI::sInstance)
        SetPosition(PlayerUI::sInstance->mTargetPos.x, false, true);
}

void LevelSelection_TouchController::CancelInertia() {
    if (mScrollRect)
        mScrollRect->StopMovement();
}

void LevelSelection_TouchController::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || !mScrollController)
        return;
    FitContent();
    // Once the scroll view moves by itself or under a finger, the focus on the player is over and
    // the normal speed returns.
    if (mScrollRect && mScrollRect->Velocity().x != 0)
        mUseAltSpeed = false;

    const Vec3 place = camera->GetTransform().Position();
    const float target = -mScrollController->AnchoredPosition().x / UNIT_PIXEL;
    // Covers a share of the remaining distance: at a speed of 0.1, a camera at 0 with its target
    // at 10 goes to 1, then 1.9. The clamp keeps it from overshooting.
    const float x = Lerp(place.x, target, Clamp01(mUseAltSpeed ? mLerpSpeedFocusToPlayer : mLerpSpeed));
    camera->GetTransform().SetPosition({x, place.y, place.z});
    // Asked for again on each frame with a visible move, so the high rate lapses soon after the
    // camera settles.
    if (std::abs(std::abs(x) - std::abs(place.x)) > NOTICEABLE_MOVE)
        BatterySaverManager::SetHighFps(HIGH_FPS_SECONDS);
}

void MapLens::OnAfterFrame() {
    if (auto* camera = GetComponent<Camera>()) {
        // At an aspect of 9:16 both terms are 1920. A narrower 1:2 screen gives 1080 / 0.5 = 2160,
        // so the view grows taller and keeps its 1080 width; a wider 3:4 screen would give 1440
        // and is held at 1920. The orthographic size is half that height in world units.
        const float canvasHeight = std::max(LEAST_CANVAS.y, LEAST_CANVAS.x / camera->Aspect());
        camera->mOrthographicSize = canvasHeight / 2 / LevelSelection_TouchController::UNIT_PIXEL;
    }
}
