/*
 * Opens the doors queued by ShowLock one after another while the player's input is held. If the
 * player has just played the last level before one of them, the first level behind it is entered
 * once the rewards are granted. CancelSequence ends both routines and gives the input back,
 * whether they finish, the map is disabled or Init starts anew.
 */
#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Transform.h"
#include "level/world/RegionDefData.h"
#include "screens/map/LevelSelect3D.h"
#include "screens/map/Levels.h"
#include "screens/map/MapDoor.h"
#include "screens/map/MapGizmos.h"
#include "screens/map/avatar/PlayerUI.h"
#include "screens/map/input/LevelClick.h"
#include "screens/map/input/LevelSelection_TouchController.h"
#include "ui/widgets/InterractionBlocker.h"

namespace {

// In seconds.
constexpr float TRAVEL_TO_DOOR = 0.5f;
constexpr float DOOR_OPENING = 1.5f;
constexpr float AUTO_ENTER_DELAY = 0.8f;

/// The first node behind the door, if the player has just played the last level before it.
LevelSelect3D* NodeToGoOnWith(const MapDoor& door, const UserData_Global& save) {
    const RegionDefData& region = *door.mLinkedRegionDefData;
    const LevelDefData* last = region.mPreviousRegion ? region.mPreviousRegion->LastLevel() : nullptr;
    const RegionUI_Gizmo* container = region.mRegionUIContainer;
    // The save must still name the last level before the door as the current one.
    if (!last || last->GetLevelNamePath() != save.mCurrentLevelPath || !container ||
        container->mLevelsGizmoList.empty())
        return nullptr;
    const LevelUI_Gizmo* first = container->mLevelsGizmoList.front();
    return first ? first->mLevelSelect3D.Get() : nullptr;
}

}  // namespace

Routine Levels::OpenDoors(float wait) {
    if (mDoorsToUnlock.empty())
        co_return;
    // Set before the blocking, so that a cancel during any wait below knows there is input to give
    // back.
    mHoldsInput = true;
    InterractionBlocker::SetBlocking(true);
    LevelSelection_TouchController::DisableControl();
    co_await Seconds(wait);
    // Hooks into a door's rewards, so it has to run before the first door opens.
    PrepareAutoEnter();

    for (const Ref<MapDoor>& door : mDoorsToUnlock) {
        if (!door || !mScrollController)
            continue;
        mScrollController->CancelInertia();
        if (MapDoor::IsDemoOver()) {
            // Once the demo is over, the doors open without a camera trip or a wait.
            door->Unlock(0);
            continue;
        }
        InterractionBlocker::SetBlocking(true);  // The last door's rewards dialog has lifted it.
        mScrollController->SetPosition(door->GetTransform().Position().x, false, true);
        co_await Seconds(TRAVEL_TO_DOOR);
        // The door may have gone during the wait, so it is tested again.
        if (door)
            door->Unlock(0);
        co_await Seconds(DOOR_OPENING);
        while (door && door->IsUnlocking())
            co_await NextFrame();
    }

    LevelSelection_TouchController::EnableControl();
    // An avatar that is about to enter the new region takes the camera along by itself.
    if (mScrollController && !mAutoEnter.IsRunning())
        mScrollController->GoToPlayerTarget();
    // CancelSequence would cut off an entry still under way.
    while (mAutoEnter.IsRunning())
        co_await NextFrame();
    // Comes last because it stops this routine too.
    CancelSequence();
}

void Levels::PrepareAutoEnter() {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save || !GameManager::sShouldEnterNextLevelAuto)
        return;
    for (MapDoor* door : mDoorsToUnlock) {
        const Ref<LevelSelect3D> node = door ? NodeToGoOnWith(*door, *save) : nullptr;
        if (!node)
            continue;
        GameManager::sShouldEnterNextLevelAuto = false;
        // The rewards may be granted after a cancel or after the map is gone. The entry then does
        // not start.
        door->mOnRewardGrantedCallback = [map = Ref(this), node] {
            if (map && map->mHoldsInput)
                map->mAutoEnter = map->StartRoutine(map->AutoEnter(node));
        };
        return;
    }
}

Routine Levels::AutoEnter(Ref<LevelSelect3D> node) {
    InterractionBlocker::SetBlocking(true);
    co_await Seconds(AUTO_ENTER_DELAY);
    LevelClick::ClickOnLevel(node);
    // Keeps the routine running, and so the input held, until the avatar has finished launching.
    while (PlayerUI::sInstance && PlayerUI::sInstance->IsLaunching())
        co_await NextFrame();
}

void Levels::CancelSequence() {
    mDoorSequence.Stop();
    mAutoEnter.Stop();
    // Only the first call after a hold releases the input, so a further one does not lift a block
    // set elsewhere.
    if (!std::exchange(mHoldsInput, false))
        return;
    InterractionBlocker::SetBlocking(false);
    LevelSelection_TouchController::EnableControl();
}
