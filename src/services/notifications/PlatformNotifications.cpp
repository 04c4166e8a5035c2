/*
 * Carries out the calls of Notifications on the platform's notification centre. The base class
 * only logs and schedules nothing, while the Android class registers the channel, turns wall time
 * into UTC and sends the flags along as JSON. When a notification arrives, a callback keeps its
 * intent by id. When one has opened the game, GetLastIntent compares the two and hands out the
 * intent until it is consumed.
 */
#include "services/notifications/PlatformNotifications.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/notifications/NotificationCentre.h"
#include "services/notifications/Notifications.h"

namespace {

constexpr int DEFAULT_IMPORTANCE = 3;

NotificationCentre& Centre() {
    return *ThePlatform().notifications;
}

int64_t UtcSecondsOf(LocalTime time) {
    const std::chrono::seconds wall = time.time_since_epoch();
    const Clock& clock = *ThePlatform().clock;
    // The offset can change before then, so it is asked for near that moment.
    const Clock::Date near(wall - clock.UtcOffset(clock.UtcNow()));
    // Say 09:00 is planned while the offset is +1h, and it will be +2h by then. near is 08:00 UTC,
    // its offset is 2h, and the answer is 07:00 UTC, which is 09:00 on the wall that day.
    return (wall - clock.UtcOffset(near)).count();
}

IntentData PayloadOf(const NotificationCentre::Notice& notice) {
    IntentData intent = IntentData::Parse(notice.id, notice.payload);
    // The id alone is enough for these two, so they still lead to their dialogs if the payload
    // cannot be read. An energy reminder, id 100, gets no flag here.
    if (notice.id == Notifications::SCHEDULED_ARCADE_INCENTIVE_NOTIF_ID)
        intent.SetFlag(IntentData::OPEN_ARCADE);
    else if (notice.id == Notifications::SCHEDULED_CHEST_READY_NOTIF_ID)
        intent.SetFlag(IntentData::CHEST_NOTIF);
    return intent;
}

}  // namespace

int PlatformNotifications::ScheduleNotification(Notification notification, const NotificationChannel&, int) {
    notification.mDeliveryTime = notification.mDeliveryTime.value_or(LocalNow());
    mLastIntentData = notification.mIntentData;
    Log::Debug("Notify: {}", notification.ToString());
    return -1;
}

void PlatformNotifications::CancelScheduledNotification(const NotificationChannel&, int notificationId) {
    Log::Debug("Cancel scheduled notification: {}", notificationId);
}

void PlatformNotifications::CancelDisplayedNotifications(const NotificationChannel&) {
    Log::Debug("Cancel displayed notifications");
}

void PlatformNotifications::UpdateAuthorizationNotification() {
    Log::Debug("Notifications need no permission here");
}

AndroidPlatformNotifications::AndroidPlatformNotifications() {
    // The callback holds this, so the object must stay where it is, and the destructor has to
    // clear the hook.
    Centre().mOnReceived = [this](const NotificationCentre::Notice& notice) {
        OnNotificationReceived(notice.id, notice.payload);
    };
}

void AndroidPlatformNotifications::OnNotificationReceived(int id, std::string_view payload) {
    // Keeps the newest intent for each id. IntentData has no default constructor, which rules out
    // the map's operator[].
    mReceivedIntents.insert_or_assign(id, IntentData::Parse(id, payload));
}

AndroidPlatformNotifications::~AndroidPlatformNotifications() {
    Centre().mOnReceived = {};
}

void AndroidPlatformNotifications::EnsureRegistered(const NotificationChannel& channel) {
    if (mInitializedChannels.contains(channel.Id))
        return;
    Centre().RegisterChannel({.id = channel.Id,
                              .name = channel.Name,
                              .description = channel.Description,
                              .importance = DEFAULT_IMPORTANCE,
                              .bypassesDoNotDisturb = channel.HighPriority,
                              .showsBadge = channel.ShowsBadge,
                              .showsLights = channel.ShowLights,
                              .vibrates = channel.Vibrates,
                              .lockScreenVisibility = static_cast<int>(channel.Privacy),
                              .vibrationPattern = channel.VibrationPattern});
    // Noted only after the call, so a registration that throws is tried again next time.
    mInitializedChannels.insert(channel.Id);
}

int AndroidPlatformNotifications::ScheduleNotification(Notification notification, const NotificationChannel& channel,
                                                       int notificationId) {
    EnsureRegistered(channel);
    return Centre().Schedule({.id = notificationId,
                              .channel = channel.Id,
                              .title = notification.mTitle,
                              .text = notification.mContent,
                              .smallIcon = notification.mSmallIcon,
                              .largeIcon = notification.mLargeIcon,
                              .fireTime = UtcSecondsOf(notification.mDeliveryTime.value_or(LocalNow())),
                              .payload = notification.mIntentData.ToString()});
}

void AndroidPlatformNotifications::CancelScheduledNotification(const NotificationChannel& channel, int notificationId) {
    EnsureRegistered(channel);
    Centre().CancelScheduled(notificationId);
}

void AndroidPlatformNotifications::CancelDisplayedNotifications(const NotificationChannel& channel) {
    EnsureRegistered(channel);
    Centre().RemoveDisplayed();
}

int AndroidPlatformNotifications::GetLastIntentNotificationId() {
    const auto notice = Centre().OpenedThrough();
    // The first read gives 107, say, and a second gives 0, because exchange has stored the id by
    // then. GetLastIntent keeps its own mark, so reading the id leaves the intent available.
    return notice && std::exchange(sConsumedNotifId, notice->id) != notice->id ? notice->id : 0;
}

std::optional<IntentData> AndroidPlatformNotifications::GetLastIntent(bool consumeIntent) {
    const auto notice = Centre().OpenedThrough();
    if (!notice)
        return std::nullopt;
    // A later one with that id may have come since, which the player has not opened.
    const IntentData opened = PayloadOf(*notice);
    const auto received = mReceivedIntents.find(notice->id);
    // Equality looks at id and time stamp, not at flags, so a received intent with another stamp
    // is passed over for the opened one. intent is a reference, so opened must outlive it.
    const IntentData& intent =
        received != mReceivedIntents.end() && received->second == opened ? received->second : opened;
    // A consumed intent equals the stored one and is not handed out again. With consumeIntent
    // false nothing is stored, so a caller can look first and consume later.
    if (intent == mLastIntentData)
        return std::nullopt;
    if (consumeIntent)
        mLastIntentData = intent;
    return intent;
}

bool AndroidPlatformNotifications::IsNotifDisplayed(int id) {
    return Centre().StatusOf(id) == NotificationCentre::Status::Delivered;
}
