/*
 * Plays small levels drawn as text and compares where the player ends, whether it lives and
 * whether the level is completed. Table-driven tests hand their stories to one checker, which
 * plays the whole table by swipes, then by keys. Tests that expect an error, change rule data
 * before play or look into a rule drive Play and Moves themselves. Rows are drawn far to near, so
 * the last one is z = 0, and positions read (x, height, z).
 */
#include <gmock/gmock.h>

#include "level/rules/Gates.h"
#include "level/rules/Grounds.h"
#include "level/rules/Switches.h"
#include "support/LevelPlay.h"

namespace {

enum class Fate { Alive, Dead, Won };

class CellRules : public LevelPlay {
protected:
    struct Story {
        std::vector<std::string> rows;
        const char* moves;
        Int3 endsAt;
        Fate fate = Fate::Alive;
        int movesCounted = -1;  // -1: whatever.
    };

    void Check(std::initializer_list<Story> stories) {
        for (const bool usesKeys : {false, true}) {
            mUsesKeys = usesKeys;
            for (const Story& story : stories)
                Tell(story);
        }
        // Read once after both passes, so an error logged during any story fails the test even if
        // the player ended in the right place.
        EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
    }

private:
    void Tell(const Story& story) {
        SCOPED_TRACE(testing::PrintToString(story.rows) + (mUsesKeys ? " keys " : " swipes ") + story.moves);
        Play(LevelSketch(story.rows));
        Moves(story.moves);
        EXPECT_EQ(Where(), story.endsAt);
        EXPECT_EQ(ThePlayer().mIsAlive, story.fate != Fate::Dead);
        EXPECT_EQ(TheLevel().mCompleted, story.fate == Fate::Won);
        if (story.movesCounted >= 0) {
            EXPECT_EQ(TheLevel().mMoveCount, story.movesCounted);
        }
    }
};

}  // namespace

// A small letter hops to the next cell and carries on over a gap one cell wide: "S . 0" lands on x
// = 2, while "S . . 0" has no ground behind the gap and drowns at x = 1. A capital goes two cells.
// A climb of 2 is refused, and a refused hop is not counted.
TEST_F(CellRules, EveryHopArrivesAndTheWaterKills) {
    Check({{{"0 0", "S 0"}, "urdl", {0, 0, 0}, Fate::Alive, 4},
           {{"S 1 2 3 0"}, "rrrr", {4, 0, 0}},
           {{"2S . 0 . 0"}, "RR", {4, 0, 0}, Fate::Alive, 2},
           {{"S . 0"}, "r", {2, 0, 0}},
           {{"S 2"}, "r", {0, 0, 0}, Fate::Alive, 0},
           {{"S B 0"}, "rR", {0, 0, 0}, Fate::Alive, 0},
           {{"S . . 0"}, "r", {1, 0, 0}, Fate::Dead},
           {{"S"}, "D", {0, 0, -2}, Fate::Dead}});
}

// On "k S E k" the first story reaches the exit with one of two keys and is not won; the second
// crosses the locked exit and wins on the way back. A star left behind does not keep the exit
// shut.
TEST_F(CellRules, TheExitOpensWithTheLastKey) {
    Check({{{"S E"}, "r", {1, 0, 0}, Fate::Won},
           {{"k S E k"}, "rrl", {2, 0, 0}},
           {{"k S E k"}, "lRrl", {2, 0, 0}, Fate::Won},
           {{"S Ek"}, "r", {1, 0, 0}, Fate::Won},
           {{"* S E"}, "r", {2, 0, 0}, Fate::Won}});
}

// After "rrl" on "S F 0" the platform is gone and the hop back carries over its hole to x = 0; two
// fallen platforms in a row are too wide. One that stood at height 1 leaves ground at height 0.
TEST_F(CellRules, PlatformsFallOnceTheyAreLeft) {
    Check({{{"S F 0"}, "r", {1, 0, 0}},
           {{"S F F 0"}, "rrrl", {2, 0, 0}, Fate::Dead},
           {{"S F 0"}, "rrl", {0, 0, 0}},
           {{"1S 1F 1"}, "rrl", {1, 0, 0}},
           {{"S F+"}, "r", {1, 0, 0}, Fate::Dead},
           {{"S Ua Fa"}, "rr", {2, 0, 0}, Fate::Dead}});
}

