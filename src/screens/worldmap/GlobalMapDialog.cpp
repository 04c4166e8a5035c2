/*
 * Runs the world map dialog: it refreshes the area pieces, reveals the newly unlocked ones in turn
 * and switches the current area behind a fade. The pieces are gathered once in CustomAwake, and
 * the refresh and the queries go over that list. Which areas wait for their reveal is kept in the
 * save, and Show clears it once the reveals have been handed to the pieces.
 */
#include "screens/worldmap/GlobalMapDialog.h"

#include "core/GameManager.h"
#include "core/scenes/LevelFader.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "presentation/audio/AudioManager.h"
#include "screens/menu/MainMenuUI.h"
#include "screens/worldmap/ButtonGoToArea.h"
#include "screens/worldmap/MapButtons.h"
#include "ui/counters/UIResourcesValueManager.h"

REGISTER_COMPONENT(GlobalMapDialog);

namespace {

constexpr float REVEAL_INTERVAL = 0.5f;  // seconds

}  // namespace

void GlobalMapDialog::CustomAwake() {
    Dialog::CustomAwake();
    sInstance = this;
    const auto buttons = GetObject().GetComponentsInChildren<ButtonGoToArea>(SceneObject::Search::All);
    mGoToAreaButtons.assign(buttons.begin(), buttons.end());
}

void GlobalMapDialog::Show() {
    Dialog::Show();
    // Has to precede the clearing of the save below: the refresh makes the waiting pieces
    // transparent by asking IsWaitingInSave.
    RefreshAreas();
    float delay = 0;
    for (ButtonGoToArea* area : mGoToAreaButtons)
        if (area->IsWaitingInSave())
            area->TriggerFirstTimeAppear(delay += REVEAL_INTERVAL);
    // The first reveal is due after 0.5 s, the second after 1 s. A delay above 0 also proves that
    // there is a save, since IsWaitingInSave is false without one.
    if (delay > 0) {
        GameManager::GetUserdata()->ClearAreaWaitingToAppearOnMap();
        GameManager::SaveUserData(false, true);
    }
    UIResourcesValueManager::AskForValuesUpdate(false);
}

void GlobalMapDialog::RefreshAreas() {
    for (ButtonGoToArea* area : mGoToAreaButtons)
        area->RefreshVisuals();
}

void GlobalMapDialog::GoToArea(const std::string& areaId) {
    const UserData_Global* save = GameManager::GetUserdata();
    if (!save || areaId.empty() || areaId == save->mCurrentAreaId) {
        Close();
        return;
    }
    AudioManager::PlaySound("UI_great_touch");
    // The action may run after the dialog is gone, so it holds a Ref that it tests, and its own
    // copy of the id.
    LevelFader::FadeTo([dialog = Ref(this), areaId] {
        if (dialog)
            dialog->Close(true, false, false);
        GameManager::SetCurrentArea(areaId);
        if (MainMenuUI::sInstance && MainMenuUI::sInstance->mGlobalMapButton)
            MainMenuUI::sInstance->mGlobalMapButton->UpdateNotifState();
    });
}

bool GlobalMapDialog::HasAreaWaitingToAppearOnMap() const {
    return std::ranges::any_of(mGoToAreaButtons, &ButtonGoToArea::IsWaitingInSave);
}

bool GlobalMapDialog::HasUnvisitedArea() const {
    return std::ranges::any_of(mGoToAreaButtons, &ButtonGoToArea::IsNew);
}

void GlobalMapDialog::TestUnlockArea(const std::string& areaId) {
    if (UserData_Global* save = GameManager::GetUserdata())
        save->UnlockArea(areaId, true);
    GameManager::SaveUserData(false, true);
    RefreshAreas();
}
