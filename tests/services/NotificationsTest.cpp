/*
 * Checks when reminders are planned, which of them survive, and what opening one does. Losing
 * focus makes the game plan its reminders through Notifications, which hands them to the
 * platform's LocalNotifications, and regaining focus takes them back. The tests steer a game clock
 * and read the platform's schedule directly. Where a restart matters, the first game runs in a
 * process of its own and shares only a data folder with the second.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/scene/Scenes.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/notifications/NotificationHelper.h"
#include "services/notifications/Notifications.h"
#include "support/CoreGame.h"
#include "support/EventLog.h"
#include "support/Progress.h"
#include "support/drive/State.h"
#include "ui/dialogs/Dialogs.h"

namespace {

using namespace std::chrono;
using enum Notifications::eNotificationPriority;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// The cast is to a reference, so it throws std::bad_cast if the platform runs with another kind of
// notification centre.
LocalNotifications& Centre() {
    return dynamic_cast<LocalNotifications&>(*ThePlatform().notifications);
}

// Gives the time left until the reminder fires, with both ends taken in UTC. The lookup throws if
// the id is not scheduled, so a missing reminder fails the test here.
seconds WaitFor(int id) {
    return seconds(Centre().Scheduled().at(id).fireTime - ThePlatform().clock->UtcSeconds());
}

// Plans relative to the present local time. The result is the id when the reminder is accepted and
// -1 when it is refused.
int Plan(int id, seconds wait, Notifications::eNotificationPriority priority, const char* text = "") {
    return Notifications::GetInstance().ScheduleNotification({.mContent = text, .mDeliveryTime = LocalNow() + wait}, id,
                                                             priority);
}

// Sets the arcade state that the callers need before a pause, after which they expect reminder 107
// in the schedule.
void AwaitFreeChest() {
    UserData_Arcade& arcade = *GameManager::GetUserdata()->mUserDataArcade;
    arcade.mRunCount = 1;
    arcade.mExtraChestOpenTimeStamp = ThePlatform().clock->UtcSeconds();
}

TEST(ReminderTimes, MoveToTheHoursThatSuit) {
    const struct {
        // Times count from midnight, so 33h is 9:00 the next morning. A reminder for 19:05 may
        // suitably come at once, but its best time is that next morning; one for 22:10 has to wait
        // until then by both rules.
        minutes time, suitable, best;
    } cases[] = {{7h + 40min, 9h, 9h},
                 {10h + 5min, 10h + 5min, 13h},
                 {17h + 30min, 17h + 30min, 17h + 30min},
                 {18h + 10min, 18h + 10min, 19h},
                 {19h + 5min, 19h + 5min, 33h},
                 {22h + 10min, 33h, 33h}};
    const LocalTime day(days(20'000));
    for (const auto& [time, suitable, best] : cases) {
        EXPECT_EQ(NotificationHelper::GetSuitableNotificationTime(day + time), day + suitable) << time.count();
        EXPECT_EQ(NotificationHelper::GetBestNotificationTime(day + time), day + best) << time.count();
    }
}

TEST(Reminders, ArePlannedAtAPauseAndTakenBackOnReturn) {
    const TempFolder data;
    InOwnProcess([&] {
        CoreGame game({.dataFolder = data.Path()});
        game.Frames(2);
        game.GetClock().SetUtcOffset(11h);  // 23:00
        AwaitFreeChest();
        game.SetFocus(false);
        ASSERT_THAT(Centre().Scheduled(), ElementsAre(Key(101), Key(102), Key(103), Key(104), Key(105), Key(107)));
        // From 23:00, 34 hours lead to 9:00 two days on (23 + 34 = 2 * 24 + 9). The 394 hours
        // below also end at 9:00, since 23 + 394 = 17 * 24 + 9.
        EXPECT_EQ(WaitFor(101), 34h);
        EXPECT_EQ(WaitFor(105), 394h);
        EXPECT_THAT(Centre().Scheduled().at(105).text, HasSubstr("been a while"));
        game.SetFocus(true);
        EXPECT_FALSE(Centre().Scheduled().contains(107));
    });
    // The hook runs before the new game can take anything back, so it sees what the previous
    // process left in the folder. Two frames later the schedule must be empty.
    CoreGame game({.dataFolder = data.Path(), .beforeStart = [] { EXPECT_EQ(Centre().Scheduled().size(), 6); }});
    game.Frames(2);
    EXPECT_THAT(Centre().Scheduled(), testing::IsEmpty());
}

TEST(Reminders, TheArcadeOneStopsOnceItHasComeAndTheEnergyOneGoesWithARefill) {
    CoreGame game({.beforeStart = [] { ThePlatform().configuration.Set("energyEnabled", true); }});
    game.Frames(2);
    NotificationHelper::EnabledArcadeNotif(true);
    game.SetFocus(false);
    EXPECT_EQ(WaitFor(108), 1h);
    // One second more than the hour that 108 was waiting, so it counts as displayed. The pause
    // that follows must not plan it again.
    game.GetClock().Advance(3601);
    game.Frames();
    EXPECT_TRUE(Notifications::GetInstance().IsNotificationDisplayed(108));
    game.SetFocus(true);
    game.SetFocus(false);
    EXPECT_EQ(Centre().StatusOf(108), NotificationCentre::Status::Unknown);

    for (int i = 0; i < GameManager::CONST_MAX_ENERGY; ++i)
        CoreGame::Save().DecreaseEnergyValue();
    // The clock now stands at 13:00:01, so 17:00 is 3:59:59 away, which floors to 3h 59min.
    EXPECT_EQ(floor<minutes>(WaitFor(100)), 3h + 59min) << "full at 14:40, told at 17:00";
    CoreGame::Save().IncreaseEnergyValue(1, false);
    EXPECT_FALSE(Centre().Scheduled().contains(100));
}

// Reminder 2 is 59 minutes from the more urgent 1 and is refused. Reminder 3 is exactly an hour
// from 1, which is far enough. Reminder 4 comes 30 minutes before 1 and outranks it, so 1 is
// dropped, while 3 is 90 minutes away and stays.
TEST(Reminders, OfTwoWithinAnHourTheMoreUrgentStays) {
    TestGame game;
    EXPECT_EQ(Plan(1, 2h, NOTIF_PRIORITY_MEDIUM), 1);
    EXPECT_EQ(Plan(2, 2h + 59min, NOTIF_PRIORITY_LOW), -1);
    EXPECT_EQ(Plan(3, 3h, NOTIF_PRIORITY_LOW), 3);
    EXPECT_EQ(Plan(4, 90min, NOTIF_PRIORITY_HIGH), 4);
    EXPECT_THAT(Centre().Scheduled(), ElementsAre(Key(3), Key(4)));
}

TEST(Reminders, LoseTheirEmojiForGoodAfterADeathInTheDevice) {
    const TempFolder data;
    InOwnProcess([&] {
        TestGame game({.dataFolder = data.Path()});
        Plan(1, 1h, NOTIF_PRIORITY_LOW, "Hop 🐸");
        EXPECT_EQ(Centre().Scheduled().at(1).text, "Hop 🐸");
        // Ends the process at the first step of writing the notifications file, as a crash in the
        // middle of scheduling would. The exit code carries over failures from the checks above;
        // the 0 after _exit only gives the expression its type.
        ThePlatform().files.Sabotage([](Files::Step, const Files::Path& path) {
            return path.stem() == "notifications" ? (_exit(testing::Test::HasFailure()), 0) : 0;
        });
        Plan(2, 3h, NOTIF_PRIORITY_HIGH);
    });
    TestGame game({.dataFolder = data.Path()});
    const EventLog events;
    // The refusal shows that reminder 2 still holds its place after the crash, because 1 is two
    // hours away and could not stand in the way.
    EXPECT_EQ(Plan(3, 3h, NOTIF_PRIORITY_LOW), -1);
    Plan(4, 5h, NOTIF_PRIORITY_LOW, "Прыг ©⭐\uFE0F\u200D🐸");
    Plan(5, 7h, NOTIF_PRIORITY_LOW);
    EXPECT_EQ(Centre().Scheduled().at(4).text, "Прыг ©");
    EXPECT_EQ(events.Lines().size(), 1);
}

TEST(Reminders, APayloadOfTheWrongTypeAsksForNothing) {
    // In turn: no JSON at all, an array in place of an object, values of the wrong types, and a
    // number far too large for a timestamp. Each must read as an unset flag and a zero time.
    for (const char* payload : {"", "[1]", R"({"chest_notif": "yes", "timestamp": {}})", R"({"timestamp": 1e300})"}) {
        const IntentData intent = IntentData::Parse(1, payload);
        EXPECT_FALSE(intent.Flag(IntentData::CHEST_NOTIF)) << payload;
        EXPECT_EQ(intent.GetTimestamp(), 0) << payload;
    }
}

TEST(Reminders, TheChestsLeadsFromALevelToTheChestDialogOnce) {
    TestGame game({.scene = "Levels"});
    SkipFirstLaunch();
    CompleteUpTo("Wood_Start", false);
    game.Wait(2);
    AwaitFreeChest();
    game.SetFocus(false);
    // The wait must be read while 107 is still scheduled; advancing by exactly that much brings
    // the clock to its fire time.
    game.GetClock().Advance(static_cast<double>(WaitFor(107).count()));
    game.Frames();
    Centre().Open(107);
    const EventLog events;
    game.SetFocus(true);
    game.Wait(4);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_TRUE(game.Find("MapOverlay").IsActiveInScene());
    EXPECT_THAT(GameState()["dialogs"].dump(), HasSubstr("Chest"));
    // The return to the game has already used up the intent, so handling it again finds nothing
    // and the opening is logged once.
    EXPECT_FALSE(NotificationHelper::HandleNotificationIntent(true));
    EXPECT_THAT(events.Lines(), testing::Contains(HasSubstr("appOpenedFromNotif")).Times(1));
}

}  // namespace
