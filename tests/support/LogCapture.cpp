/*
 * Lets several captures listen to the log at once: a single observer copies each message to every
 * capture in a shared list, and the last capture to go removes the observer.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace {

std::vector<LogCapture*> sCaptures;

}  // namespace

LogCapture::LogCapture() {
    sCaptures.push_back(this);
    // Goes through the list instead of holding `this`, so captures may overlap and end in any
    // order.
    Log::Observe([](Log::Severity severity, std::string_view message) {
        for (LogCapture* capture : sCaptures)
            capture->mMessages.emplace_back(severity, message);
    });
}

LogCapture::~LogCapture() {
    std::erase(sCaptures, this);
    if (sCaptures.empty())
        Log::Observe({});
}

std::vector<std::string> LogCapture::Messages(Log::Severity severity) const {
    std::vector<std::string> found;
    for (const auto& [itsSeverity, message] : mMessages)
        if (itsSeverity == severity)
            found.push_back(message);
    return found;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(mMessages,
                               [&](const auto& entry) { return entry.second.find(text) != std::string::npos; });
}
