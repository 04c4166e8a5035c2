/*
 * Checks how a time attack level's weight grows, unlocks the level and stops at its cap.
 */
#include <gtest/gtest.h>

#include "arcade/InfiniteModeLevelsList.h"

// From -1.5, adding 1 gives -0.5, still locked; 1 more gives 0.5 and unlocks. Adding 5 would give
// 5.5 but stops at 2. The second run crosses zero again without a new unlock.
TEST(TimeAttackLevel, IsJustUnlockedOnceOnlyAndGrowsUpToItsCap) {
    TimeAttackLevel level;
    level.mBaseWeight = -1.5f;
    level.mMaxWeight = 2;
    for (const bool isFirstRun : {true, false}) {
        level.ResetWeight();
        level.AddWeight(1);
        EXPECT_FALSE(level.mJustUnlocked.value_or(false));
        level.AddWeight(1);
        EXPECT_EQ(level.mJustUnlocked, isFirstRun);
        level.AddWeight(5);
        EXPECT_EQ(level.mJustUnlocked, false);
        EXPECT_EQ(level.weight(), 2);
    }
}
