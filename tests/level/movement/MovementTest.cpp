/*
 * Runs whole moves through GridMovementManager: requests made during a move, teleporters,
 * assistance, and characters that merely replay. The player is driven by the level's input,
 * whereas a replay ghost is given its direction directly and started by hand. The last test plays
 * one course at three frame rates and expects the same result.
 */
#include <gmock/gmock.h>

#include "level/movement/GridMovementManager.h"
#include "level/views/PrefabManager.h"
#include "support/LevelPlay.h"

namespace {

class Movement : public LevelPlay {
protected:
    /// A character that only replays moves, and is eased from cell to cell.
    Character& AddReplayGhost() {
        // The prefab is written as an asset first, because PrefabManager loads it by name.
        mGame.WriteAsset("Resources/Prefabs/ReplayGhostForTests.json", R"({"components": {
            "Character": {"mIsAlive": true},
            "GridMovementManager": {"mIsrealCharacter": false, "mMovementDurationInSeconds": 0.5}}})");
        auto& ghost = *PrefabManager::GetPrefab("ReplayGhostForTests", nullptr)->GetComponent<Character>();
        ghost.SetCurPos(*TheLevel().GetSpawn(), true);
        return ghost;
    }

    void SendRight(Character& character, int cells) {
        GridMovementManager& mover = character.gridMoveManager();
        // The direction has to be set before MoveOnGrid, which starts the move. Waiting for its
        // end lets callers send several moves in a row.
        mover.SetNextDirection(GridDirection::right, cells, false);
        mover.MoveOnGrid();
        EXPECT_TRUE(mGame.WaitUntil([&] { return !mover.IsMoving(); }));
    }
};

}  // namespace

TEST_F(Movement, OnlyTheLastRequestOfAHopFollowsIt) {
    Play({". . 0", "S . 0 0"});
    // The jump is still under way when the other two come in. The later one replaces r, so the
    // player goes from (2, 0, 0) up to (2, 0, 1) in two moves. Had r been kept, it would have led
    // to x 3.
    Ask('R');
    Ask('r');
    Ask('u');
    WaitForRest();
    EXPECT_EQ(Where(), Int3(2, 0, 1));
    EXPECT_EQ(TheLevel().mMoveCount, 2);
}

TEST_F(Movement, ARequestMadeInATeleporterStartsOnTheOtherSide) {
    Play({"S Wa . . Wa 0"});
    Ask('r');
    // The second request has to fall into the time when the teleporter holds the player. It then
    // counts from the exit at x 4 and leads to x 5, not to x 2.
    ASSERT_TRUE(mGame.WaitUntil([] { return !ThePlayer().mCanMove; }));
    Ask('r');
    EXPECT_TRUE(mGame.WaitUntil([] { return Where() == Int3(5, 0, 0); }));
}

TEST_F(Movement, ALevelCanTurnTheAssistanceOff) {
    LevelSketch sketch({"S . 0"});
    sketch.mData.mDisableAssistedJump = true;
    Play(sketch);
    // With assistance this hop would reach x 2. Without it the player ends over the gap and dies.
    Moves("r");
    EXPECT_FALSE(ThePlayer().mIsAlive);
}

TEST_F(Movement, AReplayGhostLeavesTheLevelUntouched) {
    Play({"S Bk X+! ."});
    Character& ghost = AddReplayGhost();
    // The three hops lead through a blocking cell with a key, over a deadly cell and out over
    // nothing. The ghost has to come through all of it alive, without falling or collecting.
    for (int hop = 0; hop < 3; ++hop)
        SendRight(ghost, 1);
    mGame.Wait(1);
    EXPECT_EQ(ghost.GetTransform().Position(), Vec3(3, 0, 0));
    EXPECT_TRUE(ghost.mIsAlive);
    EXPECT_EQ(TheLevel().mMoveCount + TheLevel().mKeyCollected, 0);
}

TEST_F(Movement, ALongEasedMoveArrivesAndABlockedOneEndsInFrontOfTheWall) {
    Play({"S"});
    Character& ghost = AddReplayGhost();
    // The level is one cell long, so the way leads far beyond its grid.
    SendRight(ghost, 40);
    EXPECT_EQ(ghost.GetCurPos(), Int3(40, 0, 0));

    Play({"S . 0 1 . 0"});
    Character& blocked = AddReplayGhost();
    // The cell at x 3 is one floor higher, so the ghost stops at x 2 although five cells were
    // asked for.
    SendRight(blocked, 5);
    EXPECT_EQ(blocked.GetCurPos(), Int3(2, 0, 0));
}

TEST_F(Movement, TheSameMovesEndTheSameAtAnyFrameRate) {
    // A death, a slide, a step, a throw into a wall, a thrown turn, a teleport and a door.
    const LevelSketch course({"E   Da Wb . . .  .   . .  . .", ".   .  .  . . .  .   . Wb . .",
                              ".   .  .  . . .  .   . .  . .", "X+! .  .  . . .  .   . ^  . .",
                              "S   Ik I  F 1* . 1Ta 1O 0k 4 0"});
    for (const int rate : {60, 30, 144}) {
        SCOPED_TRACE(rate);
        mGame.SetFrameRate(rate);
        Play(course);
        // The cell above the start is deadly, which uses up the first try.
        Moves("u");
        WaitForInput();
        // On the way lie the keys at x 1 and 8 and the star at x 4. The last up is thrown on into
        // the teleporter, which comes out next to the door, and two steps left lead through it to
        // the exit.
        Moves("rrRrull");
        const Level& level = TheLevel();
        EXPECT_TRUE(level.mCompleted);
        EXPECT_EQ(std::tuple(level.mTryCount, level.mMoveCount, level.mKeyCollected, level.mStarCollected),
                  std::tuple(2, 9, 2, 1));
    }
}
