/*
 * Plays the result panels as chains of stages. Each step hands StartStage a delay, a routine and
 * what to do on a tap; the base holds one running stage and one skip action, so starting a step
 * cancels the one before. In the score panel the same Skip method follows a finished animation and
 * a tap, sets the end state and starts the next step. The reward panel treats the two differently
 * for its bars. The chain ends in a step that calls EndStage itself.
 */
#include "arcade/results/EndLevelPannel.h"

#include "arcade/displays/LeaderboardStrip.h"
#include "arcade/displays/ProgressBar.h"
#include "arcade/displays/ScoreDisplay.h"
#include "arcade/ranks/RankDisplays.h"
#include "engine/input/Input.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/SetContent.h"
#include "ui/SetShown.h"
#include "ui/widgets/ButtonGroup.h"

REGISTER_COMPONENT(EndLevelPannelScore);
REGISTER_COMPONENT(EndLevelPannelReward);

namespace {

void SetAlpha(CanvasGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

void Offer(CanvasGroup* buttons, bool offered) {
    SetShown(buttons, offered);
    if (buttons)
        buttons->SetInteractable(offered);
}

// A tap can stop the fade halfway, so both the group and its bar are put in their end state here.
void CompleteBar(CanvasGroup* group, ProgressBar* bar) {
    SetAlpha(group, 1);
    if (bar)
        bar->FillInstant();
}

bool WasTapped() {
    return !Input::Touches().empty() && Input::Touches().front().phase == TouchPhase::Began;
}

}  // namespace

Routine FadeInGroup(Ref<CanvasGroup> group, float speed) {
    // The speed must be above 0, or alpha never reaches 1 and the stage never ends.
    for (float alpha = 0; alpha < 1; alpha += speed * Time::Delta()) {
        SetAlpha(group, alpha);
        co_await NextFrame();
    }
    // The loop stops without drawing its last value, which may overshoot, so the exact 1 is set
    // here.
    SetAlpha(group, 1);
}

void EndLevelPannel::Describe(Fields& fields) {
    FIELD(mCanvasGroup);
    FIELD(mDissapearSpeed);
    OPERATION(Show);
    fields.Operation("Hide", [this] { Hide({}); });
}

void EndLevelPannel::Show() {
    SetAlpha(mCanvasGroup, 1);
}

void EndLevelPannel::Hide(Action nextAction) {
    // Stops the pending stage and drops its skip action, so neither it nor a tap can reveal more
    // during the fade.
    EndStage();
    StartRoutine(FadeOut(std::move(nextAction)));
}

Routine EndLevelPannel::FadeOut(Action nextAction) {
    // Without a canvas group the loop is passed over, and the action and the switching off still
    // follow.
    while (mCanvasGroup && mCanvasGroup->Alpha() > 0) {
        mCanvasGroup->SetAlpha(mCanvasGroup->Alpha() - mDissapearSpeed * Time::Delta());
        co_await NextFrame();
    }
    if (nextAction)
        nextAction();
    SetShown(this, false);
}

void EndLevelPannel::StartStage(float delay, Routine play, Action next, Action skip) {
    // Comes first because it also clears mSkipAction; after the next line it would wipe the new
    // one.
    EndStage();
    mSkipAction = std::move(skip);
    mStage = StartRoutine(RunStage(delay, std::move(play), std::move(next)));
}

// The arguments are held by value because the coroutine outlives the call that starts it, where
// references would dangle.
Routine EndLevelPannel::RunStage(float delay, Routine play, Action next) {
    co_await Seconds(delay);
    co_await play;
    // An empty function would throw here, so every stage needs a `next`.
    next();
}

void EndLevelPannel::EndStage() {
    mStage.Stop();
    mSkipAction = {};
}

void EndLevelPannel::OnFrame() {
    // The member is emptied before the call, since the action usually starts another stage and
    // stores a new skip action. Clearing it afterwards would lose that one, and running it in
    // place would overwrite a function that is still executing.
    if (mSkipAction && WasTapped())
        std::exchange(mSkipAction, {})();
}

void EndLevelPannelScore::Describe(Fields& fields) {
    EndLevelPannel::Describe(fields);
    FIELD(mPlayerAvatarFrame);
    FIELD(mScoreDisplay);
    FIELD(mNewBestScoreText);
    FIELD(mBestScoreText);
    FIELD(mButtons);
    FIELD(mPannelLeaderboard);
    FIELD(mAvatarFadeinSpeed);
    FIELD(mLeaderboardFadeinSpeed);
    FIELD(mButtonsFadeInSpeed);
    FIELD(mShowAvatarDelay);
    FIELD(mScoreUpDelay);
    FIELD(mLeaderboardAppearDelay);
    FIELD(mButtonsAppearDelay);
    OPERATION(ShowAvatar);
    OPERATION(FillScore);
    OPERATION(LeaderboardAppear);
    OPERATION(ButtonsAppear);
}

// Keeps both scores for the later steps but starts none of them; the first step has to be called
// separately.
void EndLevelPannelScore::Show(int score, int previousBestScore) {
    mCurScore = score;
    mPreviousBestScore = previousBestScore;
    Show();
    SetShown(this, true);
}

void EndLevelPannelScore::Hide(Action nextAction) {
    if (mButtons)
        mButtons->SetInterractable(false);
    mState = eState::hidden;
    EndLevelPannel::Hide(std::move(nextAction));
}

void EndLevelPannelScore::ShowAvatar() {
    mState = eState::showAvatar;
    StartStage(mShowAvatarDelay, FadeInAvatar(), [this] { SkipShowAvatar(); });
}

Routine EndLevelPannelScore::FadeInAvatar() {
    // The frame is checked again after each wait. The loop does not set 1 itself: SkipShowAvatar
    // does, as it also runs when the fade is over.
    for (float alpha = 0; mPlayerAvatarFrame && alpha < 1; alpha += mAvatarFadeinSpeed * Time::Delta()) {
        mPlayerAvatarFrame->SetAlpha(alpha);
        co_await NextFrame();
    }
}

void EndLevelPannelScore::SkipShowAvatar() {
    if (mPlayerAvatarFrame)
        mPlayerAvatarFrame->SetAlpha(1);
    FillScore();
}

void EndLevelPannelScore::FillScore() {
    mState = eState::fillScore;
    StartStage(mScoreUpDelay, CountScore(), [this] { SkipFillScore(); });
}

Routine EndLevelPannelScore::CountScore() {
    if (!mScoreDisplay)
        co_return;
    mScoreDisplay->ResetScore();
    mScoreDisplay->SetScore(mCurScore, false);
    while (mScoreDisplay && !mScoreDisplay->ScoreIsFilled()) {
        // The badge appears during the count, not after it: with an old best of 300 and a score of
        // 500, it shows once the counter reaches 300.
        if (IsNewBest() && mScoreDisplay->curScoreDisplayed() >= mPreviousBestScore)
            SetShown(mNewBestScoreText, true);
        co_await NextFrame();
    }
}

void EndLevelPannelScore::SkipFillScore() {
    if (mScoreDisplay) {
        // Changes nothing visible after a full count, but completes one that a tap cut short.
        mScoreDisplay->SetScore(mCurScore, true);
        if (mScoreDisplay->mScoreText)
            mScoreDisplay->mScoreText->SetAlpha(1);
    }
    SetContent(mBestScoreText, ScoreDisplayEndPanel::BestScoreLine(mPreviousBestScore));
    // An equal score is not a new best, so a tie shows the old best line.
    SetShown(IsNewBest() ? mNewBestScoreText : mBestScoreText, true);
    LeaderboardAppear();
}

void EndLevelPannelScore::LeaderboardAppear() {
    mState = eState::leaderboardAppear;
    CanvasGroup* strip = mPannelLeaderboard ? mPannelLeaderboard->mCanvasGroup.Get() : nullptr;
    // Without a strip the fade draws nothing but still takes its time, one second at a speed of 1,
    // before the buttons follow.
    StartStage(mLeaderboardAppearDelay, FadeInGroup(strip, mLeaderboardFadeinSpeed),
               [this] { SkipLeaderboardAppear(); });
}

void EndLevelPannelScore::SkipLeaderboardAppear() {
    if (mPannelLeaderboard)
        SetAlpha(mPannelLeaderboard->mCanvasGroup, 1);
    ButtonsAppear();
}

void EndLevelPannelScore::ButtonsAppear() {
    mState = eState::buttonsAppear;
    StartStage(mButtonsAppearDelay, FadeInButtons(), [this] { SkipButtonsAppear(); });
}

Routine EndLevelPannelScore::FadeInButtons() {
    if (!mButtons)
        co_return;
    // Presses are accepted from the start of the fade, not from its end.
    mButtons->SetInterractable(true);
    Routine fade = FadeInGroup(mButtons->mCanvasGroup, mButtonsFadeInSpeed);
    co_await fade;
}

void EndLevelPannelScore::SkipButtonsAppear() {
    // No further stage replaces this one, so its skip action has to be cleared here, or a later
    // tap would run it again.
    EndStage();
    if (!mButtons)
        return;
    mButtons->SetInterractable(true);
    SetAlpha(mButtons->mCanvasGroup, 1);
}

void EndLevelPannelReward::Describe(Fields& fields) {
    EndLevelPannel::Describe(fields);
    FIELD(mXpBar);
    FIELD(mChestBar);
    FIELD(mRankAndXpGroup);
    FIELD(mChestBarGroup);
    FIELD(mDoubleButton);
    FIELD(mNextButton);
    FIELD(mRankAndXpFadeInSpeed);
    FIELD(mChestFadeInSpeed);
    FIELD(mShowXpGainDelay);
    FIELD(mShowChestGainDelay);
    FIELD(mShowDoubleDelay);
    FIELD(mShowNextDelay);
}

void EndLevelPannelReward::Show() {
    EndLevelPannel::Show();
    SetShown(this, true);
    // Undoes what an earlier showing left visible, before the first stage starts to reveal it
    // again.
    Offer(mDoubleButton, false);
    Offer(mNextButton, false);
    SetAlpha(mRankAndXpGroup, 0);
    SetAlpha(mChestBarGroup, 0);
    ShowXpGain();
}

void EndLevelPannelReward::ShowXpGain() {
    // When the fade ends by itself the bar is left to its own pace; only a tap fills it at once.
    StartStage(
        mShowXpGainDelay, FadeInGroup(mRankAndXpGroup, mRankAndXpFadeInSpeed), [this] { ShowChestGain(); },
        [this] { SkipShowXpGain(); });
}

void EndLevelPannelReward::SkipShowXpGain() {
    CompleteBar(mRankAndXpGroup, mXpBar);
    ShowChestGain();
}

void EndLevelPannelReward::ShowChestGain() {
    StartStage(
        mShowChestGainDelay, FadeInGroup(mChestBarGroup, mChestFadeInSpeed), [this] { ShowDouble(); },
        [this] { SkipShowChestGain(); });
}

void EndLevelPannelReward::SkipShowChestGain() {
    CompleteBar(mChestBarGroup, mChestBar);
    ShowDouble();
}

void EndLevelPannelReward::ShowDouble() {
    // The stage is just its delay, so the wait and the tap both end in SkipShowDouble.
    StartStage(mShowDoubleDelay, NothingToPlay(), [this] { SkipShowDouble(); });
}

void EndLevelPannelReward::SkipShowDouble() {
    Offer(mDoubleButton, true);
    ShowNextBtn();
}

void EndLevelPannelReward::ShowNextBtn() {
    StartStage(mShowNextDelay, NothingToPlay(), [this] { SkipShowNextBtn(); });
}

void EndLevelPannelReward::SkipShowNextBtn() {
    // Last of the chain: without this the skip action would stay and answer the next tap.
    EndStage();
    Offer(mNextButton, true);
}
