/*
 * Turns the number wheel and the carousel by direct scrolling, by drags and by single mouse
 * events, then compares where their items lie with the index they are meant to rest on. Positions
 * are read from the laid-out widgets and not from the pickers' own state, so a picker whose
 * picture and selection drift apart fails.
 */
#include "engine/widgets/graphics/Text.h"
#include "support/WidgetTest.h"
#include "ui/pickers/HorizontalListView.h"
#include "ui/pickers/UiWheel.h"

namespace {

class Pickers : public WidgetTest {
protected:
    static constexpr float ROW = 130;

    UiWheel& ShowWheel() {
        Show(R"("Wheel": {"base": "Prefabs/UI/Wheel"})");
        return Get<UiWheel>("Wheel");
    }

    std::string RowsFromTop() const {
        std::vector<Text*> rows = mGame.Find("Wheel").GetComponentsInChildren<Text>();
        // Position y grows upwards, so the negated value puts the top row first.
        std::ranges::sort(rows, {}, [](Text* row) { return -row->GetTransform().Position().y; });
        std::string values;
        for (const Text* row : rows)
            values += row->GetText();
        return values;
    }
};

TEST_F(Pickers, TheWheelKeepsItsValuesInOrderHoweverItIsTurned) {
    // Two turns of 0.4 make 0.8 rows: 1 is nearest and selected, but the 9 has not yet left the
    // top. A whole row takes it away and brings 3 in below. Turning back by 3.6 passes 0 and
    // selects 6.
    const struct {
        std::vector<float> turns;  // in rows, upwards
        const char* rows;
        int selected;
    } cases[] = {{{}, "9012", 0},           {{9}, "9012", 0},     {{0.4f, 0.4f}, "9012", 1},
                 {{0.5f, 0.5f}, "0123", 1}, {{-0.2f}, "8901", 0}, {{-3.6f}, "5678", 6}};
    for (const auto& [turns, rows, selected] : cases) {
        UiWheel& wheel = ShowWheel();
        for (const float turn : turns)
            wheel.Scroll(turn * ROW);
        EXPECT_EQ(RowsFromTop(), rows) << testing::PrintToString(turns);
        EXPECT_EQ(wheel.GetSelectedIndex(), selected) << testing::PrintToString(turns);
    }
}

TEST_F(Pickers, AFlungWheelComesToRestWithItsChoiceInTheMiddle) {
    for (const float pull : {60.0f, 150.0f, -90.0f, -400.0f}) {
        UiWheel& wheel = ShowWheel();
        mGame.Drag(MIDDLE, MIDDLE + Vec2{0, pull});
        mGame.Wait(4);
        for (Text* row : mGame.Find("Wheel").GetComponentsInChildren<Text>()) {
            const bool inMiddle = std::abs(row->GetRect().ScreenRect().Center().y - MIDDLE.y) < 0.5f;
            // Compares both ways: the selected row must be in the middle and no other row may be.
            EXPECT_EQ(inMiddle, row->GetText() == std::to_string(wheel.GetSelectedIndex())) << pull;
        }
    }
}

TEST_F(Pickers, TheCarouselGlidesOnInTheDirectionOfTheLastMove) {
    Show(R"("List": {"base": "Prefabs/UI/Carousel", "components": {"UiRect": {"size": [1000, 1200]}}, "children": {
                "0": {"components": {"UiRect": {"size": 200}}}, "1": {"components": {"UiRect": {"size": 200}}},
                "2": {"components": {"UiRect": {"size": 200}}}}})");
    HorizontalListView& list = Get<HorizontalListView>("List");
    list.SetData({&Get<UiRect>("0"), &Get<UiRect>("1"), &Get<UiRect>("2")});
    // The index in the middle, from how far item 0 has moved left: 800 pixels at 400 an item is 2.
    const auto focus = [&] { return (MIDDLE.x - RectOf("0").Center().x) / 400; };

    // The drag covers 560 pixels, or 1.4 items, and the release adds 10 more or takes 10 back.
    // Rounding would give 1 both times; the last move makes it 2 or 1.
    for (const auto& [lastMove, endsOn] : {std::pair(-10, 2), std::pair(10, 1)}) {
        list.FocusTo(0, false);
        mGame.MouseDown({900, 960});
        mGame.Send(MouseMoveEvent{{340, 960}});
        mGame.MouseUp({340 + lastMove, 960});
        mGame.Wait(2);
        EXPECT_NEAR(focus(), endsOn, 0.01) << lastMove;
    }
    // An index past the end stops at the last item.
    list.FocusTo(7, false);
    EXPECT_NEAR(focus(), 2, 0.01);

    // Destroyed without telling the list, which must still be able to clear itself.
    mGame.Find("1").Destroy();
    mGame.Frames(2);
    list.Clear(true);
    mGame.Frames();
    EXPECT_TRUE(mGame.Find("List").Children().empty());
}

}  // namespace
