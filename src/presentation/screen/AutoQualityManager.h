#pragma once

#include "level/flow/LevelManager.h"

/// Times some frames of the first level that an installation plays, and lowers the quality if too few were fast.
class AutoQualityManager : public Component, public LevelManager::IOnLevelLoadedListener {
public:
    static constexpr int FRAME_COUNT = 20;
    static constexpr int MIN_FRAME_UNDER_MIN_FRAME_TIME = 5;
    static constexpr const char* DONE_KEY = "autoQualitySet";  ///< In the settings store; 0 has it run again.

    /// What the timed frames come to.
    struct Tally {
        void Add(float frameSeconds);
        int AverageRate() const;  ///< Frames a second; 0 when no time was counted.

        int mFastFrames = 0;
        int mCountedFrames = 0;
        float mTotalFrametime = 0;
        float mPreviousFrametime = 0;
    };

    void OnStart() override;
    void OnDestroy() override;
    void OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) override;

private:
    Routine Benchmark();
    void Finish();

    Tally mTally;
};
