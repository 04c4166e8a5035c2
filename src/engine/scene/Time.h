#pragma once

#include <cstdint>

/// The game's time, in seconds. It stands still during a frame.
class Time {
public:
    static float Delta() { return sDelta; }                  ///< Length of this frame, scaled.
    static double Now() { return sNow; }                     ///< Since the start, scaled. Keep time stamps as doubles.
    static float UnscaledDelta() { return sUnscaledDelta; }  ///< What the frame really took.
    static double UnscaledNow() { return sUnscaledNow; }     ///< Monotonic, whatever the scale.
    static int64_t Frame() { return sFrame; }

    /// Scaled seconds since a time stamp taken with `Now`.
    static float Since(double stamp) { return static_cast<float>(sNow - stamp); }

    static float Scale() { return sScale; }
    static void SetScale(float scale) { sScale = scale > 0 ? scale : 0; }  ///< 0 stops the game; from the next frame.

private:
    friend class Engine;

    /// After a stall the game goes on where it was, rather than jumping ahead.
    static constexpr float LONGEST_STEP = 0.25f;

    static void Advance(float seconds) {
        sUnscaledDelta = seconds;
        sUnscaledNow += seconds;
        sDelta = (seconds < LONGEST_STEP ? seconds : LONGEST_STEP) * sScale;
        sNow += sDelta;
        ++sFrame;
    }

    static inline float sDelta = 0;
    static inline float sUnscaledDelta = 0;
    static inline float sScale = 1;
    static inline double sNow = 0;
    static inline double sUnscaledNow = 0;
    static inline int64_t sFrame = 0;
};
