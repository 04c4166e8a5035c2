/*
 * Starts the conversations that introduce the map and arcade buttons, and sends map pieces flying
 * to the map button. The static operations work through `sInstance`, which is set on creation, and
 * give up without it. Both tutorials go through Introduce, where the save decides whether one is
 * still due.
 */
#include "ui/tutorials/MenuTutorials.h"

#include <algorithm>

#include "arcade/launch/BtnArcadeMode.h"
#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/items/RewardList.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "ui/counters/ItemMoveToUIPos.h"
#include "ui/tutorials/DialogSystemManager.h"

REGISTER_COMPONENT(MenuTutorials);

namespace {

constexpr float SPOTLIGHT_SIZE = 260;

bool IsMapPiece(const RewardItemData* reward) {
    // The cast gives null for a reward without an item, so that one does not count as a map piece.
    return reward && dynamic_cast<const AreaUnlockItem*>(reward->mItemRef.get());
}

}  // namespace

void MenuTutorials::Describe(Fields& fields) {
    FIELD(mMapButton);
    FIELD(mArcadeButton);
    FIELD(mArcadeButtonScript);
    FIELD(mMoveToUiPrefab);
    FIELD(mMapButtonPos);
    OPERATION(TEST_ArcadeTuto);
}

bool MenuTutorials::Introduce(Button* button, std::string_view dialogId) {
    UserData_Global* save = GameManager::GetUserdata();
    // The save is marked last, after the other conditions hold. Were it asked earlier, a hidden
    // button would use up its tutorial without anything being shown.
    if (!button || !button->IsActiveAndEnabled() || !DialogSystemManager::sInstance || !save ||
        !save->SetDialogHasAlreadyBeenDisplayed(dialogId))
        return false;
    Widgets::LayOut();  // The button may have appeared in this very frame.
    DialogSystemManager::sInstance->ShowDialog(dialogId, {HilightData(*button, SPOTLIGHT_SIZE)});
    GameManager::SaveUserData(false, false);
    return true;
}

bool MenuTutorials::TriggerArcadeTuto() {
    if (!sInstance || !Introduce(sInstance->mArcadeButton, "ArcadeTuto"))
        return false;
    // Reached only if the conversation was really shown, so the button is not highlighted on later
    // visits.
    if (sInstance->mArcadeButtonScript)
        sInstance->mArcadeButtonScript->Hilight(true);
    return true;
}

bool MenuTutorials::TriggerMapTuto() {
    return sInstance && Introduce(sInstance->mMapButton, "MapTuto");
}

std::function<void()> MenuTutorials::GetTutoForRewardList(const RewardList* rewards) {
    // The tutorial is returned, not started, so the caller chooses the moment. The empty function
    // must be tested first, since calling it throws.
    if (rewards && std::ranges::any_of(rewards->mItemList, [](const auto& each) { return IsMapPiece(each.get()); }))
        return TriggerMapTuto;
    return {};
}

void MenuTutorials::SetUIDestinationForItem(RewardItemData* item, SceneObject* canvasParent, Vec3 startPos) {
    if (!item || !item->mItemRef || !sInstance)
        return;
    // Written in both cases, so a reward that does not fly also loses a flag set earlier.
    item->mMoveToUI = IsMapPiece(item) && sInstance->mMapButtonPos && sInstance->mMoveToUiPrefab;
    if (!item->mMoveToUI)
        return;
    // The target is the button's centre at this moment, in the same pixels as `startPos`.
    item->mUIDest = {sInstance->mMapButtonPos->ScreenRect().Center(), 0};
    if (auto* icon = sInstance->mMoveToUiPrefab->Instantiate<ItemMoveToUIPos>(canvasParent)) {
        icon->GetTransform().SetPosition(startPos);
        icon->SetIcon(item->GetIcon());
        icon->MoveTo(item->mUIDest);
    }
}
