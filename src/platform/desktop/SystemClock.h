/*
 * Gives calendar time from the system's clock, and elapsed seconds from a steady one that setting
 * the time cannot disturb.
 */
#pragma once

#include "platform/Clock.h"

class SystemClock : public Clock {
public:
    double Monotonic() const override;
    void Sleep(double seconds) override;
    Date UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset(Date at) const override;

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};
