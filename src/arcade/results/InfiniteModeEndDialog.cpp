/*
 * Leads the player from the end of a run to the next one or to the menu. Show starts the
 * celebration, TimeUp moves on to the score panel, and the next button opens the rewards; each
 * panel is an animator trigger set together with mState. The figures come from InfiniteMode and
 * the arcade record, so the run has to be paid before Show reads its gain. Show takes the lowered
 * music, and _Retry, _Exit and Hide each release it.
 */
#include "arcade/results/InfiniteModeEndDialog.h"

#include "arcade/ArcadeRecord.h"
#include "arcade/displays/LeaderboardStrip.h"
#include "arcade/displays/ProgressBar.h"
#include "arcade/displays/ScoreDisplay.h"
#include "arcade/launch/InfiniteModeDialogUI.h"
#include "arcade/ranks/RankDisplays.h"
#include "arcade/ranks/XpManager.h"
#include "arcade/results/EndLevelPannel.h"
#include "arcade/run/InfiniteMode.h"
#include "arcade/sharing/ScoreScreenshot.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "level/player/Player.h"
#include "presentation/motion/EasyFollow.h"
#include "presentation/screen/BatterySaverManager.h"
#include "presentation/tweens/TransformEffects.h"
#include "screens/hud/HUD.h"
#include "services/ads/RewardedAdButton.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"

REGISTER_COMPONENT(InfiniteModeEndDialog);

