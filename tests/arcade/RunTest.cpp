/*
 * Plays arcade runs from the start button to the results and checks score, clock, bonuses, rewards
 * and the ways out. The fixture writes a pool of one level and opens the arcade; a test then calls
 * Start or StartWith, wins or dies through the helpers, and mostly ends with RunOutOfTime or
 * ReachRewards. Mode() is the live run, whose mTimer and mRunTime tests set directly to skip long
 * waits. Leaving or retrying passes an ad break, which TapThroughAd clears.
 */
#include "ArcadeTest.h"
#include "arcade/InfiniteModeLevelsList.h"
#include "arcade/displays/ProgressBar.h"
#include "arcade/launch/ArcadeOptionsDialog.h"
#include "arcade/launch/InfiniteModeDialogUI.h"
#include "arcade/ranks/XpManager.h"
#include "arcade/results/EndLevelPannel.h"
#include "arcade/results/InfiniteModeEndDialog.h"
#include "arcade/run/InfiniteMode.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "level/movement/GridMovementManager.h"
#include "platform/Platform.h"
#include "platform/ads/LocalAds.h"
#include "presentation/effects/BriefVFX.h"
#include "services/ads/AdsManager.h"
#include "services/consent/PrivacyPolicyAndTosConsent.h"
#include "support/ArcadePlay.h"
#include "support/CoreGame.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/offers/InternalAdsDialog.h"

namespace {

// One frame in seconds. A test that sets mTimer to half of it makes the clock run out in the next
// frame.
constexpr float FRAME = 1.f / TestGame::FRAME_RATE;

class ArcadeRun : public ArcadeTest {
protected:
    static InfiniteMode& Mode() { return *InfiniteMode::sInstance; }

    // The entries are pasted as raw JSON, so the caller writes the commas; doubled braces are
    // fmt's escape for a literal one. A test may overwrite the pool after SetUp, as long as it
    // does so before Start.
    void WritePool(std::string_view entries) {
        mGame.WriteAsset("Resources/InfiniteMode/InfiniteModeLevelList.json",
                         fmt::format(R"({{"mLevelPool": [{}]}})", entries));
    }

    /// A pool of one level: a single hop that claims to take 8.
    void SetUp() override {
        LevelSketch hop({"S E"});
        // At 0.25 s a move this makes 2 s the expected time, which leaves room to win clearly
        // faster or slower. A truthful 1 would expect 0.25 s, the length of the hop itself.
        hop.mData.mMinMove = 8;
        mGame.WriteAsset("Resources/Hop.json", hop.Text());
        WritePool(R"({"mLevel": "Hop", "mBaseWeight": 1})");
        OpenArcade();
    }

    void Start() {
        mGame.Tap("StartRun");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(mGame.WaitUntil([] { return InfiniteMode::InPlay() && Manager().TakesInput(); }));
        mGame.Wait(0.5);
    }

    void StartWith(std::initializer_list<const char*> bonuses) {
        Tap("Close");
        for (const char* id : bonuses)
            Give(id, 1);
        Tap("Arcade");
        Start();
    }

    // The level is turned at random.
    void HopOntoExit() {
        WaitForInput();
        // The exit lies next to the start however the level is turned, so the difference is the
        // step of one grid direction. With an exit farther away the search would find none.
        const Int3 step = TheLevel().GetExit()->pos() - Where();
        Swipe(mGame, *std::ranges::find(GRID_DIRECTIONS, step, StepOf), false);
    }

    void Win(int levels = 1) {
        while (levels-- > 0)
            SolveArcadeLevel(mGame);
    }

    /// Answers the points of a level that is won that many seconds after the last.
    int WinAfter(float seconds) {
        const int before = Mode().mScore;
        // Winning takes time too, so the wait is 0.3 s shorter than asked: WinAfter(1) waits 0.7 s
        // and leaves the rest to the win.
        mGame.Wait(seconds - 0.3);
        Win();
        return Mode().mScore - before;
    }

    void Die() {
        WaitForInput();
        ThePlayer().OnDied(Character::eDeathType::Spikes);
        // Returns only once the player is alive again, so a test can check at once what the death
        // cost.
        ASSERT_TRUE(mGame.WaitUntil([] { return ThePlayer().mIsAlive; }));
    }

