/*
 * Plays levels, and the menu around them, through scripted commands and checks what the screens
 * show at chosen moments. A test hands Do a script that sets up progress, enters a level, often
 * sketched in the script itself, and then swipes, taps and waits. The results are read from the
 * scene by object name through Shows, TextOf, FillOf and KeyRow. Progress, gems and the current
 * level carry over from one Do to the next within a test, so the order of steps matters and many
 * expected numbers are running totals. The waits are part of the checks, since several of them
 * catch an animation halfway.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/render/Camera.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/UiRect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "platform/VirtualWindow.h"
#include "presentation/tweens/EasyEffectColor.h"
#include "presentation/water/WaterMaterial.h"
#include "screens/assists/AssistDialogs.h"
#include "screens/assists/PowerIncentiveDialog.h"
#include "screens/hint/HintButtonBehavior.h"
#include "screens/hud/HUD.h"
#include "services/ads/AdsData.h"
#include "support/CoreGame.h"
#include "support/EventLog.h"
#include "support/LevelSketch.h"
#include "support/Progress.h"
#include "support/TempFolder.h"
#include "support/drive/Commands.h"
#include "support/drive/State.h"

using testing::IsEmpty;

namespace {

class LevelScreens : public testing::Test, public TestGame {
protected:
    // The energy switch is written in the beforeStart hook, ahead of the Menu scene, so that the
    // screens are built with the right setting. The lambda copies withEnergy because it is a plain
    // parameter and the hook is stored in the options.
    explicit LevelScreens(bool withEnergy = false)
        : TestGame({.scene = "Menu", .beforeStart = [withEnergy] {
                        ThePlatform().settings.SetInt(AnalyticsHelper::ENERGY_SWITCH_KEY, withEnergy);
                    }}) {
        SkipFirstLaunch();
        // Without ads, Retry and Next lead straight on. A test about ad breaks has to turn this on
        // again itself, as RetryTakesNoSecondTapDuringItsAdBreak does.
        GameManager::sInstance->mAdsEnabled = false;
    }
    // An error in the log fails a test of this fixture even when its own expectations hold. The
    // Story test does not use the fixture and is not covered by this.
    void TearDown() override { EXPECT_THAT(Logged().Errors(), IsEmpty()); }

    void Do(const std::string& script) { Script(*this, script); }
    bool Shows(std::string_view name) { return Find(name).IsActiveInScene(); }
    std::string TextOf(std::string_view name) { return Find<Text>(name).GetText(); }
    float FillOf(std::string_view name) { return Find<Image>(name).Fill(); }
    static int Powers() { return GameItemManager::sInstance->GetPowerResourceCount(); }

    /// A letter for each icon of the key row: "K" once it is lit.
    std::string KeyRow() {
        // Letters follow the order of the child objects, so "KK-" means that the first two of
        // three icons are lit. The length also tells how many keys the level has.
        std::string row;
        for (const auto& icon : Find("Pickups/Keys").Children())
            row += icon->Find("Won")->IsActive() ? 'K' : '-';
        return row;
    }
};

class LevelScreensWithEnergy : public LevelScreens {
protected:
    LevelScreensWithEnergy() : LevelScreens(true) {}
};

// The two launches run in separate processes and share nothing but the data folder. What the
// second one knows must therefore have been read from disk, not left over in a static variable.
// The folder is declared first so that it outlives both.
TEST(Story, TheSecondLaunchContinuesWhereTheFirstLeftOff) {
    const TempFolder data;
    const GameOptions launch{.scene = Application::FIRST_SCENE, .dataFolder = data.Path()};
    InOwnProcess([&] {
        TestGame game(launch);
        // The first level is replaced by one with a single cell between start and end, so two
        // swipes to the right finish it.
        game.WriteAsset("Resources/LevelsDatas/Wood_Start/01.json", LevelSketch({"S 0 E"}).Text());
        Script(game,
               "wait 3; pull Ages 0.5 0.9; wait 2; tap Accept; wait 1; tap Play; wait 1; tap Accept; wait 5;"
               "expect level \"1\"; swipe right 1; wait 0.5; swipe right 1; wait 2; tap Card/Buttons/Next; wait 3;"
               "expect level \"2\"; tap Top/Back; wait 3; expect scene \"Menu\"");
    });
    InOwnProcess([&] {
        TestGame game(launch);
        Script(game, "wait 5; expect dialogs []; tap Level2; wait 4; expect level \"2\"");
        // The second launch has entered level 2, so the previous level is the one won by the first
        // launch. Its completion must have come from the save.
        EXPECT_TRUE(
            GameManager::GetUserDataLevel(LevelManager::currentLevelDefData()->mPreviousLevel, true)->mIsCompleted);
    });
}

TEST_F(LevelScreens, TheTutorialIsNamedInTheTitleAndOffersNoHint) {
    Do("enter Wood_Start 1");
    EXPECT_EQ(TextOf("LevelInfo/Text"), "Tutorial\nLevel 1");
    EXPECT_FALSE(Shows("Game/Hint") || Shows("Top/Pause") || Shows("Developer") || Shows("Top/TimeAttack"));

    Do("enter Wood_Meadow 1");
    EXPECT_EQ(TextOf("LevelInfo/Text"), "Level " + LevelManager::currentLevel()->mName);
    EXPECT_TRUE(Shows("Game/Hint"));

    // The hint file is overwritten with text that holds no run, and the level is then entered
    // again so that the button is set up from that file.
    Do("enter Wood_Meadow 1 S E");
    WriteAsset("Resources/LevelsHint/Main_Wood_Meadow_01.json", "no run");
    Do("enter Wood_Meadow 1");
    EXPECT_FALSE(Shows("Game/Hint")) << "there is no best run";
}

TEST_F(LevelScreens, TheTopButtonsMoveDownByTheNotch) {
    constexpr int NOTCH = 80;
    // Measures both screens in one go. The result is a pair of heights, not a point: x holds the
    // one on the map and y the one in the level. Both scenes are entered anew at each call, so the
    // second call sees the covered edge.
    const auto heights = [this] {
        Do("scene Menu; wait 3");
        const float onTheMap = PointOf("MapOverlay/Top/Settings").y;
        Do("enter Wood_Meadow 1");
        return Vec2(onTheMap, PointOf("Top/Back").y);
    };
    Do("complete Wood_Start off");
    const Vec2 plain = heights();
    GetWindow().SetCoveredEdges({.top = NOTCH});
    // Heights grow upwards, so a button that moved down gives a positive difference: from 700 to
    // 620 the shift is 80, the size of the notch.
    const Vec2 shift = plain - heights();
    EXPECT_NEAR(shift.x, NOTCH, 1) << "on the map";
    EXPECT_NEAR(shift.y, NOTCH, 1) << "in a level";
}

TEST_F(LevelScreens, TheProjectionSwitchReachesTheWaterThatIsDrawn) {
    Do("enter Wood_Start 1");
    // The call toggles, and the game starts in perspective, so the first round must give
    // orthographic and the second must lead back. The distance is read from the material that
    // WaterManager hands out, which shows that the change arrived there.
    for (const bool orthographic : {true, false}) {
        Find<HUD>("Hud").SwitchCamProjection("Materials/Water");
        EXPECT_EQ(Camera::Main()->mOrthographic, orthographic);
        EXPECT_EQ(WaterManager::getWaterMaterial()->GetFloat("_distance"), orthographic ? 0.0001f : 0.4f);
    }
}

TEST_F(LevelScreens, PickupsLightUpInOrderUntilTheNextTry) {
    // The sketch has a key, a star and two more keys between start and end. Three icons are
    // expected, since the star has its own place outside the key row.
    Do("enter Wood_Meadow 1 S 0k 0* 0k 0k E; tap Respawn; expect alive true; swipe right 1; wait 2");
    EXPECT_EQ(KeyRow(), "K--");
    // The first of these swipes reaches the star and the second reaches the next key, so
    // afterwards two keys and the star are lit.
    Do("swipe right 1; wait 0.5; swipe right 1");
    EXPECT_TRUE(WaitUntil([&] { return Shows("Pickups/Sparkle"); }));
    Wait(2);
    EXPECT_EQ(KeyRow(), "KK-");
    EXPECT_TRUE(Find<Image>("Star/Won").IsEnabled());

    // The last key is still in flight when the try ends.
    Do("swipe right 1; wait 0.3; tap Respawn; wait 0.7");
    // About 0.7 s after the tap the shade is halfway, hence a fill near 0.5. The further wait
    // gives the key in flight time to arrive, so the row of dashes below proves that it lights
    // nothing in the new try.
    EXPECT_NEAR(FillOf("Respawn/Shade"), 0.5f, 0.05f);
    Wait(2);
    EXPECT_EQ(KeyRow(), "---");
    EXPECT_FALSE(Find<Image>("Star/Won").IsEnabled());
    EXPECT_EQ(Find<Image>("Respawn/Shade").GetColor().a, 0);
}

TEST_F(LevelScreens, TooManyKeysOverlapAndNoneLeaveTheStarAlone) {
    Do("enter Wood_Meadow 1 S 0k 0k 0k 0k 0k 0k 0k 0k 0k 0k E; wait 2");
    const Rect row = Find<UiRect>("Pickups/Keys").ScreenRect();
    // Ten keys do not fit side by side. A negative spacing makes the icons overlap, and the two
    // checks below make sure that the last icon still ends at the edge of the row and that the row
    // stays left of the Respawn button.
    EXPECT_LT(Find<HorizontalLayout>("Pickups/Keys").Spacing(), 0);
    EXPECT_NEAR(UiRect::Of(*Find("Pickups/Keys").Children().back()).ScreenRect().max.x, row.max.x, 1);
    EXPECT_LT(row.max.x, Find<UiRect>("Respawn").ScreenRect().min.x);

    Do("enter Wood_Meadow 1 S E; wait 0.1");  // A level without a star shows one all the same, unlit.
    EXPECT_EQ(Find<UiRect>("Top/Pickups").Size().x, Find<UiRect>("Pickups/Star").Size().x);
    EXPECT_TRUE(Shows("Pickups/Star/Empty"));
    EXPECT_FALSE(Find<Image>("Star/Won").IsEnabled());
}

TEST_F(LevelScreens, TheBackKeyClosesWhatIsOpenAndThenLeavesOnce) {
    // Each Escape may close one thing: first the hint dialog, then the settings panel. The scene
    // has to stay "Levels" until nothing is open.
    Do("enter Wood_Meadow 1; tap Hint; wait 0.5; key Escape; wait 1; expect dialogs []; expect scene \"Levels\"");
    Do("tap OpenSettings; wait 1; key Escape; wait 1; inactive Hud/Settings; active Hud/Game");
    const EventLog events;
    Do("key Escape");
    // Counts the events after the first leaving key. The count must be above zero, or the
    // comparison would prove nothing, and the second key, pressed while the level is being left,
    // must not add to it.
    const size_t reports = events.Lines().size();
    Do("key Escape");
    EXPECT_GT(reports, 0);
    EXPECT_EQ(events.Lines().size(), reports);
    Do("wait 2; expect scene \"Menu\"");
}

TEST_F(LevelScreens, TheSettingsPanelRestartsTheTryAndItsClock) {
    Do("timed on; enter Wood_Meadow 1 S 0k 0 E; swipe right 1; wait 0.5; tap OpenSettings; wait 1");
    EXPECT_FALSE(Shows("Hud/Game"));
    Do("tap Panel/Restart; wait 2; expect cell [0, 0, 0]; inactive Hud/Settings");
    // Two seconds after the restart the clock still shows its full time, because it waits for the
    // first swipe. The single dash stands for the level's one key, taken before the restart and
    // dark again.
    EXPECT_EQ(TextOf("TimeAttack/Label"), "3.0");
    EXPECT_EQ(KeyRow(), "-");
}

TEST_F(LevelScreens, ATimeAttackCountsDownAndIsLostOrWon) {
    Do("timed on; enter Wood_Start 3 S 0 E; swipe right 1; wait 1.5");
    // The clock starts with the swipe and the time to beat is 3 s, so after 1.5 s half of the bar
    // is left. The tolerance covers the time of the swipe itself.
    EXPECT_NEAR(FillOf("TimeAttack/Bar/Fill"), 0.5f, 0.03f);
    Wait(2);
    EXPECT_EQ(TextOf("TimeAttack/Label"), "0.0");
    EXPECT_TRUE(Find<Morvane::EasyEffectColor>("TimeAttack/Label").effectEnabled());

    Do("swipe right 1; wait 1");
    // The waits add up to 1.5 + 2 = 3.5 s and the remaining 0.2 s pass in the swipes. The same 0.2
    // s turn the wait of 0.5 s in the winning run below into "0.7s".
    EXPECT_EQ(TextOf("TooSlow/Root/Panel/Message"), "Not quite fast enough!\nYour time: 3.7 s\nTime to beat: 3 s");
    EXPECT_FALSE(Shows("LevelWon/Root"));
    Do("tap Panel/Buttons/Retry; wait 2");
    EXPECT_FALSE(Find<Morvane::EasyEffectColor>("TimeAttack/Label").effectEnabled());

    Do("swipe right 1; wait 0.5; swipe right 1; wait 1; inactive Award/Time; wait 1; active Medal/Won");
    EXPECT_EQ(TextOf("Award/Time/Label"), "0.7s");

    // The dialog is the same one at the next win.
    Do("tap Card/Buttons/Retry; wait 2; swipe right 1; wait 0.5; swipe right 1; wait 1");
    // One second after the second win the awards have not been handed out yet. A dialog that kept
    // the state of the first win would already show the time and the won medal.
    EXPECT_TRUE(Shows("Medal/Empty"));
    EXPECT_FALSE(Shows("Award/Time") || Shows("Medal/Won"));
}

TEST_F(LevelScreens, TheMedalIsEarnedGreyOrAbsentWhateverCameBefore) {
    // The levels are entered from the last to the first, so that all three sketches are in place
    // and play begins in level 1. Its star lies on the way, that of level 2 lies to the left of
    // the start, and level 3 has none.
    Do("enter Wood_Start 3 S E; enter Wood_Start 2 0* S E; enter Wood_Start 1 S 0* E");
    Do("swipe right 1; wait 0.5; swipe right 1; wait 1; tap Card/Buttons/Next");  // Just before it is stamped.
    Do("wait 2; expect level \"2\"; swipe right 1; wait 3; active Medal/Empty; inactive Medal/Won");
    // Going left first picks up the star, and two steps right then lead back over the start to the
    // end. The medal that was grey a moment ago must now be won.
    Do("tap Card/Buttons/Retry; wait 2; swipe left 1; wait 0.5; swipe right 2; wait 3; active Medal/Won");
    Do("tap Card/Buttons/Next; wait 2; swipe right 1; wait 3; inactive Award/Medal");
}

TEST_F(LevelScreens, RetryTakesNoSecondTapDuringItsAdBreak) {
    GameManager::sInstance->mAdsEnabled = true;
    Do("complete Wood_Meadow on; enter Wood_Grove 1 S E; swipe right 1; wait 2");
    // Enough points make an ad break due, so Retry opens a dialog instead of restarting at once.
    // The level stays completed until Escape closes that dialog, and the retry then goes on by
    // itself.
    AdsData::GetAdsData().IncreasePoint(100);
    Do("tap Card/Buttons/Retry; wait 0.5; expect completed true");
    ASSERT_THAT(GameState()["dialogs"], testing::SizeIs(1));
    EXPECT_FALSE(Find<Button>("Card/Buttons/Retry").IsInteractable());
    Do("key Escape; wait 2; expect completed false; inactive LevelWon/Root");
}

TEST_F(LevelScreens, DevelopersWinWithOneTapAndGoOnWithTheNext) {
    GameManager::sInstance->mGodMode = true;
    Do("enter Wood_Start 1 S . . . E; tap Projection");
    EXPECT_TRUE(Camera::Main()->mOrthographic);
    // The projection is switched back before the win, so the check after it also shows that the
    // next level opens in perspective.
    Do("tap Projection; tap Developer/Win; wait 1; expect completed true; key Space; wait 2; expect level \"2\"");
    EXPECT_FALSE(Camera::Main()->mOrthographic);
}

TEST_F(LevelScreensWithEnergy, TheGaugeHoldsTheLostPointAndThenSinks) {
    // A full gauge holds 5. One point goes to spend and one to playing the level, which leaves 3,
    // but the gauge first stays at 4 (4 / 5 = 0.8) and sinks to 3 (0.6) later.
    Do("enter Wood_Start 1 S E; spend 1; swipe right 1; wait 1.5");
    EXPECT_EQ(TextOf("Energy/Count"), "4");
    EXPECT_NEAR(FillOf("Energy/Bar/Fill"), 0.8f, 0.01f);
    EXPECT_FALSE(Shows("Energy/Lost"));
    Wait(3);
    EXPECT_EQ(TextOf("Energy/Count"), "3");
    EXPECT_NEAR(FillOf("Energy/Bar/Fill"), 0.6f, 0.01f);
    EXPECT_TRUE(Shows("Energy/Lost") && Shows("Energy/Plus"));

    // Moves the clock to 65 s before the next point, which takes 1200 s from the last consumption.
    // If 10 s have passed, the jump is 1125 s. The point given first makes 4 of 5, so the
    // countdown keeps running, and "1:04" is accepted in case a second ticks over.
    Do(fmt::format("give obj_EnergyResource 1; later {}; wait 0.02",
                   1200 - 65 - GameManager::GetDeltaLastConsumeInSeconds()));
    EXPECT_THAT(TextOf("Bar/Countdown"), testing::AnyOf("1:05", "1:04"));
    // The fifth point fills the gauge, so there is nothing left to count down to or to buy.
    Do("give obj_EnergyResource 1; wait 0.5; inactive Bar/Countdown; inactive Energy/Plus");
}

TEST_F(LevelScreensWithEnergy, WithoutEnergyNextStillLeadsToADoor) {
    Do("spend 4");
    // Levels are numbered from 1, so the size of the list is the number of the region's last
    // level. Playing it uses the one point that spend left.
    Do(fmt::format("enter Wood_Start {} S E", CoreGame::Region("Wood_Start").mLevels.size()));
    Do("swipe right 1; wait 2; expect energy 0; tap Card/Buttons/Next; expect dialogs []");
    EXPECT_TRUE(GameManager::sShouldEnterNextLevelAuto);
    Do("wait 2; expect scene \"Menu\"");
}

TEST_F(LevelScreens, AHintFillsItsGaugeWithoutAGhostOrAnAdPoint) {
    Do("enter Wood_Meadow 1 S 0 E; swipe right 1; wait 0.5; swipe right 1; wait 1; keep; enter Wood_Meadow 1");
    // The price is 25 gems, so 24 must be refused and stay untouched.
    Do("give obj_GemResource 24; tap Hint; wait 0.5; tap Pay; expect gems 24");
    EXPECT_FALSE(HintButtonBehavior::IsHintAquired());

    Do("enter Wood_Meadow 1; give obj_GemResource 26; tap Hint; wait 0.5");
    const int points = AdsData::GetAdsData().Points();
    Tap("Pay");
    // A second payment, made past the button. The player holds 24 + 26 = 50 gems, enough for two,
    // so the 25 left over prove that one was charged.
    Find<HintLevelDialog>("HintLevelDialog").PayForHint();
    Do("wait 2; expect gems 25; swipe right 1; wait 0.5");
    EXPECT_EQ(AdsData::GetAdsData().Points(), points);
    // One of the two steps to the end has been walked.
    EXPECT_EQ(FillOf("Hint/Walked"), 0.5f);
    EXPECT_FALSE(GameState().contains("ghost"));

    Do("tap Respawn; wait 2");
    EXPECT_EQ(FillOf("Hint/Walked"), 0);
    EXPECT_FALSE(LevelHelperManager::sInstance->MarkedCell());
}

TEST_F(LevelScreens, ADoubleTapSkipsOneLevel) {
    Do("complete Wood_Start off; enter Wood_Start 1; tap OpenSettings; wait 1.5");
    // The position is taken once, before the first click, so that both clicks land on the same
    // spot whatever the first one does to the panel. A second skip would end in level 3.
    const Vec2 skip = PointOf("Panel/Skip");
    Click(skip);
    Click(skip);
    Do("wait 2; expect level \"2\"");
}

TEST_F(LevelScreens, ADoubleTapPaysForOneSkip) {
    Do("give obj_GemResource 50; enter Wood_Meadow 1; tap OpenSettings; wait 1.5; tap Panel/Skip; wait 0.5");
    const Vec2 pay = PointOf("Pay");
    Click(pay);
    Click(pay);
    // With 50 gems a second payment would have gone through and left 0.
    Do("wait 2; expect gems 25; expect level \"8\"");
}

TEST_F(LevelScreens, APowerFiresOnThePressAndOnlyASuccessCostsAnItem) {
    Do("wear skin_Magnet; give obj_PowerResource 3; enter Wood_Meadow 1 S . . 0k . E; wait 1");
    const Vec2 button = PointOf("UsePower");
    MouseDown(button);
    // The button is still held down here, so the item was spent by the press and not by the
    // release.
    EXPECT_EQ(Powers(), 2);
    MouseUp(button);
    // The key was collected without a move. The second tap finds no key left to fetch, so the
    // count stays at 2.
    Do("wait 2; expect keys 1; expect moves 0; tap UsePower");
    EXPECT_EQ(Powers(), 2);
    EXPECT_EQ(TextOf("UsePower/Count/Label"), "2");
}

TEST_F(LevelScreens, ThePowerOfferComesOnceADayAndIsFreeOnlyOnce) {
    // Asks for the offer and tells whether a dialog is open half a second later. It does not close
    // it, so a true answer has to be followed by takeTwice.
    const auto offer = [&] {
        LevelManager::instance()->ShowPowerIncentiveIfNeeded();
        Wait(0.5);
        return !GameState()["dialogs"].empty();
    };
    // Accepts by a tap and then calls the handler directly, so that one offer gets two clicks. The
    // long wait lets the whole handover finish.
    const auto takeTwice = [&] {
        Tap("PowerIncentiveDialog/Panel/Ok");
        Find<PowerIncentiveDialog>("PowerIncentiveDialog").OnClick();
        Wait(10);
    };
    Do("complete Wood_Start on; enter Wood_Meadow 1 S . . . E; give obj_GemResource 120");
    EXPECT_FALSE(offer()) << "in the first try";
    // The offer was refused in the first try, so the count of tries is raised by hand rather than
    // by failing the level.
    LevelManager::currentLevel()->mTryCount = 4;
    ASSERT_TRUE(offer());
    takeTwice();
    EXPECT_EQ(Powers(), 1);
    // The first offer was free. Taking the item away brings the count back to 0, so the next offer
    // meets the same situation as the first.
    Do("expect gems 120; take obj_PowerResource 1");

    EXPECT_FALSE(offer()) << "on the same day";
    Do("later 86400");
    ASSERT_TRUE(offer());
    takeTwice();
    EXPECT_EQ(Powers(), 1);
    // The second offer costs 120 - 65 = 55 gems. The balance would have covered two payments,
    // which would have left 10.
    Do("expect gems 65");
}

}  // namespace
