#include "platform/desktop/OffscreenWindow.h"

#include <cstdlib>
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
        // Nor does the driver keep a shader cache on the disk: that cache is the whole machine's, so what it holds
        // would differ from run to run, and its writer, a thread of the driver's, can be caught at work by the leak
        // check at the end.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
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
