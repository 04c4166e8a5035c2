#pragma once

#include <memory>

#include "services/notifications/PlatformNotifications.h"

/// Stands between the schedule, `NotificationHelper`, and the device. What fails there is logged and skipped.
class Notifications {
public:
    using Notification = ::Notification;
    enum class eNotificationPriority { NOTIF_PRIORITY_LOW, NOTIF_PRIORITY_MEDIUM, NOTIF_PRIORITY_HIGH };

    static constexpr int NO_ACTIVITY_NOTIF_COUNT = 5;
    static constexpr int NO_ACTIVITY_NOTIF_HOUR_START = 24;
    static constexpr int SCHEDULED_ENERGY_NOTIF_ID = 100;
    static constexpr int SCHEDULED_NO_ACTIVITY_NOTIF_ID_RANGE_START = 101;
    static constexpr int SCHEDULED_NO_ACTIVITY_NOTIF_ID_RANGE_END = 106;  ///< Exclusive.
    static constexpr int SCHEDULED_CHEST_READY_NOTIF_ID = 107;
    static constexpr int SCHEDULED_ARCADE_INCENTIVE_NOTIF_ID = 108;

    static Notifications& GetInstance();
    PlatformNotifications& GetPlatformNotificationsManager() { return mNotificationManager; }

    /// Answers the device's id for it, or -1 when nothing was scheduled.
    int ScheduleNotification(Notification notification, int notificationId, eNotificationPriority priority);
    void CancelScheduledNotification(int notificationId);
    void CancelDisplayedNotifications();
    bool IsNotificationDisplayed(int id) { return mNotificationManager.IsNotifDisplayed(id); }

    int GetLastNotifId() { return mNotificationManager.GetLastIntentNotificationId(); }
    /// Opens the dialog that the player came for, once. Outside the menu it leads there, and the menu asks again.
    bool HandleNotificationIntent(bool fromMainMenu);

    static void ResetProcessState();  ///< A new one, which no notification has opened.

private:
    Notifications() { mNotificationManager.UpdateAuthorizationNotification(); }
    static std::unique_ptr<Notifications>& Instance();

    const NotificationChannel mDefaultChannel{"Vantrel_default", "Default Channel", "The default notification channel"};
    AndroidPlatformNotifications mNotificationManager;
};
