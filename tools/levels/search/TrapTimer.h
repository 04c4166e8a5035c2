#pragma once

#include <optional>

class TimedPropertyData;

/// The search counts time in frames from the start of a try.
using Frames = int;
inline constexpr int FRAMES_PER_SECOND = 60;

constexpr float SecondsOf(Frames frames) {
    return static_cast<float>(frames) / FRAMES_PER_SECOND;
}

/// When a trap that switches itself on and off is safe to stand on.
class TrapTimer {
public:
    /// Nothing for a trap without timers. Throws for one that switches itself one way only.
    static std::optional<TrapTimer> Of(const TimedPropertyData& record);

    bool IsSafe(Frames from, Frames until) const;  ///< All the way between the two.
    Frames NextOpening(Frames after) const;        ///< When it next goes off.

    Frames Period() const { return mSafeLength + mDeadlyLength; }
    Frames SteadyFrom() const { return mFirstOpening; }  ///< From then on every cycle is like the last.

private:
    Frames mSafeLength = 0;
    Frames mDeadlyLength = 0;
    Frames mFirstClosing = 0;  ///< 0 for one that starts on.
    Frames mFirstOpening = 0;
};
