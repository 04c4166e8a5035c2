/*
 * Sorts out what a tap on the level map was meant for. Buttons lying over the map come first, then
 * the object that the main camera's ray hits, where a level node goes before a door. An open level
 * sends the avatar over and launches after its move; with no avatar or anchor it launches
 * directly. Both ways end in LaunchLevel, which chooses between the demo's QR code dialog and the
 * level.
 */
#include "screens/map/input/LevelClick.h"

#include "core/GameManager.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "level/world/RegionDefData.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/map/LevelSelect3D.h"
#include "screens/map/MapDoor.h"
#include "screens/map/avatar/PlayerUI.h"
#include "screens/menu/MainMenuUI.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(LevelClick);

void LevelClick::Describe(Fields& fields) {
    FIELD(mBackToPlayerImg);
}

const SceneObject* LevelClick::ObjectAt(Vec2 point) {
    const Camera* camera = Camera::Main();
    const auto hit = camera ? CastRay(camera->ScreenToRay(point)) : std::nullopt;
    return hit ? &hit->collider->GetObject() : nullptr;
}

void LevelClick::OnClick(const PointerEvent& event) {
    for (Button* button : mBackToPlayerImg) {
        // A hidden or disabled button doesn't count, so a tap in its place goes through to the
        // map.
        if (button && button->IsActiveAndEnabled() &&
            UiRect::Of(button->GetObject()).ScreenRect().Contains(event.position)) {
            button->Click();
            return;
        }
    }
    const SceneObject* tapped = ObjectAt(event.position);
    if (!tapped)
        return;
    if (auto* node = tapped->GetComponent<LevelSelect3D>())
        ClickOnLevel(node);
    else if (auto* door = tapped->GetComponent<MapDoor>())
        door->Click();
}

void LevelClick::ClickOnLevel(LevelSelect3D* levelSelector) {
    if (!levelSelector || !levelSelector->mLevelRefData)
        return;
    BatterySaverManager::SetHighFps(1);
    const bool unlocked = levelSelector->IsUnlocked();
    // God mode gets past the lock, but the node still counts as locked below.
    if (!unlocked && !GameManager::IsGodMode()) {
        levelSelector->PlayAnimation("LevelClick_Locked");
        AudioManager::PlaySound("UI_level_lock_failed");
        return;
    }
    if (!unlocked)
        Log::Warning("Entering level by using God mode super power!");

    AudioManager::PlaySound("UI_touch");
    const LevelDefData& level = *levelSelector->mLevelRefData;
    if (PlayerUI::sInstance && levelSelector->mPlayerAnchor) {
        PlayerUI::sInstance->GoToLevelPositionAndLaunchLevel(levelSelector->mPlayerAnchor->Position(), level);
        // The avatar calls LaunchLevel itself after the move, while the current level is set here
        // without waiting for that.
        GameManager::SetCurrentLevel(&level);
    } else {
        LaunchLevel(level);
    }
    // A level entered only through god mode plays no launch animation on its node.
    if (unlocked)
        levelSelector->PlayAnimation("LevelClick_Launch");
}

void LevelClick::LaunchLevel(const LevelDefData& levelDefData) {
    Dialogs* dialogs = Dialogs::sInstance;
    if (!dialogs)
        return;
    // Checked here and not at the tap, so in a demo the avatar still goes to a limited level
    // before the dialog appears.
    if (GameManager::IsDemoMode() && GameManager::IsDemoLimited(levelDefData)) {
        dialogs->CreateAndShowQRCodeDialog();
        return;
    }
    // Needs a level that has a parent region. The choice is stored before the dialog or the level
    // starts.
    MainMenuUI::sRegionSelected = levelDefData.mParentRegion->mId;
    dialogs->ShowLevelDialogOrStartLevel(GameManager::GetUserDataLevel(&levelDefData, true));
}
