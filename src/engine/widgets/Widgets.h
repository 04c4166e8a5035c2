#pragma once

#include "engine/widgets/Inherited.h"

class SceneObject;

/// The passes over every canvas. Only `Draw` needs a graphics context.
namespace Widgets {

/// Something changed that may move or resize rectangles. Changes to the scene's tree are noticed without this.
void InvalidateLayout();

/// Brings every rectangle up to date, if anything changed. The engine does so each frame; call it to read at once
/// where a layout group has put things.
void LayOut();

/// What an object has from its own widgets and all those above it.
Inherited InheritedBy(const SceneObject& object);

/// The frontmost object that catches the pointer at this screen point, or null.
SceneObject* HitTest(Vec2 point);

/// Draws on the window, which is bound and has this size.
void Draw(Int2 windowSize);

}  // namespace Widgets
