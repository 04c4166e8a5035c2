#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "services/notifications/Notification.h"

/// Keeps reminders an hour apart. It remembers those that were planned, in the settings store.
class NotificationTracker {
public:
    static constexpr const char* PREF_KEY = "notification_tracks";

    struct NotificationTrack {
        int mNotifId = 0;
        int mPriority = 0;
        LocalTime mDateTime;
    };

    static NotificationTracker& instance();
    static void ResetProcessState();  ///< The next use reads the settings again.

    void Load();  ///< What cannot be read leaves it empty.
    void Save() const;

    /// None when one of a higher priority is in the way. Any other that is in the way is cancelled.
    std::optional<NotificationTrack> ResolveAndTrack(int notifId, int priority, LocalTime scheduluedTime);
    /// The first that is still to come and less than an hour away from that time.
    std::optional<NotificationTrack> GetConflict(LocalTime scheduluedTime) const;
    NotificationTrack Track(int notifId, int priority, LocalTime scheduluedTime);
    void RemoveTrackForId(int notifId, bool save);

private:
    NotificationTracker() { Load(); }
    static std::unique_ptr<NotificationTracker>& Instance();

    std::vector<NotificationTrack> mNotificationTracks;
};
