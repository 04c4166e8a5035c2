/*
 * Converts between notifications and text. An IntentData is written as JSON with the time stamp
 * first and its flags after it. Parse rebuilds one from such a text and takes the id from the
 * caller, as the JSON does not hold it. Notification::ToString makes the readable form for the
 * log.
 */
#include "services/notifications/Notification.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Platform.h"

LocalTime LocalNow() {
    return LocalTime(std::chrono::seconds(ThePlatform().clock->LocalSeconds()));
}

IntentData::IntentData(int notifId) : mNotifId(notifId), mTimestamp(ThePlatform().clock->UtcSeconds()) {}

IntentData IntentData::Parse(int notifId, std::string_view text) {
    constexpr double LATEST_STAMP = 1e15;
    IntentData intent(notifId);
    intent.mTimestamp = 0;
    const auto payload = nlohmann::json::parse(text, nullptr, false);
    if (!payload.is_object())
        return intent;
    for (const auto& [key, value] : payload.items()) {
        // The bound keeps the value far inside int64_t, as converting a larger double would be
        // undefined; a stamp such as 1e20 is dropped and mTimestamp stays 0.
        if (key != CONST_TIMESTAMP && value.is_boolean())
            intent.mData[key] = value;
        else if (key == CONST_TIMESTAMP && value.is_number() && std::abs(value.get<double>()) < LATEST_STAMP)
            intent.mTimestamp = value;
    }
    return intent;
}

std::string IntentData::ToString() const {
    nlohmann::ordered_json payload{{CONST_TIMESTAMP, mTimestamp}};
    for (const auto& [key, value] : mData)
        payload[key] = value;
    return payload.dump();
}

std::string Notification::ToString() const {
    std::string when = "no time set";
    if (mDeliveryTime) {
        const std::tm time = fmt::gmtime(static_cast<std::time_t>(mDeliveryTime->time_since_epoch().count()));
        // Hour 0 becomes 12, and 15 becomes 3.
        const auto hour = std::chrono::make12(std::chrono::hours(time.tm_hour));
        when = fmt::format("{0:%m / %d / %Y} {1}: {0:%M %p}", time, hour.count());
    }
    return fmt::format("{}\n{}\nat {}", mTitle, mContent, when);
}
