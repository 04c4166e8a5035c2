#pragma once

#include "engine/math/Math.h"

/// A finger, or the mouse with its left button. Lengths are screen pixels, y up.
struct PointerEvent {
    int finger = 0;
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.
};

// A component derives from these to hear of the pointer. Events go from the graphic that was hit up to the nearest
// object with an enabled handler, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}  ///< Also when a drag begins, or the touch is cancelled.
    virtual void OnClick(const PointerEvent&) {}      ///< Released over the same object, without a drag.

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnDragPossible(const PointerEvent&) {}  ///< The pointer went down, perhaps on a button inside.
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}  ///< In each frame of the drag in which the pointer moved.
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};
