// Pausing, restarting and leaving a run.

#include "arcade/launch/ArcadeOptionsDialog.h"
#include "arcade/launch/InfiniteModeDialogUI.h"
#include "arcade/run/InfiniteMode.h"
#include "arcade/sharing/ScoreScreenshot.h"
#include "core/scenes/LevelFader.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "screens/hud/HUD.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"

namespace {

// Null counts as not shown, so callers can pass a dialog that was never created.
bool IsShown(const Dialog* dialog) {
    return dialog && dialog->IsShown();
}

/// Such as the offer of an ad break, which must not be answered with another.
bool CloseWhatLiesOnTop() {
    // The score card goes first, and a single press closes one thing at most. While
    // InfiniteModeDialogUI is shown, no dialog is closed from here.
    return ScoreScreenshot::HideOnback() ||
           (!IsShown(InfiniteModeDialogUI::sInstance) && Dialogs::CloseVisibleDialog());
}

}  // namespace

bool InfiniteMode::HoldsPlayerBack() {
    const InfiniteMode* run = InPlay();
    return run && (run->mModeEnded || run->mInPauseMenu || run->mWasGivenUp || IsShown(run->mRestartQuestion));
}

void InfiniteMode::ReportExitAndLeave() {
    // Tells a finished run from one that was broken off, so it has to be sent while mRunEnded
    // still belongs to this run.
    AnalyticsHelper::ArcadeExit(mRunEnded);
    HUD::BackToMainMenu();
}

void InfiniteMode::AskForBackToMainMenu() {
    if (LevelFader::isInFade() || IsShown(mRestartQuestion) || CloseWhatLiesOnTop())
        return;
    // A restart asked for from the options leaves them once they are gone, through an ad break like their Quit.
    if (mRunEnded ? mEndPannelSkipped : mWasGivenUp && !mInPauseMenu)
        ReportExitAndLeave();
    else if (IsShown(ArcadeOptionsDialog::sInstance))
        ArcadeOptionsDialog::sInstance->Continue();
    else if (mRunEnded || mInPauseMenu)
        AdsAndQuit();
    else
        ShowArcadeOptions();
}

void InfiniteMode::ShowArcadeOptions() {
    if (mInPauseMenu || mModeEnded || !Dialogs::sInstance)
        return;
    // This outranks the pause of the restart question: answering No there lifts at priority 0 and
    // leaves the clock stopped behind the options.
    PauseMode(true, PAUSE_PRIORITY_SHOW_OPTIONS);
    Dialogs::sInstance->CreateAndShowArcadeOptions();
}

void InfiniteMode::AdsAndQuit() {
    // Leaving is handed over as a callback, so the exit is reported when the ad step calls back
    // and not when Quit is pressed.
    AdsManager::StaticShowOrPrepareInterstitial(Later(this, &InfiniteMode::ReportExitAndLeave), true);
}

void InfiniteMode::AskForRestart() {
    if (mModeEnded)
        return;
    PauseMode(true, PAUSE_PRIORITY_QUESTION);
    // Holds the reference and checks it when the answer comes, as the run may be gone by then.
    const auto goOn = [run = sInstance] {
        if (run)
            run->PauseMode(false, PAUSE_PRIORITY_QUESTION);
    };
    const std::string question = LocalizationManager::GetString(Localization::Strings::inifinite_mode_restart);
    mRestartQuestion = Dialogs::ShowYesNoDialog(question, Later(this, &InfiniteMode::AdsAndRestarts), goOn, false);
}

void InfiniteMode::AdsAndRestarts() {
    // Set before the ad, so that HoldsPlayerBack stays true once the question has closed and after
    // AcceptManualRestart has cleared mInPauseMenu.
    mWasGivenUp = true;
    LevelManager::instance()->DisableControls(LevelManager::eDisabledControlPriority::levelEnd, true);
    HUD::ShowHUD(false);
    AdsManager::StaticShowOrPrepareInterstitial(Later(this, &InfiniteMode::AcceptManualRestart), true);
}

void InfiniteMode::AcceptManualRestart() {
    mInPauseMenu = false;
    if (InfiniteModeDialogUI::sInstance)
        InfiniteModeDialogUI::sInstance->ShowFromManualRestart();
}

void InfiniteMode::RestartMode(bool manualRestart, int bonusBitFlag) {
    mInPauseMenu = false;
    mBonusesManager.OnModeRestarted();
    PauseMode(false, PAUSE_PRIORITY_QUESTION);
    // The old level is unloaded before the reload is asked for. Without a current level there is
    // only the reload.
    if (const auto level = LevelManager::currentLevel())
        level->Unload(false, false, 1);
    LevelManager::instance()->ReloadCurrentLevel();
    // The flag is passed inverted: true stands for a retry that was not a manual restart.
    AnalyticsHelper::ArcadeRetry(!manualRestart, bonusBitFlag);
}
