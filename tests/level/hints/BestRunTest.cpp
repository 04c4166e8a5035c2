/*
 * Plays small levels and looks at what the shared MoveCollection recorded, stored on completion
 * and loaded again, and at the pointer that leads along a hinted path. The fixture renames the
 * first level before it starts, so that the recorder finds no packaged run unless a test writes
 * one. The recorder and the platform's file hooks outlive a single level, so runs within one test
 * build on the file that the run before left behind.
 */
#include "level/hints/LevelHelperManager.h"
#include "level/hints/MoveCollection.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "presentation/helpers/SpriteColorController.h"
#include "support/LevelPlay.h"

namespace {

class BestRuns : public LevelPlay {
protected:
    /// The first level, under an id for which no run comes with the game.
    void Start(const LevelSketch& sketch) {
        // The id goes into the name of the run's file, so it has to be set before the level
        // starts.
        WorldDataList::Packaged().GetFirstRegionDefinition()->FirstLevel()->mId = "Unshipped";
        WorldDataList::Packaged().GetFirstRegionDefinition()->FirstLevel()->mNbCollectibles = 0;
        PlayInWorld({sketch});
    }

    static MoveCollection& Recorder() { return MoveCollection::GetInstance(); }

    static std::string FileName() {
        const auto& run = Recorder().mLevelMoves;
        return MoveCollection::GetLevelMovesFilename(run.mAreaId, run.mRegionId, run.mLevelId, 0);
    }

    // Answers the number of moves in the file after this run, which is the older run's number if
    // that one was kept. The sketch has no exit, so completion is reported by hand.
    size_t StoredMovesAfter(std::string_view moves) {
        Start({"S 0 0 0 0 0"});
        Moves(moves);
        Recorder().SetLevelCompleted(0);
        return MoveCollection::LevelMoves::FromJson(ReadFile(MoveCollection::GetLevelMovesLocalPath() + FileName()))
            .value()
            .mMoves.size();
    }
};

TEST_F(BestRuns, RecordWhatWasReallyTravelled) {
    Start({"1S 0 O . . 0"});
    Moves("rr");
    const auto& moves = Recorder().mLevelMoves.mMoves;
    // Two inputs make three moves: the second hop lands on the bumper at x 2, which throws the
    // player three cells on to x 5.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].mI, 1);
    EXPECT_EQ(moves[0].mPreviousPos, Int3(0, 1, 0));
    EXPECT_EQ(moves[2].mI, 3) << "the bumper's push";
    EXPECT_LT(moves[0].mT, moves[1].mT);
}

TEST_F(BestRuns, OnlyABetterRunReplacesTheStoredOneAndAPackagedOneIsReadFirst) {
    EXPECT_EQ(StoredMovesAfter("rrR"), 3u);
    // Four moves are worse than the stored three, so the file still holds three.
    EXPECT_EQ(StoredMovesAfter("rrrr"), 3u);
    // The stored file can no longer be opened for writing by its owner, yet the better run of two
    // moves has to take its place.
    std::filesystem::permissions(MoveCollection::GetLevelMovesLocalPath() + FileName(),
                                 std::filesystem::perms::owner_read);
    EXPECT_EQ(StoredMovesAfter("RR"), 2u);

    // Five empty moves and an unknown key still load. The count of five, not two, tells that the
    // packaged run was taken before the stored one.
    mGame.WriteAsset("Resources/LevelsHint/" + FileName(), R"({"mMoves": [{}, {}, {}, {}, {}], "other": 1})");
    Start({"S 0"});
    EXPECT_EQ(Recorder().mLevelMovesLoaded.value().mMoves.size(), 5u);
}

TEST_F(BestRuns, AFailedWriteOrAnIdThatIsAPathIsOnlyLogged) {
    Start({"S 0"});
    Recorder().mLevelMoves.mAreaId = "../up";
    Recorder().SetLevelCompleted(0);
    Recorder().mLevelMoves.mAreaId = "Main";
    // The hook fails just the write step, as a full disk would, and has to be taken off again
    // because the platform is shared.
    ThePlatform().files.Sabotage([](Files::Step step, const auto&) { return step == Files::Step::Write ? ENOSPC : 0; });
    Recorder().SetLevelCompleted(0);
    ThePlatform().files.Sabotage({});

    ASSERT_EQ(mGame.Logged().Errors().size(), 2u);
    EXPECT_TRUE(mGame.Logged().Contains("could not saved move collection: ../up"));
    EXPECT_TRUE(ThePlatform().files.List("LC").empty());
    // The asset exists, so the refusal is due to the path: from Resources/LevelsHint,
    // x/../../Secret.json leads to Resources/Secret.json.
    mGame.WriteAsset("Resources/Secret.json", "{}");
    EXPECT_FALSE(MoveCollection::LoadLevelMoves("x/../../Secret.json"));
}

TEST(BestRunFile, HasItsKeysInOrderAndRefusesNonsense) {
    const std::string text =
        R"({"mLevelDuration":2.5,"mAreaId":"A","mRegionId":"R","mLevelId":"L","mNbStarsCollected":1,)"
        R"("mversion":1,"mSpawnPos":{"m_X":1,"m_Y":2,"m_Z":3},)"
        R"("mMoves":[{"mT":0.5,"mD":3,"mI":2,"mPreviousPos":{"m_X":1,"m_Y":2,"m_Z":3}}]})";
    // Comparing the text, not the values, also fixes the order of the keys and the way numbers are
    // written.
    EXPECT_EQ(MoveCollection::LevelMoves::FromJson(text).value().ToJson(), text);
    // In turn: no JSON, an array in place of an object, a direction past the accepted 3, a number
    // too large for an integer, and a number where text belongs.
    for (const char* bad :
         {"", "[]", R"({"mMoves": [{"mD": 4}]})", R"({"mMoves": [{"mI": 1e30}]})", R"({"mAreaId": 1})"})
        EXPECT_FALSE(MoveCollection::LevelMoves::FromJson(bad)) << bad;
}

TEST_F(BestRuns, ThePointerWaitsOnEachCellOfAPathInTurn) {
    Play({"0 0 0", "S 0 0"});
    const LevelHelperManager& pointer = *LevelHelperManager::sInstance;
    LevelHelperManager::StartLevelHelperAsHint({.mCells = {{1, 0, 0}, {2, 0, 0}}});
    const auto alpha = [&] { return mGame.Find<SpriteColorController>("PathPointer/PathPointer").GetCurrentColor().a; };
    mGame.Wait(0.7);
    EXPECT_EQ(alpha(), 0);
    // A detour by (0, 0, 1) to (1, 0, 1) passes beside the path, so the pointer still waits on its
    // first cell. Stepping down onto that cell moves it on.
    Moves("ur");
    mGame.Wait(0.5);
    EXPECT_EQ(pointer.MarkedCell(), Int3(1, 0, 0));
    EXPECT_EQ(alpha(), 1);

    Moves("d");
    EXPECT_EQ(pointer.MarkedCell(), Int3(2, 0, 0));
    Moves("r");
    mGame.Wait(0.5);
    EXPECT_FALSE(pointer.MarkedCell());
    EXPECT_EQ(alpha(), 0);
}

}  // namespace
