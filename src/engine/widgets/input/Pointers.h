#pragma once

#include "engine/math/Math.h"

class SceneObject;

/// Turns touches and the mouse into events for widgets.
namespace Pointers {

bool IsOverUi();            ///< The mouse.
bool IsOverUi(int finger);  ///< One of this frame's touches; false when there is no such touch.

/// Whether a player could press an object now.
struct Reach {
    enum class Verdict { Reachable, Hidden, OffScreen, Covered };

    Verdict verdict = Verdict::Hidden;
    Vec2 point{};                  ///< Where to press, in screen pixels.
    SceneObject* cover = nullptr;  ///< What lies over it.
};

Reach ReachOf(SceneObject& object);

/// For the engine, once a frame.
void SendEvents();

}  // namespace Pointers
