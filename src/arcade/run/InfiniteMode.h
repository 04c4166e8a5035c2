#pragma once

#include <memory>

#include "arcade/bonuses/ArcadeBonusesManager.h"
#include "engine/scene/Component.h"

class Animator;
class BoostsHUD;
class Dialog;
class Image;
class InfiniteModeLevelsList;
class Level;
class ScoreDisplay;
class Text;
struct TimeAttackLevel;

/// Runs the arcade: level after level from a weighted pool, against a clock that each finished level winds back a
/// little. It is in the level scene in every mode, and enabled from the start of a run to its end.
class InfiniteMode : public Component {
public:
    using TimeAttackLevel = ::TimeAttackLevel;

    /// A pause is lifted only at its own priority or a higher one.
    static constexpr int PAUSE_PRIORITY_QUESTION = 0;
    static constexpr int PAUSE_PRIORITY_SHOW_OPTIONS = 9;
    static constexpr int PAUSE_PRIORITY_BONUS_TIME_BREAK = 10;
    static constexpr int PAUSE_PRIORITY_START_GAME = 50;

    static constexpr float FULL_TIMER = -1;

    static inline Ref<InfiniteMode> sInstance;

    static InfiniteMode* InPlay();  ///< The instance, but only in arcade mode.
    static bool HasRunEnded() { return InPlay() && sInstance->mRunEnded; }
    static bool HoldsPlayerBack();  ///< A run is over, or waits behind a dialog.
    static int GetBestScore();

    // ---- A run from start to end (InfiniteMode.cpp) ----

    static void StartInfiniteMode(int bonusBitflag);  ///< From the menu.

    /// Answers the run's first level. Without a pool it answers null, and leaves for the menu.
    std::shared_ptr<Level> StartMode();

    void StartTimer();  ///< At the run's first move; later calls do nothing.
    void PauseMode(bool pause, int priority);
    void RefillTimer(bool updateUI, float amount);  ///< Sets it to that many seconds, or to `FULL_TIMER`.
    float GetTimerScore() const { return (mDuration - (mCurrentTimerPerLevel - mTimer)) / mDuration * 100; }

    void EndMode(bool delayEnd);  ///< With `delayEnd`, the jump that is under way still counts.
    void ProcessEndMode();

    void OnCharacterEnterCell();
    void OnPlayerDied();     ///< Not for the respawn button.
    void OnPlayerDespawn();  ///< Any death.
    void OnPlayerRespaw();

    // ---- Its levels and their score (InfiniteModeLevels.cpp) ----

    /// Scores the finished level, unless `isInit`, and answers the next.
    std::shared_ptr<Level> LoadLevel(bool isInit);

    void SetCurrentMultiplier(int mult) { mCurrentMultiplier = mult; }
    void UpdateMultiplierText();

    float GetTotalWeight() const;
    int GetLevelId(float range);  ///< The entry at that point of the total weight, unless a new one is due.
    void IncreaseAllWeight();
    void ResetWeights();

    // ---- Pausing, restarting and leaving (InfiniteModeMenus.cpp) ----

    void AskForBackToMainMenu();  ///< The back key.
    void ShowArcadeOptions();
    void AdsAndQuit();
    void AskForRestart();
    void AdsAndRestarts();
    void AcceptManualRestart();
    void RestartMode(bool manualRestart, int bonusBitFlag);

    int bestScoreAtStart() const { return mBestScoreAtStart; }
    int curXpGain() const { return mCurrentRunXpGain; }
    int curMult() const { return mCurrentMultiplier; }
    float curLevelTime() const { return mCurLevelTime; }  ///< Seconds spent in the level, which rate it.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    ArcadeBonusesManager mBonusesManager;

    int mScore = 0;
    int mLevelFinished = 0;
    float mTimer = 0;                ///< Seconds left.
    float mRunTime = 0;              ///< Seconds for which the clock has run.
    bool mModeEnded = false;         ///< Time is up.
    bool mRunEnded = false;          ///< And the results are in.
    bool mEndPannelSkipped = false;  ///< The player has left the results for another try.

private:
    // Times are seconds.
    static constexpr float mDuration = 20;  // The full timer.
    static constexpr float mDurationDecrasePerLevel = 0;
    static constexpr float mMinDuration = 5.5f;
    static constexpr float mDurationBonusOnEndLevel = 3;  // For a level that does not say how many moves it takes.
    static constexpr int mMaxMultiplier = 5;
    static constexpr float mOptimalScorePerLevel = 100;
    static constexpr float mBonusTimePerLevel = 0.95f;  // Slack on a level's expected time, which shrinks.
    static constexpr float mBonusDecreasePerLevel = 0.0025f;
    static constexpr float mLevelLoadingTime = 1;
    static constexpr float mWeightIncrease = 0.1f;       // For every level, at each draw.
    static constexpr float mWeightOnLevelStart = -0.5f;  // Keeps the drawn one out for a while.

    bool HasPool() const;
    void ResetRun();
    void RunClock();
    void DrawTimer();
    void FinishHeldBackEnd();
    void CatchPlayerOnCloud();
    void RecordScore();
    void CountRun();

    void ScoreFinishedLevel();
    float TimeEarned(float expected) const;
    void AddPoints(float expected);
    const TimeAttackLevel& DrawLevel();

    void ReportExitAndLeave();

    Ref<SceneObject> mHud;  // The part of it that only the arcade has.
    Ref<ScoreDisplay> mScoreDisplay;
    Ref<Image> mTimerImage;
    Ref<Text> mMultiplierText;
    Ref<BoostsHUD> mBoostHUD;
    Ref<Transform> mEndLevelCell;  // The cloud.
    Ref<Animator> mCloudEndLevelAnimator;

    std::shared_ptr<InfiniteModeLevelsList> mLevelList;
    std::vector<int> mNewMechanicsIndexes;  // Levels that have just joined the draw; one of them comes next.
    int mCurrentIndex = -1;

    float mCurrentTimerPerLevel = mDuration;
    float mCurLevelTime = 0;
    float mCurBonusTime = 0;
    int mCurrentMultiplier = 1;
    int mPreviousMultiplier = -1;  // The one that is shown.
    float mRankMultiplier = 1;
    int mCurrentRunXpGain = 0;
    int mBestScoreAtStart = 0;
    bool mBestScoreBeaten = false;

    bool mPauseTimer = false;
    int mPauseCurrentPriority = 0;
    bool mInPauseMenu = false;
    Ref<Dialog> mRestartQuestion;
    bool mWasGivenUp = false;  // For a restart that has yet to begin.

    bool mTimerStarted = false;
    bool mLastJumpFinished = false;
    bool mEndModeProcessed = false;
};
