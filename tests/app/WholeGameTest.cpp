// One player's whole game, from an empty data folder, by swipes and taps alone.

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "screens/map/MapGizmos.h"
#include "services/achievements/VantrelAchievements.h"
#include "support/CoreGame.h"
#include "support/SwipeRun.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int WINS_BY_LAUNCH[] = {4, 9};
#else
constexpr int WINS_BY_LAUNCH[] = {4, 60, 125, 210};
#endif

constexpr int MOST_STEPS_BETWEEN_WINS = 200;

/// What someone presses who wants to get on and buys nothing, the likeliest first.
constexpr const char* WAYS_ON[] = {"CloseAd",
                                   "SupportDevAd/Panel/Continue",
                                   "Accept",
                                   "ItemObtainedDialog/Panel/Ok",
                                   "LevelDialog/Panel/Play",
                                   "Buttons/Next",
                                   "Buttons/Home",
                                   "Panel/Later",
                                   "Canvas/Play"};

class Completionist {
public:
    explicit Completionist(TestGame& game) : mGame(game) {}

    void PlayUntil(int wins) {
        int steps = 0;
        for (int won = Wins(); won < wins; won = Wins()) {
            ASSERT_NO_FATAL_FAILURE(Step());
            steps = Wins() > won ? 0 : steps + 1;
            if (steps == MOST_STEPS_BETWEEN_WINS)
                mGame.Shot("stuck.png");
            ASSERT_LT(steps, MOST_STEPS_BETWEEN_WINS) << "stuck after " << won << " wins: see stuck.png";
        }
        mGame.Wait(3);
    }

private:
    static int Wins() { return CoreGame::Save().mTmpNbTotalLevelCompleted; }

    static bool IsWon(const LevelDefData& level) {
        const UserData_Level* record = GameManager::GetUserDataLevel(&level, false);
        return record && record->mIsCompleted;
    }

    static const LevelDefData* NextLevel() {
        const WorldDataList& world = WorldDataList::Packaged();
        for (const AreaDefData* area : {world.mAreaMain, world.mAreaSpikes, world.mAreaIce, world.mAreaGhost})
            for (const LevelDefData* level = area->mRegionStart->FirstLevel(); level; level = level->mNextLinearLevel)
                if (!IsWon(*level))
                    return level;
        return nullptr;
    }

    static bool ALevelWaits() {
        const auto level = LevelManager::ReadyLevel();
        return level && !level->mCompleted && LevelManager::instance()->TakesInput();
    }

    bool TryTap(std::string_view name) {
        try {
            mGame.Tap(name);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void Step() {
        if (mGame.WaitUntil(ALevelWaits, 0.7))
            return WinTheLevel();
        if (TryTap("Ages")) {
            mGame.Drag(mGame.PointOf("Ages"), Vec2(Screen::Size()) * Vec2(0.5f, 0.9f));
            mGame.Wait(2);
        }
        if (std::ranges::any_of(WAYS_ON, [&](const char* name) { return TryTap(name); }))
            return;
        if (!UseTheMap() && !TryTap("Panel/Close"))
            mGame.Click(Vec2(Screen::Size()) * Vec2(0.5f, 0.22f));  // Someone is talking.
    }

    void WinTheLevel() {
        const LevelDefData& level = *LevelManager::currentLevelDefData();
        const RegionDefData& region = *level.mParentRegion;
        const auto run = MoveCollection::LoadMovesCollectionFile(region.mParentArea->mId, region.mId, level.mId,
                                                                 level.mNbCollectibles);
        const bool isTutorial = Wins() == 0;  // It asks for a long press, which takes its time.
        ASSERT_TRUE(SwipeRun(mGame, run.value(), !isTutorial)) << level.GetLevelNamePath();
    }

    bool UseTheMap() {
        const LevelDefData* next = NextLevel();
        if (Scenes::ActiveName() != "Menu" || !next)
            return false;
        const std::string& area = next->mParentRegion->mParentArea->mId;
        if (CoreGame::Save().mCurrentAreaId != area)
            return TryTap(area + "/Land") || TryTap("WorldMap");
        if (!next->mLevelUIContainer)
            return false;
        if (TryTap(next->mLevelUIContainer->GetObject().Path()))
            return true;

        const Vec2 screen = Screen::Size();
        const float offset =
            Camera::Main()->WorldToViewport(next->mLevelUIContainer->GetTransform().Position()).x - 0.5f;
        if (std::abs(offset) > 0.4f)
            mGame.Drag(screen * Vec2(0.5f, 0.25f), screen * Vec2(offset > 0 ? 0.1f : 0.9f, 0.25f), 0.5);
        return false;
    }

    TestGame& mGame;
};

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
            Completionist(game).PlayUntil(wins);
            EXPECT_THAT(game.Logged().Errors(), testing::IsEmpty());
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