    bool ClockRuns() {
        // Compares the timer across three frames, so each call also moves the game on by that
        // much.
        const float before = Mode().mTimer;
        mGame.Frames(3);
        return Mode().mTimer < before;
    }

    void RunOutOfTime() {
        // The limit of 30 exceeds the 20 that a full clock holds.
        ASSERT_TRUE(mGame.WaitUntil([] { return Mode().mRunEnded; }, 30));
    }

    void ReachRewards() {
        RunOutOfTime();
        mGame.Wait(4);
        Tap("Score/Buttons/Next");
        mGame.Wait(3);
    }

    /// With no ad to show, the break is one of the game's own offers.
    void PassAdBreak() {
        mGame.Wait(0.5);
        ASSERT_TRUE(Scenes::FindFirst<InternalAdsDialog>());
        mGame.Press(Key::Escape);
        mGame.Wait(0.5);
    }

    void TapThroughAd(std::string_view name) {
        mGame.Tap(name);
        PassAdBreak();
    }

    void ExpectMenu() {
        EXPECT_TRUE(mGame.WaitUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }
};

TEST_F(ArcadeRun, ScoresBySpeedRankAndStreak) {
    // Rank 2 adds a fifth: a first quick win brings 120 here, against 100 in a run at rank 0.
    ArcadeRecord()->mRank = 2;
    Start();  // A hop takes 0.25 s, so the level's 8 moves are expected in 2 s.
    EXPECT_FALSE(ClockRuns()) << "before the first move";

    // The streak multiplies the 120 by 1, 2 and 3. Even 2.9 s against the expected 2 still earns
    // the full points.
    EXPECT_EQ(WinAfter(1), 120);
    EXPECT_EQ(WinAfter(2), 240);
    EXPECT_EQ(WinAfter(2.9f), 360);
    // Starting below the full 20 keeps the time that the slow win gives back from being cut off.
    Mode().mTimer = 15;
    EXPECT_NEAR(WinAfter(6), 480 / 2, 4) << "twice as slow";
    // 15 - 6 leaves 9; 2.94 and half of 2.06 come back, so the clock reads about 12.97.
    EXPECT_NEAR(Mode().mTimer, 15 - 6 + 2.94 + (6 - 3.94) / 2, 0.1);
    EXPECT_EQ(WinAfter(1), 600);
    EXPECT_EQ(WinAfter(1), 600) << "the multiplier stops at 5";
    Win(3);
    EXPECT_NEAR(Mode().mTimer, 20, 2 * FRAME) << "and the clock when it is full";

    mGame.Wait(1);
    EXPECT_EQ(TextOf("Board/Score"), std::to_string(Mode().mScore));
    EXPECT_EQ(TextOf("Multiplier"), "x5");
    Die();
    EXPECT_EQ(TextOf("Multiplier"), "x1");
}

TEST_F(ArcadeRun, AShortestRunWithoutAPauseIsPerfect) {
    // The exit is 11 cells away, and 5 x 2 + 1 gives the 6 moves of mMinMove, so a player who
    // never waits matches the shortest run.
    LevelSketch run({"S 0 0 0 0 0 0 0 0 0 0 E"});  // Five jumps and a step.
    run.mData.mMinMove = 6;
    mGame.WriteAsset("Resources/Run.json", run.Text());
    WritePool(R"({"mLevel": "Run", "mBaseWeight": 1})");
    Start();
    for (int level = 1; level <= 3; ++level) {
        Win();
        const ScoreAddVFX* popUp = Scenes::FindFirst<ScoreAddVFX>();
        ASSERT_TRUE(popUp);
        EXPECT_EQ(popUp->GetObject().GetComponentInChildren<WorldText>()->GetText(),
                  LocalizationManager::GetString("arcade_score_perfect"))
            << "level " << level;
    }
}

TEST_F(ArcadeRun, ItsResultsAreSavedAndRetryAndHomeWork) {
    Start();
    Win(2);
    ReachRewards();
    // Rewards count whole seconds, so the run time is cut the same way: 23.7 s would give 69
    // experience and 23 chest points.
    const int seconds = static_cast<int>(Mode().mRunTime);
    ASSERT_GE(seconds, 20);
    const auto saved = CoreGame::SaveOnDisk();
    EXPECT_EQ(saved->mUserDataArcade->mExperience, 3 * seconds);
    EXPECT_EQ(saved->mUserDataArcade->mChestPoint, seconds);
    EXPECT_EQ(saved->mUserDataArcade->mRunCount, 1);
    EXPECT_EQ(saved->mLeaderboard_Global->GetLeaderBoardLeaguel(0).mUserBestScore, 300);
    EXPECT_EQ(TextOf("Slot1/Name/Text"), "You");
    EXPECT_EQ(TextOf("Slot1/Score"), "300");
    EXPECT_FALSE(mGame.Find("Slot2").IsActive());
    EXPECT_TRUE(mGame.Find("Tally/Record").IsActive());

    TapThroughAd("Reward/Buttons/Retry");
    Start();
    EXPECT_EQ(Shown(), Names());
    EXPECT_EQ(Mode().mScore, 0);
    EXPECT_EQ(Mode().mTimer, 20);
    Win(2);
    ReachRewards();
    EXPECT_FALSE(mGame.Find("Tally/Record").IsActive()) << "a tie is no record";
    EXPECT_EQ(TextOf("Tally/Best"), "Your best: 300");
    TapThroughAd("Reward/Buttons/Home");
    ExpectMenu();
    EXPECT_EQ(Reports("arcadeCompleted"), 2);
    EXPECT_EQ(Reports("arcadeScoreBeaten"), 1);
}

TEST_F(ArcadeRun, AJumpOntoTheExitStillCountsWhenTimeRunsOut) {
    Start();
    HopOntoExit();
    // Two frames put the player in mid-jump, and the clock then ends before the landing. The mode
    // is over, but the run stays open until the hop lands, so its 100 points count.
    mGame.Frames(2);
    Mode().mTimer = FRAME / 2;
    mGame.Frames(2);
    EXPECT_TRUE(Mode().mModeEnded && !Mode().mRunEnded);
    RunOutOfTime();
    EXPECT_EQ(InfiniteMode::GetBestScore(), 100);
    mGame.Wait(4);
    EXPECT_FALSE(LevelManager::ReadyLevel()) << "no further level is built";
    Tap("Score/Buttons/Next");
    mGame.Wait(2);
    TapThroughAd("Reward/Buttons/Retry");
    Start();
    Win();
}

TEST_F(ArcadeRun, EndsAtOnceOverWaterAndEarnsNothingWithoutALevel) {
    Start();
    const Vec3 spawn = ThePlayer().GetTransform().Position();
    // The clock otherwise waits for the first move, and this player makes none.
    Mode().StartTimer();
    mGame.Wait(3);
    // A fall is not waited for as a jump onto the exit is, so the run ends in the same frame as
    // the clock.
    ThePlayer().gridMoveManager().SetFalling(-1, true);
    Mode().mTimer = FRAME / 2;
    mGame.Frames();
    EXPECT_TRUE(Mode().mRunEnded);
    ReachRewards();
    EXPECT_EQ(ArcadeRecord()->mExperience, 0);
    EXPECT_FALSE(Shows("Offer/Double"));
    EXPECT_LT(glm::distance(ThePlayer().GetTransform().Position(), spawn), 0.1f) << "it comes back on the cloud";
}

TEST_F(ArcadeRun, TimeRunningOutBetweenTwoLevelsLeavesNoLevelBehind) {
    Start();
    Win();
    ASSERT_FALSE(LevelManager::ReadyLevel());
    Mode().mTimer = FRAME / 2;
    mGame.Wait(1);
    EXPECT_TRUE(Mode().mRunEnded);
    EXPECT_FALSE(Manager().TakesInput());
}

TEST_F(ArcadeRun, EachBonusActsOnce) {
    StartWith({FREEZE, SHIELD, REFILL});
    EXPECT_EQ(Bonuses(), 0);
    Win(3);
    // This death uses two bonuses: the shield keeps the multiplier at 1 + 3 wins = 4, and the time
    // break holds the clock until the level is won. The next death finds no shield and drops the
    // multiplier to 1.
    Die();
    EXPECT_EQ(Mode().curMult(), 4);
    EXPECT_FALSE(ClockRuns());
    Die();
    EXPECT_EQ(Mode().curMult(), 1);
    Win();
    EXPECT_TRUE(ClockRuns());
    Die();
    EXPECT_TRUE(ClockRuns());
    EXPECT_FALSE(Shows("TimeBreak/Effect"));

    // The refill acts when the clock runs out: time stands still, then goes on with 5 s. The stop
    // has to be seen first, or the wait for a scale of 1 would pass at once.
    ASSERT_TRUE(mGame.WaitUntil([] { return Time::Scale() == 0; }, 30));
    ASSERT_TRUE(mGame.WaitUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(Mode().mTimer, 5);
    mGame.Wait(5.1);
    EXPECT_TRUE(Mode().mRunEnded);
}

TEST_F(ArcadeRun, OnlyTickedBonusesAreSpentAndTheyStayTickedForTheNextRun) {
    Tap("Close");
    Give(FREEZE, 2);
    Give(SHIELD, 2);
    Tap("Arcade");
    // Bonuses in stock start out ticked, so this tap takes the shield out of the run.
    Tap("Row/Shield");
    EXPECT_EQ(InfiniteModeDialogUI::sInstance->GenerateBitFlagForBonuses(), 7);
    InfiniteModeDialogUI::sInstance->StartInfiniteMode();
    // A repeated start must neither report a second run nor spend a second bonus.
    InfiniteModeDialogUI::sInstance->StartInfiniteMode();
    ASSERT_TRUE(mGame.WaitUntil([] { return InfiniteMode::InPlay() && Manager().TakesInput(); }));
    mGame.Wait(1);
    EXPECT_EQ(Reports("arcadeStart"), 1);
    EXPECT_EQ(Owned(FREEZE), 1);
    Win();
    Die();

    Tap("Pause");
    TapThroughAd("ArcadeOptionsDialog/Panel/Restart");
    Start();
    EXPECT_EQ(Owned(FREEZE), 0);
    EXPECT_EQ(Owned(SHIELD), 2);
    // The effect of the run before must not carry over. The new time break acts only after a
    // death.
    EXPECT_FALSE(Shows("TimeBreak/Effect"));
    Win();
    EXPECT_TRUE(ClockRuns());
    Die();
    EXPECT_FALSE(ClockRuns());
}

TEST_F(ArcadeRun, ATimeBreakHoldsTheClockButNotTheLevelsTimeWhateverIsOpenOverIt) {
    StartWith({FREEZE});
    Win();
    Die();
    const struct {
        const char* opens;
        const char* closes;
    } cases[] = {{nullptr, nullptr}, {"Pause", "ArcadeOptionsDialog/Panel/Continue"}, {"Arcade/Restart", "Answers/No"}};
    for (const auto& [opens, closes] : cases) {
        if (opens)
            Tap(opens);
        // Read after the dialog has opened, because ClockRuns then adds exactly three frames: the
        // level's own time grows by them while the run's timer stands still.
        const float levelTime = Mode().curLevelTime();
        EXPECT_FALSE(ClockRuns()) << (opens ? opens : "nothing open");
        EXPECT_NEAR(Mode().curLevelTime(), levelTime + 3 * FRAME, FRAME / 10) << (opens ? opens : "nothing open");
        if (closes)
            Tap(closes);
    }
    Win();
    EXPECT_TRUE(ClockRuns());
}

TEST_F(ArcadeRun, AfterARestartFromTheOptionsTheBackKeyLeavesThroughAnAdBreak) {
    ThePlatform().configuration.Set("ads.fillInterstitials", true);
    PrivacyPolicyAndTosConsent::SetIsAtLeast18(true, 30);
    PrivacyPolicyAndTosConsent::Accept();
    // A break that finds no interstitial has the network load one.
    AdsManager::StaticShowOrPrepareInterstitial({}, true);
    PassAdBreak();
    Start();
    Win();
    Tap("Pause");
    // The restart waits behind an interstitial, which is not a dialog of the game.
    Tap("ArcadeOptionsDialog/Panel/Restart");
    ASSERT_EQ(dynamic_cast<LocalAds&>(*ThePlatform().ads).CurrentCard(), LocalAds::Card::Interstitial);
    ASSERT_FALSE(ArcadeOptionsDialog::sInstance->IsShown());
    // The quit is asked for while the restart is still pending behind the ad. It must win over the
    // restart and lead to the menu.
    Mode().AskForBackToMainMenu();
    mGame.Wait(0.5);
    EXPECT_EQ(Scenes::ActiveName(), "Levels");
    const auto* offer = Scenes::FindFirst<InternalAdsDialog>();
    EXPECT_TRUE(offer && offer->IsShown()) << "the quit's own ad break";
    // Two overlays are up, the restart's card and the quit's offer, so Escape is pressed here and
    // again in PassAdBreak.
    mGame.Press(Key::Escape);
    PassAdBreak();
    ExpectMenu();
    EXPECT_EQ(Reports("arcadeExit"), 1);
}

TEST_F(ArcadeRun, ABarPassesOneEndAFrameAtMost) {
    UserData_Arcade& record = *ArcadeRecord();
    record.mPreviousRank = record.mPreviousExperience = 0;
    record.mExperience = 30000;
    mGame.WriteAsset("Resources/Bar.json", R"({"components": {"Canvas": {}}, "children": {"Bar": {"components": {
        "UiRect": {"size": [600, 60]}, "NewXpBar": {"mBar": ".", "mShowProgress": true}}}}})");
    auto& bar = *Resources::Load<Template>("Bar")->Instantiate()->GetComponentInChildren<NewXpBar>();
    // One long frame: the bar's top speed of 500 a second passes the ends of ranks 0 and 1, at 160 and 440.
    mGame.SetFrameRate(4);
    // A frame of 0.25 s at scale 4 is 1 s of game time, so the bar moves by 500. Passing the end
    // at 160 leaves 340, which is beyond the 280 of rank 1 as well, but that end is passed only in
    // the next frame.
    Time::SetScale(4);
    mGame.Frames(1);
    Time::SetScale(1);
    mGame.SetFrameRate(TestGame::FRAME_RATE);
    EXPECT_EQ(bar.CurrentAmount(), 500 - 160);
    mGame.Frames(1);
    EXPECT_NEAR(bar.CurrentAmount(), 500 - 160 + 500 * FRAME - 280, 0.01);
}

