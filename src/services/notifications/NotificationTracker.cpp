/*
 * Holds the list of planned reminders and decides whether a new one may have its time.
 * ResolveAndTrack looks for a conflict, then either gives way or has the other reminder cancelled
 * through Notifications, and records the newcomer. The list is one JSON text in the settings, read
 * when the single instance is made and written on each Track.
 */
#include "services/notifications/NotificationTracker.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/notifications/Notifications.h"

namespace {

using Track = NotificationTracker::NotificationTrack;
using Json = nlohmann::ordered_json;

constexpr std::chrono::hours LEAST_GAP{1};

Json BeforeSerialize(const Track& track) {
    return {{"mNotifId", track.mNotifId},
            {"mPriority", track.mPriority},
            {"mDateTimeStamp", track.mDateTime.time_since_epoch().count()}};
}

// Missing fields become 0, and a stamp of 0 or less counts as now, so such an entry soon stops
// blocking others. A field of the wrong type throws, and Load then drops the whole list.
Track AfterDeserialize(const Json& stored) {
    const std::chrono::seconds stamp(stored.value("mDateTimeStamp", int64_t{0}));
    return {stored.value("mNotifId", 0), stored.value("mPriority", 0),
            stamp.count() > 0 ? LocalTime(stamp) : LocalNow()};
}

}  // namespace

// Read at its first use, once the settings are there.
std::unique_ptr<NotificationTracker>& NotificationTracker::Instance() {
    static std::unique_ptr<NotificationTracker> tracker;
    return tracker;
}

NotificationTracker& NotificationTracker::instance() {
    if (!Instance())
        Instance().reset(new NotificationTracker);
    return *Instance();
}

void NotificationTracker::ResetProcessState() {
    Instance().reset();
}

void NotificationTracker::Load() {
    mNotificationTracks.clear();
    const std::string text = ThePlatform().settings.GetString(PREF_KEY);
    if (text.empty())
        return;
    try {
        const Json stored = Json::parse(text);
        for (const Json& track : stored.at("mNotificationTracks"))
            mNotificationTracks.push_back(AfterDeserialize(track));
    } catch (const Json::exception& error) {
        Log::Info("{}", error.what());
        mNotificationTracks.clear();
    }
}

void NotificationTracker::Save() const {
    Json tracks = Json::array();
    for (const NotificationTrack& track : mNotificationTracks)
        tracks.push_back(BeforeSerialize(track));
    ThePlatform().settings.SetString(PREF_KEY, Json{{"mNotificationTracks", tracks}}.dump());
}

auto NotificationTracker::ResolveAndTrack(int notifId, int priority, LocalTime scheduluedTime)
    -> std::optional<NotificationTrack> {
    if (const auto conflict = GetConflict(scheduluedTime)) {
        // On equal priority the newcomer wins.
        if (priority < conflict->mPriority)
            return std::nullopt;
        // This calls back into RemoveTrackForId and changes the list, so conflict has to be a copy
        // and not a reference into it. The removal is not saved there; Track writes it together
        // with the new entry.
        Notifications::GetInstance().CancelScheduledNotification(conflict->mNotifId);
    }
    return Track(notifId, priority, scheduluedTime);
}

auto NotificationTracker::GetConflict(LocalTime scheduluedTime) const -> std::optional<NotificationTrack> {
    // Entries whose time has passed may still be listed and are skipped. Next to one at 09:00,
    // 09:59 is a conflict and 10:00 is not.
    for (const NotificationTrack& track : mNotificationTracks)
        if (track.mDateTime >= LocalNow() && std::chrono::abs(track.mDateTime - scheduluedTime) < LEAST_GAP)
            return track;
    return std::nullopt;
}

auto NotificationTracker::Track(int notifId, int priority, LocalTime scheduluedTime) -> NotificationTrack {
    mNotificationTracks.push_back({notifId, priority, scheduluedTime});
    Save();
    return mNotificationTracks.back();
}

void NotificationTracker::RemoveTrackForId(int notifId, bool save) {
    std::erase_if(mNotificationTracks, [notifId](const NotificationTrack& track) { return track.mNotifId == notifId; });
    if (save)
        Save();
}
