/*
 * Checks the list that orders the regions and levels of the world, first on small JSON worlds and
 * then on the packaged one. Reading links levels into a chain from the region where the area
 * starts, numbers them and throws if the chain loops or meets a region without levels. The last
 * test loads each packaged level and compares it with its entry.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/DataValue.h"
#include "level/flow/LevelLoader.h"
#include "level/format/LevelData.h"
#include "level/world/WorldDataList.h"
#include "support/TestGame.h"

using testing::HasSubstr;

namespace {

void Read(WorldDataList& world, const std::string& regions) {
    // The one area starts at region A. "ice" is named but has no area, which is logged as an error
    // and does not stop the reading.
    world.Read(DataValue::Parse("World.json", R"({"mAreaMainId": "main", "mAreaIceId": "ice",
        "mAreas": [{"mId": "main", "mRegionIdStart": "A"}], "mRegionsList": [)" +
                                                  regions + "]}"));
}

}  // namespace

TEST(WorldDataList, LinksAndNumbersItsLevels) {
    LogCapture log;
    WorldDataList world;
    Read(world, R"(
        {"mId": "B", "mLevels": [{"mFileName": "b1", "mId": ""}, {"mFileName": "b2"}]},
        {"mId": "A", "mRootFolder": "Woods", "mNextRegionId": "B", "mLevels": [
            {"mFileName": "a1", "mRegionIdLinked": "B"},
            {"mFileName": "a2", "mRegionIdLinked": "C", "mNbCollectibles": 1, "mSupportTimeAttack": true},
            {"mFileName": "a3"}]},
        {"mId": "C", "mLevels": [{"mFileName": "c1"}, {"mFileName": "c2"}]})");
    // The list keeps the order of the JSON (B, A, C), while the chain starts at A because the area
    // says so.
    RegionDefData &a = *world.GetFirstRegionDefinition(), &b = world.mRegionsList[0], &c = world.mRegionsList[2];

    std::string chain;
    for (const LevelDefData* level = a.FirstLevel(); level; level = level->mNextLinearLevel)
        chain += fmt::format("{}={}/{} ", level->mId, level->mLinearLevelNumber, level->mRegionLocalLevelNumber);
    // The linear number runs on across regions; the local one starts again in each. A missing mId
    // is filled from the file name, but the empty one given to b1 stays empty.
    EXPECT_EQ(chain, "a1=1/1 a2=2/2 a3=3/3 =4/1 b2=5/2 ");
    EXPECT_FALSE(a.LastLevel()->mNextLevel);
    EXPECT_EQ(b.FirstLevel()->mPreviousLinearLevel, a.LastLevel());
    // a1 links to B as well, yet the level before B is a3, the end of the region that names B as
    // its next.
    EXPECT_EQ(b.mLinkedPreviousLevel, a.LastLevel());
    EXPECT_EQ(b.mParentArea, world.mAreaMain);

    const LevelDefData* fork = a.GetLevelDefinition("a2");
    EXPECT_EQ(c.GetPreviousLevel(), fork);
    // C branches off at a2 and is not part of the chain, so its numbers start from 1.
    EXPECT_EQ(c.LastLevel()->mLinearLevelNumber, 2);
    EXPECT_EQ(fork->mNbMedal, 3);
    EXPECT_EQ(fork->GetLevelNamePath(), "Woods/a2");
    EXPECT_FALSE(world.GetAreaDefByIdNumber(1));
    EXPECT_THAT(log.Errors(), testing::Contains("ice not defined !!"));
}

TEST(WorldDataList, RefusesAChainThatLoopsOrHasAHole) {
    const std::pair<const char*, const char*> cases[] = {{R"({"mId": "A", "mNextRegionId": "B", "mLevels": [{}]},
            {"mId": "B", "mNextRegionId": "B", "mLevels": [{}]})",
                                                          "\"B\" follows itself"},
                                                         {R"({"mId": "A", "mNextRegionId": "B", "mLevels": [{}]},
            {"mId": "B", "mNextRegionId": "C"}, {"mId": "C"})",
                                                          "\"B\" has no levels"},
                                                         {R"({"mId": "A"})", "\"A\" has no levels"}};
    for (const auto& [regions, error] : cases) {
        WorldDataList world;
        EXPECT_THAT([&] { Read(world, regions); }, testing::ThrowsMessage<DataError>(HasSubstr(error)));
    }
}

TEST(WorldDataList, EveryLevelOfTheGameIsSoundAndAsItsEntrySays) {
    TestGame game;
    for (const RegionDefData& region : WorldDataList::Packaged().mRegionsList)
        for (const LevelDefData& entry : region.mLevels) {
            SCOPED_TRACE(entry.GetLevelNamePath());
            const LevelData level =
                LevelData::FromJson(LevelLoader::LoadJsonFromResources(entry.GetLevelNamePath()).value(), false);
            level.Validate();
            EXPECT_EQ(std::ranges::count(level.Collectibles(), CollectibleData::eType::Star, &CollectibleData::mType),
                      entry.mNbCollectibles);
            EXPECT_EQ(level.mHasTimeAttack, entry.mSupportTimeAttack);
            EXPECT_EQ(level.mTimeAttackOptimalTime, entry.mTimeAttackOptimalTime);
        }
    // The game exists before the first level is read, so errors logged while loading and
    // validating count too.
    EXPECT_THAT(game.Logged().Errors(), testing::IsEmpty());
}
