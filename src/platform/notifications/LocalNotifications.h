#pragma once

#include <map>
#include <set>

#include "platform/notifications/NotificationCentre.h"

/// Stands in for the device's reminders with a schedule in the data folder. Only a running game can deliver one: those
/// that came due between launches are dropped.
class LocalNotifications : public NotificationCentre {
public:
    static constexpr const char* FILE_NAME = "notifications.json";

    void RegisterChannel(const Channel& channel) override { mChannels.insert(channel.id); }
    int Schedule(Notice notice) override;
    void CancelScheduled(int id) override;
    void RemoveDisplayed() override { mDisplayed.clear(); }
    Status StatusOf(int id) override;
    std::optional<Notice> OpenedThrough() const override { return mOpenedThrough; }
    void Poll() override;

    void Open(int id);  ///< The player's tap on a displayed one.
    const std::map<int, Notice>& Scheduled() { return Pending(); }

private:
    virtual void Display(const Notice&) {}

    std::map<int, Notice>& Pending();
    void Write();

    std::set<std::string> mChannels;
    std::optional<std::map<int, Notice>> mPending;  // Read at first use.
    std::map<int, Notice> mDisplayed;
    std::optional<Notice> mOpenedThrough;
};
