#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Reminders are planned by the clock on the wall, whatever the time zone.
using LocalTime = std::chrono::local_seconds;
LocalTime LocalNow();

/// What a notification carries, and hands back when the game is opened through it: a time stamp and flags.
class IntentData {
public:
    static constexpr const char* CONST_TIMESTAMP = "timestamp";
    static constexpr const char* OPEN_ARCADE = "open_arcade";
    static constexpr const char* CHEST_NOTIF = "chest_notif";

    explicit IntentData(int notifId);  ///< Stamped with the present.
    /// What cannot be read, or is of the wrong type, is left out.
    static IntentData Parse(int notifId, std::string_view text);

    int64_t GetTimestamp() const { return mTimestamp; }  ///< UTC seconds; 0 when it has none.
    bool Flag(const std::string& key) const { return mData.contains(key) && mData.at(key); }
    void SetFlag(const std::string& key) { mData[key] = true; }
    std::string ToString() const;  ///< JSON.

    bool operator==(const IntentData& other) const {
        return mNotifId == other.mNotifId && mTimestamp == other.mTimestamp;
    }

    int mNotifId;

private:
    int64_t mTimestamp;
    std::map<std::string, bool> mData;
};

struct NotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int64_t> VibrationPattern;
};

struct Notification {
    std::string ToString() const;  ///< For the log.

    std::string mTitle;
    std::string mContent;
    std::string mSmallIcon;
    std::string mLargeIcon;
    std::optional<LocalTime> mDeliveryTime;
    IntentData mIntentData{-1};
};
