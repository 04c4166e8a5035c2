/*
 * Counts a shown score up to its target with a ticking sound, and on the end panel compares it
 * with the best score from the start of the run. SetScore sets target and rate, and CustomUpdate
 * advances a fractional score and writes its whole part. OnTargetReached runs once for each
 * target. The end panel fires its animator triggers from these steps, holding one back while its
 * object is inactive.
 */
#include "arcade/displays/ScoreDisplay.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "presentation/audio/AudioManager.h"
#include "ui/SetContent.h"
#include "ui/localization/LocalizationManager.h"

REGISTER_COMPONENT(ScoreDisplay);
REGISTER_COMPONENT(ScoreDisplayEndPanel);

namespace {

int BestAtStart() {
    return InfiniteMode::sInstance ? InfiniteMode::sInstance->bestScoreAtStart() : 0;
}

}  // namespace

void ScoreDisplay::Describe(Fields& fields) {
    FIELD(mScoreText);
    FIELD(mTimeToReachTarget);
    FIELD(mAdvanceSound);
    FIELD(mSoundInterval);
}

void ScoreDisplay::SetScore(int scoreTarget, bool instant) {
    mTargetScore = scoreTarget;
    // Cleared for an instant score too, so the next frame still reports the target as reached.
    mTargetReached = false;
    if (instant || mTimeToReachTarget <= 0) {
        mCurScore = static_cast<float>(scoreTarget);
        SetScoreText(scoreTarget);
    } else {
        // At a rate of 0, a slow counter would never arrive.
        mToAddPerSeconds = std::max(1, static_cast<int>((scoreTarget - mCurScoreDisplayed) / mTimeToReachTarget));
    }
}

void ScoreDisplay::SetScoreText(int score) {
    // The text is touched only when the number changes. The shown score begins at -1, so a first
    // score of 0 is written as well.
    if (score != std::exchange(mCurScoreDisplayed, score))
        SetContent(mScoreText, score);
}

void ScoreDisplay::ResetScore() {
    SetScore(0, true);
}

void ScoreDisplay::CustomUpdate() {
    if (mTargetReached)
        return;
    // The limit stops the count exactly on the target; a target below the current score is taken
    // in one frame, without counting down.
    mCurScore = std::min(mCurScore + Time::Delta() * mToAddPerSeconds, static_cast<float>(mTargetScore));
    SetScoreText(static_cast<int>(mCurScore));
    mTargetReached = ScoreIsFilled();
    if (mTargetReached)
        OnTargetReached();
    if (mPlaySound && (mLastPlayedTime -= Time::Delta()) <= 0) {
        AudioManager::PlaySound(mAdvanceSound);
        mLastPlayedTime = mSoundInterval;
    }
}

void ScoreDisplayEndPanel::Describe(Fields& fields) {
    ScoreDisplay::Describe(fields);
    FIELD(mBestScore);
    FIELD(mAnimator);
}

std::string ScoreDisplayEndPanel::BestScoreLine(int best) {
    return fmt::format("{} {}", LocalizationManager::GetString(Localization::Strings::arcade_player_best_score), best);
}

void ScoreDisplayEndPanel::CustomOnEnable() {
    ScoreDisplay::CustomOnEnable();
    // The buffer is emptied before the call, so a trigger that is held back again during it is not
    // lost.
    if (!mBufferedTrigger.empty())
        Trigger(std::exchange(mBufferedTrigger, {}));
}

void ScoreDisplayEndPanel::ResetScore() {
    ScoreDisplay::ResetScore();
    // Lets the next count celebrate a record again.
    mHasTriggeredNewRecord = false;
    Trigger("reset");
}

void ScoreDisplayEndPanel::CustomUpdate() {
    ScoreDisplay::CustomUpdate();
    // The flag is set only once the score has passed the best, so the order of the two tests
    // matters. The record shows during the count, not at its end.
    if (curScoreDisplayed() > BestAtStart() && !std::exchange(mHasTriggeredNewRecord, true)) {
        Trigger("new_record");
        AudioManager::PlaySound("new_highscore");
    }
}

void ScoreDisplayEndPanel::OnTargetReached() {
    SetContent(mBestScore, BestScoreLine(BestAtStart()));
    // Equalling the best is no record: with a best of 500, a score of 500 ends here and 501 has
    // its trigger in CustomUpdate.
    if (curScoreDisplayed() <= BestAtStart())
        Trigger("no_new_record");
}

void ScoreDisplayEndPanel::Trigger(std::string name) {
    // Only the latest trigger is kept, so a later one replaces an earlier one.
    if (!GetObject().IsActiveInScene())
        mBufferedTrigger = std::move(name);
    else if (mAnimator)
        mAnimator->SetTrigger(name);
}
