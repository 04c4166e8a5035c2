// One player's whole game, from an empty data folder, by swipes and taps alone.

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "platform/store/SandboxStore.h"
#include "services/achievements/VantrelAchievements.h"
#include "support/Completionist.h"
#include "support/CoreGame.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int WINS_BY_LAUNCH[] = {4, 9};
#else
constexpr int WINS_BY_LAUNCH[] = {4, 60, 125, 210};
#endif

/// Every area and region of the player's world that the save does not count as open. The demo's area is for shows.
std::vector<std::string> StillShut() {
    const WorldDataList& world = WorldDataList::Packaged();
    std::vector<std::string> shut;
    for (const AreaDefData& area : world.mAreas)
        if (area.mId != world.mAreaDemoId && !GameManager::IsAreaUnlocked(area.mId))
            shut.push_back("area " + area.mId);
    for (const RegionDefData& region : world.mRegionsList)
        if (region.mParentArea->mId != world.mAreaDemoId && !GameManager::IsRegionUnlocked(region))
            shut.push_back("region " + region.mId);
    return shut;
}

/// The achievements that the local games service holds as earned, by their settings' names.
std::vector<std::string> Earned(const std::filesystem::path& dataFolder) {
    std::ifstream file(dataFolder / ThePlatform().configuration.Text("gamesService.folder") / "achievements.json");
    const nlohmann::json progress = file ? nlohmann::json::parse(file) : nlohmann::json::object();
    std::vector<std::string> earned;
    for (const VantrelAchievement* achievement : VantrelAchievements::ALL)
        if (progress.value(achievement->mId(), 0.0) >= 100)
            earned.emplace_back(achievement->mSetting);
    return earned;
}

TEST(SlowWholeGame, CanBeWonWithoutBuyingAnything) {
    const TempFolder data;
    for (const int wins : WINS_BY_LAUNCH) {
        InOwnProcess([&] {
            TestGame game({.scene = Application::FIRST_SCENE, .dataFolder = data.Path()});
            ASSERT_NO_THROW(Completionist(game).PlayUntil(wins));
            EXPECT_THAT(game.Logged().Errors(), testing::IsEmpty());
            const auto* store = dynamic_cast<const SandboxStore*>(ThePlatform().store.get());
            ASSERT_NE(store, nullptr);
            EXPECT_TRUE(store->Receipts().empty()) << store->Receipts().front().productId << " was bought";
            if (wins == 210) {
                EXPECT_FLOAT_EQ(GameManager::GetTotalUnlockedPercentage(), 100);
                EXPECT_THAT(StillShut(), testing::IsEmpty());
                // A power is the one thing that a player who buys nothing need never use.
                EXPECT_THAT(Earned(data.Path()),
                            testing::UnorderedElementsAre(
                                "JOURNEY_BEGINS", "50_LEVELS_COMPLETED", "100_LEVELS_COMPLETED", "200_LEVELS_COMPLETED",
                                "20_SPIKES_COMPLETED", "20_ICE_COMPLETED", "20_GHOST_COMPLETED", "UNLOCK_SPIKES",
                                "UNLOCK_ICE", "UNLOCK_GHOST", "1K_VANTRELS"));
            }
        });
        ASSERT_FALSE(HasFailure());
    }
}

}  // namespace
