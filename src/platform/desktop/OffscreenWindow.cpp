#include "platform/desktop/OffscreenWindow.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/desktop/SdlSurface.h"

void OffscreenWindow::Resize(glm::ivec2 size) {
    VirtualWindow::Resize(size);
    if (mUsesGraphics)
        UseGraphics();
}

bool OffscreenWindow::UseGraphics() {
    try {
        // Atlases and buffers last as long as the process, so one game after another must find the same context.
        // It is never closed: that would unload the driver, whose last blocks a leak check could then not tell from
        // ours.
        static SdlSurface& sSurface = *new SdlSurface(SdlSurface::Kind::Offscreen, Size());
        if (sSurface.PixelSize() != Size())
            sSurface.Reopen(Size());
        mUsesGraphics = true;
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}
