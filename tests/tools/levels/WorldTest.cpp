// What the game's own levels, doors and rewards have to be like.

#include <gmock/gmock.h>

#include "arcade/InfiniteModeLevelsList.h"
#include "core/GameManager.h"
#include "core/items/RewardList.h"
#include "engine/assets/AssetFolder.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "level/hints/LevelHelperManager.h"
#include "level/world/WorldDataList.h"
#include "search/Solution.h"
#include "support/TestGame.h"
#include "world/KnownFaults.h"
#include "world/Review.h"

namespace {

using eType = CellPropertyData::eType;

// The tallies at the end of the class are filled by Walk and start at zero, as gtest builds a
// fresh fixture for each test.
class TheWorld : public testing::Test {
protected:
    static RewardEntries RewardsOf(const RegionDefData& region) {
        // A region whose reward cannot be loaded counts as giving nothing.
        const auto rewards = Resources::Load<RewardList>(region.mUnlockReward);
        return rewards ? rewards->mItemList : RewardEntries{};
    }

    /// What a player has met by the time a door opens.
    struct Past {
        int starsOnOffer = 0;
        int kinds = 0;
    };

    /// Walks an area door by door, and those that its doors open. Answers how many levels it has.
    size_t Walk(const AreaDefData* area, Past past) {
        // Past comes in by value. Meet adds to this copy as the walk goes on, and an area opened
        // on the way starts from a copy taken at its door. What is met in that side area never
        // flows back, so the main path has to work without it.
        size_t levels = 0;
        for (const RegionDefData* region = area->mRegionStart; region; region = region->mNextRegion) {
            SCOPED_TRACE(region->mId);
            // The door comes before the levels behind it, so their stars cannot help to pay for
            // it.
            PassDoor(*region, past);
            for (const LevelDefData& level : region->mLevels)
                Meet(level, past, area == mWorld.mAreaMain);
            levels += region->mLevels.size();
        }
        return levels;
    }

    void PassDoor(const RegionDefData& region, Past past) {
        // A door may ask for at most two thirds of the stars on offer so far, written without
        // division to avoid rounding. After 30 stars it may ask for 20, and a door met before any
        // star has to be free.
        EXPECT_LE(region.mUnlockMedalsCount * 3, past.starsOnOffer * 2);
        // The first region of an area has no predecessor and is let off these two rules.
        if (region.mPreviousRegion) {
            EXPECT_TRUE(region.mCanBeUnlockedWithMedals);
            EXPECT_EQ(region.mUnlockMedalsType, MedalType::eStar);
        }
        for (const auto& reward : RewardsOf(region)) {
            mGems += reward->ContainsGem() ? reward->mQuantity : 0;
            // Skins count one per reward whatever the quantity, unlike the gems above.
            mSkins += dynamic_cast<const CharacterItem*>(reward->mItemRef.get()) != nullptr;
            // Such a piece opens another area, which is walked at once. Its level count goes into
            // the map, not into the total of the area that holds the door.
            if (const auto* piece = dynamic_cast<const AreaUnlockItem*>(reward->mItemRef.get()))
                mLevelsOfOpenedAreas[piece->mAreaId] = Walk(mWorld.GetAreaDefinition(piece->mAreaId), past);
        }
    }

    void Meet(const LevelDefData& level, Past& past, bool mayTeach) {
        // Each of these is taught with its partner.
        constexpr int COMPANIONS = MaskOf(eType::Spawn) | MaskOf(eType::Door) | MaskOf(eType::OneWayTeleporterExit);
        const int kinds = Puzzle(ReadLevel(level.GetLevelNamePath())).Kinds();
        // The bits left over are the kinds that are new to the player. If past is 0011 and the
        // level 0111, then 0100 is left, one new kind, which the main area allows. In the other
        // areas no kind may be new, so they can use just what was known at their door.
        EXPECT_LE(std::popcount<unsigned>(kinds & ~past.kinds & ~COMPANIONS), mayTeach ? 1 : 0) << level.mId;
        past.kinds |= kinds;
        past.starsOnOffer += level.mNbCollectibles;
        // Adds one per level that uses the kind, however many such cubes the level has.
        for (size_t type = 0; type < mUsesOfKinds.size(); ++type)
            mUsesOfKinds[type] += kinds >> type & 1;
    }

