#pragma once

#include <string>
#include <variant>

#include <glm/glm.hpp>

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right, PageUp, PageDown, Home, End,
    Space, Return, Escape, Tab, Backspace, Delete, Plus, Minus,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    COUNT
};
// clang-format on

enum class MouseButton { Left, Right, Middle, COUNT };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left.

struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false;  ///< Sent again because the key is held.
};

struct TextEvent {
    std::string text;  ///< UTF-8
};

struct MouseMoveEvent {
    glm::vec2 position;
};

struct MouseButtonEvent {
    MouseButton button;
    bool down;
    glm::vec2 position;
};

struct WheelEvent {
    float notches;  ///< Positive away from the player.
};

struct FingerEvent {
    int finger;  ///< 0 or more, the same from Began to Ended.
    TouchPhase phase;
    glm::vec2 position;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, FingerEvent>;
