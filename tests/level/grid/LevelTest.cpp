/*
 * Checks that ending a turn before the grid exists counts no move.
 */
#include <gtest/gtest.h>

#include "level/grid/Level.h"

TEST(LevelTurns, NoTurnEndsBeforeTheBuildHasLaidOutTheGrid) {
    const auto level = std::make_shared<Level>();
    level->UpdateEndTurn();
    EXPECT_EQ(level->mMoveCount, 0);
    EXPECT_EQ(level->GetMoveCountTotal(false), 0);
}
