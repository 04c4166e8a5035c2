/*
 * Turns the mouse into movement of the camera along x, and a press that hardly moved into the
 * choice of a level. While the left button is held, each frame goes to Drag. The first frame
 * without it runs Release, which sets the speed that Coast then wears down frame by frame. The
 * camera stands still under a motionless button, because Coast does not run during a press.
 */
#include "screens/map/input/LevelsSelection_MouseController.h"

#include <numeric>

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/input/Pointers.h"
#include "level/world/RegionDefData.h"
#include "presentation/screen/ScreenTools.h"
#include "screens/map/LevelSelect3D.h"
#include "screens/map/input/LevelClick.h"
#include "screens/menu/MainMenuUI.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(LevelsSelection_MouseController);

namespace {

constexpr float UNITS_PER_SCREEN = 5;
constexpr float STANDSTILL = 0.005f;

void ShiftCamera(float dx) {
    using Mouse = LevelsSelection_MouseController;
    if (const Camera* camera = Camera::Main()) {
        const Vec3 place = camera->GetTransform().Position();
        camera->GetTransform().SetPosition({std::clamp(place.x + dx, Mouse::MIN_X, Mouse::MAX_X), place.y, place.z});
    }
}

void PickLevelAt(Vec2 point) {
    const SceneObject* clicked = LevelClick::ObjectAt(point);
    const LevelSelect3D* node = clicked ? clicked->GetComponent<LevelSelect3D>() : nullptr;
    if (!node || !node->mLevelRefData || !node->IsUnlocked() || !Dialogs::sInstance)
        return;
    MainMenuUI::sRegionSelected = node->mLevelRefData->mParentRegion->mId;
    Dialogs::sInstance->ShowLevelDialogOrStartLevel(GameManager::GetUserDataLevel(node->mLevelRefData, true));
}

}  // namespace

void LevelsSelection_MouseController::OnFrame() {
    if (Input::IsHeld(MouseButton::Left)) {
        Drag();
        return;
    }
    if (std::exchange(mInputStarted, false))
        Release();
    Coast();
}

void LevelsSelection_MouseController::Drag() {
    const Vec2 pointer = Input::MousePosition();
    // The first frame of a press takes the pointer as its own last position, so dx is 0 and the
    // map does not jump.
    if (!std::exchange(mInputStarted, true)) {
        mLastClickPosition = pointer;
        mTotalMovement = 0;
        mSpeedOverFrames.clear();
    }
    const float dx = DpiTool::GetScreenNormalizedPosition(pointer - std::exchange(mLastClickPosition, pointer)).x;
    ShiftCamera(-dx * UNITS_PER_SCREEN);
    // Adds up the way in both directions, so a drag that returns to its start is no click.
    mTotalMovement += std::abs(dx * UNITS_PER_SCREEN);
    mSpeedOverFrames.push_back(dx * INERTIA_SPEED_MULT * Time::Delta());
    if (mSpeedOverFrames.size() > INTERTIA_FRAME_SAMPLES)
        mSpeedOverFrames.pop_front();
}

float LevelsSelection_MouseController::InertiaOf(const std::deque<float>& samples) {
    if (samples.empty())
        return 0;
    // The oldest sample is left out unless it is the only one: 0.3, 0.6 and 0.8 give 0.7, while a
    // lone 0.3 gives 0.3.
    const size_t skipped = samples.size() > INTERTIA_FRAME_SKIP ? INTERTIA_FRAME_SKIP : 0;
    const float mean = std::accumulate(samples.begin() + skipped, samples.end(), 0.0f) / (samples.size() - skipped);
    return std::clamp(mean, -MAX_INERTIA_SPEED, MAX_INERTIA_SPEED);
}

void LevelsSelection_MouseController::Release() {
    mCurrentSpeed = InertiaOf(std::exchange(mSpeedOverFrames, {}));
    if (mTotalMovement < THREASHOLD_SWIPE_MOVEMENT && !Pointers::IsOverUi())
        PickLevelAt(Input::MousePosition());
}

void LevelsSelection_MouseController::Coast() {
    if (mCurrentSpeed == 0)
        return;
    ShiftCamera(-mCurrentSpeed);
    // A frame of 0.02 s takes 4% of the speed. The clamp keeps a frame of over half a second from
    // turning the motion round.
    mCurrentSpeed -= mCurrentSpeed * Clamp01(mSpeedDecrease * Time::Delta());
    // The speed shrinks by a share of itself, so it needs this cut to come to rest.
    if (std::abs(mCurrentSpeed) < STANDSTILL)
        mCurrentSpeed = 0;
}
