#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

/// The device's clocks. Gameplay follows `Time`; this is for time stamps and for what goes on while the game is paused.
class Clock {
public:
    using Date = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    virtual double Monotonic() const = 0;  ///< Seconds since the clock was made. Never goes back.
    virtual void Sleep(double seconds) = 0;

    virtual Date UtcNow() const = 0;                            ///< The player can set it, also backwards.
    virtual std::chrono::seconds UtcOffset(Date at) const = 0;  ///< Of the local time zone; east is positive.

    int64_t UtcSeconds() const;    ///< Since 1970-01-01 00:00 UTC.
    int64_t LocalSeconds() const;  ///< Since 1970-01-01 00:00 on the local calendar.
    std::tm UtcCalendar() const;
    std::tm LocalCalendar() const;
};

/// A clock that moves only when told to. Sleeping moves it and takes no time.
class ManualClock : public Clock {
public:
    /// Monday 2024-01-15, noon UTC.
    static constexpr Date START{std::chrono::seconds(1'705'320'000)};

    void Advance(double seconds) { mElapsed += seconds; }
    void SetUtc(Date now);  ///< Leaves the monotonic time alone, as setting a device's date does.
    void SetUtcOffset(std::chrono::seconds offset) { mUtcOffset = offset; }

    double Monotonic() const override { return mElapsed; }
    void Sleep(double seconds) override;
    Date UtcNow() const override;
    std::chrono::seconds UtcOffset(Date) const override { return mUtcOffset; }

private:
    double mElapsed = 0;
    Date mStart = START;
    std::chrono::seconds mUtcOffset{0};
};
