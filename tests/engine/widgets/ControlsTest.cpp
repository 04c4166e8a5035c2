/*
 * Drives toggles, sliders, dropdowns, input fields and scroll views by simulated taps, drags, keys
 * and wheel turns, then checks what the player would see and which events were raised. Each test
 * shows a small JSON widget tree, subscribes to events where it needs them, and acts through
 * mGame. Record gathers event values in the order of arrival, so a test can also prove that
 * nothing was raised twice or needlessly.
 */
#include <gmock/gmock.h>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;

class Controls : public WidgetTest {
protected:
    template <class T>
    void Record(Event<T>& event, std::vector<T>& values) {
        // The handler keeps a reference to the vector, so the vector must live for as long as the
        // event can still be raised.
        event.Add(&mGame.Find("Canvas"), [&values](T value) { values.push_back(value); });
    }

    /// 600 high, over 3000 of content that is one button.
    ScrollView& ShowScrollView() {
        Show(R"("List": {"base": "Prefabs/UI/ScrollView", "children": {
                    "Content": {"components": {"VerticalLayout": {"padding": 0}}},
                    "Content/Row": {"components": {"UiRect": {"size": 3000}, "Button": {}}}}})");
        return Get<ScrollView>("List");
    }

    float Scrolled() const { return Get<UiRect>("Content").AnchoredPosition().y; }
};

TEST_F(Controls, OneToggleOfAGroupIsOnAndThePlayerCannotSwitchItOff) {
    Show(R"("Row": {"base": "Prefabs/UI/ButtonRow", "components": {"ToggleGroup": {}}, "children": {
                "A": {"base": "Prefabs/UI/Choice", "components": {"Toggle": {"group": "..", "on": true}}},
                "B": {"base": "Prefabs/UI/Choice", "components": {"Toggle": {"group": ".."}}}}})");
    std::vector<bool> changes;
    Record(Get<Toggle>("A").Changed(), changes);
    Record(Get<Toggle>("B").Changed(), changes);
    // The first tap turns A off and then B on, which gives false, true. The second tap on B
    // changes nothing, and SetOnQuietly swaps the two back without an event.
    mGame.Tap("B");
    mGame.Tap("B");
    Get<Toggle>("A").SetOnQuietly(true);
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_FALSE(Get<Toggle>("B").IsOn());
}

TEST_F(Controls, ASliderFollowsTheFingerInWholeStepsAndStopsAtItsEnds) {
    Show(R"("S": {"base": "Prefabs/UI/Slider", "components": {"Slider": {"min": 2, "max": 6, "wholeNumbers": true}}})");
    std::vector<float> changes;
    Record(Get<Slider>("S").Changed(), changes);
    // The press lands near the middle of 2 to 6 and gives 4. The finger then runs past the rail's
    // end, where the value stays at 6.
    mGame.Drag(MIDDLE + Vec2{10, 0}, {1075, 300}, 0.5);
    EXPECT_THAT(changes, ElementsAre(4, 5, 6));
    EXPECT_EQ(RectOf("Handle").Center().x, RectOf("Rail").max.x);

    Get<Slider>("S").SetInteractable(false);
    mGame.Click(MIDDLE);
    EXPECT_EQ(Get<Slider>("S").Value(), 6);
}

TEST_F(Controls, ADropdownOpensOnScreenOverAnyClipAndClosesOnEveryPath) {
    Show(R"("D": {"base": "Prefabs/UI/Dropdown",
                  "components": {"UiRect": {"anchor": "Bottom"}, "Clip": {}, "Dropdown": {"options": ["x", "y", "z"]}}})");
    std::vector<int> changes;
    Record(Get<Dropdown>("D").Changed(), changes);
    // Choosing "z" reports index 2, choosing it again reports nothing, the backdrop only closes
    // the list, and "x" reports 0.
    for (const char* choice : {"z", "z", "Backdrop", "x"}) {
        mGame.Tap("D");
        choice == std::string("Backdrop") ? mGame.Click({20, 1900}) : mGame.Tap(choice);
        EXPECT_FALSE(mGame.Find("List").IsActive()) << choice;
    }
    EXPECT_THAT(changes, ElementsAre(2, 0));
    Get<Dropdown>("D").SetOptions({});
    EXPECT_EQ(Get<Text>("D/Label").GetText(), "");
}

TEST_F(Controls, AnInputFieldEditsByCharactersAndOnlyWhileItHasTheFocus) {
    Show(R"("F": {"base": "Prefabs/UI/InputField", "components": {"InputField": {"maxLength": 5, "password": true}}})");
    std::vector<std::string> ends;
    Record(Get<InputField>("F").EditEnded(), ends);
    mGame.Send(TextEvent{"no"});
    mGame.Tap("F");
    // Only five characters fit, which leaves "ёжик<". Backspace makes "ёжик", two steps left and
    // Backspace make "ёик", Backspace at Home does nothing, Delete leaves "ик", and the typed
    // letter gives "бик".
    mGame.Type("ёжик<b>");
    for (const Key key : {Key::Backspace, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete})
        mGame.Press(key);
    mGame.Type("б");
    EXPECT_EQ(Get<Text>("Window/Label").GetText(), "•••");
    // A click elsewhere ends the edit, so the text sent next is ignored. Return ends the second
    // edit, which is reported although nothing was changed.
    mGame.Click({10, 10});
    mGame.Send(TextEvent{"no"});
    mGame.Tap("F");
    mGame.Press(Key::Return);
    EXPECT_THAT(ends, ElementsAre("бик", "бик"));
    EXPECT_FALSE(InputField::IsAnyEditing());
}

TEST_F(Controls, AFlungListGlidesOnUntilItIsTouchedAndClicksNothing) {
    ScrollView& list = ShowScrollView();
    int clicks = 0;
    Get<Button>("Row").Clicked().Add(&list, [&] { ++clicks; });
    mGame.Drag(MIDDLE - Vec2{0, 150}, MIDDLE + Vec2{0, 150});
    const float released = Scrolled();
    EXPECT_GE(released, 250);
    mGame.Wait(0.2);
    EXPECT_GT(Scrolled(), released + 100);
    EXPECT_EQ(clicks, 0);

    // A press stops the glide at once. Released only 5 away, it still counts as a click, unlike
    // the long drag before it.
    mGame.MouseDown(MIDDLE);
    EXPECT_EQ(list.Velocity(), Vec2(0, 0));
    mGame.MouseUp(MIDDLE + Vec2{0, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AListComesToRestWithinItsEnds) {
    ScrollView& list = ShowScrollView();
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    // Pulling 800 beyond the start moves the content by less than half of that, and it then
    // springs back on both axes.
    mGame.Drag(MIDDLE, MIDDLE - Vec2{200, 800});
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(0), testing::Gt(-400)));
    mGame.Wait(2);
    EXPECT_EQ(Get<UiRect>("Content").AnchoredPosition(), Vec2(0, 0));

    // The wheel acts on what lies under the pointer, so the pointer has to be moved there first.
    // The end is at 3000 - 600 = 2400.
    mGame.Send(MouseMoveEvent{MIDDLE});
    mGame.Send(WheelEvent{-100});
    mGame.Wait(3);
    EXPECT_EQ(Scrolled(), 2400);

    // The normalized position is 1 at the top and 0 at the bottom, so 0.75 means (1 - 0.75) * 2400
    // = 600.
    list.SetVerticalNormalizedPosition(0.75f);
    list.SetEnabled(false);
    mGame.Drag(MIDDLE, MIDDLE + Vec2{0, 200});
    EXPECT_EQ(Scrolled(), 600);
}

}  // namespace
