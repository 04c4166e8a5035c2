#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log goes to standard error. Messages are fmt formats: `Log::Error("Cannot load {}", path)`.
namespace Log {

enum class Severity { Debug, Info, Warning, Error, Silence };  ///< The last only as a threshold.

void Write(Severity severity, std::string_view message);

/// Messages below this severity are not printed. Info at first.
void SetThreshold(Severity severity);

/// Shows every message, printed or not, to `observer` as well. An empty function ends that.
void Observe(std::function<void(Severity, std::string_view)> observer);

/// How many errors were logged since the process started.
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
