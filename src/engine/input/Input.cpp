/*
 * Queues events as they are fed and, once a frame, replays them into one shared state that the
 * queries read. `BeginFrame` drops what belonged to the last frame, carries out a pending cancel,
 * then applies waiting events in order until an `Apply` refuses one. That event and those behind
 * it stay queued, which `HasBacklog` reports.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/Window.h"

namespace Input {
namespace {

template <class Button>
class Buttons {
public:
    // `Index` is not range checked by the bitset, so a button must lie below `COUNT`.
    bool IsHeld(Button button) const { return mHeld[Index(button)]; }
    bool IsAnyHeld() const { return mHeld.any(); }
    bool Changed(Button button) const { return mChanged[Index(button)]; }

    void Set(Button button, bool held) {
        // A repeated down for a held key leaves `mChanged` alone, so it does not count as a new
        // press.
        if (held != IsHeld(button))
            mChanged.set(Index(button));
        mHeld[Index(button)] = held;
    }
    void BeginFrame() { mChanged.reset(); }

    static constexpr size_t Index(Button button) { return static_cast<size_t>(button); }
    using Bits = std::bitset<static_cast<size_t>(Button::COUNT)>;

private:
    Bits mHeld;
    Bits mChanged;
};

struct State {
    std::vector<InputEvent> waiting;
    std::vector<InputEvent> events;
    bool keysMuted = false;
    // Set by `CancelAll` and used up by the next `BeginFrame`, so the current frame's readers
    // still see a steady state.
    bool mustCancel = false;

    Buttons<Key> keys;
    // Also set by key repeats, which the changed bits in `keys` leave out.
    Buttons<Key>::Bits typedKeys;
    std::string typedText;

    Buttons<MouseButton> buttons;
    bool mouseIsPinned = false;  // to where a button changed in this frame
    Vec2 mousePosition{};
    float wheel = 0;

    std::vector<Touch> touches;
} sState;

// The pointer lasts only until `touches` grows or shrinks.
Touch* FindTouch(int finger) {
    const auto touch = std::ranges::find(sState.touches, finger, &Touch::finger);
    return touch == sState.touches.end() ? nullptr : &*touch;
}

void MoveMouse(Vec2 position) {
    sState.mousePosition = position;
}

// Each `Apply` answers false, and changes nothing, when its event has to wait for the next frame.

bool Apply(const FingerEvent& event) {
    Touch* touch = FindTouch(event.finger);
    // A move or an end for an unlisted finger is used up without effect. Mouse moves with the left
    // button up take this way.
    if (!touch) {
        if (event.phase == TouchPhase::Began)
            sState.touches.push_back({event.finger, event.phase, event.position});
        return true;
    }
    // Holds the queue so that a Began or an end is seen for a frame before anything overwrites it.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;
    // A second Began for a listed finger counts as a move, so no finger is listed twice.
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    // Needs the old position, so it comes before the assignment. Moves in one frame add up: from x
    // = 10 to 13 and then 18 gives 3 + 5 = 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool Apply(const KeyEvent& event) {
    if (sState.keys.Changed(event.key))
        return false;
    sState.keys.Set(event.key, event.down);
    if (event.down)
        sState.typedKeys.set(Buttons<Key>::Index(event.key));
    return true;
}

bool Apply(const TextEvent& event) {
    sState.typedText += event.text;
    return true;
}

bool Apply(const MouseMoveEvent& event) {
    if (sState.mouseIsPinned || !Apply(FingerEvent{Touch::MOUSE, TouchPhase::Moved, event.position}))
        return false;
    MoveMouse(event.position);
    return true;
}

bool Apply(const MouseButtonEvent& event) {
    const FingerEvent touch{Touch::MOUSE, event.down ? TouchPhase::Began : TouchPhase::Ended, event.position};
    // The pin is tested first, because applying the touch already changes state and a refusal must
    // change nothing.
    if (sState.mouseIsPinned || (event.button == MouseButton::Left && !Apply(touch)))
        return false;
    MoveMouse(event.position);
    sState.buttons.Set(event.button, event.down);
    sState.mouseIsPinned = true;
    return true;
}

bool Apply(const WheelEvent& event) {
    sState.wheel += event.notches;
    return true;
}

void ForgetLastFrame() {
    sState.events.clear();
    sState.keys.BeginFrame();
    sState.typedKeys.reset();
    sState.typedText.clear();
    sState.buttons.BeginFrame();
    sState.mouseIsPinned = false;
    sState.wheel = 0;
    // Must come before the loop, which would turn a finished touch into a stationary one that
    // stays listed.
    std::erase_if(sState.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : sState.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void CancelWhatIsHeld() {
    // Clears the changed bits along with the held ones, so no release is reported.
    sState.keys = {};
    sState.buttons = {};
    for (Touch& touch : sState.touches)
        touch.phase = TouchPhase::Canceled;
}

}  // namespace

void MuteKeys(bool muted) {
    sState.keysMuted = muted;
}

bool IsHeld(Key key) {
    return !sState.keysMuted && sState.keys.IsHeld(key);
}

bool WasPressed(Key key) {
    return sState.keys.Changed(key) && IsHeld(key);
}

bool WasReleased(Key key) {
    // Tests the mute flag itself, since `!IsHeld` is true for a muted key.
    return !sState.keysMuted && sState.keys.Changed(key) && !IsHeld(key);
}

bool WasTyped(Key key) {
    return !sState.keysMuted && sState.typedKeys[Buttons<Key>::Index(key)];
}

bool IsHeld(MouseButton button) {
    return sState.buttons.IsHeld(button);
}

bool WasPressed(MouseButton button) {
    return sState.buttons.Changed(button) && IsHeld(button);
}

bool WasReleased(MouseButton button) {
    return sState.buttons.Changed(button) && !IsHeld(button);
}

bool IsAnythingHeld() {
    return sState.keys.IsAnyHeld() || sState.buttons.IsAnyHeld();
}

Vec2 MousePosition() {
    return sState.mousePosition;
}

float Wheel() {
    return sState.wheel;
}

// The view points into the state and holds only until the next `BeginFrame` or `Reset`.
std::span<const Touch> Touches() {
    return sState.touches;
}

void SetTextInput(bool on) {
    ThePlatform().window->SetTextInput(on);
}

std::string_view TypedText() {
    return sState.typedText;
}

std::span<const InputEvent> Events() {
    return sState.events;
}

void Feed(InputEvent event) {
    sState.waiting.push_back(std::move(event));
}

void BeginFrame() {
    ForgetLastFrame();
    // Comes after the clean-up, which would erase the cancelled touches before anyone saw them.
    if (std::exchange(sState.mustCancel, false))
        CancelWhatIsHeld();
    auto next = sState.waiting.begin();
    // An event is moved out only once it has been applied; a refused one stays whole for the next
    // frame.
    while (next != sState.waiting.end() && std::visit([](const auto& event) { return Apply(event); }, *next))
        sState.events.push_back(std::move(*next++));
    sState.waiting.erase(sState.waiting.begin(), next);
}

bool HasBacklog() {
    return !sState.waiting.empty();
}

void CancelAll() {
    // Drops only what was fed before this call; later events are applied after the cancel.
    sState.waiting.clear();
    sState.mustCancel = true;
}

void Reset() {
    sState = {};
}

}  // namespace Input
