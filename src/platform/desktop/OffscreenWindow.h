#pragma once

#include "platform/VirtualWindow.h"

/// A virtual window that can be drawn to, with no display. The graphics start at the first `UseGraphics`.
class OffscreenWindow : public VirtualWindow {
public:
    using VirtualWindow::VirtualWindow;

    void Resize(glm::ivec2 size) override;
    bool UseGraphics() override;

private:
    bool mUsesGraphics = false;
};
