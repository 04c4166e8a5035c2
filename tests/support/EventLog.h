#pragma once

#include "services/analytics/AnalyticsHelper.h"

/// Keeps the analytics events sent while it lives, each as "name key=value key=value".
class EventLog {
public:
    EventLog() {
        AnalyticsHelper::Backend() = [this](std::string_view name, const AnalyticsHelper::Properties& properties) {
            std::string& line = mLines.emplace_back(name);
            for (const auto& [key, value] : properties)
                line.append(" ").append(key).append("=").append(value);
        };
    }
    EventLog(const EventLog&) = delete;
    ~EventLog() { AnalyticsHelper::Backend() = {}; }

    const std::vector<std::string>& Lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
};
