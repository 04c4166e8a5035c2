#pragma once

#include "engine/scene/Transform.h"

/// The unattended demo for shows.
class DemoMode {
public:
    static constexpr float USUAL_INACTIVITY_DELAY = 60;

    // Kept in the device settings.
    static inline bool sEnableInactivityRestart = false;  ///< Whether it returns to the menu when nobody plays.
    static inline float sMaxInactivityReturnToMenu = USUAL_INACTIVITY_DELAY;  ///< Seconds.

    static inline Ref<Transform> sObjectToUpdateWithText;  ///< The scene's text for the countdown to that.
};
