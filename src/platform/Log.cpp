/*
 * Sends each message to a logger on standard error and then to one optional observer, with all
 * state in a single object built on first use. The logger alone applies the threshold, so a
 * message it holds back still counts as an error and still reaches the observer.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Log {
namespace {

struct State {
    State() {
        logger.set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::info);
    }

    // The `_st` sink takes no lock, and neither does the state around it, so calls from different
    // threads must not overlap.
    spdlog::logger logger{"vantrel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Severity, std::string_view)> observer;
    int errorCount = 0;
};

// Never destroyed: other statics may log while the process ends.
State& TheState() {
    static State& state = *new State;
    return state;
}

spdlog::level::level_enum LevelOf(Severity severity) {
    // Indexed by the value of `Severity`, so the order must match that enum: `Warning` is 2 and
    // gives `warn`.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                spdlog::level::off};
    return LEVELS[static_cast<size_t>(severity)];
}

}  // namespace

void Write(Severity severity, std::string_view message) {
    State& state = TheState();
    if (severity == Severity::Error)
        ++state.errorCount;
    state.logger.log(LevelOf(severity), message);
    if (state.observer)
        state.observer(severity, message);
}

void SetThreshold(Severity severity) {
    TheState().logger.set_level(LevelOf(severity));
}

void Observe(std::function<void(Severity, std::string_view)> observer) {
    TheState().observer = std::move(observer);
}

int ErrorCount() {
    return TheState().errorCount;
}

}  // namespace Log