TEST_F(ArcadeRun, TheHudShowsNoKeysAndNoStar) {
    Start();
    EXPECT_FALSE(Shows("Pickups/Keys") || Shows("Pickups/Star"));
}

TEST_F(ArcadeRun, ABonusThatTheSceneLacksIsNotSpent) {
    Give(FREEZE, 1);
    ArcadeBonusesManager bare;
    bare.SelectForRun({Resources::Load<ArcadeBonusItem>("Items/TimeBreak"), nullptr});
    EXPECT_EQ(Owned(FREEZE), 1);
}

TEST_F(ArcadeRun, NothingMovesBehindItsMenus) {
    Start();
    // The clock starts with the first move of a run, so without this win a standing clock would
    // prove nothing about the menus.
    Win();
    WaitForInput();
    mGame.Press(Key::Escape);
    EXPECT_EQ(Shown(), Names{"ArcadeOptionsDialog"});
    // Pauses are held per priority: lifting the question's pause must leave the one of the options
    // dialog in place.
    Mode().PauseMode(false, InfiniteMode::PAUSE_PRIORITY_QUESTION);
    EXPECT_FALSE(ClockRuns());
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right})
        mGame.Press(key);
    EXPECT_FALSE(ThePlayer().mHasMoved);
    mGame.Press(Key::Escape);
    EXPECT_TRUE(ClockRuns());
    mGame.Wait(0.5);

    Tap("Arcade/Restart");
    EXPECT_FALSE(ClockRuns());
    Tap("Answers/No");
    EXPECT_TRUE(ClockRuns());
    Tap("Pause");
    TapThroughAd("Quit");
    ExpectMenu();
    EXPECT_EQ(Reports("arcadeExit"), 1);
    EXPECT_EQ(ArcadeRecord()->mRunCount, 0);
}