// O throws three cells on in the direction of travel, x = 1 to x = 4, and the throw counts as a
// second move. An arrow throws two cells its own way: (1, 0, 0) to (1, 0, 2), then to (3, 0, 2).
TEST_F(CellRules, BumpersThrow) {
    Check({{{"S O . . 0"}, "r", {4, 0, 0}, Fate::Alive, 2},
           {{"S O . . O B . 1"}, "r", {7, 1, 0}},
           {{"1S 1O . . 0"}, "r", {4, 0, 0}},
           {{"S O 0 0 . 0"}, "r", {4, 0, 0}, Fate::Dead},
           {{". > . E", ". . . .", "S ^ . ."}, "r", {3, 0, 2}, Fate::Won}});
}

TEST_F(CellRules, AThrowThatHitsAWallDropsInFrontOfIt) {
    Check({{{"S O 0 3 0"}, "r", {2, 0, 0}}, {{"S O E 3 0"}, "r", {2, 0, 0}, Fate::Won}});
    Play({"S O . 3 0"});
    Moves("r");
    EXPECT_FALSE(ThePlayer().mIsAlive);
}

// A slide can do less than a hop: it stops before a step up of 1, which the next hop climbs, and
// falls into a hole that a hop would cross.
TEST_F(CellRules, IceCarriesOnAndCountsOneMove) {
    Check({{{"S I I I 0 0"}, "r", {4, 0, 0}, Fate::Alive, 1},
           {{"S I I B"}, "r", {2, 0, 0}},
           {{"S I I 1"}, "r", {2, 0, 0}},
           {{"S I I 1"}, "rr", {3, 1, 0}, Fate::Alive, 2},
           {{"1S 1I I 0"}, "r", {3, 0, 0}},
           {{"S I . 0"}, "r", {2, 0, 0}, Fate::Dead},
           {{"S I O . . 0"}, "r", {5, 0, 0}},
           {{"S Ik I E"}, "r", {3, 0, 0}, Fate::Won}});
}

// T flips at each step onto it, so "rlrr" opens the door and shuts it again, U works once, and H
// holds the door open while stood on. Two toggles on one door cancel out.
TEST_F(CellRules, SwitchesDriveDoors) {
    Check({{{"S 0 D"}, "rr", {1, 0, 0}},
           {{"S 0 D+"}, "rr", {2, 0, 0}},
           {{"S Ta Da"}, "rr", {2, 0, 0}},
           {{"S Ta Da"}, "rlrr", {1, 0, 0}},
           {{"S Ua Da"}, "rlrr", {2, 0, 0}},
           {{"S Ha Da"}, "rr", {2, 0, 0}},
           {{"S Ha 0 Da"}, "rrr", {2, 0, 0}},
           {{"S Ta Tb Dab"}, "rrr", {2, 0, 0}}});
}

TEST_F(CellRules, AForcingSwitchSetsItsTargetsWhateverTheyWere) {
    LevelSketch sketch({"S Ha 0 D+a Da"});
    auto& button = sketch.At<SwitchPropertyData>(1);
    button.mForceState = true;
    button.mLinkedSwitchData[1].mReverse = true;
    button.mLinkedSwitchData.push_back({.mId = 9999});
    Play(sketch);
    const auto open = [] {
        return std::pair(!RuleAt<CellPropertyDoor>(3).block(), !RuleAt<CellPropertyDoor>(4).block());
    };

    // Plain flipping would turn (open, shut) into (shut, open) here. Forcing leaves the first door
    // open, and the reversed link keeps the second shut; stepping off the button swaps both.
    Moves("r");
    EXPECT_EQ(open(), std::pair(true, false));
    Moves("r");
    EXPECT_EQ(open(), std::pair(false, true));
}

TEST_F(CellRules, SwitchesInARingEachFlipOnce) {
    Play({"S Ta Tab Db"});
    Moves("r");
    EXPECT_TRUE(RuleAt<SwitchRule>(1).IsActivated());
    EXPECT_TRUE(RuleAt<SwitchRule>(2).IsActivated());
    EXPECT_FALSE(RuleAt<CellPropertyDoor>(3).block());
}

// Each of the twenty switches drives the others, so without a bound on flips the chain would go
// round without end.
TEST_F(CellRules, ATangleOfSwitchesEndsAndLeavesTheOthersWorking) {
    Play({"Ta Ta Ta Ta Ta Ta Ta Ta Ta Ta", "Ta Ta Ta Ta Ta Ta Ta Ta Ta Ta", "S  Tb Db .  .  .  .  .  .  ."});
    Moves("udrr");
    EXPECT_EQ(Where(), Int3(2, 0, 0));
}

