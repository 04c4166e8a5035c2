/*
 * Drives the menu scene with its level map, doors and dialogs, and checks what the player sees and
 * can reach there. Most tests use a small world of seven regions that the Menu fixture writes as
 * assets before it loads the scene, so that star counts, rewards and level numbers are known
 * exactly. A test usually changes the save first and then calls Enter, because the map and its
 * door sequence are built from the save when the scene loads. The tests outside the fixture run on
 * the packaged world or check a calculation alone.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/items/GameItem.h"
#include "core/items/GameItemManager.h"
#include "core/items/RewardList.h"
#include "core/scenes/LevelFader.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "level/flow/LevelManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "presentation/tweens/TransformEffects.h"
#include "screens/launch/LevelDialogUI.h"
#include "screens/map/Levels.h"
#include "screens/map/MapDoor.h"
#include "screens/map/input/LevelsSelection_MouseController.h"
#include "screens/map/layout/MapPlan.h"
#include "screens/menu/MainMenuUI.h"
#include "services/analytics/AnalyticsHelper.h"
#include "support/Progress.h"
#include "support/TestGame.h"
#include "ui/dialogs/Dialog.h"
#include "ui/shop/ShopDialogManager.h"
#include "ui/widgets/UITab.h"

namespace {

// Main: A (levels 1-2), B (3-4; 2 stars, pays 30 gems), C (5; 2 stars, pays nothing), D (6; 2 stars, pays 5 gems).
constexpr const char* WORLD = R"({
  "mAreaMainId": "Main", "mAreaSpikesId": "Spikes", "mAreaIceId": "Ice", "mAreaGhostId": "Ghost",
  "mAreas": [{"mId": "Main", "mRegionIdStart": "A"}, {"mId": "Spikes", "mRegionIdStart": "S"},
             {"mId": "Ice", "mRegionIdStart": "I"}, {"mId": "Ghost", "mRegionIdStart": "G"}],
  "mRegionsList": [
    {"mId": "A", "mRootFolder": "Wood_Start", "mNextRegionId": "B", "mLevels": [
      {"mFileName": "01", "mNbCollectibles": 1, "mSupportTimeAttack": true, "mTimeAttackOptimalTime": 9},
      {"mFileName": "02", "mNbCollectibles": 1}]},
    {"mId": "B", "mRootFolder": "Wood_Start", "mNextRegionId": "C", "mUnlockReward": "Thirty",
     "mCanBeUnlockedWithMedals": true, "mUnlockMedalsType": "eStar", "mUnlockMedalsCount": 2,
     "mLevels": [{"mFileName": "03"}, {"mFileName": "04"}]},
    {"mId": "C", "mRootFolder": "Wood_Start", "mNextRegionId": "D", "mLevels": [{"mFileName": "05"}],
     "mCanBeUnlockedWithMedals": true, "mUnlockMedalsType": "eStar", "mUnlockMedalsCount": 2},
    {"mId": "D", "mRootFolder": "Wood_Start", "mUnlockReward": "Five", "mLevels": [{"mFileName": "06"}],
     "mCanBeUnlockedWithMedals": true, "mUnlockMedalsType": "eStar", "mUnlockMedalsCount": 2},
    {"mId": "S", "mLevels": [{"mFileName": "s"}]}, {"mId": "I", "mLevels": [{"mFileName": "i"}]},
    {"mId": "G", "mLevels": [{"mFileName": "g"}]}]})";

class Menu : public testing::Test, public TestGame {
protected:
    // The energy setting and the asset files are written before Enter, so that the scene it loads
    // finds them. World and rewards refer to each other by name: "mUnlockReward": "Thirty" in a
    // region leads to Thirty.json.
    Menu() {
        ThePlatform().settings.SetInt(AnalyticsHelper::ENERGY_SWITCH_KEY, 1);
        WriteAsset("Resources/World.json", WORLD);
        // Thirty gems come in two stacks, 10 + 20, so a door that paid just the first entry of its
        // list would be noticed.
        WriteAsset("Resources/Thirty.json", R"({"mItemList": [{"mItemRef": "Items/Gems", "mQuantity": 10},
                                                             {"mItemRef": "Items/Gems", "mQuantity": 20}]})");
        WriteAsset("Resources/Five.json", R"({"mItemList": [{"mItemRef": "Items/Gems", "mQuantity": 5}]})");
        Enter();
        SkipFirstLaunch();
    }
    void TearDown() override { EXPECT_TRUE(Logged().Errors().empty()) << testing::PrintToString(Logged().Errors()); }

    /// Comes to the menu anew, and waits until the fade has uncovered it.
    void Enter() {
        LoadScene("Menu");
        EXPECT_TRUE(WaitUntil([] { return !LevelFader::isInFade(); }));
        Wait(0.7);
    }

    static UserData_Global& Save() { return *GameManager::GetUserdata(); }
    static RegionDefData& Region(std::string_view id) { return *WorldDataList::Packaged().GetRegionDefinition(id); }
    static int Gems() { return Save().GetUserCurrencyAmount(); }
    static float CameraX() { return Camera::Main()->GetTransform().Position().x; }
    static bool EntersLevel() { return Scenes::ActiveName() == "Levels"; }
    bool Shows(std::string_view name) { return Find(name).IsActiveInScene(); }
    bool IsOpen(std::string_view dialog) { return Find<Dialog>(dialog).IsShown(); }
    // Door objects are named after their region, so "B" finds "DoorB". The component sits on that
    // object or below it.
    MapDoor& Door(const std::string& region) { return *Find("Door" + region).GetComponentInChildren<MapDoor>(); }

    template <class T>
    T& Below(std::string_view name) {
        // The search has to reach inactive children too, as the number of a locked level is
        // switched off and is still looked up through this.
        return *Find(name).GetComponentInChildren<T>(SceneObject::Search::All);
    }

    // Checks two separate blocks. PointOf throws while something covers the button, and the drag
    // shows that the map itself reacts. Pulling 100 to the left moves the camera right, so the
    // camera must not already be at the right end of the strip.
    void ExpectInputIsFree() {
        EXPECT_NO_THROW(PointOf("WorldMap"));
        const float before = CameraX();
        Drag({400, 300}, {300, 300});
        Wait(0.2);
        EXPECT_GT(CameraX(), before + 0.5f) << "the map does not scroll";
    }
};

// The fixture has already entered once with the current version, so the next entry goes to the
// map. A changed version brings the start screen back for one visit, and Play leads from there to
// the map.
TEST_F(Menu, LandsOnTheStartScreenOncePerVersion) {
    Enter();
    EXPECT_TRUE(Shows("MapOverlay"));

    ThePlatform().device.gameVersion = "99.0";
    Enter();
    EXPECT_FALSE(Shows("MapOverlay"));
    Tap("Play");
    Wait(3);
    EXPECT_NO_THROW(PointOf("Level1"));
    Enter();
    EXPECT_TRUE(Shows("MapOverlay"));
}

TEST_F(Menu, ADroppedFadeLeavesNoLoadingOverlay) {
    Enter();
    // The second fade is asked for while the first has just begun. Play can be reached afterwards,
    // so the first one won and the dropped one left nothing lying over the menu.
    MainMenuUI::sInstance->FadeToMainMenu();
    MainMenuUI::sInstance->FadeTo3DLevelsSelect(true);
    Wait(3);
    EXPECT_NO_THROW(PointOf("Play"));
}

TEST_F(Menu, TheBackKeyClosesADialogBeforeItAsksToQuit) {
    Enter();
    Tap("WorldMap");
    Press(Key::Escape);
    // One key press must do one thing. If the key that closes the map also reached the menu, the
    // question about quitting would be open here already.
    EXPECT_FALSE(IsOpen("GlobalMapDialog") || IsOpen("YesNoDialog"));
    Press(Key::Escape);
    EXPECT_TRUE(IsOpen("YesNoDialog"));
}

TEST_F(Menu, ThePowersAreCountedBesideTheEnergyAndLeadToTheirShop) {
    Enter();
    EXPECT_EQ(Find<Text>("Powers/Label").GetText(), "x0");
    GameItemManager::sInstance->ModifyPowerResourceCount(2, false);
    // The label follows the count by itself, one frame later, without the scene being loaded
    // again.
    Frames(1);
    EXPECT_EQ(Find<Text>("Powers/Label").GetText(), "x2");
    EXPECT_LT(Find<UiRect>("Resources/Powers").ScreenRect().max.x, Find<UiRect>("Resources/Energy").ScreenRect().min.x);
    Tap("Powers");
    Wait(1.5);
    EXPECT_TRUE(Scenes::FindFirst<ShopDialogManager>()->IsShown());
    EXPECT_TRUE(Find<UITab>("Tab1").IsSelected());
}

TEST(MenuWithoutEnergy, ThePowersTakeThePlaceOfTheEnergy) {
    // This test starts its own game because the fixture turns energy on. Here the switch is left
    // alone, and the powers move to the right edge that the gems share.
    TestGame game({.scene = "Menu"});
    SkipFirstLaunch();
    game.LoadScene("Menu");
    game.Wait(3);
    EXPECT_FALSE(game.Find("Resources/Energy").IsActive());
    EXPECT_NEAR(game.Find<UiRect>("Resources/Powers").ScreenRect().max.x,
                game.Find<UiRect>("Top/Gems").ScreenRect().max.x, 1);
}

TEST_F(Menu, OnlyAnUnlockedNodeShowsItsNumberAndStartsItsLevel) {
    Enter();
    EXPECT_EQ(Below<WorldText>("Level1").GetText(), "1");
    EXPECT_FALSE(Below<WorldText>("Level2").GetObject().IsActive());
    Tap("Level2");
    // Gives a wrong start three seconds to happen, since a level is entered with a delay and an
    // immediate check would pass too early.
    EXPECT_FALSE(WaitUntil(EntersLevel, 3));
    Tap("Level1");
    ASSERT_TRUE(WaitUntil(EntersLevel));
    EXPECT_EQ(Save().mCurrentLevelId, "01");
    EXPECT_EQ(MainMenuUI::sRegionSelected, "A");
}

// Four pulls to the left are more than enough to cross the whole strip. The camera must stop
// exactly at Level6, the last level of the small world.
TEST_F(Menu, AFlingCoastsToTheEndOfTheStripAndThePointerLeadsBack) {
    Enter();
    for (int fling = 0; fling < 4; ++fling) {
        Drag({500, 300}, {100, 300});
        const float released = CameraX();
        Wait(0.3);
        // Coasting is demanded of the first fling alone, because later ones may start at the end
        // of the strip, where there is no room left to move.
        EXPECT_TRUE(fling > 0 || CameraX() > released + 1) << "no inertia";
    }
    Wait(3);
    EXPECT_NEAR(CameraX(), Find("Level6").GetTransform().Position().x, 0.01);
    Tap("AvatarPointer/Left");
    Wait(2);
    // The pointer leads back to the player at the first level, and it disappears once there is
    // nothing to point at.
    EXPECT_NEAR(CameraX(), 0, 0.01);
    EXPECT_FALSE(Shows("AvatarPointer/Left"));
}

TEST_F(Menu, ALockedDoorSaysWhatIsMissing) {
    CompleteUpTo("A", false);
    // The region is completed without stars and one star is then added, so door B has 1 of the 2
    // it asks for.
    GameManager::SetLevelCompleted(Region("A").FirstLevel(), 0, 1, 1, 0);
    Enter();
    EXPECT_EQ(Below<WorldText>("DoorB").GetText(), "1<b>/</b>2");
    // Door C lies behind a door that is still shut. It shows the price alone, without the stars
    // collected so far.
    EXPECT_EQ(Below<WorldText>("DoorC").GetText(), "2");
    EXPECT_FALSE(Below<Morvane::EasyEffectScale>("Level1").effectEnabled());
    EXPECT_TRUE(Below<Morvane::EasyEffectScale>("Level2").effectEnabled());
    Wait(5);
    EXPECT_FALSE(Door("B").IsOpen());
}

// The stars of A open B, and the loop marks C and D as unlocked in the save, so three doors wait
// to be opened on the map in this one visit.
TEST_F(Menu, DoorsOpenOneAfterTheOtherAndPayOnce) {
    CompleteUpTo("A", true);
    for (const char* id : {"C", "D"})
        Save().GetUserRegiondata(Region(id), true)->mIsUnlocked = true;
    Enter();
    // The map takes no input while the doors are being opened.
    EXPECT_ANY_THROW(PointOf("WorldMap"));

    ASSERT_TRUE(WaitUntil([&] { return IsOpen("ItemObtainedDialog"); }));
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen("ItemObtainedDialog"); }));
    // The reward dialog of B closes without a tap, and C must still be shut at that moment. This
    // is what proves the order, as all doors are open in the end.
    EXPECT_FALSE(Door("C").IsOpen());
    Wait(10);
    EXPECT_TRUE(Door("C").IsOpen() && Door("D").IsOpen());
    // B pays 30, C nothing and D 5.
    EXPECT_EQ(Gems(), 35);
    ExpectInputIsFree();

    Enter();
    Wait(5);
    EXPECT_TRUE(Door("B").IsOpen());
    EXPECT_EQ(Gems(), 35);
}

// Init rebuilds the map in the middle of the door sequence, at different times after it began.
// Whatever was running is cut off, and the reward must be neither lost (+0) nor paid again (+60).
TEST_F(Menu, ARebuildAtAnyMomentOfTheSequencePaysOnce) {
    CompleteUpTo("A", true);
    for (const double moment : {0.0, 0.6, 1.2, 2.2, 3.5}) {
        SCOPED_TRACE(moment);
        // Lets door B open on the map again in each round. The gems keep growing across the
        // rounds, so each round compares with its own starting amount.
        Save().GetUserRegiondata(Region("B"), true)->mWasUnlockedOnMap = false;
        const int before = Gems();
        Enter();
        Wait(moment);
        Levels::sInstance->Init();
        Wait(8);
        EXPECT_EQ(Gems(), before + 30);
        ExpectInputIsFree();
    }
}

TEST_F(Menu, NextGoesOnThroughTheDoorEvenIfItsRewardsAreDismissed) {
    CompleteUpTo("A", true);
    GameManager::sShouldEnterNextLevelAuto = true;
    Enter();
    ASSERT_TRUE(WaitUntil([&] { return IsOpen("ItemObtainedDialog"); }));
    // Escape closes the rewards early. The way on to level "03", the first one behind the door,
    // must not depend on the dialog closing by itself.
    Press(Key::Escape);
    ASSERT_TRUE(WaitUntil(EntersLevel, 4));
    EXPECT_EQ(Save().mCurrentLevelId, "03");
}

TEST_F(Menu, NextGoesOnThroughADoorWithoutRewards) {
    // The next door is C, which pays nothing. No reward dialog appears, so the sequence has to go
    // on to level "05" without one.
    CompleteUpTo("B", true);
    GameManager::sShouldEnterNextLevelAuto = true;
    Enter();
    ASSERT_TRUE(WaitUntil(EntersLevel));
    EXPECT_EQ(Save().mCurrentLevelId, "05");
}

TEST_F(Menu, AnAutoEnterWithoutEnergyLeavesTheRefillDialogUsable) {
    CompleteUpTo("A", true);
    while (Save().GetUserEnergy() > 0)
        ASSERT_TRUE(Save().DecreaseEnergyValue());
    GameManager::sShouldEnterNextLevelAuto = true;
    Enter();
    ASSERT_TRUE(WaitUntil([&] { return IsOpen("RefillEnergyDialog"); }));
    Wait(1);
    Tap("RefillEnergyDialog/Panel/Close");
    Wait(1);
    // The automatic entry was broken off by the dialog. Closing it must give the map back to the
    // player, although no level was started.
    ExpectInputIsFree();
}

TEST_F(Menu, AMapWithoutAScrollControllerDoesNotStayBlocked) {
    CompleteUpTo("A", true);
    Enter();
    Levels::sInstance->mScrollController = nullptr;
    Wait(5);
    // Checks the button alone. ExpectInputIsFree would also demand that the map scrolls, which
    // needs the controller removed above.
    EXPECT_NO_THROW(PointOf("WorldMap"));
}

TEST_F(Menu, AnAreaUnlockedOnTheMapIsRevealedOnceAndCanBeEntered) {
    Enter();
    Save().UnlockArea("Ice", false);
    Tap("WorldMap");
    Wait(0.4);
    EXPECT_EQ(Find<Image>("Ice/Land").GetColor().a, 0);
    // The note that the area is waiting is cleared while its land is still transparent. The reveal
    // therefore counts as seen from its start and is not repeated if the player leaves halfway.
    EXPECT_FALSE(Save().GetAreaWaitingToAppearOnMap("Ice"));
    Wait(2);
    EXPECT_EQ(Find<Image>("Ice/Land").GetColor().a, 1);
    // The ghost area was not unlocked, so its land must stay hidden while the ice appears.
    EXPECT_EQ(Find<Image>("Ghost/Land").GetColor().a, 0);
    EXPECT_TRUE(Shows("Ice/New"));

    Tap("Ice/Land");
    Wait(2);
    EXPECT_EQ(Save().mCurrentAreaId, "Ice");
    EXPECT_TRUE(Shows("AreaIce"));
    EXPECT_FALSE(Shows("AreaMain") || IsOpen("GlobalMapDialog"));
}

TEST_F(Menu, TheWorldMapMarksWhereThePlayerIsWithTheWornSkin) {
    Enter();
    GameItemManager& items = *GameItemManager::sInstance;
    const auto portrait = [&] { return Find<Image>("Main/Here/Mascot").GetSprite(); };
    // Two skins are worn in turn, so a portrait that is set once and then kept would fail in the
    // second round.
    for (const char* skin : {"skin_Magnet", "skin_Default"}) {
        items.Equip(items.GetItemById(skin), false);
        Tap("WorldMap");
        Wait(1);
        EXPECT_EQ(portrait(), std::dynamic_pointer_cast<CharacterItem>(items.GetItemById(skin))->GetMapSprite())
            << skin;
        Tap("GlobalMapDialog/Panel/Leave");
        Wait(1);
    }
}

TEST_F(Menu, TheWorldMapOpensByItselfOnceAtTheEndOfAnArea) {
    // D is the last region of the main area, so there is no next door to walk to. The first visit
    // opens the world map, and the second must not.
    CompleteUpTo("D", true);
    for (const bool opens : {true, false}) {
        Enter();
        EXPECT_EQ(IsOpen("GlobalMapDialog"), opens);
    }
}

TEST_F(Menu, TheGoalDialogPicksTheFirstOpenGoalAndStartsItsMode) {
    LevelDialogUI::SHOW_DIALOG_ON_LEVEL_SELECT = true;
    // The stored time of 12.5 s misses the 9 s goal, while the star is already collected. The time
    // goal is the first one open, so the dialog must start with it.
    GameManager::SetLevelCompleted(Region("A").FirstLevel(), 0, 1, 1, 12.5f);
    Enter();
    Tap("Level1");
    Wait(2);
    const Text& goal = Find<Text>("LevelDialog/Panel/Goal/Text");
    EXPECT_EQ(goal.GetText(), "Finish within 9 seconds\n\nBest time: 12.5 s");
    Tap("FirstGoal");
    EXPECT_EQ(goal.GetText(), "Grab the star on your way");
    // Goes back to the time goal before Play, because the mode of the level follows the goal that
    // is selected.
    Tap("SecondGoal");
    Tap("LevelDialog/Panel/Play");
    ASSERT_TRUE(WaitUntil(EntersLevel));
    EXPECT_TRUE(LevelManager::IsTimeAttack());
}

TEST(MapPlan, EveryStopOfTheWorldLiesOnLandAndApart) {
    TestGame game;
    for (const AreaDefData& area : WorldDataList::Packaged().mAreas) {
        for (const MapPlan::Island& island : MapPlan(area).islands) {
            // HasLock counts as 0 or 1, so a region with 6 levels and a lock needs 7 stops.
            EXPECT_EQ(island.stops.size(), island.region->mLevels.size() + island.region->HasLock());
            for (const MapPlan::Stop& stop : island.stops) {
                EXPECT_TRUE(island.Holds(stop.place, 0.4f)) << island.region->mId << " at " << stop.place.x;
                // A stop whose origin is its own place has no way leading to it and is exempt from
                // the minimum distance.
                EXPECT_TRUE(stop.from == stop.place || glm::distance(stop.from, stop.place) > 1.2f);
            }
        }
    }
}

TEST(Doors, EverySpecialAreaIsUnlockedByADoorOfTheMainOne) {
    TestGame game({.scene = "Menu"});
    WorldDataList& world = WorldDataList::Packaged();
    // Walks the packaged main area along its chain of regions and grants what each door pays,
    // without opening any door. Each special area must then be waiting to appear, or the player
    // could not get to it.
    for (const RegionDefData* region = world.mAreaMain->mRegionStart; region; region = region->mNextRegion)
        GameItemManager::GrantReward(RewardList::Named(region->mUnlockReward).get());
    for (const std::string& area : {world.mAreaSpikesId, world.mAreaIceId, world.mAreaGhostId})
        EXPECT_TRUE(GameManager::GetUserdata()->GetAreaWaitingToAppearOnMap(area)) << area;
}

TEST(MapMouse, InertiaLeavesOutTheOldestSampleAndIsCapped) {
    using Mouse = LevelsSelection_MouseController;
    // The oldest sample, 2, is left out and the rest averaged: (4 + 6) / 2 = 5. A single sample is
    // kept, as nothing would remain without it. In the last case -40 is left and is cut to -10.
    EXPECT_EQ(Mouse::InertiaOf({2, 4, 6}), 5);
    EXPECT_EQ(Mouse::InertiaOf({3}), 3);
    EXPECT_EQ(Mouse::InertiaOf({0, -40}), -10);
}

}  // namespace