TEST_F(ArcadeRun, AVideoDoublesTheRewardsOnceAndTheBarsFollow) {
    Start();
    Win();
    // 20.5 s and about 20 more give 40 whole seconds, so 120 experience and 40 chest points,
    // doubled to 240 and 80.
    Mode().mRunTime = 20.5f;  // With the 20 seconds left, the doubled points just fill the first chest.
    ReachRewards();
    WatchVideo("Offer/Double");
    // Asking for the double again must change nothing.
    InfiniteModeEndDialog::sInstance->DoubleReward(true);
    mGame.Wait(3);
    EXPECT_EQ(ArcadeRecord()->mExperience, 240);
    EXPECT_EQ(HeldChests(), 1);
    EXPECT_FALSE(ArcadeRecord()->HaveReadyToBeOpenChests());
    EXPECT_EQ(mGame.Find<ProgressBar>("Rank/Xp").CurrentAmount(), 240 - XpManager::GetXpForLevel(1));
    EXPECT_EQ(mGame.Find<ProgressBar>("Reward/Chest").CurrentAmount(), 0);
    EXPECT_EQ(TextOf("Rank/Badge/Name"), "Sprout");
}

TEST_F(ArcadeRun, RetryOffersLostChestsFirst) {
    Start();
    Win();
    // Four chests fill the store, so the one that this run earns has no room and counts as lost.
    ArcadeRecord()->UpdateInventoryChestCount(4);
    Mode().mRunTime = 100;
    ReachRewards();
    Tap("Reward/Buttons/Retry");
    EXPECT_EQ(TextOf("Panel/Open/Label"), "55");
    TapThroughAd("Leave");
    EXPECT_EQ(Shown().front(), "ArcadeDialog");
    EXPECT_EQ(ArcadeRecord()->mLostChestAmount, 0);
}

