/*
 * Derives whole seconds and calendar fields from a clock's time point and zone offset, and
 * implements the clock that is moved by hand.
 */
#include "platform/Clock.h"

#include <algorithm>

namespace {

std::tm CalendarOf(std::time_t seconds) {
    std::tm calendar{};
    // Applies no time zone; for local time the offset is already in `seconds`.
    gmtime_r(&seconds, &calendar);
    return calendar;
}

}  // namespace

int64_t Clock::UtcSeconds() const {
    // Rounds down also before 1970: half a second before the epoch is -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

int64_t Clock::LocalSeconds() const {
    return UtcSeconds() + UtcOffset(UtcNow()).count();
}

std::tm Clock::UtcCalendar() const {
    return CalendarOf(UtcSeconds());
}

std::tm Clock::LocalCalendar() const {
    return CalendarOf(LocalSeconds());
}

void ManualClock::SetUtc(Date now) {
    // Shifts the start by the difference and leaves `mElapsed` untouched.
    mStart += now - UtcNow();
}

void ManualClock::Sleep(double seconds) {
    Advance(std::max(seconds, 0.0));
}

Clock::Date ManualClock::UtcNow() const {
    // Rounded, so that sixty sixtieths make a whole second.
    return mStart + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(mElapsed));
}
