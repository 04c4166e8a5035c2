#pragma once

#include <set>

#include "services/notifications/Notification.h"

/// The device's side of the reminders. This one has no device, and writes to the log what it is asked for.
class PlatformNotifications {
public:
    virtual ~PlatformNotifications() = default;

    /// Answers the device's id for it, or -1. Without a delivery time it is due now.
    virtual int ScheduleNotification(Notification notification, const NotificationChannel& channel, int notificationId);
    virtual void CancelScheduledNotification(const NotificationChannel& channel, int notificationId);
    virtual void CancelDisplayedNotifications(const NotificationChannel& channel);
    virtual void UpdateAuthorizationNotification();

    /// Of the notification that opened the game, once; otherwise 0.
    virtual int GetLastIntentNotificationId() { return 0; }
    /// Its payload, until that is consumed.
    virtual std::optional<IntentData> GetLastIntent(bool /*consumeIntent*/) { return std::nullopt; }
    virtual bool IsNotifDisplayed(int /*id*/) { return false; }

    static void ResetProcessState() { sConsumedNotifId = -1; }

protected:
    static inline int sConsumedNotifId = -1;

    std::optional<IntentData> mLastIntentData;
    std::map<int, IntentData> mReceivedIntents;
};

/// Reminders through `ThePlatform().notifications`, which sorts them into channels.
class AndroidPlatformNotifications final : public PlatformNotifications {
public:
    AndroidPlatformNotifications();
    ~AndroidPlatformNotifications() override;

    int ScheduleNotification(Notification notification, const NotificationChannel& channel,
                             int notificationId) override;
    void CancelScheduledNotification(const NotificationChannel& channel, int notificationId) override;
    void CancelDisplayedNotifications(const NotificationChannel& channel) override;
    int GetLastIntentNotificationId() override;
    std::optional<IntentData> GetLastIntent(bool consumeIntent) override;
    bool IsNotifDisplayed(int id) override;

private:
    void OnNotificationReceived(int id, std::string_view payload);
    void EnsureRegistered(const NotificationChannel& channel);

    std::set<std::string> mInitializedChannels;
};
