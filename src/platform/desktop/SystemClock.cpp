/*
 * Reads the standard library's clocks, and leaves time zones to the C library.
 */
#include "platform/desktop/SystemClock.h"

#include <thread>

double SystemClock::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
}

void SystemClock::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::chrono::seconds SystemClock::UtcOffset(Date at) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds east of UTC, with summer time if it holds at that moment: 7200 for UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}
