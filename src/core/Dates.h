#pragma once

#include <chrono>

#include "platform/Clock.h"
#include "platform/Platform.h"

/// Some stored times count from the first day of year 1 rather than from 1970.
inline constexpr std::chrono::seconds YEAR_ONE_TO_1970{62'135'596'800};

/// The present, in whole `Unit`s.
template <class Unit>
int64_t UtcSinceYearOne() {
    const auto since1970 = ThePlatform().clock->UtcNow().time_since_epoch();
    return (std::chrono::duration_cast<Unit>(since1970) + YEAR_ONE_TO_1970).count();
}

/// UTC seconds since `stamp`. A stamp in the future, left by a clock that was set back, is moved to the present.
inline int64_t SecondsSince(int64_t& stamp) {
    const int64_t now = ThePlatform().clock->UtcSeconds();
    if (stamp > now)
        stamp = now;
    return stamp > 0 ? now - stamp : now;
}
