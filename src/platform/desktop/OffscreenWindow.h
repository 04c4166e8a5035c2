#pragma once

#include <optional>

#include "platform/VirtualWindow.h"
#include "platform/desktop/SdlSurface.h"

/// A virtual window that can be drawn to, with no display. The graphics start at the first `UseGraphics`.
class OffscreenWindow : public VirtualWindow {
public:
    using VirtualWindow::VirtualWindow;

    void Resize(glm::ivec2 size) override;
    bool UseGraphics() override;

private:
    std::optional<SdlSurface> mSurface;
};
