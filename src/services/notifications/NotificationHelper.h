#pragma once

#include "services/notifications/Notification.h"

/// Which reminders there are, when each is planned, and when it is taken back.
namespace NotificationHelper {

inline constexpr const char* NOTIF_APP_NAME = "Vantrel";

// Keys of the settings store.
inline constexpr const char* PREFS_ARCADE_NOTIF_SHOULD_REMIND = "arcade_notif_should_remind";
inline constexpr const char* PREFS_ARCADE_NOTIF_REMINDER_TRIGGER_TIME = "arcade_notif_reminder_trigger_time";
inline constexpr const char* PREFS_ARCADE_NOTIF_COUNT = "arcade_notif_count";
inline constexpr const char* PREFS_ARCADE_NOTIF_TRIGGER_TIME = "arcade_notif_trigger_time";

LocalTime GetSuitableNotificationTime(LocalTime time);  ///< Not at night.
LocalTime GetBestNotificationTime(LocalTime time);      ///< At one of the hours when people have a break.

// After a day without play, then two, four, eight and sixteen.
void ScheduleNoActivityNotifications();
void ScheduleNoActivityNotification(int id, int hoursDelay, std::string message);
void CancelNoActivityNotifications();

void ScheduleEnergyFullNotification();
void CancelEnergyScheduledNotification();

/// For the chest that is ready next. It plans the arcade reminder too, while that is enabled.
void ScheduleChestReadyNotification();
void CancelChestReadyNotification();

// The arcade reminder comes an hour after each pause, until it has been delivered once.
void EnabledArcadeNotif(bool enable);
void ScheduleArcadeModeReminderNotification();
void SetArcadeNotifReminderTriggered();

// A series of five invitations to the arcade, ever further apart. The game does not start it.
void ScheduleArcadeModeNotification();
void UpdateArcadeModeNotifDisplayCount();

void CancelDisplayedNotifications();

void ResetProcessState();  ///< As at a launch, which must assume that an earlier one left reminders.
void UpdateAuthorization();

// The notification that opened the game.
bool HandleNotificationIntent(bool fromMainMenu);  ///< Whether the menu now shows its dialog.
void HandleNotifAnalytics();
int GetLastNotificationId();  ///< Once; then 0.

void ScheduleNotificationTest(int id);

}  // namespace NotificationHelper
