#include "platform/desktop/OffscreenWindow.h"

#include <stdexcept>

#include "platform/Log.h"

void OffscreenWindow::Resize(glm::ivec2 size) {
    VirtualWindow::Resize(size);
    if (mSurface)
        UseGraphics();
}

bool OffscreenWindow::UseGraphics() {
    try {
        if (!mSurface)
            mSurface.emplace(SdlSurface::Kind::Offscreen, Size());
        else if (mSurface->PixelSize() != Size())
            mSurface->Reopen(Size());
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return false;
    }
}