namespace {

// Seconds.
constexpr float FANFARE_TIME = 2.5f;
constexpr float STAGE_HIGH_FPS_TIME = 3;

int RunScore() {
    return InfiniteMode::sInstance ? InfiniteMode::sInstance->mScore : 0;
}

int RunXpGain() {
    return InfiniteMode::sInstance ? InfiniteMode::sInstance->curXpGain() : 0;
}

void SetInteractable(Button* button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

void PlayFanfare() {
    // The music is due back after 2.5 seconds, about half a second after the score panel opens at
    // 2.
    AudioManager::PauseMusic(AudioManager::DEFAULT_FADE_MS);
    AudioManager::PlaySound("LevelCelebration");
    AudioManager::UnPauseMusicDelayed(FANFARE_TIME, AudioManager::DEFAULT_FADE_MS);
}

}  // namespace

void InfiniteModeEndDialog::Describe(Fields& fields) {
    FIELD(mDialogRoot);
    FIELD(mPanelAnimator);
    FIELD(mHomeButton);
    FIELD(mRetryButton);
    FIELD(mShareButton);
    FIELD(mNextButton);
    FIELD(mDoubleRewardButton);
    FIELD(mNextScaleAnim);
    FIELD(mPlayerFrame);
    FIELD(mLeaderboardDisplay);
    FIELD(mXpBar);
    FIELD(mChestBar);
    FIELD(mScoreDisplay);
    FIELD(mTimeUpPannel);
    FIELD(mFullFrameBg);
    FIELD(mLightFlare);
    FIELD(mParticlesContainer);
    FIELD(mParticlesTransform);
    FIELD(mRenderParticleCam);
    FIELD(mParticleCustomParent);
    FIELD(mCamCustomParent);
    OPERATION(OnNextPressedFromScorePannel);
    OPERATION_WITH(bool, DoubleReward);
    OPERATION(Hide);
}

void InfiniteModeEndDialog::OnCreate() {
    sInstance = this;
    // These are defaults; a later SetListener replaces both.
    SetListener([this] { Exit(); }, [this] { Retry(); });
    // This listener and the next read the run's figures at the click, so registering them once
    // serves every run.
    if (mDoubleRewardButton)
        mDoubleRewardButton->AddListener([] { AnalyticsHelper::ArcadeBtnDoubleRewardClick(RunXpGain()); });
    if (mShareButton)
        mShareButton->Clicked().Add(this, [] { ScoreScreenshot::ShareScore(RunScore()); });
}

void InfiniteModeEndDialog::SetListener(Action homeAction, Action retryAction) {
    for (const auto& [button, action] : {std::pair(mHomeButton, homeAction), std::pair(mRetryButton, retryAction)}) {
        if (!button)
            continue;
        SetShown(button, action != nullptr);
        // Old listeners go first, or one press would run the former action as well as the new one.
        button->Clicked().RemoveAll();
        if (action)
            button->Clicked().Add(this, action);
    }
}

void InfiniteModeEndDialog::OnStart() {
    if (mParticleCustomParent && Player::sInstance)
        mParticleCustomParent->mTargetTransform = &Player::sInstance->GetTransform();
    if (mCamCustomParent && Camera::Main())
        mCamCustomParent->mTargetTransform = &Camera::Main()->GetTransform();
}

void InfiniteModeEndDialog::ShowDelayed(float delay) {
    // The HUD goes at once and only the dialog waits. Show hides it again because it can also be
    // called directly.
    HUD::ShowHUD(false);
    StartRoutine(ShowAfter(delay));
}

Routine InfiniteModeEndDialog::ShowAfter(float delay) {
    co_await Seconds(delay);
    Show();
}

void InfiniteModeEndDialog::Show() {
    BatterySaverManager::SetHighFps(mTimeUpShowTime);
    HUD::ShowHUD(false);
    SetParticlesPosition();
    SetShown(mDialogRoot, true);
    ShowCelebration(true);
    SetShown(mFullFrameBg, false);
    PlayFanfare();
    mLoweredMusic.Take();

    // Retry stays locked until the reward panel. Next is locked until the celebration is over, and
    // again once it has been pressed.
    SetInteractable(mRetryButton, false);
    SetInteractable(mNextButton, false);
    // A run that finished no level gains 0, which leaves nothing to double.
    SetShown(mDoubleRewardButton, RunXpGain() > 0);
    if (mNextScaleAnim)
        mNextScaleAnim->SetRunning(false);
    // The run has already been paid by now, so the frame is asked for the rank from before it.
    if (mPlayerFrame)
        mPlayerFrame->Setup(true);

    // Allows DoubleReward once more for this run, and brings back the ad break on leaving.
    mXpDoubled = false;
    mState = eEndLevelState::timeUp;
    StartRoutine(TimeUp());
}

// The particles stand at the player and face the way the camera does.
void InfiniteModeEndDialog::SetParticlesPosition() {
    // Without a camera or a player the particles keep their last place.
    if (!Camera::Main() || !Player::sInstance)
        return;
    const Transform& camera = Camera::Main()->GetTransform();
    if (mParticlesTransform) {
        mParticlesTransform->SetPosition(Player::sInstance->GetTransform().Position());
        mParticlesTransform->SetRotation(camera.Rotation());
    }
    if (mRenderParticleCam) {
        mRenderParticleCam->SetPosition(camera.Position());
        mRenderParticleCam->SetRotation(camera.Rotation());
    }
}

void InfiniteModeEndDialog::ShowCelebration(bool show) {
    SetShown(mTimeUpPannel, show);
    SetShown(mLightFlare, show);
    SetShown(mParticlesContainer, show);
}

Routine InfiniteModeEndDialog::TimeUp() {
    co_await Seconds(mTimeUpShowTime);
    // Set before the panel opens and before the fade below, so the player can move on without
    // waiting for the background.
    SetInteractable(mNextButton, true);
    ShowScorePannel();

    SetShown(mFullFrameBg, true);
    // At 2 alpha a second the background needs half a second to become opaque; the celebration
    // stays on until then.
    Routine fade = FadeInGroup(mFullFrameBg, mBGFadeSpeed);
    co_await fade;
    ShowCelebration(false);
}

void InfiniteModeEndDialog::EnterStage(eEndLevelState state, std::string_view trigger) {
    // Asks for the high frame rate anew at each panel, as the request made by Show covers just the
    // 2 seconds of the celebration.
    BatterySaverManager::SetHighFps(STAGE_HIGH_FPS_TIME);
    mState = state;
    if (mPanelAnimator)
        mPanelAnimator->SetTrigger(trigger);
}

void InfiniteModeEndDialog::ShowScorePannel() {
    EnterStage(eEndLevelState::scorePannel, "score_pannel");
    if (mScoreDisplay) {
        // Starts the count afresh; `false` lets the score run up instead of jumping to its value.
        mScoreDisplay->ResetScore();
        mScoreDisplay->SetScore(RunScore(), false);
    }
}

// Can come more than once for a run: first with the scores at hand, then again after the server
// has answered.
void InfiniteModeEndDialog::SetupLeaderboard(LeaderBoardsCore::LeaderBoardLeague* league) {
    if (mLeaderboardDisplay)
        mLeaderboardDisplay->PopulateLeaderboard(league);
}

void InfiniteModeEndDialog::OnNextPressedFromScorePannel() {
    ShowRewardPannel();
    // Keeps a second press from setting the reward trigger again.
    SetInteractable(mNextButton, false);
}

void InfiniteModeEndDialog::ShowRewardPannel() {
    EnterStage(eEndLevelState::rewardPannel, "reward_pannel");
    SetInteractable(mRetryButton, true);
}

void InfiniteModeEndDialog::DoubleReward(bool adWatched) {
    UserData_Arcade* record = ArcadeRecord();
    // The exchange stands last on purpose of order: an unwatched video or a missing record returns
    // before it and does not use up the one doubling.
    if (!adWatched || !record || std::exchange(mXpDoubled, true))
        return;
    SetShown(mDoubleRewardButton, false);
    if (mNextScaleAnim)
        mNextScaleAnim->SetRunning(true);

    // Worked out before GiveXpAndLevelUp changes the record. If the run raised the experience by
    // 270, then 270 / 3 = 90 is the run's own gain: 90 goes to the record and the chest bar, 270
    // to the experience bar.
    const int experience = record->mExperience - record->mPreviousExperience;
    const int runGain = experience / XpManager::GLOBAL_XP_MULTIPLIER;
    record->GiveXpAndLevelUp(runGain);
    if (mXpBar)
        mXpBar->AddDelta(experience);
    if (mChestBar)
        mChestBar->AddDelta(runGain);
}

void InfiniteModeEndDialog::Retry() {
    const UserData_Arcade* record = ArcadeRecord();
    // The lost chest comes first. Its dialog gets Retry itself to call, so the amount is checked
    // again and the retry goes on only once it is 0.
    if (record && record->mLostChestAmount > 0 && Dialogs::sInstance)
        return Dialogs::sInstance->CreateAndShowLostRewardChestDialog(Later(this, &InfiniteModeEndDialog::Retry));
    AudioManager::PlaySound("UI_great_touch");
    AfterAdBreak(&InfiniteModeEndDialog::_Retry);
}

void InfiniteModeEndDialog::Exit() {
    AfterAdBreak(&InfiniteModeEndDialog::_Exit);
}

void InfiniteModeEndDialog::AfterAdBreak(void (InfiniteModeEndDialog::*step)()) {
    // mXpDoubled is true only after a rewarded video counted, and then the step runs at once.
    // Otherwise it is handed to the ad call to run later.
    if (mXpDoubled)
        (this->*step)();
    else
        AdsManager::StaticShowOrPrepareInterstitial(Later(this, step), true);
}

void InfiniteModeEndDialog::_Retry() {
    mLoweredMusic.Release();
    if (mPanelAnimator)
        mPanelAnimator->SetTrigger("restart");
    if (InfiniteModeDialogUI::sInstance)
        InfiniteModeDialogUI::sInstance->Show();
    // Stays set until ResetRun clears it at the start of the next run.
    if (InfiniteMode::sInstance)
        InfiniteMode::sInstance->mEndPannelSkipped = true;
}

void InfiniteModeEndDialog::_Exit() {
    mLoweredMusic.Release();
    HUD::BackToMainMenu();
}

void InfiniteModeEndDialog::HideAnimate() {
    HUD::ShowHUD(true);
    // After a restart from the options there is nothing to hide, and the trigger would wait for the next results.
    if (mPanelAnimator && mPanelAnimator->IsActiveAndEnabled())
        mPanelAnimator->SetTrigger("hide");
    else
        Hide();
}

void InfiniteModeEndDialog::Hide() {
    // Also ends a ShowAfter or TimeUp that is still waiting, which would otherwise open the dialog
    // or its score panel after it was closed.
    StopAllRoutines();
    mLoweredMusic.Release();
    SetShown(mDialogRoot, false);
}
