// The proof that every level can be won: runs are swiped into the real game.

#include <gmock/gmock.h>

#include "level/views/PrefabManager.h"
#include "level/world/WorldDataList.h"
#include "review/Faults.h"
#include "search/Solution.h"
#include "support/LevelPlay.h"
#include "support/SwipeRun.h"
#include "world/Shelves.h"

namespace {

using LevelMoves = MoveCollection::LevelMoves;

// The levels are counted off in turn, so adding or removing a level shifts the later ones to other
// shares, but each still falls to exactly one.
constexpr int SHARES = 6;  // Test cases that the levels are dealt out to.
#ifdef __SANITIZE_ADDRESS__
constexpr int SAMPLE = 11;  // One level in so many.
#else
constexpr int SAMPLE = 1;
#endif

class Replay : public LevelPlay, public testing::WithParamInterface<int> {
protected:
    // Counts a level each time it is asked, so it has to be called once per level, before any
    // skip. With SAMPLE at 1, share 2 takes levels 2, 8 and 14. With SAMPLE at 11 the cycle is 66
    // long and share 2 takes levels 22 and 88, so the shares together play one level in eleven.
    bool IsMine() { return mDealt++ % (SHARES * SAMPLE) == GetParam() * SAMPLE; }

    void Win(const LevelData& level, const LevelMoves& run) {
        StartTestPlay(mGame, level.ToJson().dump());
        EXPECT_THAT(mGame.FindAll(PrefabManager::ERROR_PREFAB_NAME), testing::IsEmpty()) << "a cell has no view";
        // A failed assertion leaves just this function, so the expectations in the callers still
        // run and may add failures of their own.
        ASSERT_TRUE(SwipeRun(mGame, run));
        EXPECT_EQ(TheLevel().mStarCollected, run.mNbStarsCollected);
    }

    void WinInFewestMoves(const LevelData& level) {
        Win(level, Solution(level).mShortestRun.Record());
        EXPECT_EQ(TheLevel().mMoveCount, level.mMinMove);
    }

    // Runs once after all the levels of a share, so an error logged by one of them fails the share
    // without naming the level.
    void TearDown() override { EXPECT_THAT(mGame.Logged().Errors(), testing::IsEmpty()); }

private:
    int mDealt = 0;
};

TEST_P(Replay, EveryPackagedBestRunWinsItsLevelAndItsStar) {
    for (const RegionDefData& region : WorldDataList::Packaged().mRegionsList)
        for (const LevelDefData& entry : region.mLevels) {
            if (!IsMine())
                continue;
            SCOPED_TRACE(region.mId + " " + entry.mId);
            const auto run = MoveCollection::LoadMovesCollectionFile(region.mParentArea->mId, region.mId, entry.mId,
                                                                     entry.mNbCollectibles);
            // The run is dereferenced below, so a missing file ends the whole share here.
            ASSERT_TRUE(run);
            Win(ReadLevel(entry.GetLevelNamePath()), *run);
            // Win compares the stars with the recording, this line with the level list. A run
            // recorded without the star would pass the first check and fail this one.
            EXPECT_EQ(TheLevel().mStarCollected, entry.mNbCollectibles);
        }
}

TEST_P(Replay, EveryLevelIsWonInItsFewestMovesAndInTheArcadeWhicheverWayItIsTurned) {
    for (const Shelf& shelf : Shelf::All())
        for (const std::string& path : shelf.paths) {
            if (!IsMine())
                continue;
            SCOPED_TRACE(path);
            const LevelData level = ReadLevel(path);
            // An arcade level has to be won in the same number of moves in each orientation,
            // because a turned copy is still held to the mMinMove it carries.
            for (const LevelData& played : shelf.IsArcade() ? OrientationsOf(level) : std::vector{level})
                WinInFewestMoves(played);
        }
}

INSTANTIATE_TEST_SUITE_P(Share, Replay, testing::Range(0, SHARES));

}  // namespace
