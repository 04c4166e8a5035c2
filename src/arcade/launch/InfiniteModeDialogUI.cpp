/*
 * Prepares a run from its launch dialog: it shows the best score, chests and bonuses, then starts
 * or restarts the mode with the chosen bonuses. Show refreshes everything from the stored state.
 * StartInfiniteMode packs the icons' items into one integer and takes one of two paths, a fresh
 * start from the menu or a restart of the run in play. Whether the restart was the player's own
 * wish is remembered between Show and that press.
 */
#include "arcade/launch/InfiniteModeDialogUI.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/launch/GameBonusIcon.h"
#include "arcade/results/InfiniteModeEndDialog.h"
#include "arcade/run/InfiniteMode.h"
#include "arcade/sharing/ScoreScreenshot.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "screens/hud/HUD.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(InfiniteModeDialogUI);

namespace {

// Each bonus has two neighbouring bits, the lower for owned and the upper for ticked.
constexpr int BITS_PER_BONUS = 2;
constexpr int OWNED_BIT = 1;
constexpr int SELECTED_BIT = 2;

bool IsInMenu() {
    return Scenes::ActiveName() == SceneNames::MENU;
}

}  // namespace

void InfiniteModeDialogUI::Describe(Fields& fields) {
    Dialog::Describe(fields);
    FIELD(mScoreText);
    FIELD(mChestCount);
    FIELD(mChestCountBadge);
    FIELD(mPlayButton);
    FIELD(mChestsButton);
    FIELD(mBonusButtons);
    FIELD(mProgress);
    OPERATION(OnCloseBtnPressed);
    OPERATION(Share);
}

void InfiniteModeDialogUI::CustomAwake() {
    Dialog::CustomAwake();
    sInstance = this;
}

void InfiniteModeDialogUI::OnStart() {
    if (mPlayButton)
        mPlayButton->Clicked().Add(this, [this] { StartInfiniteMode(); });
    if (mChestsButton)
        mChestsButton->Clicked().Add(this, [this] { OpenChests(); });
}

void InfiniteModeDialogUI::Show() {
    mManualRestart = false;
    for (GameBonusIcon* icon : mBonusButtons) {
        if (!icon)
            continue;
        // The callback is set before the refresh, which then reports each item's present choice
        // without any click.
        icon->mOnSelectedCallback = ArcadeBonusesManager::SelectBonusForNextRun;
        icon->UpdateContentAndSelect();
    }
    SetContent(mScoreText, InfiniteMode::GetBestScore());
    ManageChestCount();
    // Switching off and on again makes the bar run its OnEnable, so it rereads its amounts even if
    // it was already active.
    SetShown(mProgress, false);
    SetShown(mProgress, true);

    // The exchange marks the mode as opened and tells whether it was before, so the save happens
    // only on the first opening.
    if (UserData_Arcade* record = ArcadeRecord(); record && !std::exchange(record->mArcadeModeOpened, true))
        GameManager::SaveUserData(false, true);
    Dialog::Show();
}

void InfiniteModeDialogUI::ShowFromManualRestart() {
    Show();
    // Show clears this flag, so it can only be set afterwards.
    mManualRestart = true;
}

void InfiniteModeDialogUI::ManageChestCount() {
    SetContent(mChestCount, HeldChests());
    SetShown(mChestCount, HeldChests() > 0);
    SetShown(mChestCountBadge, HeldChests() > 0);
}

void InfiniteModeDialogUI::StartInfiniteMode() {
    // Ignores a second press once the dialog is closed, and any press during a fade.
    if (!IsShown() || LevelFader::isInFade())
        return;
    const int flags = GenerateBitFlagForBonuses();
    // From the menu there is no run to restart, so the mode is started and the steps below are
    // skipped.
    if (IsInMenu())
        return InfiniteMode::StartInfiniteMode(flags);
    Close();
    if (InfiniteModeEndDialog::sInstance)
        InfiniteModeEndDialog::sInstance->HideAnimate();
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->RestartMode(mManualRestart, flags);
}

int InfiniteModeDialogUI::GenerateBitFlagForBonuses() const {
    int flags = 0;
    // The bonus number decides the position: number 0, owned but not ticked, gives 1, and number
    // 2, owned and ticked, gives 3 << 4 = 48, together 49. Two icons with the same number would
    // merge their bits.
    for (const GameBonusIcon* icon : mBonusButtons)
        if (icon && icon->mGameItem)
            flags |= GetBonusBitFlag(*icon->mGameItem)
                     << (BITS_PER_BONUS * static_cast<int>(icon->GetArcadeBonusEnum()));
    return flags;
}

int InfiniteModeDialogUI::GetBonusBitFlag(const ArcadeBonusItem& item) {
    // A bonus with none left gives 0 even if ticked, as the tick outlasts the stock.
    if (GameItemManager::GetItemAmount(item.mId) <= 0)
        return 0;
    // Gives 3 for an owned and ticked bonus and 1 for an owned one without a tick.
    return OWNED_BIT | (item.isSelected() ? SELECTED_BIT : 0);
}

void InfiniteModeDialogUI::OpenChests() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowChestDialog(false);
    Close();
    AnalyticsHelper::OpenChestPannelBtnClick();
}

void InfiniteModeDialogUI::OnCloseBtnPressed() {
    // Outside the menu, closing also means going back to it, as the player has chosen not to start
    // again.
    if (!IsInMenu())
        HUD::BackToMainMenu();
    Close();
}

void InfiniteModeDialogUI::Share() {
    ScoreScreenshot::ShareScore(InfiniteMode::GetBestScore());
}
