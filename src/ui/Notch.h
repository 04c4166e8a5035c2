#pragma once

class SceneObject;

/// Moves a panel of a canvas down by the height of the screen's cut-out, also while it is hidden. Nothing for null.
void MoveBelowNotch(SceneObject* panel);
