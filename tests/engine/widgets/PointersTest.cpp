/*
 * Checks which presses become clicks on a button, and what Pointers reports about the UI under a
 * pointer. ShowButton builds a fresh tree around one button, resets mClicks and counts its clicks,
 * so a test can call it repeatedly. Mouse and finger events then go through the game as input
 * would, including cancelled touches and buttons that vanish between press and release.
 */
#include "engine/input/Input.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Pointers.h"
#include "support/WidgetTest.h"

namespace {

using Verdict = Pointers::Reach::Verdict;

class PointersTest : public WidgetTest {
protected:
    /// A button in the middle, inside "Group", and whatever else is given.
    void ShowButton(std::string_view group = "{}", std::string_view others = "") {
        // The others are pasted in straight after the group, so a non-empty value must begin with
        // a comma.
        Show(fmt::format(R"("Group": {{"components": {}, "children": {{"Ok": {{"base": "Prefabs/UI/BlueButton",
                         "components": {{"ButtonSound": null}}}}}}}}{})",
                         group, others));
        mClicks = 0;
        Button& button = Get<Button>("Ok");
        button.Clicked().Add(&button, [this] { ++mClicks; });
    }

    int mClicks = 0;
};

TEST_F(PointersTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    ShowButton();
    // None of these three is a click: released elsewhere, pressed elsewhere, and cancelled by the
    // system.
    mGame.MouseDown(MIDDLE);
    EXPECT_TRUE(Pointers::IsOverUi() && Pointers::IsOverUi(Touch::MOUSE));
    mGame.MouseUp({10, 10});
    EXPECT_FALSE(Pointers::IsOverUi());
    mGame.MouseDown({10, 10});
    mGame.MouseUp(MIDDLE);
    mGame.Send(FingerEvent{3, TouchPhase::Began, MIDDLE});
    mGame.Send(FingerEvent{3, TouchPhase::Canceled, MIDDLE});
    EXPECT_EQ(mClicks, 0);

    // Fingers are tracked by their id, so one that rests beside the button does not disturb the
    // click of the other.
    mGame.Send(FingerEvent{0, TouchPhase::Began, {10, 10}});
    mGame.Send(FingerEvent{1, TouchPhase::Began, MIDDLE});
    EXPECT_TRUE(Pointers::IsOverUi(1) && !Pointers::IsOverUi(0));
    mGame.Send(FingerEvent{1, TouchPhase::Ended, MIDDLE + Vec2{270, 0}});  // where it has shrunk away from
    EXPECT_EQ(mClicks, 1);
}

TEST_F(PointersTest, WhatLiesAboveAndInFrontDecidesWhetherAButtonCanBePressed) {
    // The verdict and the click are separate answers. A group that is not interactable leaves the
    // button reachable but dead, while one with alpha 0 hides it and still lets it be clicked. A
    // fully transparent image covers the button; one scaled to 0 does not.
    const struct {
        const char* group;
        const char* others;
        Verdict verdict;
        int clicks;
    } cases[] = {
        {"{}", R"(, "Words": {"components": {"Text": {"text": "x"}}})", Verdict::Reachable, 1},
        {"{}", R"(, "Glass": {"components": {"Image": {"color": "#00000000"}}})", Verdict::Covered, 0},
        {"{}", R"(, "Glass": {"scale": 0, "components": {"Image": {}}})", Verdict::Reachable, 1},
        {"{}", R"(, "Glass": {"components": {"Image": {}, "CanvasGroup": {"blocksPointer": false}}})",
         Verdict::Reachable, 1},
        {R"({"Canvas": {"order": 1}})", R"(, "Glass": {"components": {"Image": {}}})", Verdict::Reachable, 1},
        {R"({"CanvasGroup": {"interactable": false}})", "", Verdict::Reachable, 0},
        {R"({"CanvasGroup": {"alpha": 0}})", "", Verdict::Hidden, 1},
        {R"({"UiRect": {"at": [2000, 0]}})", "", Verdict::OffScreen, 0},
        {R"({"UiRect": {"size": 0}, "Clip": {}})", "", Verdict::OffScreen, 0},
    };
    for (const auto& [group, others, verdict, clicks] : cases) {
        SCOPED_TRACE(std::string(group) + others);
        ShowButton(group, others);
        EXPECT_EQ(Pointers::ReachOf(mGame.Find("Ok")).verdict, verdict);
        mGame.Click(MIDDLE);
        EXPECT_EQ(mClicks, clicks);
    }
}

TEST_F(PointersTest, AButtonMayBeDestroyedByItsOwnClickOrUnderTheFinger) {
    ShowButton();
    Button& button = Get<Button>("Ok");
    // This handler clears the very event that is being raised and destroys the button's canvas, so
    // the button reference must not be used after the click.
    button.Clicked().Add(&button, [&] {
        button.Clicked().RemoveAll();
        mGame.Find("Canvas").Destroy();
    });
    mGame.Click(MIDDLE);
    EXPECT_EQ(mClicks, 1);
    EXPECT_TRUE(mGame.FindAll("Ok").empty());

    ShowButton();
    mGame.MouseDown(MIDDLE);
    // The new button stands where the old one was pressed, but the press belonged to the old one,
    // so the release is no click.
    ShowButton();
    mGame.MouseUp(MIDDLE);
    EXPECT_EQ(mClicks, 0);
}

}  // namespace
