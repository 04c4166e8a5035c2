/*
 * Turns SDL's events into the game's input events, and keeps track of the window's size, focus and
 * need of a repaint. `Poll` shows each event first to `NoteWindowState` and then to `Translate`,
 * so a change of size already counts for the positions that come after it. Mouse and finger
 * positions both end in `FromFraction`, which gives pixels counted from the bottom left.
 */
#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <climits>

#include <SDL.h>

namespace {

constexpr glm::ivec2 SMALLEST_SIZE{180, 180};
constexpr float LARGEST_SHARE_OF_DISPLAY = 0.9f;

struct KeyRange {
    SDL_Keycode first, last;
    Key key;  // of `first`
};

// `Key` must list the keys of a range in SDL's order and without gaps, because `KeyOf` counts from
// the first one. Its fallback by scancode also relies on `Key::A` being 0.
constexpr KeyRange KEY_RANGES[] = {
    {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}, {SDLK_F1, SDLK_F12, Key::F1}};

// clang-format off
constexpr std::pair<SDL_Keycode, Key> SINGLE_KEYS[] = {
    {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_PLUS, Key::Plus}, {SDLK_EQUALS, Key::Plus}, {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
};
// clang-format on

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // Goes equally far into both enumerations: SDLK_c lies 2 after SDLK_a, so it gives the key 2
    // after `Key::A`.
    for (const auto& [first, last, key] : KEY_RANGES)
        if (symbol.sym >= first && symbol.sym <= last)
            return static_cast<Key>(static_cast<int>(key) + symbol.sym - first);
    for (const auto& [code, key] : SINGLE_KEYS)
        if (symbol.sym == code)
            return key;
    // A layout without Latin letters goes by where the key is.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(symbol.scancode - SDL_SCANCODE_A);
    return {};
}

// Further buttons, such as those at the side of a mouse, give nothing, and `Translate` then drops
// the event.
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return {};
    }
}

TouchPhase PhaseOf(Uint32 type) {
    return type == SDL_FINGERDOWN ? TouchPhase::Began : type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

DesktopWindow::DesktopWindow() : mSurface(SdlSurface::Kind::OnScreen, DEFAULT_SIZE) {
    SDL_SetWindowMinimumSize(mSurface.Handle(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    // The surface opens its window hidden, so it is fitted to the display before the player sees
    // it.
    Resize(DEFAULT_SIZE);
    SDL_ShowWindow(mSurface.Handle());
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on by itself where there is no screen keyboard. It stays off until
    // `SetTextInput` asks for it.
    SDL_StopTextInput();
    // `Resize` leaves `mSize` to the size event, which is not read before the first `Poll`.
    mSize = mSurface.PixelSize();
}

void DesktopWindow::Poll(std::vector<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        NoteWindowState(event);
        if (std::optional<InputEvent> input = Translate(event))
            events.push_back(std::move(*input));
    }
}

// On a small display it keeps its shape, and stays in sight.
void DesktopWindow::Resize(glm::ivec2 size) {
    if (SDL_Rect display{}; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // The factor by which each side may grow or must shrink. With 1000x800 usable and 600x1200
        // asked for, it is 1.5 across and 0.6 down; the smallest, 0.6, gives 360x720. The 1 in the
        // next line keeps a window that fits from being enlarged.
        const glm::vec2 room = LARGEST_SHARE_OF_DISPLAY * glm::vec2(display.w, display.h) / glm::vec2(size);
        size = glm::vec2(size) * std::min({1.0f, room.x, room.y});
    }
    SDL_SetWindowSize(mSurface.Handle(), size.x, size.y);
    SDL_SetWindowPosition(mSurface.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

glm::ivec2 DesktopWindow::LargestSize() const {
    SDL_Rect display{};
    return SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(mSurface.Handle()), &display) == 0
               ? glm::ivec2(display.w, display.h)
               : glm::ivec2(0, 0);
}

float DesktopWindow::Dpi() const {
    float dpi = 0;
    // Zero means that the density is unknown.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mSurface.Handle()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

void DesktopWindow::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(mSurface.Handle());
    mNeedsRepaint = false;
}

void DesktopWindow::NoteWindowState(const SDL_Event& event) {
    // SDL also sends this for SIGINT and SIGTERM, since `SdlSurface` leaves its signal handlers on
    // for a window on screen.
    if (event.type == SDL_QUIT)
        mQuitRequested = true;
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
        // Unlike SDL_WINDOWEVENT_RESIZED, this also comes when the program itself changes the
        // size, so `Resize` needs no bookkeeping of its own. The new size needs a new picture too,
        // hence the fall through.
        case SDL_WINDOWEVENT_SIZE_CHANGED: mSize = mSurface.PixelSize(); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: mNeedsRepaint = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: mFocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: mFocused = false; break;
        default: break;
    }
}

std::optional<InputEvent> DesktopWindow::Translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym))
                return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0};
            return {};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button))
                return MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN,
                                        FromPoints(event.button.x, event.button.y)};
            return {};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL's finger ids have 64 bits. The mask keeps the lowest 31, so the id fits an `int`
            // and is never negative.
            return FingerEvent{static_cast<int>(event.tfinger.fingerId & INT_MAX), PhaseOf(event.type),
                               FromFraction({event.tfinger.x, event.tfinger.y})};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION: return MouseMoveEvent{FromPoints(event.motion.x, event.motion.y)};
        // Keeps the fractions of a step that smooth wheels and touchpads report.
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
        default: return {};
    }
}

// SDL counts from the top left.
glm::vec2 DesktopWindow::FromFraction(glm::vec2 fraction) const {
    // In a window of 400x800 pixels, the fraction (0.25, 0.1) becomes (100, 720).
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(mSize);
}

// On a dense display a point is several pixels. The answer is the point's middle.
glm::vec2 DesktopWindow::FromPoints(int x, int y) const {
    glm::ivec2 points{};
    SDL_GetWindowSize(mSurface.Handle(), &points.x, &points.y);
    // With 300 points across 600 pixels, point 10 covers the pixels from 20 to 22, and 10.5 / 300
    // * 600 gives 21. The lower bound of 1 avoids a division by zero.
    return FromFraction((glm::vec2(x, y) + 0.5f) / glm::vec2(glm::max(points, 1)));
}
