/*
 * Feeds raw input events and checks what the game sees frame by frame. Frame queues the events and
 * then begins a frame, which takes over as many as it can without hiding a change; the rest waits
 * as backlog for later frames. A press and its release arriving together are therefore seen in two
 * frames, and an empty Frame() brings out what is left.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events)
        Input::Feed(event);
    Input::BeginFrame();
}

TEST(Input, AShortcutThatArrivesInOneFrameIsSeenWithItsModifier) {
    // Both releases have to wait, or Control would already be up when C counts as pressed.
    Frame({KeyEvent{Key::LeftControl, true}, KeyEvent{Key::C, true}, KeyEvent{Key::C, false},
           KeyEvent{Key::LeftControl, false}});
    EXPECT_TRUE(Input::WasPressed(Key::C) && Input::IsHeld(Key::LeftControl));
    Frame();
    EXPECT_TRUE(Input::WasReleased(Key::C));
    EXPECT_FALSE(Input::WasPressed(Key::C) || Input::IsAnythingHeld() || Input::HasBacklog());
}

TEST(Input, ARepeatTypesButDoesNotPress) {
    Frame({KeyEvent{Key::Backspace, true}});
    // The third value marks a repeat. The two texts arrive separately and are joined within the
    // frame.
    Frame({KeyEvent{Key::Backspace, true, true}, TextEvent{"я"}, TextEvent{"!"}});
    EXPECT_TRUE(Input::WasTyped(Key::Backspace));
    EXPECT_FALSE(Input::WasPressed(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "я!");
}

TEST(Input, AFlickWithinOneFrameKeepsItsStartAndItsEnd) {
    // This spreads over three frames: the press at 10, the release at 90 with a delta of 80 that
    // includes the move through 50, and then the last move.
    Frame({MouseButtonEvent{MouseButton::Left, true, {10, 10}}, MouseMoveEvent{{50, 10}},
           MouseButtonEvent{MouseButton::Left, false, {90, 10}}, MouseMoveEvent{{200, 200}}});
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::Touches()[0].IsMouse());
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);

    Frame();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Vec2(90, 10));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(80, 0));

    Frame();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::MousePosition(), Vec2(200, 200));
}

TEST(Input, FingersMoveApartFromEachOtherAndFromTheMouse) {
    Frame({FingerEvent{7, TouchPhase::Began, {1, 1}}, FingerEvent{3, TouchPhase::Began, {5, 5}}});
    Frame({FingerEvent{3, TouchPhase::Moved, {6, 8}}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    // Touches keep the order of arrival, not of their ids: finger 7 comes first and has not moved,
    // and finger 3 went from (5, 5) to (6, 8).
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(1, 3));
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left));
}

TEST(Input, LosingTheFocusCancelsADragInsteadOfFinishingIt) {
    Frame({MouseButtonEvent{MouseButton::Left, true, {10, 10}}, KeyEvent{Key::A, true}});
    Input::CancelAll();
    Frame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::IsAnythingHeld() || Input::WasReleased(MouseButton::Left));
    // The real release arrives after the cancelling and must not count as the end of a click.
    Frame({MouseButtonEvent{MouseButton::Left, false, {10, 10}}});
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::WasReleased(MouseButton::Left));
}

}  // namespace
