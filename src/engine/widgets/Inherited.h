#pragma once

#include <optional>

#include "engine/math/Geometry.h"

/// What an object of the interface hands down to everything under it.
struct Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
    std::optional<Rect> clip;  ///< Screen pixels

    // These change only how things look, never where they can be pressed.
    Mat4 squeeze{1};  ///< On the screen.
    float shade = 0;  ///< Towards black, 0..1.
    float grey = 0;   ///< Towards the look of a disabled control, 0..1.
};
