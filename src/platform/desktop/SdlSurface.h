#pragma once

#include <memory>

#include <glm/glm.hpp>

struct SDL_Window;

/// An SDL window with its OpenGL ES 3.0 context, which is current. There is one at a time.
class SdlSurface {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES.
    SdlSurface(Kind kind, glm::ivec2 size);

    SDL_Window* Handle() const { return mWindow.get(); }
    glm::ivec2 PixelSize() const;

    /// Moves the context to a new window of another size: an offscreen buffer cannot be resized.
    void Reopen(glm::ivec2 size);

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };
    using WindowHandle = std::unique_ptr<SDL_Window, Closer>;

    static WindowHandle Open(glm::ivec2 size);

    Video mVideo;
    WindowHandle mWindow;
    std::unique_ptr<void, Closer> mContext;
};
