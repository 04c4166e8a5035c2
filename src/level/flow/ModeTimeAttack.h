#pragma once

#include "level/flow/LevelManager.h"

/// The clock of a time attack. It runs from the first hop of a try, and counts in whole tenths of a second.
class ModeTimeAttack : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static constexpr int DECIMAL_COUNT = 1;
    static inline Ref<ModeTimeAttack> sInstance;

    static std::string FormatTime(float seconds);  ///< With `DECIMAL_COUNT` decimals: "12.3".
    static void AbandonRun();  ///< Stops and resets the clock, if there is one: the try ends short of the exit.

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

    void StartTimer();
    void StopTimer() { mStarted = false; }
    void ResetTimer();
    void SetTimeObjective(float objective) { mTimeObjective = objective; }
    void Disable();
    void LevelEnded();  ///< Stops the clock and tells the result.

    float GetTruncatedTimeElapsed() const;
    float GetTruncatedTimeRemaining() const;    ///< Never below 0.
    std::string GetTruncatedTimeScore() const;  ///< "12.3s"
    bool PlayerHasSucceded() const;             ///< A tie succeeds.

private:
    void UpdateDisplay() const;
    void ShowFailure() const;

    bool mStarted = false;
    float mCurTimeElapsed = 0;
    float mTimeObjective = 0;
};
