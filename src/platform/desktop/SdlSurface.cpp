/*
 * Starts SDL's video, then opens a hidden window and its OpenGL ES context. The members are
 * declared in that order, so they close in reverse, also when a later step of the constructor
 * throws. `Reopen` replaces the window but keeps the context, and with it the textures and buffers
 * made there.
 */
#include "platform/desktop/SdlSurface.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

namespace {

constexpr std::pair<SDL_GLattr, int> CONTEXT_ATTRIBUTES[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},  // the world is drawn to targets of its own; widgets need none
    {SDL_GL_STENCIL_SIZE, 0},
};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void ChooseDriver(SdlSurface::Kind kind) {
    if (kind == SdlSurface::Kind::Offscreen) {
        // The override outranks an SDL_VIDEODRIVER in the environment; the plain hints below give
        // way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM keep their usual effect, instead of becoming quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("Cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

}  // namespace

SdlSurface::Video::Video(Kind kind) {
    // SDL reads the hint for the driver as video starts, so it has to be set by then.
    ChooseDriver(kind);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would report a touch as a mouse event too, and `DesktopWindow` would pass on
    // both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return;
    // Copied before `SDL_Quit`, which may clear the message. The destructor does not run for a
    // constructor that throws, so SDL is shut down here.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("Cannot open a display: " + reason);
}

SdlSurface::Video::~Video() {
    SDL_Quit();
}

void SdlSurface::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlSurface::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

SdlSurface::SdlSurface(Kind kind, glm::ivec2 size)
    : mVideo(kind), mWindow(Open(size)), mContext(SDL_GL_CreateContext(mWindow.get())) {
    if (!mContext)
        Fail("Cannot start OpenGL ES 3.0");
}

glm::ivec2 SdlSurface::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    // Never zero, so the size can be divided by.
    return glm::max(size, 1);
}

void SdlSurface::Reopen(glm::ivec2 size) {
    WindowHandle window = Open(size);
    // The old window is given up only after the context has moved; if that fails, it stays in
    // place.
    if (SDL_GL_MakeCurrent(window.get(), mContext.get()) != 0)
        Fail("Cannot draw to the new window");
    mWindow = std::move(window);
}

SdlSurface::WindowHandle SdlSurface::Open(glm::ivec2 size) {
    // SDL applies these to windows and contexts created afterwards, so they come before the
    // window.
    for (const auto& [attribute, value] : CONTEXT_ATTRIBUTES)
        SDL_GL_SetAttribute(attribute, value);
    constexpr Uint32 FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    WindowHandle window(
        SDL_CreateWindow("Vantrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, FLAGS));
    if (!window)
        Fail("Cannot open a window");
    return window;
}