TEST_F(ArcadeRun, ATapCompletesOneStageOfAPanel) {
    using enum EndLevelPannelScore::eState;
    Start();
    Win();
    RunOutOfTime();
    mGame.Wait(4);
    auto& panel = mGame.Find<EndLevelPannelScore>("Screen/Score");
    panel.Show(500, 900);
    panel.ShowAvatar();
    for (const auto next : {fillScore, leaderboardAppear, buttonsAppear}) {
        mGame.Click({5, 5});
        EXPECT_EQ(panel.mState, next);
    }
    EXPECT_EQ(TextOf("Tally/Points"), "500");
}

TEST_F(ArcadeRun, ALevelThatJoinsThePoolIsDrawnNextOnce) {
    WritePool(R"({"mLevel": "Hop", "mBaseWeight": 1000}, {"mLevel": "Hop", "mBaseWeight": 1000},
                 {"mLevel": "Hop", "mBaseWeight": 1000}, {"mLevel": "Hop", "mBaseWeight": -0.15, "mMaxWeight": 0.2})");
    Start();
    const auto pool = Resources::Load<InfiniteModeLevelsList>(InfiniteModeLevelsList::RESOURCE);
    // The running weights are kept in the loaded list itself, so a reference to the entry shows
    // each change.
    const TimeAttackLevel& newcomer = pool->mLevelPool.back();
    // The newcomer starts at -0.15 and cannot be drawn until it is above zero. At 0.05 it comes
    // next although the others weigh 1000 each, and being drawn throws it back to -0.5.
    Win();
    EXPECT_NEAR(newcomer.weight(), 0.05, 1e-4);
    Win();
    EXPECT_EQ(newcomer.weight(), -0.5f);
    // Ten raises would carry the weight past 0.2, where mMaxWeight stops it.
    for (int draw = 0; draw < 10; ++draw)
        Mode().IncreaseAllWeight();
    EXPECT_EQ(newcomer.weight(), 0.2f);
    // Both ends of the range must give a valid entry: 0 the first, the full total the last.
    EXPECT_EQ(Mode().GetLevelId(0), 0);
    EXPECT_EQ(Mode().GetLevelId(Mode().GetTotalWeight()), 3);
}

TEST_F(ArcadeRun, AnEmptyPoolLeadsBackToTheMenuAndCostsNothing) {
    WritePool("");
    Give(FREEZE, 1);
    InfiniteModeDialogUI::sInstance->Show();
    mGame.Tap("StartRun");
    ASSERT_TRUE(mGame.WaitUntil([] { return Scenes::ActiveName() == "Levels"; }));
    ExpectMenu();
    EXPECT_EQ(Owned(FREEZE), 1);
    EXPECT_TRUE(mGame.Logged().Contains("The arcade has no levels"));
    // The message is expected here, so it is removed once it has been checked.
    mGame.Logged().Clear();
}

TEST_F(ArcadeRun, TheMusicIsLoweredOnlyWhileTheResultsAreUp) {
    Start();
    Win();
    ReachRewards();
    EXPECT_TRUE(AudioManager::IsMusicHeld());
    TapThroughAd("Reward/Buttons/Retry");
    EXPECT_FALSE(AudioManager::IsMusicHeld());
    Start();
    Win();
    ReachRewards();
    mGame.Press(Key::Escape);
    PassAdBreak();
    ExpectMenu();
    EXPECT_FALSE(AudioManager::IsMusicHeld());
}

}  // namespace
