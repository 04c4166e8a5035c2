#pragma once

#include <vector>

#include "platform/InputEvent.h"

/// Where the game is shown and where its input comes from.
class Window {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};

    /// Pixels along each edge that something covers, such as a display's cut-out.
    struct Insets {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    virtual ~Window() = default;

    /// Adds the input since the last call to `events`, and brings the size, focus and quit request up to date.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    virtual bool HasFocus() const = 0;
    virtual bool QuitRequested() const = 0;  ///< The window was closed, or the process was asked to end.
    virtual void RequestQuit() = 0;

    virtual glm::ivec2 Size() const = 0;  ///< Pixels, at least 1 by 1.
    virtual void Resize(glm::ivec2 size) = 0;
    virtual float Dpi() const = 0;  ///< 0 when unknown.
    virtual Insets CoveredEdges() const { return {}; }
    /// Pixels of the largest that the window can become, as on a phone the whole screen; 0 by 0 when unknown.
    virtual glm::ivec2 LargestSize() const { return {0, 0}; }

    /// Calls up or sends away the input method, or the keyboard of a device that has none. Off at first.
    virtual void SetTextInput(bool on) = 0;

    /// Makes an OpenGL ES 3.0 context current whose default framebuffer, with depth and stencil, has `Size()`.
    /// The context lives as long as the window. False, with the reason logged, when there can be none.
    virtual bool UseGraphics() = 0;
    virtual void Present() = 0;                          ///< Shows what was drawn.
    virtual bool NeedsRepaint() const { return false; }  ///< It was uncovered or resized since the last `Present`.
};
