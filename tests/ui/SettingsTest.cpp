/*
 * Drives the settings screen with short scripts of taps, key presses, waits and checks, then looks
 * at the game's state, the save files or the log. Most tests run on one fixture that starts in the
 * menu and fails on any logged error; the test across launches starts the game twice in separate
 * processes instead. Scripts are joined as plain strings, so a shared piece has to end with a
 * semicolon. The later tests go through the developer panel, which is reached by holding the title
 * and typing a password.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "devtools/DemoMode.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Text.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "support/CoreGame.h"
#include "support/EventLog.h"
#include "support/Progress.h"
#include "support/drive/Commands.h"
#include "ui/messages/Toaster.h"
#include "ui/settings/SettingsUI.h"

namespace {

// The waits give the menu and then the settings time to arrive before the next command looks for a
// control.
const std::string OPEN = "complete Wood_Start off; scene Menu; wait 2; tap Top/Settings; wait 1.5;";
// The marker has to be there before the title is held, and the hold has to be long enough: 2.8 is
// too short.
const std::string ASK_FOR_PASSWORD = "marker; press Sheet/Panel/Title 3.2;";

class SettingsScreen : public testing::Test, public TestGame {
protected:
    SettingsScreen() : TestGame({.scene = "Menu"}) {}
    // Runs after every test of this fixture, so an error logged anywhere fails a test whose own
    // checks all pass.
    void TearDown() override { EXPECT_THAT(Logged().Errors(), testing::IsEmpty()); }

    void Do(const std::string& script) { Script(*this, script); }
    void OpenDeveloperPanel() { Do(OPEN + ASK_FOR_PASSWORD + "tap Password; type tavk; key Return; wait 0.2"); }
    void Choose(std::string_view control) { Find<Control>(control).Click(); }  // Wherever it is scrolled to.

    // Asks for the user data at each call, since the demo mode and loading a save change what is
    // current.
    static int LevelsCompleted() { return GameManager::GetUserdata()->mTmpNbTotalLevelCompleted; }
    static std::string SettingsFile() { return ReadFile(PersistentStorage::GetSaveFilename("settings_default", 1)); }
};

TEST(SettingsAcrossLaunches, VolumesQualityAndSaverModeLast) {
    // Shared by both launches, and the one thing that carries the settings from the first to the
    // second.
    const TempFolder data;
    const GameOptions launch{.scene = "Menu", .dataFolder = data.Path()};
    // A process of its own gives each launch fresh static state, so the second can know the values
    // just from the files.
    InOwnProcess([&] {
        TestGame game(launch);
        Script(game, OPEN);
        // Made after the settings are open, so that it records what the changes below report.
        const EventLog events;
        Script(
            game,
            "pull Music/Slider 0.99 0.5; pull Sounds/Slider 0.01 0.5; tap Music/Mute; tap Quality/Medium; tap Saver");
        EXPECT_THAT(events.Lines(), testing::Contains(testing::HasSubstr("quality=")).Times(1));
        Script(game, "tap Sheet/Panel/Close; wait 1.5; active MapOverlay; inactive SettingsScreen");
    });
    InOwnProcess([&] {
        TestGame game(launch);
        Script(game, OPEN);
        EXPECT_EQ(game.Find<Slider>("Music/Slider").Value(), 1);
        EXPECT_EQ(AudioManager::GetSFXVolume(), 0);
        EXPECT_TRUE(AudioManager::IsMusicMuted());
        EXPECT_EQ(GameManager::sInstance->mCurrentQuality, GameManager::EQuality::eMedium);
        EXPECT_TRUE(GameManager::sInstance->m30fps);

        // Moving the music slider lifts the mute, even when it is pulled almost to the bottom.
        Script(game, "pull Music/Slider 0.01 0.5");
        EXPECT_FALSE(AudioManager::IsMusicMuted());
    });
}

TEST_F(SettingsScreen, EveryWayOutOfALevelsPanelSaves) {
    Do("complete Wood_Start off; enter Wood_Meadow 1");
    // Escape is pressed while the password field is in use, and must close neither the panel nor
    // the level.
    Do("tap OpenSettings; wait 1; marker; press Settings/Panel/Title 3.2; tap Password; type ab; key Escape; wait 1");
    Do("active Hud/Settings; tap Settings/Panel/Close; wait 2");  // The key went to the field only.
    for (const std::string way :
         {"tap Settings/Panel/Close", "tap Panel/Continue", "tap Panel/Restart", "key Escape"}) {
        const std::string before = SettingsFile();
        // HidePad is switched in every round so that there is a change to save; otherwise the file
        // could be equal even after saving. Each way out must also return to a level where the
        // settings can be opened again.
        Do("tap OpenSettings; wait 1; inactive Panel/Reset; tap HidePad;" + way + "; wait 2; inactive Hud/Settings");
        EXPECT_NE(SettingsFile(), before) << way;
    }
}

TEST_F(SettingsScreen, TheResetAsksFirst) {
    Do(OPEN + "tap Panel/Reset; wait 1; tap No; wait 1");
    EXPECT_GT(LevelsCompleted(), 0);
    Do("tap Panel/Reset; wait 1; tap Yes; wait 1");
    EXPECT_EQ(LevelsCompleted(), 0);
}

TEST_F(SettingsScreen, CloudSyncGoesOnAfterSigningInAndOffAfterAQuestion) {
    GameManager::SetCloudSyncEnabled(false, true);
    // The sync switch is hidden until the player signs in through the profile. Turning it on asks
    // nothing; turning it off below asks first, and No keeps it on.
    Do(OPEN + "inactive More/Sync; tap More/Profile; wait 0.2; tap More/Sync; wait 0.2");
    EXPECT_TRUE(GameManager::IsCloudSyncEnabled());
    Do("tap More/Sync; wait 1; tap No; wait 1");
    EXPECT_TRUE(GameManager::IsCloudSyncEnabled());
    Do("tap More/Sync; wait 1; tap Yes; wait 1");
    EXPECT_FALSE(GameManager::IsCloudSyncEnabled());
}

TEST_F(SettingsScreen, TheMenusBackKeyDoesNothingInTheSettings) {
    Do(OPEN + "key Escape; wait 1.5; active SettingsScreen; inactive MapOverlay; expect dialogs []");
    // Escape must not answer the question either: No can still be tapped after it, and the
    // progress is still there.
    Do("tap Panel/Reset; wait 1; key Escape; wait 1; active SettingsScreen; tap No; wait 1; expect dialogs []");
    EXPECT_GT(LevelsCompleted(), 0);
    // The credits ignore the key as well, so the panel stays hidden until their own Back is
    // tapped.
    Do("tap About; wait 1.5; key Escape; wait 1.5; inactive Sheet/Panel; tap Credits/Back; wait 1.5");
    // Back on the map the key works again and brings up a question, which No closes.
    Do("tap Sheet/Panel/Close; wait 1.5; active MapOverlay; key Escape; wait 1; tap No; wait 1; expect dialogs []");
}

TEST_F(SettingsScreen, TheCreditsLeadBackToTheSettings) {
    Do(OPEN + "tap About; wait 1.5; inactive Sheet/Panel; tap Credits/Back; wait 1.5; active Sheet/Panel");
}

TEST_F(SettingsScreen, TheDeveloperPanelNeedsTheMarkerFileAndThePassword) {
    // Each line leaves out one condition: here the marker, then the full hold, then the right
    // password. The last try succeeds in capitals, so case does not matter.
    Do(OPEN + "press Sheet/Panel/Title 3.2; inactive Password; inactive Sheet/Developer");
    Do("marker; press Sheet/Panel/Title 2.8; inactive Password");
    Do(ASK_FOR_PASSWORD + "tap Password; type tav; key Return; inactive Sheet/Developer");
    Do(ASK_FOR_PASSWORD + "tap Password; type TAVK; key Return; active Sheet/Developer");
    Do("wait 0.2; tap Developer/Back; active Sheet/Panel; inactive Password");
    // What is typed into the field must not end up in the log, in either case.
    EXPECT_FALSE(Logged().Contains("tavk") || Logged().Contains("TAVK"));
}

TEST_F(SettingsScreen, WithoutAPasswordOnlyADebugBuildGetsIn) {
    ThePlatform().configuration.Set(SettingsUI::PASSWORD_SETTING, std::string());
    Do(OPEN + ASK_FOR_PASSWORD +
       "tap Password; key Return; tap Password; type tavk; key Return; inactive Sheet/Developer");
    ThePlatform().device.isDebugBuild = true;
    // The marker is still in place from the script above. In a debug build a plain tap is enough,
    // with no hold and no password.
    Do("tap Sheet/Panel/Title; active Sheet/Developer");
}

TEST_F(SettingsScreen, TheLanguageChangesLive) {
    OpenDeveloperPanel();
    const std::vector<std::string>& codes = Find<Dropdown>("Content/Language").Options();
    // The rows of the open list are in the order of the options, so the index found here picks the
    // row to tap.
    const auto french = std::ranges::find(codes, "FR") - codes.begin();
    Do("tap Content/Language; wait 0.2");
    Tap(Find("Language/List/Scroll/Content").Children().at(french)->Path());
    Do("tap Developer/Back");
    // The label was already on the screen, so it must have been given its new text without the
    // screen being opened again.
    EXPECT_EQ(Find<Text>("Panel/Music/Label").GetText(), "Musique");
}

TEST_F(SettingsScreen, TheDeveloperPanelCompletesTheWorldAndLoadsSaves) {
    OpenDeveloperPanel();
    Choose("LoadSave");  // Of an empty list.
    const int completed = LevelsCompleted();
    // Changes the count in memory alone. If loading brings the old number back, it came from the
    // listed save.
    GameManager::GetUserdata()->mTmpNbTotalLevelCompleted = 0;
    Choose("ListSaves");
    Choose("LoadSave");
    EXPECT_EQ(LevelsCompleted(), completed);

    // Leaves the settings for the start screen, so the wait is needed before the state is checked.
    Choose("CompleteAll");
    Do("wait 2; active StartScreen");
    EXPECT_EQ(GameManager::GetTotalUnlockedPercentage(), GameManager::ALL_PERCENT);
    for (const AreaDefData& area : WorldDataList::Packaged().mAreas)
        EXPECT_TRUE(GameManager::GetUserdata()->GetAreaHasAlreadyBeenVisited(area.mId)) << area.mId;
}

TEST_F(SettingsScreen, TheDeveloperPanelGivesTheAdRemoverBack) {
    OpenDeveloperPanel();
    GameManager::GetUserdata()->EnabledAdRemover(true, true);
    Choose("ConsumeNoAds");
    Do("wait 0.5");
    EXPECT_FALSE(GameManager::GetUserdata()->AdRemoverEnabled());
    // An ASSERT, because the message below can be looked up just when the toast is there.
    ASSERT_TRUE(Toaster::sInstance && Toaster::sInstance->IsVisible());
    EXPECT_EQ(Find<Text>("Toast/Message").GetText(), "No Ads & Energy item consumed!");
}

TEST_F(SettingsScreen, ADemoLeftAloneStartsAfreshAndLeavesThePlayersSaveAlone) {
    OpenDeveloperPanel();
    // Brings cloud sync into play before the demo starts, so that the comparison below covers the
    // games service's files too. The wait lets pending writes finish.
    GameManager::sInstance->CloudInit({});
    GameManager::SetCloudSyncEnabled(true, false);
    Wait(5);
    const int completed = LevelsCompleted();
    // Maps each path to its contents, with an empty text for folders, so that an added, removed or
    // changed file makes two snapshots differ.
    const auto ownFiles = [] {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(ThePlatform().files.Folder()))
            if (const std::string path = file.path();
                path.find("user_") != path.npos || path.find("GamesService") != path.npos)
                files[path] = file.is_regular_file() ? ReadFile(path) : "";
        return files;
    };
    Do("tap DemoMode; wait 0.2");
    // Taken once the demo is on, so any difference found later was made during the demo.
    const auto before = ownFiles();
    EXPECT_EQ(LevelsCompleted(), 0);

    Do("tap Developer/Back; inactive More/Profile; complete Wood_Start on; enter Wood_Meadow 1; key A");
    // The notice is still hidden 29 seconds after the last key and is up at 30.5, counting down.
    Do("wait 29; inactive Hud/DemoInactivity; wait 1.5; active Hud/DemoInactivity");
    EXPECT_THAT(Find<Text>("Hud/DemoInactivity/Message").GetText(), testing::HasSubstr("29"));
    // A key hides the notice and starts the count again: after 59 more seconds the level is still
    // running, and 4 seconds later the demo is back at the start screen with no progress.
    Do("key A; wait 0.1; inactive Hud/DemoInactivity; wait 59; expect scene \"Levels\"; wait 4; active StartScreen");
    EXPECT_EQ(LevelsCompleted(), 0);

    // The same limit holds on the map, outside a level.
    Do("complete Wood_Start on; tap Play; wait 3; active MapOverlay; wait 60; active StartScreen");
    EXPECT_EQ(LevelsCompleted(), 0);
    EXPECT_EQ(ownFiles(), before);

    // Progress made in the demo must vanish when it is switched off, and the player's own count
    // must return, in memory and on disk.
    Do("complete Wood_Meadow on");
    DemoMode::SetEnabled(false);
    Wait(1);
    EXPECT_EQ(LevelsCompleted(), completed);
    EXPECT_EQ(CoreGame::SaveOnDisk()->mCompletionPoints, GameManager::GetUserdata()->mCompletionPoints);
}

TEST_F(SettingsScreen, ChangingTheDemoModeInALevelEndsTheLevel) {
    // Used for switching both on and off. Either way the level is left for the menu; what the menu
    // then shows is added by the caller, the start screen for a new demo and the map for the
    // player's own game.
    const std::string toggleInTheLevel =
        "tap OpenSettings; wait 1; marker; press Settings/Panel/Title 3.2;"
        "tap Password; type tavk; key Return; wait 0.2; tap DemoMode; wait 4;"
        "expect scene \"Menu\";";
    Do("complete Wood_Start off; enter Wood_Meadow 1");
    const int completed = LevelsCompleted();
    Do(toggleInTheLevel + "active StartScreen");
    EXPECT_EQ(LevelsCompleted(), 0);

    // Waits until the inactivity notice is up, so that the demo is switched off while its
    // countdown is running.
    Do("enter Wood_Meadow 1; key A; wait 31; active Hud/DemoInactivity");
    Do(toggleInTheLevel + "active MapOverlay");
    EXPECT_FALSE(GameManager::IsDemoMode());
    EXPECT_EQ(LevelsCompleted(), completed);
}

}  // namespace