// '+' starts a trap on and '!' leaves it without a timer. "S X!aTa" has trap and switch on one
// cell, so the step onto it turns on the spikes that kill.
TEST_F(CellRules, TrapsKillWhileTheyAreOn) {
    Check({{{"S X+! 0"}, "r", {1, 0, 0}, Fate::Dead},
           {{"S X+! 0"}, "R", {2, 0, 0}},
           {{"S Z+"}, "r", {1, 0, 0}, Fate::Dead},
           {{"S Z 0"}, "rr", {2, 0, 0}},
           {{"S Ua Z+a"}, "rr", {2, 0, 0}},
           {{"S X!aTa"}, "r", {1, 0, 0}, Fate::Dead}});
}

// Arriving on a teleporter does not send the player back, but hopping onto it later does, and the
// jump is not counted as a move. One that is off holds whoever steps on it: after "rr" on "S W-a 0
// . Wa" the player is still at x = 1.
TEST_F(CellRules, TeleportersSendOnlyThoseWhoStepOnThem) {
    Check({{{"S Wa . . Wa 0"}, "r", {4, 0, 0}, Fate::Alive, 1},
           {{"S Wa . . Wa 0"}, "rrl", {1, 0, 0}},
           {{"S Wa . . 2W-ak 2E"}, "rr", {5, 2, 0}, Fate::Won},
           {{"S Aa . . Ya 0"}, "rrl", {4, 0, 0}},
           {{"S W-a 0 . Wa"}, "rr", {1, 0, 0}},
           {{"S Tb A-ab . Ya"}, "rr", {4, 0, 0}}});
}

TEST_F(CellRules, ATeleporterWithoutAPartnerHoldsThePlayerUntilTheNextTry) {
    Play({"0 S Aa Wa"});
    Moves("rl");
    EXPECT_EQ(Where(), Int3(2, 0, 0));
    EXPECT_THAT(mGame.Logged().Errors(),
                testing::ElementsAre(testing::StartsWith("teleporter one way has no link !! id:")));

    ThePlayer().OnRespawnButtonPressed(false);
    WaitForInput();
    Moves("l");
    EXPECT_EQ(Where(), Int3(0, 0, 0));
}

TEST_F(CellRules, AGhostCellShowsWhileItIsStoodOn) {
    Play({"S G 0"});
    Moves("r");
    EXPECT_TRUE(RuleAt<CellPropertyGhost>(1).IsActivated());
    Moves("r");
    EXPECT_FALSE(RuleAt<CellPropertyGhost>(1).IsActivated());
}

// The fifth hop ends on spikes, so each try costs five moves and leads to the next. Were the
// platform not restored, the first hop would carry over its hole and the counts would differ.
TEST_F(CellRules, ANewTryPutsEverythingBack) {
    Play({"S F Ua k* Da X+! E"});
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(TheLevel().mTryCount, attempt);
        EXPECT_TRUE(RuleAt<CellPropertyDoor>(4).block());
        EXPECT_TRUE(RuleAt<CellPropertyExit>(6).isLocked());
        Moves("rrrrr");
        EXPECT_EQ(Where(), Int3(5, 0, 0));
        EXPECT_EQ(std::tuple(TheLevel().mMoveCount, TheLevel().mKeyCollected, TheLevel().mStarCollected),
                  std::tuple(5, 1, 1));
        WaitForInput();
    }
    EXPECT_EQ(TheLevel().GetMoveCountTotal(true), 10);
}

TEST_F(CellRules, OfTwoRulesWithOneIdTheFirstKeepsItAndTheLogSaysWhichTwo) {
    LevelSketch sketch({"S O O E"});
    const int id = sketch.At<CellPropertyBumperData>(1).mId;
    sketch.At<CellPropertyBumperData>(2).mId = id;
    Play(sketch);
    EXPECT_THAT(mGame.Logged().Warnings(),
                testing::Contains(fmt::format("Trying to add cell property with conflicting id ? {0}   Bumper {0} on "
                                              "(2, 0, 0)  ex : the id {0} is held by Bumper {0} on (1, 0, 0) already",
                                              id)));
    const CellProperty* holder = TheLevel().GetProperty(id);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->mLinkedCell->pos(), Int3(1, 0, 0));
}
