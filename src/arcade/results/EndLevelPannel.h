#pragma once

#include <functional>

#include "engine/scene/Component.h"

class ButtonGroup;
class CanvasGroup;
class LeaderboardListHorizontalDisplay;
class PlayerAvatarFrame;
class ProgressBar;
class ScoreDisplay;
class Text;

/// Takes a group, if there is one, from transparent to opaque. `speed` is alpha a second.
Routine FadeInGroup(Ref<CanvasGroup> group, float speed);

/// A panel that reveals itself in stages. Each waits, plays and starts the next; a tap completes it at once.
class EndLevelPannel : public Component {
public:
    using Action = std::function<void()>;

    virtual void Show();
    virtual void Hide(Action nextAction);  ///< Fades out, runs the action and switches the object off.

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override { EndStage(); }

protected:
    /// `next` follows `play`. A tap runs `skip` in place of both.
    void StartStage(float delay, Routine play, Action next, Action skip);
    void StartStage(float delay, Routine play, const Action& skip) { StartStage(delay, std::move(play), skip, skip); }
    void EndStage();

    static Routine NothingToPlay() { co_return; }

private:
    Routine RunStage(float delay, Routine play, Action next);
    Routine FadeOut(Action nextAction);

    Ref<CanvasGroup> mCanvasGroup;
    float mDissapearSpeed = 2;  // Alpha a second.

    Action mSkipAction;
    RoutineHandle mStage;
};

/// The avatar, the score, the leaderboard, the buttons. It can be started at any of them.
class EndLevelPannelScore : public EndLevelPannel {
public:
    enum class eState { hidden, showAvatar, fillScore, leaderboardAppear, buttonsAppear };

    using EndLevelPannel::Show;
    void Show(int score, int previousBestScore);
    void Hide(Action nextAction) override;

    void ShowAvatar();
    void FillScore();
    void LeaderboardAppear();
    void ButtonsAppear();

    void SkipShowAvatar();
    void SkipFillScore();
    void SkipLeaderboardAppear();
    void SkipButtonsAppear();

    void Describe(Fields& fields) override;

    eState mState = eState::hidden;

private:
    bool IsNewBest() const { return mPreviousBestScore < mCurScore; }
    Routine FadeInAvatar();
    Routine CountScore();
    Routine FadeInButtons();

    Ref<PlayerAvatarFrame> mPlayerAvatarFrame;
    Ref<ScoreDisplay> mScoreDisplay;
    Ref<Text> mNewBestScoreText;
    Ref<Text> mBestScoreText;
    Ref<ButtonGroup> mButtons;
    Ref<LeaderboardListHorizontalDisplay> mPannelLeaderboard;

    // Alpha a second.
    float mAvatarFadeinSpeed = 1;
    float mLeaderboardFadeinSpeed = 1;
    float mButtonsFadeInSpeed = 1;

    // Seconds.
    float mShowAvatarDelay = 0.25f;
    float mScoreUpDelay = 0.25f;
    float mLeaderboardAppearDelay = 0.25f;
    float mButtonsAppearDelay = 0.5f;

    int mCurScore = 0;
    int mPreviousBestScore = 0;
};

/// The experience, the chest points, the offer to double them, the way on.
class EndLevelPannelReward : public EndLevelPannel {
public:
    void Show() override;

    void ShowXpGain();
    void ShowChestGain();
    void ShowDouble();
    void ShowNextBtn();

    void SkipShowXpGain();
    void SkipShowChestGain();
    void SkipShowDouble();
    void SkipShowNextBtn();

    void Describe(Fields& fields) override;

private:
    Ref<ProgressBar> mXpBar;
    Ref<ProgressBar> mChestBar;
    Ref<CanvasGroup> mRankAndXpGroup;
    Ref<CanvasGroup> mChestBarGroup;

    // Groups around the buttons, so that the dialog keeps its own say in which of them are offered.
    Ref<CanvasGroup> mDoubleButton;
    Ref<CanvasGroup> mNextButton;

    // Alpha a second.
    float mRankAndXpFadeInSpeed = 1;
    float mChestFadeInSpeed = 1;

    // Seconds.
    float mShowXpGainDelay = 0;
    float mShowChestGainDelay = 0;
    float mShowDoubleDelay = 0;
    float mShowNextDelay = 0;
};
