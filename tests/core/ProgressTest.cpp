/*
 * Checks what play earns and costs: level records, the opening of regions and areas, the return to
 * the map, energy, the inventory, and the experience and chests of the arcade. Most tests start a
 * CoreGame, report results through Win or grant items, and read the save or the game's answers.
 * Time passes only as far as a test moves the game's clock, so waits of hours are checked at once.
 * The steps of a test build on each other, since they change the same save.
 */
#include <gmock/gmock.h>

#include "arcade/ranks/XpManager.h"
#include "core/items/GameItemManager.h"
#include "core/items/RewardList.h"
#include "level/world/WorldDataList.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsHelper.h"
#include "support/CoreGame.h"
#include "support/EventLog.h"
#include "support/TempFolder.h"

namespace {

using enum EReturnToMapReason;
using Items = GameItemManager;

// Energy is off on a fresh install, and the setting has to be in place before the game starts.
const GameOptions WITH_ENERGY{.beforeStart = [] { ThePlatform().configuration.Set("energyEnabled", true); }};

// The answer says whether the win cost energy, so it is false whenever energy is off. A time of 0
// records no time.
bool Win(std::string_view region, int number, int stars = 0, float time = 0, int moves = 10) {
    return GameManager::SetLevelCompleted(CoreGame::LevelOf(region, number), 0, stars, moves, time);
}

bool IsOpen(std::string_view region) {
    return GameManager::IsRegionUnlocked(CoreGame::Region(region));
}

/// The adapted form of a list of rewards, as "id x quantity".
std::vector<std::string> Adapted(std::initializer_list<std::pair<const char*, int>> entries) {
    RewardList list;
    for (const auto& [id, quantity] : entries)
        list.mItemList.push_back(std::make_shared<RewardItemData>(Items::GetInstance()->GetItemById(id), quantity));
    std::vector<std::string> adapted;
    for (const auto& entry : list.GetAdptedItemList())
        adapted.push_back(std::string(entry->GetItemId()) + " x" + std::to_string(entry->GetQuantity()));
    return adapted;
}

TEST(Progress, ALevelKeepsItsBestResultsAndOpensTheNext) {
    CoreGame game;
    Win("A", 1, 1, 12, 20);
    Win("A", 1, 0, 9, 14);
    // Neither the 30 moves nor the missing time may replace the better 14 and 9.
    Win("A", 1, 0, 0, 30);
    const UserData_Level& record = *GameManager::GetUserDataLevel(game.LevelOf("A", 1), false);
    EXPECT_EQ(record.mNbMoveMinDone, 14);
    EXPECT_EQ(record.mTimeAttackMinTime, 9);
    // One medal is for the star of the first win, the other for the time.
    EXPECT_EQ(record.GetNbMedalsCollected(), 2);
    EXPECT_EQ(WorldDataList::Packaged().GetLastUnlockedLevelForArea("Main"), game.LevelOf("A", 2));
    EXPECT_EQ(GameManager::GetNumberOfConsecutiveLevelCompleted(), 1);
    // Winning level 1 opens level 2, so 2 of the 12 levels in the area and 2 of all 18 are
    // unlocked.
    EXPECT_FLOAT_EQ(GameManager::GetAreaUnlockedPercentage("Main"), 100.f * 2 / 12);
    EXPECT_FLOAT_EQ(GameManager::GetTotalUnlockedPercentage(), 100.f * 2 / 18);
    EXPECT_EQ(GameManager::GetAreaUnlockedPercentage("Nowhere"), 0);
    EXPECT_EQ(GameManager::GetAreaLevelEndedPercentage("Nowhere"), 0);
}

TEST(Progress, ARegionNeedsItsKindOfMedalsItsWayInAndItsArea) {
    CoreGame game;
    Win("A", 1, 1, 5);
    EXPECT_FALSE(IsOpen("Branch"));
    Win("A", 2, 1, 5);
    EXPECT_TRUE(IsOpen("Branch"));
    EXPECT_FALSE(IsOpen("B")) << "the way in is shut";

    GameManager::SetCurrentArea("Ice");
    // Skipping the level opens the way in just as winning it would, but the region stays shut
    // while another area is the current one.
    GameManager::SkipLevel(game.LevelOf("A", 3));
    EXPECT_FALSE(IsOpen("B")) << "the player is elsewhere";
    GameManager::SetCurrentArea("Main");
    EXPECT_TRUE(IsOpen("B"));

    Win("B", 1, 1);
    Win("B", 2, 1);
    EXPECT_FALSE(IsOpen("C")) << "stars do not count for timers";
    // The time of 10 adds the timer medal that the stars could not replace.
    Win("B", 2, 1, 10);
    EXPECT_TRUE(IsOpen("C"));
}

TEST(Progress, PlayReturnsToTheMapWhenItHasADoorToShow) {
    CoreGame game;
    const auto after = [&](const char* region, int number) {
        return GameManager::GoToNextLevel(game.LevelOf(region, number));
    };
    EXPECT_EQ(after("A", 1), eNoReturn);
    EXPECT_EQ(after("A", 3), eNextRegionLocked);
    // These medals satisfy the next region, yet its door has not been seen opening on the map, so
    // play still returns there. Setting mWasUnlockedOnMap ends that.
    Win("A", 1, 1);
    Win("A", 2, 1);
    EXPECT_EQ(after("A", 3), eNextRegionLockedOnMapOnly);
    game.Save().GetUserRegiondata(game.Region("B"), true)->mWasUnlockedOnMap = true;
    EXPECT_EQ(after("A", 3), eNoReturn);
    EXPECT_EQ(after("A", 2), eBranchLocked);
    // Once the level after it is won, level 2 no longer sends the player back to the branch.
    Win("A", 3);
    EXPECT_EQ(after("A", 2), eNoReturn);
    EXPECT_EQ(after("C", 1), eOther);

    GameManager::sInstance->mDemoMode = true;
    game.LevelOf("A", 2)->mLinearLevelNumber = 31;
    EXPECT_EQ(after("A", 1), eDemoLimited);
}

TEST(Progress, AResultWithoutRecordsIsStillReportedAndEarnsAdPoints) {
    CoreGame game;
    CoreGame::Save().mTmpNbTotalLevelCompleted = 50;  // Past the levels that earn no ad points.
    AdsData& ads = AdsData::GetAdsData();
    const int pointsBefore = ads.Points();
    LevelDefData loose{.mFileName = "Loose", .mId = "loose"};  // In no region, so with no record.
    const struct {
        const char* name;
        std::function<void()> report;
        int events;
    } cases[] = {
        {"a win", [&] { EXPECT_FALSE(GameManager::SetLevelCompleted(&loose, 1, 1, 5, 0)); }, 1},
        {"a skip", [&] { GameManager::SkipLevel(&loose); }, 1},
        {"a win of nothing", [] { GameManager::SetLevelCompleted(nullptr, 1, 1, 5, 0); }, 0},
        {"a skip of nothing", [] { GameManager::SkipLevel(nullptr); }, 0},
    };
    for (const auto& [name, report, events] : cases) {
        // Made anew for each case, so it holds only the events of that one report.
        const EventLog sent;
        const int before = ads.Points();
        report();
        EXPECT_GT(ads.Points(), before) << name;
        EXPECT_EQ(std::ranges::count_if(sent.Lines(),
                                        [](const std::string& line) {
                                            return line.starts_with("levelCompleted") &&
                                                   line.find("firstTimeCompleted=True") != line.npos;
                                        }),
                  events)
            << name;
    }
    // Puts the points back as they were before the test.
    ads.ResetPoints();
    ads.IncreasePoint(pointsBefore);
}

TEST(Energy, IsOffOnAFreshInstallAndItsRewardsComeAsGems) {
    CoreGame game;
    EXPECT_FALSE(Win("A", 1));
    EXPECT_EQ(game.Save().GetUserEnergy(), 5);
    EXPECT_THAT(Adapted({{Items::POWER_RESOURCE_ITEM_ID, 1},
                         {Items::ENERGY_RESOURCE_ITEM_ID, 2},
                         {Items::UNLMITED_ENERGY_ITEM_ID, 1}}),
                testing::ElementsAre("obj_GemResource x2", "obj_PowerResource x1"));
    // An energy unit counts as one gem and joins the gems already in the list: 3 + 10 = 13.
    EXPECT_THAT(
        Adapted({{Items::ENERGY_RESOURCE_ITEM_ID, 3}, {Items::GEM_ITEM_ID, 10}, {Items::POWER_RESOURCE_ITEM_ID, 1}}),
        testing::ElementsAre("obj_PowerResource x1", "obj_GemResource x13"));
}

TEST(Energy, TheSettingSwitchesItForOneLaunchAndIsNotStored) {
    const TempFolder data;
    // The launches share one data folder, so a switch that was stored would show up in the launch
    // after it.
    for (const bool enabled : {true, false, true}) {
        InOwnProcess([&] {
            CoreGame game({.dataFolder = data.Path(),
                           .beforeStart = [enabled] { ThePlatform().configuration.Set("energyEnabled", enabled); }});
            EXPECT_EQ(AnalyticsHelper::IsEnergyEnabled(), enabled);
            game.Quit();
            EXPECT_EQ(ThePlatform().settings.GetInt(AnalyticsHelper::ENERGY_SWITCH_KEY), 0) << enabled;
        });
    }
}

TEST(Energy, IsSpentOnFirstWinsAndNewMedalsAndComesBackWithTime) {
    CoreGame game(WITH_ENERGY);
    EXPECT_THAT(Adapted({{Items::ENERGY_RESOURCE_ITEM_ID, 3}}), testing::ElementsAre("obj_EnergyResource x3"));
    // The first win, the new star and the win of level 2 cost one each, while the plain repeat is
    // free: 5 - 3 = 2.
    EXPECT_TRUE(Win("A", 1));
    EXPECT_FALSE(Win("A", 1));
    EXPECT_TRUE(Win("A", 1, 1));
    EXPECT_TRUE(Win("A", 2));
    ASSERT_EQ(game.Save().GetUserEnergy(), 2);

    // A unit takes 1200 s, so 2500 s bring two and leave 100 s towards the third: 1200 - 100 =
    // 1100 remain.
    game.GetClock().Advance(2500);
    game.Frames();
    EXPECT_EQ(game.Save().GetUserEnergy(), 4);
    EXPECT_EQ(GameManager::GetRemainingTimeBeforeFullEnergy().count(), 1100);

    // With the clock set back by hours, the wait is held to one full unit instead of growing by
    // the difference.
    game.GetClock().SetUtc(ManualClock::START - std::chrono::hours(9));
    game.Frames();
    EXPECT_EQ(GameManager::GetRemainingTimeBeforeFullEnergy().count(), 1200);

    // A refill costs 70, so 69 gems must be refused and one more makes it possible.
    game.Save().ModifyCurrencyAmount(69, false, false);
    EXPECT_FALSE(GameManager::BuyEnergyRefill());
    game.Save().ModifyCurrencyAmount(1, false, false);
    EXPECT_TRUE(GameManager::BuyEnergyRefill());
    EXPECT_EQ(game.Save().GetUserEnergy(), 5);
    EXPECT_EQ(game.Save().mCurrencyUsed, 70);
}

TEST(Inventory, RewardsAreGrantedByTheirKind) {
    CoreGame game;
    const Items& items = *Items::GetInstance();
    RewardList rewards;
    for (const char* id : {"skin_Pirate", "obj_BonusTimeBreak", "obj_GemResource", "obj_AreaIce"})
        rewards.mItemList.push_back(std::make_shared<RewardItemData>(items.GetItemById(id), 3));
    rewards.mItemList.back()->mIsUnlock = true;
    EXPECT_TRUE(Items::IsOwned(items.GetItemById("skin_Default").get()));
    EXPECT_FALSE(GameManager::IsAreaUnlocked("Ice"));

    // Granting the list twice shows the kinds apart: a skin is owned once, while bonuses and gems
    // add up to 3 + 3 = 6.
    Items::GrantReward(&rewards);
    Items::GrantReward(&rewards);
    EXPECT_EQ(Items::GetItemAmount("skin_Pirate"), 1);
    EXPECT_EQ(Items::GetItemAmount("obj_BonusTimeBreak"), 6);
    EXPECT_EQ(game.Save().mCurrencyAmount, 6);
    EXPECT_TRUE(GameManager::IsAreaUnlocked("Ice") && game.Save().GetAreaWaitingToAppearOnMap("Ice"));
    for (const auto& item : items.mGameItems->mItemList)
        EXPECT_THAT(item->localizedName() + item->description(), testing::Not(testing::HasSubstr("missing")))
            << item->mId;
}

TEST(Inventory, AChestDrawsAmongThoseOfItsFirstThreePicksThatExist) {
    CoreGame game;
    const Items& items = *Items::GetInstance();
    ChestItem chest;
    EXPECT_TRUE(chest.OpenChest(3).empty());
    // The skin stands fourth and is out of reach, and empty places are passed over, so all 20
    // draws give the time break.
    chest.mPickArray = {nullptr, items.GetItemById("obj_BonusTimeBreak"), nullptr, items.GetItemById("skin_Pirate")};
    EXPECT_EQ(chest.OpenChest(20).size(), 20u);
    EXPECT_EQ(Items::GetItemAmount("obj_BonusTimeBreak"), 20);
}

TEST(ArcadeRecord, PointsEarnChestsUntilThereIsNoRoom) {
    CoreGame game;
    UserData_Arcade& arcade = *game.Save().mUserDataArcade;
    // Points count three times as experience: 150 gives 450, which is past the 440 where rank 2
    // begins.
    EXPECT_EQ(arcade.GiveXpAndLevelUp(150), 2);
    EXPECT_EQ(arcade.mExperience, 450);
    const struct {
        int chests;
        int points;
    } afterEachAward[] = {{1, 80}, {2, 0}, {2, 80}, {2, 160}, {3, 40}, {3, 120}, {4, 0}, {4, 80}, {4, 160}, {4, 40}};
    // From the third award on, each adds 80 and a chest takes 200, so 160 + 80 leaves 40. The
    // tenth award fills a chest as well, but with four held it is counted as lost.
    for (const auto& [chests, points] : afterEachAward) {
        EXPECT_EQ(arcade.mLostChestAmount, 0);
        arcade.GiveChestpoint(100);
        EXPECT_EQ(Items::GetItemAmount(Items::REWARD_CHEST_ITEM_ID), chests);
        EXPECT_EQ(arcade.mChestPoint, points);
    }
    EXPECT_EQ(arcade.mLostChestAmount, 1);
    for (const auto& [xp, rank] : {std::pair{-5, 0}, {159, 0}, {160, 1}, {13639, 9}, {13640, 10}})
        EXPECT_EQ(XpManager::GetLevelForExperience(xp), rank) << xp;
}

TEST(ArcadeRecord, ChestsAndTheDaysFirstGameFollowTheClock) {
    CoreGame game;
    UserData_Arcade& arcade = *game.Save().mUserDataArcade;
    EXPECT_FALSE(arcade.HaveReadyToBeOpenChests());
    arcade.UpdateInventoryChestCount(2);
    arcade.StoreFirstGameOfDay();
    game.GetClock().Advance(9000);
    // A chest takes 18000 s to open, so 9000 s are half of the wait.
    EXPECT_FLOAT_EQ(arcade.GetChestOpenRemainingTimeRatio(false), 0.5f);
    game.GetClock().Advance(9000);
    arcade.ResetExtraChestTimestamp();
    EXPECT_TRUE(arcade.HaveReadyToBeOpenChests());
    // The second chest starts its own wait only when the first is taken, although it was held all
    // along.
    arcade.UpdateInventoryChestCount(-1);
    EXPECT_EQ(arcade.GetChestOpenRemainingTime(false).count(), 18000);

    EXPECT_FALSE(arcade.IsFirstGameOfDay());
    // Five hours after the first game it is still the same day, until the device's offset moves
    // local time into the next.
    game.GetClock().SetUtcOffset(std::chrono::hours(8));  // Past midnight there.
    EXPECT_TRUE(arcade.IsFirstGameOfDay());
}

}  // namespace
