/*
 * Checks the events and user properties that the analytics calls leave behind. The tests call the
 * helper functions directly or play a tiny level. They then read the reported lines from an
 * EventLog, or the stored text from the UserProperties dictionary in the user data. The last tests
 * cover the version number and the moving aside of a log file found on disk.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/world/WorldDataList.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "support/EventLog.h"
#include "support/LevelPlay.h"

namespace {

using namespace AnalyticsHelper;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using Analytics = LevelPlay;

TEST_F(Analytics, ValuesTakeTheirAgreedForms) {
    mGame.LoadScene("Levels");
    EventLog events;
    LevelCompleted(LevelManager::eGameMode::Classic, "", "01", true);
    // Large readings are reported as bands and not as exact figures: 2150 becomes >2000 and 58
    // becomes >55, while the width of 540 passes through unchanged.
    AutomaticQualitySettings(GameManager::EQuality::eMedium, "Box", 2150, 540, 58);
    HintBtnPressed(nullptr, true);
    InAppPurchase("gems", false, "", "");
    OpenChest(eChestOpenMethod::timerEnd, 1.5);
    LevelManager::sGameMode = LevelManager::eGameMode::Infinite;
    InterstitialMissed("none", true);
    // ElementsAre fixes both the number and the order of the lines, so each call above must report
    // exactly one event.
    EXPECT_THAT(
        events.Lines(),
        ElementsAre("levelCompleted folder=nullOrEmpty file=/01 firstTimeCompleted=True",
                    "autoSetSettingsQuality quality=eMedium deviceModel=Box cpuSpeed=>2000 baseWidth=540 highFps=>55",
                    "levelHintReplayPressed levelName=unknown",
                    "inAppPurchase id=gems isRestore=False transactionId=unknown source=unknown",
                    "openChest minutsRemaining=1.5 openMethod=timerEnd",
                    "interstitialMissedRetry reason=none mode=arcade"));

    AddUserProperty("age", 30, false);
    BinaryDictionary& stored = GameManager::GetUserdata()->UserProperties();
    // This property was not set by the test; it is left by the InAppPurchase call above. The age
    // passed with false must leave nothing in the save.
    EXPECT_EQ(stored.Get("inAppPurchase"), "True");
    EXPECT_FALSE(stored.Get("age"));
}

TEST_F(Analytics, ANumberOrAMomentIsStoredOnlyWhereTheSaveHoldsAnother) {
    mGame.LoadScene("Levels");
    BinaryDictionary& stored = GameManager::GetUserdata()->UserProperties();
    // What the save holds before 3 is offered, and what it holds after.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{nullptr, "3"}, {"3", "3"}, {"03", "03"}, {" 3 ", " 3 "}, {"4", "3"}, {"three", "3"}, {"", "3"}};
    // Texts are compared by the number they hold: 03 and 3 with spaces around it both read as 3
    // and keep their spelling, while 4, three and the empty text are replaced.
    for (const auto& [before, after] : cases) {
        stored = BinaryDictionary();
        if (before)
            stored.Set("age", before);
        AddUserProperty("age", 3, true);
        EXPECT_EQ(stored.Get("age"), after) << (before ? before : "nothing");
    }

    const auto moment = std::chrono::sys_days{std::chrono::March / 4 / 2025} + std::chrono::hours(10);
    for (const auto& [before, after] : {std::pair(" 03/04/2025 10:00:00 ", " 03/04/2025 10:00:00 "),
                                        {"03/04/2025 10:00:01", "03/04/2025 10:00:00"}}) {
        stored.Set("seen", before);
        AddUserProperty("seen", std::chrono::time_point_cast<std::chrono::seconds>(moment), true);
        EXPECT_EQ(stored.Get("seen"), after) << before;
    }
}

TEST_F(Analytics, PlayingALevelIsReported) {
    EventLog events;
    // The first move goes away from E and the second towards it, so one short run yields a retry
    // as well as a completion.
    PlayInWorld({{"S E"}});
    Moves("l");
    WaitForInput();
    Moves("r");
    for (const char* event :
         {"game_launched", "newSave", "levelStarted folder=Wood_Start", "levelRetried", "levelCompleted"})
        EXPECT_THAT(events.Lines(), Contains(StartsWith(event)));
}

TEST(AppVersion, IsTwoDigitsAPart) {
    // Each part fills two decimal digits, so 2.10.3 gives 2 * 10000 + 10 * 100 + 3 = 21003. A
    // missing third part, or one like 3b, counts as zero, and a fourth part shifts the others up
    // by two digits.
    for (const auto& [text, number] :
         {std::pair("2.10.3", 21003), {"1.2", 10200}, {"1.2.3b", 10200}, {"1.2.3.4", 1020304}, {"", 0}}) {
        ThePlatform().device.gameVersion = text;
        EXPECT_EQ(GetAppVersionInt(), number) << text;
    }
}

TEST_F(Analytics, ALogThatWasLeftBehindIsPutAsideOnceItIsLargeEnough) {
    Files& files = ThePlatform().files;
    files.WriteText("below.bak", "older");
    files.WriteText("below.bin", "small");
    mGame.LoadScene("Levels");
    mGame.Wait(2);
    EXPECT_TRUE(files.Exists("below.bin"));

    files.WriteText("below.bin", std::string(300, 'x'));
    GameManager::sInstance->StartRoutine(CheckIfShouldSendToServer(0, false));
    // No frame runs after StartRoutine, so the move has to happen before the routine first yields.
    // Since below.bak is already taken, the log goes to below.bak1.
    EXPECT_FALSE(files.Exists("below.bin"));
    EXPECT_THAT(files.ReadText("below.bak1"), testing::HasSubstr(";jumpFromPlayer;0;0;\n{id:\""));
    EXPECT_EQ(ThePlatform().settings.GetInt("JHG2Jasd_202"), 512);
}

}  // namespace
