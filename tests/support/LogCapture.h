#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

/// Keeps what is logged while it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> Errors() const { return Messages(Log::Severity::Error); }
    std::vector<std::string> Warnings() const { return Messages(Log::Severity::Warning); }
    std::vector<std::string> Messages(Log::Severity severity) const;
    bool Contains(std::string_view text) const;  ///< In a message of any severity.
    void Clear() { mMessages.clear(); }

private:
    std::vector<std::pair<Log::Severity, std::string>> mMessages;
};
