#pragma once

#include <optional>

#include "platform/Window.h"
#include "platform/desktop/SdlSurface.h"

union SDL_Event;

/// A resizable portrait window on the player's display. SIGTERM and SIGINT count as closing it.
class DesktopWindow : public Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES.
    DesktopWindow();

    void Poll(std::vector<InputEvent>& events) override;
    bool HasFocus() const override { return mFocused; }
    bool QuitRequested() const override { return mQuitRequested; }
    void RequestQuit() override { mQuitRequested = true; }
    glm::ivec2 Size() const override { return mSize; }
    void Resize(glm::ivec2 size) override;
    float Dpi() const override;
    glm::ivec2 LargestSize() const override;
    void SetTextInput(bool on) override;
    bool UseGraphics() override { return true; }
    void Present() override;
    bool NeedsRepaint() const override { return mNeedsRepaint; }

private:
    void NoteWindowState(const SDL_Event& event);
    std::optional<InputEvent> Translate(const SDL_Event& event) const;
    glm::vec2 FromFraction(glm::vec2 fraction) const;
    glm::vec2 FromPoints(int x, int y) const;

    SdlSurface mSurface;
    glm::ivec2 mSize{};
    bool mFocused = true;
    bool mQuitRequested = false;
    bool mNeedsRepaint = true;
};
