#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"
#include "platform/InputEvent.h"

/// A finger on the screen, or the mouse while its left button is held.
struct Touch {
    static constexpr int MOUSE = -1;

    int finger = 0;  ///< The same from Began to Ended; `MOUSE` for the left button.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.

    bool IsMouse() const { return finger == MOUSE; }
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. Positions are screen pixels from the bottom left.
///
/// A key, button or finger changes at most once a frame. When a press and its release arrive together, the release
/// and all after it wait for the next frame, so a reader sees both, in order, each at its own position.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
bool WasTyped(Key key);     ///< Pressed, or repeating because it is held.
void MuteKeys(bool muted);  ///< While muted, the four above answer false; `Events` still lists the keys.

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);
bool IsAnythingHeld();  ///< A key or a mouse button.

Vec2 MousePosition();
float Wheel();  ///< Notches, positive away from the player.

/// In the order they began. One that is over is listed for one frame more.
std::span<const Touch> Touches();

void SetTextInput(bool on);    ///< A keyboard sends text only while this is on. Off at first.
std::string_view TypedText();  ///< UTF-8

/// This frame's events, for a reader that cares about their order, as a text field does.
std::span<const InputEvent> Events();

// For the main loop.

void Feed(InputEvent event);  ///< Takes effect at the next `BeginFrame`.
void BeginFrame();
bool HasBacklog();  ///< Some events still wait for a frame.
void CancelAll();   ///< The focus is gone: the next frame cancels the touches, and nothing counts as released.
void Reset();       ///< Nothing held, waiting, muted or typed, as at the start.

}  // namespace Input
