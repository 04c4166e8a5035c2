#pragma once

#include <gtest/gtest.h>

#include "level/hints/MoveCollection.h"

class TestGame;

/// In a level that has just begun to take input: swipes each move at its time, unless a cube makes it first. The game
/// must make the same moves, and end in a win. Without `onTime` they may come late.
testing::AssertionResult SwipeRun(TestGame& game, const MoveCollection::LevelMoves& run, bool onTime = true);
