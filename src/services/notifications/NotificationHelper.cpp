/*
 * Decides the text, the time and the priority of each reminder and passes it to Notifications
 * under a fixed id. Most of the planning works out a delay from now, moves the result to a fitting
 * hour and builds the notification through Reminder or ScheduleInvitation. The arcade counter and
 * trigger times must outlast the process, so they sit in the settings store. Later calls compare
 * those times with the present to learn whether a reminder has come due.
 */
#include "services/notifications/NotificationHelper.h"

#include <charconv>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "engine/math/Random.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/Notifications.h"
#include "ui/localization/LocalizationManager.h"

namespace NotificationHelper {
namespace {

using namespace std::chrono;
using namespace Localization;
using enum Notifications::eNotificationPriority;

// Must stay sorted: the functions below take front and back as the ends of the day and search
// between them with lower_bound.
constexpr std::array NOTIF_TRIGGER_BEST_HOUR_OF_DAY{9h, 13h, 17h, 19h};
constexpr std::array NOTIF_INCENTIVE_ARCADE_DELAYS{1h, 10h, 24h, 48h, 72h};
constexpr int LEVELS_BEFORE_INCENTIVE = 20;
constexpr int ENERGY_ID = Notifications::SCHEDULED_ENERGY_NOTIF_ID;
constexpr int CHEST_ID = Notifications::SCHEDULED_CHEST_READY_NOTIF_ID;
constexpr int ARCADE_ID = Notifications::SCHEDULED_ARCADE_INCENTIVE_NOTIF_ID;
constexpr int FIRST_NO_ACTIVITY_ID = Notifications::SCHEDULED_NO_ACTIVITY_NOTIF_ID_RANGE_START;
constexpr int END_NO_ACTIVITY_ID = Notifications::SCHEDULED_NO_ACTIVITY_NOTIF_ID_RANGE_END;

// One text for each id in the no-activity range, five for 101 to 105. The schedule loop uses up
// one key per id, so fewer keys than ids would leave it drawing from an empty list.
constexpr std::array<std::string_view, Notifications::NO_ACTIVITY_NOTIF_COUNT> sNotifNoActivityIds{
    Strings::no_activity_notif_0, Strings::no_activity_notif_1, Strings::no_activity_notif_2,
    Strings::no_activity_notif_3, Strings::no_activity_notif_4};

bool sHaveNoActivityNotifScheduled = true;  // An earlier launch may have left some.

Notifications& Service() {
    return Notifications::GetInstance();
}

SettingsStore& Settings() {
    return ThePlatform().settings;
}

Notification Reminder(std::string content, LocalTime time) {
    return {NOTIF_APP_NAME, std::move(content), "notif_icon_small", "notif_icon", time};
}

/// One that leads to the dialog which `flag` names.
void ScheduleInvitation(int id, const char* flag, std::string_view textKey, LocalTime time) {
    Notification notification = Reminder(LocalizationManager::GetString(textKey), time);
    // Reminder leaves the id at -1, so the intent is replaced before the flag is set; the other
    // way round would lose the flag.
    notification.mIntentData = IntentData(id);
    notification.mIntentData.SetFlag(flag);
    Service().ScheduleNotification(notification, id, NOTIF_PRIORITY_MEDIUM);
}

void InviteToArcade(std::string_view textKey, hours delay, const char* timeKey) {
    const LocalTime time = GetSuitableNotificationTime(LocalNow() + delay);
    ScheduleInvitation(ARCADE_ID, IntentData::OPEN_ARCADE, textKey, time);
    Settings().SetString(timeKey, std::to_string(time.time_since_epoch().count()));
    Settings().Save();
}

std::optional<LocalTime> StoredTime(const char* key) {
    const std::string text = Settings().GetString(key);
    int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // Empty text, a number too big for int64_t and trailing characters, as in "12x", all give no
    // time. Reading *end is allowed even at the end of the text, since a std::string is followed
    // by a null character.
    return error == std::errc() && *end == '\0' ? std::optional(LocalTime(seconds(stamp))) : std::nullopt;
}

bool HasRunArcade() {
    const UserData_Global* save = GameManager::GetUserdata();
    return save && save->mUserDataArcade->mRunCount > 0;
}

}  // namespace

LocalTime GetSuitableNotificationTime(LocalTime time) {
    const auto day = floor<days>(time);
    const hours hour = floor<hours>(time - day);
    // Whole hours are compared, so 19:45 stays as it is, while 20:15 moves to 09:00 the next day.
    // An early 02:30 becomes 09:00 of the same day below.
    if (hour > NOTIF_TRIGGER_BEST_HOUR_OF_DAY.back())
        return day + days(1) + NOTIF_TRIGGER_BEST_HOUR_OF_DAY.front();
    return std::max<LocalTime>(time, day + NOTIF_TRIGGER_BEST_HOUR_OF_DAY.front());
}

LocalTime GetBestNotificationTime(LocalTime time) {
    const auto day = floor<days>(time);
    const hours hour = floor<hours>(time - day);
    if (hour >= NOTIF_TRIGGER_BEST_HOUR_OF_DAY.back())
        return day + days(1) + NOTIF_TRIGGER_BEST_HOUR_OF_DAY.front();
    // The hour is below 19 here, so lower_bound always finds an entry. 10:20 gives 13:00; 13:20
    // finds 13:00 too, and max keeps 13:20 rather than going back in time.
    return std::max<LocalTime>(time, day + *std::ranges::lower_bound(NOTIF_TRIGGER_BEST_HOUR_OF_DAY, hour));
}

void ResetProcessState() {
    sHaveNoActivityNotifScheduled = true;
}

void ScheduleNoActivityNotifications() {
    CancelNoActivityNotifications();
    sHaveNoActivityNotifScheduled = true;
    std::vector keys(sNotifNoActivityIds.begin(), sNotifNoActivityIds.end());
    int delay = Notifications::NO_ACTIVITY_NOTIF_HOUR_START;
    for (int id = FIRST_NO_ACTIVITY_ID; id < END_NO_ACTIVITY_ID; ++id, delay *= 2) {
        // The last text speaks of a long absence, and is kept for the end.
        const auto drawn = keys.begin() + CosmeticRandom().Range(0, static_cast<int>(keys.size()) - 1);
        ScheduleNoActivityNotification(id, delay, LocalizationManager::GetString(*drawn));
        keys.erase(drawn);
    }
}

void ScheduleNoActivityNotification(int id, int hoursDelay, std::string message) {
    const LocalTime time = GetSuitableNotificationTime(LocalNow() + hours(hoursDelay));
    Service().ScheduleNotification(Reminder(std::move(message), time), id, NOTIF_PRIORITY_LOW);
}

void CancelNoActivityNotifications() {
    // exchange clears the flag as it is read, so repeated cancels make no calls to the device
    // until the flag is set again.
    if (std::exchange(sHaveNoActivityNotifScheduled, false))
        for (int id = FIRST_NO_ACTIVITY_ID; id < END_NO_ACTIVITY_ID; ++id)
            Service().CancelScheduledNotification(id);
}

void ScheduleEnergyFullNotification() {
    // Done before the early return, so that no outdated reminder survives it.
    CancelEnergyScheduledNotification();
    const seconds wait = GameManager::GetRemainingTimeBeforeFullEnergy();
    if (wait % 1h < 1min)
        return;
    const LocalTime time = GetBestNotificationTime(LocalNow() + wait % days(1));
    Service().ScheduleNotification(Reminder(LocalizationManager::GetString(Strings::energy_full_notif_content), time),
                                   ENERGY_ID, NOTIF_PRIORITY_HIGH);
}

void CancelEnergyScheduledNotification() {
    Service().CancelScheduledNotification(ENERGY_ID);
}

void ScheduleChestReadyNotification() {
    if (Settings().GetInt(PREFS_ARCADE_NOTIF_SHOULD_REMIND) == 1)
        ScheduleArcadeModeReminderNotification();
    // Also covers a missing save, which the dereference below relies on.
    if (!HasRunArcade())
        return;
    CancelChestReadyNotification();
    UserData_Arcade& arcade = *GameManager::GetUserdata()->mUserDataArcade;
    const seconds main = arcade.GetChestOpenRemainingTime(false);
    const seconds extra = arcade.GetChestOpenRemainingTime(true);
    if (main <= 0s && extra <= 0s)
        return;
    // A chest with no time left does not compete. With main at 3h and extra at 2h the extra one
    // wins, with both at 2h the main one does, and with main at 0 any extra time above 0 wins.
    const bool isExtra = extra > 0s && (extra < main || main <= 0s);
    ScheduleInvitation(CHEST_ID, IntentData::CHEST_NOTIF,
                       isExtra ? Strings::free_chest_ready_notif_content : Strings::chest_ready_notif_content,
                       GetSuitableNotificationTime(LocalNow() + (isExtra ? extra : main) % days(1)));
}

void CancelChestReadyNotification() {
    Service().CancelScheduledNotification(CHEST_ID);
}

void EnabledArcadeNotif(bool enable) {
    Settings().SetInt(PREFS_ARCADE_NOTIF_SHOULD_REMIND, enable);
}

void ScheduleArcadeModeReminderNotification() {
    InviteToArcade(HasRunArcade() ? Strings::arcade_reminder_notif_content : Strings::arcade_incentive_notif_content,
                   NOTIF_INCENTIVE_ARCADE_DELAYS.front(), PREFS_ARCADE_NOTIF_REMINDER_TRIGGER_TIME);
}

void SetArcadeNotifReminderTriggered() {
    // Once the planned time has passed, the reminder counts as delivered, and without this key
    // ScheduleChestReadyNotification stops planning it. A missing or later time changes nothing.
    if (const auto time = StoredTime(PREFS_ARCADE_NOTIF_REMINDER_TRIGGER_TIME); time && *time <= LocalNow())
        Settings().DeleteKey(PREFS_ARCADE_NOTIF_SHOULD_REMIND);
}

void ScheduleArcadeModeNotification() {
    const UserData_Global* save = GameManager::GetUserdata();
    // As size_t a negative count turns into a huge one, so the range check below refuses it too.
    // Counts 0 to 4 pick 1, 10, 24, 48 and 72 hours; from 5 on the series is over.
    const auto count = static_cast<size_t>(Settings().GetInt(PREFS_ARCADE_NOTIF_COUNT));
    if (!save || save->mTmpNbTotalLevelCompleted < LEVELS_BEFORE_INCENTIVE ||
        count >= NOTIF_INCENTIVE_ARCADE_DELAYS.size())
        return;
    CancelChestReadyNotification();
    InviteToArcade(Strings::arcade_incentive_notif_content, NOTIF_INCENTIVE_ARCADE_DELAYS[count],
                   PREFS_ARCADE_NOTIF_TRIGGER_TIME);
}

void UpdateArcadeModeNotifDisplayCount() {
    const std::optional<LocalTime> time = StoredTime(PREFS_ARCADE_NOTIF_TRIGGER_TIME);
    const int count = Settings().GetInt(PREFS_ARCADE_NOTIF_COUNT);
    if (time && *time <= LocalNow()) {
        Log::Info("increase arcade notif count");
        Settings().SetInt(PREFS_ARCADE_NOTIF_COUNT, count + 1);
        // Without the key the same invitation cannot be counted twice.
        Settings().DeleteKey(PREFS_ARCADE_NOTIF_TRIGGER_TIME);
    } else if (!time && count == 0) {
        // With no time on record and nothing counted, the count starts at 1, so the next
        // invitation uses the 10-hour delay. This branch then stays closed, as the count is no
        // longer 0.
        Log::Info("increase arcade notif count / security");
        Settings().SetInt(PREFS_ARCADE_NOTIF_COUNT, 1);
    }
}

void CancelDisplayedNotifications() {
    SetArcadeNotifReminderTriggered();
    Service().CancelDisplayedNotifications();
}

void UpdateAuthorization() {
    Service().GetPlatformNotificationsManager().UpdateAuthorizationNotification();
}

bool HandleNotificationIntent(bool fromMainMenu) {
    return Service().HandleNotificationIntent(fromMainMenu);
}

void HandleNotifAnalytics() {
    // Reading the id uses it up, so a second call reports nothing.
    if (const int id = GetLastNotificationId())
        AnalyticsHelper::ApplicationOpenedFromNotif(id);
}

int GetLastNotificationId() {
    return Service().GetLastNotifId();
}

void ScheduleNotificationTest(int id) {
    Service().CancelScheduledNotification(id);
    // Planned without moving to a fitting hour, so it can fire at night; the tracker may still
    // refuse it for a more important one nearby.
    Notification notification = Reminder("Scheduled notif", LocalNow() + (id == ENERGY_ID ? 1min : 0min));
    notification.mTitle = fmt::format("Test notif with id {}", id);
    Service().ScheduleNotification(notification, id, NOTIF_PRIORITY_LOW);
}

}  // namespace NotificationHelper
