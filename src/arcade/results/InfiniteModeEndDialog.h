#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "presentation/audio/MusicHold.h"

class Animator;
class Button;
class CanvasGroup;
class LeaderboardListHorizontalDisplay;
class PlayerAvatarFrame;
class ProgressBar;
class RewardedAdButton;
class ScoreDisplay;

namespace LeaderBoardsCore {
class LeaderBoardLeague;
}

namespace Morvane {
class EasyEffectScale;
class EasyFollow;
}  // namespace Morvane

/// What follows a run: "time's up", then the score among the others, then the rewards. The run has saved all of it
/// by then; the dialog adds only the experience of a watched video.
class InfiniteModeEndDialog : public Component {
public:
    using Action = std::function<void()>;

    enum class eEndLevelState { timeUp, scorePannel, rewardPannel };

    static inline Ref<InfiniteModeEndDialog> sInstance;

    void ShowDelayed(float delay);
    void Show();
    void ShowScorePannel();
    void ShowRewardPannel();
    void OnNextPressedFromScorePannel();

    void SetupLeaderboard(LeaderBoardsCore::LeaderBoardLeague* league);
    void DoubleReward(bool adWatched);  ///< Once for each run.

    // Both pass an ad break, unless a video was watched.
    void Retry();
    void Exit();

    void HideAnimate();
    void Hide();

    /// A button without an action is hidden.
    void SetListener(Action homeAction, Action retryAction);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    Ref<SceneObject> mDialogRoot;
    eEndLevelState mState = eEndLevelState::timeUp;

private:
    static constexpr float mTimeUpShowTime = 2;  // Seconds.
    static constexpr float mBGFadeSpeed = 2;     // Alpha a second.

    Routine ShowAfter(float delay);
    Routine TimeUp();
    void SetParticlesPosition();
    void ShowCelebration(bool show);
    void EnterStage(eEndLevelState state, std::string_view trigger);
    void AfterAdBreak(void (InfiniteModeEndDialog::*step)());
    void _Retry();
    void _Exit();

    Ref<Animator> mPanelAnimator;  // Listens to "score_pannel", "reward_pannel", "restart" and "hide".
    Ref<Button> mHomeButton;
    Ref<Button> mRetryButton;
    Ref<Button> mShareButton;
    Ref<Button> mNextButton;
    Ref<RewardedAdButton> mDoubleRewardButton;
    Ref<Morvane::EasyEffectScale> mNextScaleAnim;
    Ref<PlayerAvatarFrame> mPlayerFrame;
    Ref<LeaderboardListHorizontalDisplay> mLeaderboardDisplay;
    Ref<ProgressBar> mXpBar;
    Ref<ProgressBar> mChestBar;
    Ref<ScoreDisplay> mScoreDisplay;
    Ref<CanvasGroup> mTimeUpPannel;
    Ref<CanvasGroup> mFullFrameBg;
    Ref<SceneObject> mLightFlare;
    Ref<SceneObject> mParticlesContainer;
    Ref<Transform> mParticlesTransform;
    Ref<Transform> mRenderParticleCam;  // Only for particles that the main camera does not draw.
    Ref<Morvane::EasyFollow> mParticleCustomParent;
    Ref<Morvane::EasyFollow> mCamCustomParent;

    bool mXpDoubled = false;
    LoweredMusic mLoweredMusic;
};
