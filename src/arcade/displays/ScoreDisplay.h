#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Text;

/// A score that counts up to its target.
class ScoreDisplay : public Component {
public:
    void SetScore(int scoreTarget, bool instant);
    void SetScoreText(int score);
    virtual void ResetScore();

    bool ScoreIsFilled() const { return mCurScore >= static_cast<float>(mTargetScore); }
    int curScoreDisplayed() const { return mCurScoreDisplayed; }

    void Describe(Fields& fields) override;
    void OnEnable() final { CustomOnEnable(); }
    void OnFrame() final { CustomUpdate(); }

    Ref<Text> mScoreText;

protected:
    virtual void CustomOnEnable() { mPlaySound = !mAdvanceSound.empty(); }
    virtual void CustomUpdate();
    virtual void OnTargetReached() {}

private:
    float mTimeToReachTarget = 1;  // Seconds.
    std::string mAdvanceSound;
    float mSoundInterval = 0.05f;  // Seconds.

    float mCurScore = 0;
    int mCurScoreDisplayed = -1;
    int mTargetScore = 0;
    int mToAddPerSeconds = 0;
    bool mTargetReached = false;
    bool mPlaySound = false;
    float mLastPlayedTime = 0;  // Seconds to the next tick.
};

/// The score of a finished run, which is celebrated as it passes the old best.
class ScoreDisplayEndPanel : public ScoreDisplay {
public:
    static std::string BestScoreLine(int best);

    void ResetScore() override;

    void Describe(Fields& fields) override;

private:
    void CustomOnEnable() override;
    void CustomUpdate() override;
    void OnTargetReached() override;
    void Trigger(std::string name);

    Ref<Text> mBestScore;
    Ref<Animator> mAnimator;  // Listens to "reset", "new_record" and "no_new_record".

    bool mHasTriggeredNewRecord = false;
    std::string mBufferedTrigger;  // For when the object is next switched on.
};
