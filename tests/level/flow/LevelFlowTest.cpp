/*
 * Plays small levels from start to end and checks the passage between them: winning, skipping,
 * reloading, respawning, control locks, bad files and the time attack clock. Levels are drawn as
 * text rows or written as JSON assets, and the player is moved by key letters. Many checks look
 * for leftovers of an earlier level, by counting the level objects in the scene, the tries and the
 * moves. The game mode is static state, so a test sets it before it starts a level.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/movement/GridMovementManager.h"
#include "level/world/LevelDefData.h"
#include "support/LevelMutator.h"
#include "support/LevelPlay.h"
#include "support/drive/Commands.h"

using testing::Contains;
using testing::HasSubstr;
using Priority = LevelManager::eDisabledControlPriority;

namespace {

using LevelFlow = LevelPlay;

class TimeAttack : public LevelPlay {
protected:
    TimeAttack() { LevelManager::sGameMode = LevelManager::eGameMode::TimeAttack; }

    static LevelSketch ToBeat(float seconds, const char* row) {
        LevelSketch sketch({row});
        sketch.mData.mTimeAttackOptimalTime = seconds;
        return sketch;
    }
    static ModeTimeAttack& Timer() { return *ModeTimeAttack::sInstance; }
};

// Counts by name prefix, so a level that was replaced but not removed shows up as a second one.
int LevelsInScene() {
    return std::ranges::count_if(Scenes::Find("")->Children(),
                                 [](auto& each) { return each->Name().starts_with("level_"); });
}

}  // namespace

TEST_F(LevelFlow, AWinLeavesOnlyTheExitAndTheNextLevelBeginsThere) {
    PlayInWorld({{"S 0 1E"}, {"E", "0 0 S"}});
    EXPECT_TRUE(LevelManager::CurrentLevelIsVeryFirst());
    Moves("rr");
    mGame.Wait(1);
    EXPECT_FALSE(Manager().TakesInput());
    // After the win every cell but the exit must be gone.
    TheLevel().ForEachCell([](Cell& cell) { EXPECT_EQ(cell.exist(), &cell == TheLevel().GetExit()); });

    ASSERT_TRUE(Manager().LoadNextLevel(true, false, true));
    WaitForInput();
    EXPECT_EQ(TheLevel().mName, "2");
    // Cell coordinates start anew in each level, but the world does not: cell (2, 0, 0) of the
    // second level stands at (2, 1, 0), where the first level had its exit.
    EXPECT_EQ(Where(), Int3(2, 0, 0));
    EXPECT_EQ(ThePlayer().GetTransform().Position(), Vec3(2, 1, 0));
    EXPECT_EQ(LevelsInScene(), 1);
    EXPECT_FALSE(LevelManager::CurrentLevelIsVeryFirst());
    Moves("Lu");
    EXPECT_TRUE(TheLevel().mCompleted);
    EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty());
}

TEST_F(LevelFlow, ALockIsLiftedOnlyAtItsOwnPriorityOrAbove) {
    Play({"S 0"});
    Manager().DisableControls(Priority::playerRespawn, false);
    // This does not lift the respawn lock. The next call would, but only after 0.1 seconds, and by
    // then the tutoSkipper lock is in force and must survive it.
    Manager().EnableControls(Priority::levelEnd, 0);
    Manager().EnableControls(Priority::playerRespawn, 0.1f);
    Manager().DisableControls(Priority::tutoSkipper, false);
    mGame.Wait(1);
    Moves("r");
    EXPECT_EQ(Where(), Int3(0));

    Manager().EnableControls(Priority::tutoSkipper, 0);
    Moves("r");
    EXPECT_EQ(Where(), Int3(1, 0, 0));
}

TEST_F(LevelFlow, NothingOfASkippedLevelReachesTheNext) {
    // Each row leads to a moment at which something is still pending: a death, a blocked player, a
    // hop in progress. The level is skipped exactly then.
    const struct {
        const char* row;
        std::function<bool()> moment;
    } cases[] = {{"S X+!", [] { return !ThePlayer().mIsAlive; }},
                 {"S Wa . Wa", [] { return !ThePlayer().mCanMove; }},
                 {"S O", [] { return ThePlayer().gridMoveManager().IsMoving(); }}};
    for (const auto& [row, moment] : cases) {
        SCOPED_TRACE(row);
        PlayInWorld({{row}, {"S 0"}});
        Ask('r');
        ASSERT_TRUE(mGame.WaitUntil(moment));
        Manager().SkipLevel(false, false);
        // Pushes a move straight into the movement manager, past the input checks, while the next
        // level is being prepared. It must not be counted there or move the player.
        ThePlayer().gridMoveManager().SetNextDirection(GridDirection::right, 1, true);
        ThePlayer().gridMoveManager().MoveOnGrid();
        mGame.Wait(5);

        EXPECT_EQ(std::tuple(TheLevel().mName, TheLevel().mTryCount, TheLevel().mMoveCount), std::tuple("2", 1, 0));
        EXPECT_EQ(LevelsInScene(), 1);
        Moves("r");
        EXPECT_EQ(Where(), Int3(1, 0, 0));
    }
}

TEST_F(LevelFlow, ASlowBuildIsSpreadOverFramesAndCanBeReplaced) {
    Play({"S 0 0 0 0 0 0 0 0 k E"});
    Manager().ReloadCurrentLevel();
    const auto replaced = LevelManager::currentLevel();
    // With no time allowed per frame the build advances in the smallest steps, so after 5 frames
    // the first cell exists and the key's cell at x = 9 does not yet.
    replaced->mLoadMaxAllowedMsPerFrame = 0;
    mGame.Frames(5);
    EXPECT_TRUE(replaced->GetCell({0, 0, 0}));
    EXPECT_FALSE(replaced->GetCell({9, 0, 0}));

    Manager().ReloadCurrentLevel();
    TheLevel().mLoadMaxAllowedMsPerFrame = 0;
    WaitForInput();
    mGame.Wait(1);
    // The replaced level must never finish its build. If it went on, its key could be counted too,
    // and the new level would need 2 keys instead of 1.
    EXPECT_FALSE(replaced->mIsInit);
    EXPECT_EQ(LevelsInScene(), 1);
    EXPECT_EQ(TheLevel().mKeyNeeded, 1);
    EXPECT_EQ(TheLevel().mTryCount, 1);
}

TEST_F(LevelFlow, ARestartDuringABuildDoesNotLockThePlayerOut) {
    Play({"S 0 0 0 0 0 0 0 0 E"});
    for (const int frameRate : {60, 10}) {  // The respawn is due after the build, and then before its end.
        mGame.SetFrameRate(frameRate);
        Manager().ReloadCurrentLevel();
        // The build now takes many frames, so a lower frame rate stretches it in seconds, while
        // the respawn delay stays the same. That is what swaps their order between the two rounds.
        TheLevel().mLoadMaxAllowedMsPerFrame = 0;
        ThePlayer().OnRespawnButtonPressed(true);
        WaitForInput();
        mGame.Wait(2);
        Moves("r");
        EXPECT_EQ(Where(), Int3(1, 0, 0));
        EXPECT_EQ(TheLevel().mTryCount, 1);
    }
}

TEST_F(LevelFlow, ALevelEndsOnlyOnce) {
    // This mode logs a line with "truncated" when a level ends, which serves as the sign of an
    // ending. After the log is cleared, neither call may produce it again.
    LevelManager::sGameMode = LevelManager::eGameMode::TimeAttack;
    Play({"S E"});
    Moves("r");
    ASSERT_TRUE(mGame.Logged().Contains("truncated"));
    mGame.Logged().Clear();
    Manager().TriggerExitCellIfPlayerOn();
    Manager().EndLevel();
    EXPECT_FALSE(mGame.Logged().Contains("truncated"));
}

TEST_F(LevelFlow, AMissingOrBadFileGivesNoLevelAndSaysWhy) {
    PlayInWorld({{"S E"}});
    LevelDefData definition{.mFileName = "Odd"};
    EXPECT_FALSE(Manager().DebugLoadLevel(&definition));
    EXPECT_THAT(mGame.Logged().Warnings(), Contains("Cannot load Odd : file does not exist ?"));

    // The first text is cut off and fails to parse; the second is valid JSON but describes a level
    // of no size. Both are logged as errors, whereas a missing file is only a warning.
    for (const auto& [text, error] : {std::pair("{\"sX\":", "parse error"), std::pair("{}", "size (0, 0, 0)")}) {
        mGame.WriteAsset("Resources/LevelsDatas/Odd.json", text);
        EXPECT_FALSE(Manager().DebugLoadLevel(&definition));
        EXPECT_THAT(mGame.Logged().Errors(), Contains(HasSubstr(error)));
    }

    // No level is loaded here, so input, respawn, ending and reloading all have to do nothing.
    Ask('r');
    ThePlayer().OnRespawnButtonPressed(true);
    mGame.Wait(2);
    Manager().EndLevel();
    Manager().ReloadCurrentLevel();
    EXPECT_FALSE(LevelManager::currentLevel());
}

TEST_F(LevelFlow, DamagedFilesAreRefusedOrCanBePlayed) {
    Play({"S"});
    LevelDefData definition{.mFileName = "Damaged"};
    mGame.SetFrameRate(8);  // A hop in two frames.
    // A fixed seed gives the same damage and the same moves in each run, so a failure can be
    // repeated.
    std::mt19937 random(2);
    int played = 0;
    for (int round = 0; round < 1000; ++round) {
        const std::string text = MutateLevel(LEVEL_WITH_EVERYTHING, random);
        mGame.WriteAsset("Resources/LevelsDatas/Damaged.json", text);
        mGame.Logged().Clear();
        TheLevel().Destroy(0);
        if (!Manager().DebugLoadLevel(&definition)) {
            ASSERT_EQ(mGame.Logged().Errors().size(), 1u) << text;
            continue;
        }
        ++played;
        WaitForInput();
        for (int move = 0; move < 6; ++move)
            mGame.Press(random() % 2 ? Key::Up : Key::Right);
    }
    // Guards the test itself: if nearly every damaged file were refused, hardly any would have
    // been played.
    EXPECT_GT(played, 50);
}

TEST_F(LevelFlow, ArcadeLevelsAreTurnedAwayFromThePreviousExit) {
    Play({"S"});
    const LevelJson file = LevelSketch({". . E", ". . .", "S . ."}).mData.ToJson();
    std::set<std::pair<int, int>> spawns;
    // Lies outside the grid, so the first spawn cannot match it.
    Int3 previousExit{-9};
    for (int round = 0; round < 40; ++round) {
        const auto level = LevelLoader::LoadLevel(file, {.randomOrient = true});
        // Only the turned data is of interest, so the build is stopped before it makes the cells.
        level->CancelBuild();
        const Int3 spawn = level->data().mSpawn->mPos;
        EXPECT_NE(spawn, previousExit);
        spawns.emplace(spawn.x, spawn.z);
        previousExit = level->data().mExit->mPos;
    }
    // Spawn and exit sit in opposite corners, so the turns have to bring the spawn to all four
    // corners within the 40 rounds.
    EXPECT_EQ(spawns.size(), 4u);
}

TEST_F(TimeAttack, TheClockRunsFromTheFirstHopOfEachTry) {
    Play(ToBeat(5, "S 0"));
    mGame.Wait(1);
    EXPECT_EQ(Timer().GetTruncatedTimeScore(), "0.0s");
    Moves("r");
    // Waiting 6 seconds against a time of 5 shows that the elapsed time runs on while the
    // remaining time stops at 0.
    mGame.Wait(6);
    EXPECT_GT(Timer().GetTruncatedTimeElapsed(), 6);
    EXPECT_EQ(Timer().GetTruncatedTimeRemaining(), 0);

    // This hop leaves the two-cell row and costs the player the try. The next one starts with the
    // full 5 seconds.
    Moves("r");
    WaitForInput();
    EXPECT_EQ(Timer().GetTruncatedTimeRemaining(), 5);
}

TEST_F(TimeAttack, ATieWinsAndATenthMoreLoses) {
    const auto run = [&](float toBeat) {
        Play(ToBeat(toBeat, "S 0 E"));
        Moves("r");
        mGame.Wait(12);
        Moves("r");
        return Timer().PlayerHasSucceded();
    };
    // The first run only measures how long these moves take. The same moves are then played
    // against exactly that time and against a tenth less.
    run(0);
    // The score ends in "s", where std::stof stops reading.
    const float time = std::stof(Timer().GetTruncatedTimeScore());
    EXPECT_TRUE(run(time));
    EXPECT_TRUE(TheLevel().mUnloaded);
    EXPECT_FALSE(run(time - 0.1f));
    EXPECT_FALSE(TheLevel().mUnloaded);
    EXPECT_FALSE(Manager().TakesInput());
}

TEST_F(TimeAttack, TheStarIsOneMoreKeyUnlessTheFileLeavesItOut) {
    // The star lies to the left of the spawn and the exit to the right. Reaching the exit first
    // completes nothing; the player has to fetch the star and come back.
    LevelSketch sketch = ToBeat(9, "* S E");
    Play(sketch);
    Moves("r");
    EXPECT_FALSE(TheLevel().mCompleted);
    Moves("LR");
    EXPECT_TRUE(TheLevel().mCompleted);

    sketch.mData.mTimeAttackOverrideCollectibles = true;
    Play(sketch);
    Moves("r");
    EXPECT_TRUE(TheLevel().mCompleted);
    EXPECT_THAT(mGame.Logged().Errors(), testing::ElementsAre("Invalid collectible !"));
}

TEST(LevelScript, PlaysAFileFromAnyPathAndReportsItsState) {
    TestGame game;
    const TempFolder folder;
    const std::string file = (folder / "my level.json").string();
    // The stream is a temporary, so the file is closed and complete before the script reads it.
    std::ofstream(file) << LevelSketch({"S k* 1E"}).Text();

    EXPECT_THROW(Obey(game, "level " + file + ".missing"), std::runtime_error);
    Obey(game, "level " + file);
    // The lines share one game, so their order matters: the single hop collects both key and star,
    // and the second one reaches the exit at height 1.
    for (const char* line :
         {"key right", "wait 1", "expect keys 1", "expect stars 1", "expect completed false", "key right", "wait 0.5",
          "expect cell [2, 1, 0]", "expect moves 2", "expect alive true", "expect completed true"})
        EXPECT_NO_THROW(Obey(game, line)) << line;
}
