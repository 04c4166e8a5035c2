#pragma once

#include "engine/scene/Component.h"

class GridMovementManager;

/// Steers with the arrow keys, along the grid whichever way the camera is turned. Holding Space makes it a jump.
class KeyboardController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

private:
    Ref<GridMovementManager> mMovementManager;
};
