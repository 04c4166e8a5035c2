/*
 * Keeps scheduled notices in memory and in a JSON file, which is read at first use and rewritten
 * whole when one is scheduled or cancelled. Polling moves a due notice from the pending map to the
 * displayed one, and opening takes it from there. A channel must be registered before a notice can
 * be scheduled on it.
 */
#include "platform/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationCentre::Notice, id, channel, title, text, smallIcon, largeIcon, fireTime,
                                   payload)

namespace {

using Notices = std::map<int, NotificationCentre::Notice>;

Notices ReadFutureNotices() {
    const Platform& platform = ThePlatform();
    Notices notices;
    try {
        if (platform.files.Exists(LocalNotifications::FILE_NAME))
            nlohmann::json::parse(platform.files.ReadText(LocalNotifications::FILE_NAME)).get_to(notices);
    } catch (const std::exception& error) {
        Log::Warning("The reminders are lost: {}", error.what());
    }
    std::erase_if(notices, [&](const auto& each) { return each.second.fireTime < platform.clock->UtcSeconds(); });
    return notices;
}

}  // namespace

Notices& LocalNotifications::Pending() {
    if (!mPending)
        mPending = ReadFutureNotices();
    return *mPending;
}

void LocalNotifications::Write() {
    // With integer keys the library writes the map as an array of [id, notice] pairs, not as an
    // object.
    ThePlatform().files.WriteText(FILE_NAME, nlohmann::json(Pending()).dump(2));
}

int LocalNotifications::Schedule(Notice notice) {
    if (!mChannels.contains(notice.channel))
        throw std::runtime_error(fmt::format("there is no channel \"{}\"", notice.channel));
    // Ids are tried from 1 until one is neither pending nor displayed: with 1 pending and 2
    // displayed, the notice gets 3.
    if (notice.id < 0) {
        notice.id = 1;
        while (StatusOf(notice.id) != Status::Unknown)
            ++notice.id;
    }
    Pending()[notice.id] = notice;
    Write();
    return notice.id;
}

void LocalNotifications::CancelScheduled(int id) {
    if (Pending().erase(id) > 0)
        Write();
}

NotificationCentre::Status LocalNotifications::StatusOf(int id) {
    if (mDisplayed.contains(id))
        return Status::Delivered;
    return Pending().contains(id) ? Status::Scheduled : Status::Unknown;
}

void LocalNotifications::Poll() {
    const int64_t now = ThePlatform().clock->UtcSeconds();
    // Finds one notice a call, the due one with the lowest id, as the map is sorted by id. Others
    // wait for later calls.
    const auto due = std::ranges::find_if(Pending(), [now](const auto& each) { return each.second.fireTime <= now; });
    if (due == Pending().end())
        return;
    // The file is left as it is: the next launch drops what is past.
    const Notice& notice = mDisplayed[due->first] = due->second;
    // `notice` refers to the copy in mDisplayed, so it outlives this.
    Pending().erase(due);
    Display(notice);
    if (mOnReceived)
        mOnReceived(notice);
}

void LocalNotifications::Open(int id) {
    if (auto tapped = mDisplayed.extract(id))
        mOpenedThrough = std::move(tapped.mapped());
}
