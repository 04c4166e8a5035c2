#pragma once

#include "engine/scene/Transform.h"

/// The unattended demo for shows. Left alone, it plays the trailer on the start screen, and from anywhere else goes
/// back there with a fresh save.
class DemoMode {
public:
    static constexpr float USUAL_INACTIVITY_DELAY = 60;
    static constexpr float USUAL_TRAILER_DELAY = 20;

    // Kept in the device settings.
    static inline bool sEnableInactivityRestart = true;  ///< Whether it returns to the menu when nobody plays.
    static inline float sMaxInactivityReturnToMenu = USUAL_INACTIVITY_DELAY;  ///< Seconds.

    static inline float sMaxInactivityAcctractVideoM =
        USUAL_TRAILER_DELAY;                               ///< Seconds on the start screen before the trailer.
    static inline Ref<Transform> sObjectToUpdateWithText;  ///< The scene's text for the countdown.

    /// Puts the player's save away for a fresh demo save, or takes it back. A level under way ends for the menu.
    static void SetEnabled(bool enabled);

    // In demo mode, one of these two in each frame.
    static void InputDetected() { ResetTimeInactivity(); }
    static void UpdatedemoMode();

    static void ResetTimeInactivity();
    static void ResetProcessState();  ///< Every setting at its default, and nothing seen yet.

private:
    static constexpr double NEVER = -1;

    static bool IsTimerRunning();
    static void LeaveTheLevel();

    static inline double sLastTimeInputDetected = NEVER;
    static inline bool sWasPlayingVideo = false;
    static inline bool sWasNotInDemoMode = false;
};
