#pragma once

#include <memory>
#include <string>

#include "core/progress/ReturnToMapReason.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class KeyboardController;
class Level;
class TouchController;
struct LevelDefData;

/// Runs the level scene: which level is played, when the player may steer, and what follows a level's end.
class LevelManager : public Component {
public:
    enum class eGameMode { Classic, TimeAttack, Infinite };

    /// A lock on the input is lifted only at its own priority or a higher one.
    enum class eDisabledControlPriority { none = 0, cellEffect = 1, levelEnd = 2, playerRespawn = 4, tutoSkipper = 5 };

    class IOnLevelLoadedListener {
    public:
        /// After each build, just before the level counts as ready.
        virtual void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) = 0;

    protected:
        ~IOnLevelLoadedListener() = default;
    };

    // Set by whoever opens the scene.
    static inline eGameMode sGameMode = eGameMode::Classic;
    static inline LevelDefData* mLevelToLoad = nullptr;  ///< With none, the first level of the game is played.

    /// Why the last move to the next level stopped, for the map.
    static inline EReturnToMapReason mReturnToMapReason = EReturnToMapReason::eCleared;
    static void ClearReturnToMapReason() { mReturnToMapReason = EReturnToMapReason::eCleared; }

    // These answer null, false or the default theme outside the level scene.
    static LevelManager* instance() { return sInstance; }
    static std::shared_ptr<Level> currentLevel();  ///< It may still be building.
    static std::shared_ptr<Level> ReadyLevel();    ///< The current level, once it can be played.
    static LevelDefData* currentLevelDefData();    ///< Null in test play and in an arcade run.
    static std::string currentTheme();
    static bool CurrentLevelIsVeryFirst();
    static bool HasRetrySameLevel();

    static bool IsTimeAttack() { return sGameMode == eGameMode::TimeAttack; }
    static bool IsArcade() { return sGameMode == eGameMode::Infinite; }
    static bool IsTestPlay();

    /// Call it in `OnStart`. Listeners are told in the order they came, and drop out when they are destroyed.
    template <class Listener>
    static void AddLevelLoadedListener(Listener& listener) {
        if (sInstance)
            sInstance->mLevelLoadedListeners.Add(listener);
    }
    static void RemoveLevelLoadedListener(const IOnLevelLoadedListener& listener);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void DisableControls(eDisabledControlPriority prio, bool clearBuffer);
    /// After `delay` seconds, unless a higher lock is held by then.
    void EnableControls(eDisabledControlPriority prio, float delay);
    bool TakesInput() const;  ///< A level is ready and nothing locks the controls.

    void OnLevelLoaded();  ///< Called by the build.
    void EndLevel();       ///< The exit was reached. Nothing for a level that is completed already.
    void EndInfiniteMode();
    void TriggerExitCellIfPlayerOn();
    static void ResetViewFocus();  ///< Back from the player to the whole level.

    /// Answers whether a level was loaded.
    bool LoadNextLevel(bool destroyLevel, bool loadInAnyCase, bool canReturnToMap);
    void ReloadCurrentLevel();
    void SkipLevel(bool usedCristals, bool levelAlreadyFinished);
    void PlayHintLevel(bool usedCristals, bool hintAlreadyAquired);
    void ShowSkipIncentiveIfNeeded();   ///< Points a player who is stuck to the hint, once ever.
    void ShowPowerIncentiveIfNeeded();  ///< Offers such a player a power, once a day.
    void GodModeSkipLevel();            ///< Wins the level for a developer; with Left Shift, without its star.
    bool DebugLoadLevel(LevelDefData* levelData);
    bool NextLevelHasTimeAttack() const;
    bool NextLevelCompleted() const;
    bool NextLevelIsAfterReward() const;  ///< A door that the map has yet to open comes first.
    void SaveLevelStats();                ///< Brings the save's completion points up to date, and saves.

    Vec3 mLastExitCellPos{};  ///< Where the next level's spawn goes.
    // How fast an upright screen's camera backs off as levels get wider.
    float mDistZoomFactor = 3.5f;
    float mOrthoZoomFactor = 0.25f;

private:
    static inline Ref<LevelManager> sInstance;

    static bool PlaysWorldLevels() { return !IsTestPlay() && !IsArcade(); }

    std::shared_ptr<Level> LoadChosenLevel() const;
    void SetCurrentLevel(std::shared_ptr<Level> level);
    bool RecordWin(const Level& level);
    bool MayGoOn(bool loadInAnyCase);
    void MoveToNextDefinition();
    LevelDefData* NextDefinition() const;
    void ShowWinTransition(bool timeAttackEnabled, bool energyConsumed);
    void ShowWonDialog(const Level& level, bool timeAttackEnabled, bool energyConsumed) const;
    void OnBackKey() const;
    bool IsTryForIncentive() const;
    Routine EnableControlsAfter(eDisabledControlPriority prio, float delay);

    Ref<TouchController> mTouchController;
    Ref<KeyboardController> mKeyboardController;
    int mPowerIncentiveTryDelta = 0;          // The try in which help is offered; 0 is never.
    int mLevelCountBeforePowerIncentive = 5;  // Levels completed before it is.

    std::shared_ptr<Level> mCurrentLevel;
    LevelDefData* mCurrentLevelDefinitionData = nullptr;
    LevelDefData* mPreviousLevelDefinitionData = nullptr;  ///< Before the last reload or move to the next level.
    double mNextDeveloperSkipAt = 0;
    float mDelayMinBetweenLevelSkipGodMode = 0.2f;  // Seconds.
    bool mIsVeryFirstLoad = true;
    ListenerList<IOnLevelLoadedListener> mLevelLoadedListeners;
    eDisabledControlPriority mCurrentControlDisablePrio = eDisabledControlPriority::none;
};