    TestGame mGame;
    WorldDataList& mWorld = WorldDataList::Packaged();
    std::map<std::string, size_t> mLevelsOfOpenedAreas;
    std::array<int, static_cast<size_t>(eType::COUNT)> mUsesOfKinds{};
    int mGems = 0;
    int mSkins = 0;
};

TEST_F(TheWorld, OpensToAPlayerWhoBuysNothingAndTeachesOneKindAtATime) {
    using testing::Pair;
    // The total covers the main area alone; the 30 levels of each opened area are in the map.
    EXPECT_EQ(Walk(mWorld.mAreaMain, {}), 120);
    // A std::map is ordered by key, so the pairs have to be listed alphabetically.
    EXPECT_THAT(mLevelsOfOpenedAreas, testing::ElementsAre(Pair("Ghost", 30), Pair("Ice", 30), Pair("Spikes", 30)));
    EXPECT_GE(mGems, 20 * GameManager::CONST_HINT_LEVEL_COST);
    EXPECT_GE(mSkins, 3);
    // Each kind has to appear in at least eight levels, counted over all areas walked, so a new
    // value in eType fails here until levels use it.
    EXPECT_THAT(mUsesOfKinds, testing::Each(testing::Ge(8)));
}

TEST_F(TheWorld, HasNoFaultyLevel) {
    // Sorts what the review finds against the accepted list. Fresh faults are not on the list,
    // mended ones are listed but no longer found, and both fail, so the list cannot go stale.
    const KnownFaults::Sorted faults = KnownFaults::Listed().Sort(FaultsOf(Shelf::All()), true);
    EXPECT_THAT(faults.fresh, testing::IsEmpty());
    EXPECT_THAT(faults.mended, testing::IsEmpty()) << "strike these from tools/levels/known-faults.txt";
}

TEST_F(TheWorld, HasATemplateForEveryCubeAndAllItsScenery) {
    // EXPECT_PRED1 prints the argument when the predicate fails, so a missing template is reported
    // by its name.
    const auto exists = [](const std::string& name) { return Resources::LoadText("Prefabs/" + name).has_value(); };
    for (const Shelf& shelf : Shelf::All())
        for (const std::string& path : shelf.paths) {
            const LevelData level = ReadLevel(path);
            const Puzzle puzzle(level);
            for (const Puzzle::Cube& cube : puzzle.mCubes)
                EXPECT_PRED1(exists, "Cells/Default/" + std::to_string(cube.kinds)) << path;
            EXPECT_FALSE(level.Scenery().empty()) << path;
            for (const EnvironmentItemData& item : level.Scenery())
                EXPECT_PRED1(exists, "Environment/" + item.mType) << path;
        }
}

TEST_F(TheWorld, IsStampedWithWhatTheSearchFinds) {
    for (const Shelf& shelf : Shelf::All())
        for (const std::string& path : shelf.paths) {
            const LevelData level = ReadLevel(path);
            const Solution solution(level);
            EXPECT_EQ(level.mMinMove, solution.FewestMoves(false)) << path;
            // A level without time attack has to carry 0, so a time left over from before is
            // caught too.
            EXPECT_EQ(level.mTimeAttackOptimalTime, level.mHasTimeAttack ? solution.SecondsToBeat() : 0) << path;
        }
}

TEST_F(TheWorld, HasDesignersPathsThatLeadToTheExit) {
    const DataValue helper = AssetFolder::ReadJson("Scenes/Levels.json")["children"]["PathPointer"]["components"];
    for (const auto& path : helper["LevelHelperManager"]["mData"].As<std::vector<LevelHelperData>>()) {
        const Solution solution(ReadLevel(path.mLevelId));
        const PlayGraph& graph = solution.mGraph;
        // The path is followed as a walk through the search graph. The start is implied, so the
        // first cell listed has to be one edge away from it, and each later cell one edge from the
        // node before.
        int node = PlayGraph::START;
        for (const Int3 cell : path.mCells) {
            const auto edges = graph.EdgesOf(node);
            const auto edge =
                std::ranges::find(edges, cell, [&](const auto& each) { return graph.CubeOf(each.to).pos; });
            // The edge is dereferenced next, so a step the player could not make ends the test
            // here.
            ASSERT_NE(edge, edges.end()) << path.mLevelId;
            node = edge->to;
        }
        EXPECT_TRUE(graph.Wins(node, false)) << path.mLevelId;
    }
}

TEST_F(TheWorld, GivesTheArcadeEveryOneOfItsLevelsAndNoStar) {
    const auto pool = Resources::Load<InfiniteModeLevelsList>(InfiniteModeLevelsList::RESOURCE);
    ASSERT_TRUE(pool);
    const std::vector<std::string> files = Resources::List("LevelsDatas/Arcade");
    // The sizes are compared first because the loop indexes both lists together. The pool also has
    // to name the files in the same order as Resources::List.
    ASSERT_EQ(pool->mLevelPool.size(), files.size());
    for (size_t index = 0; index < files.size(); ++index) {
        EXPECT_EQ(pool->mLevelPool[index].mLevel, "LevelsDatas/Arcade/" + files[index]);
        EXPECT_EQ(Puzzle(ReadLevel("Arcade/" + files[index])).mStars, 0) << files[index];
    }
}

}  // namespace
