#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The device's reminders. What cannot be done throws `std::runtime_error`.
class NotificationCentre {
public:
    enum class Status { Unknown, Scheduled, Delivered };

    struct Channel {
        std::string id, name, description;
        int importance = 0;
        bool bypassesDoNotDisturb = false;
        bool showsBadge = false;
        bool showsLights = false;
        bool vibrates = false;
        int lockScreenVisibility = 0;
        std::vector<int64_t> vibrationPattern;
    };

    struct Notice {
        int id = -1;  ///< Below 0 the device picks one.
        std::string channel;
        std::string title, text;
        std::string smallIcon, largeIcon;
        int64_t fireTime = 0;  ///< UTC seconds.
        std::string payload;
    };

    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// Replaces the one with the same id, and answers the id. A tap removes it.
    virtual int Schedule(Notice notice) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void RemoveDisplayed() = 0;
    virtual Status StatusOf(int id) = 0;

    /// The one through which the game was last opened.
    virtual std::optional<Notice> OpenedThrough() const = 0;

    /// On every turn of the main loop, paused or not.
    virtual void Poll() {}

    std::function<void(const Notice&)> mOnReceived;  ///< One has come due while the game runs.
};
