/*
 * Checks where rectangles end up on the screen: by their anchors, after a window resize, after a
 * direct move of the transform, and under row, column and grid layouts. Each test shows a JSON
 * tree and compares the resulting rectangles with coordinates whose y axis points up. After later
 * changes to the tree a frame has to run before the rectangles are read, since layouts settle
 * within a frame.
 */
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutGroup.h"
#include "support/WidgetTest.h"

namespace {

using Layout = WidgetTest;

TEST_F(Layout, AnchorsPlaceRectanglesOnTheScreen) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] on 1080 x 1920 leaves x from 10 to
    // 1050 and y from 40 to 1900. On an anchored axis the size applies instead, as in the
    // "FillBottom" case, whose margin of 40 narrows only the width.
    const struct {
        const char* rect;
        Rect onScreen;
    } cases[] = {
        {R"({})", {{0, 0}, {1080, 1920}}},
        {R"({"margin": [10, 20, 30, 40]})", {{10, 40}, {1050, 1900}}},
        {R"({"size": [200, 100], "at": [10, 0]})", {{450, 910}, {650, 1010}}},
        {R"({"anchor": "TopRight", "size": 100, "at": [-20, -30]})", {{960, 1790}, {1060, 1890}}},
        {R"({"anchor": "FillBottom", "size": 100, "margin": 40})", {{40, 0}, {1040, 100}}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "pivot": 0})", {{540, 0}, {1080, 960}}},
    };
    for (const auto& [rect, onScreen] : cases) {
        Show(std::string(R"("Box": {"components": {"UiRect": )") + rect + "}}");
        EXPECT_EQ(RectOf("Box"), onScreen) << rect;
    }
}

TEST_F(Layout, TheReferenceScreenFitsEveryWindowAndCornersFollowIt) {
    Show(R"("Page": {"components": {"UiRect": {"size": [1080, 1920]}}},
            "Corner": {"components": {"UiRect": {"anchor": "TopRight", "size": 100}}})");
    // The smaller of the two window ratios sets the scale. For 540 x 1260 that is min(0.5, 0.66) =
    // 0.5, so the page is 960 high and starts at (1260 - 960) / 2 = 150.
    const struct {
        Int2 window;
        Rect page;
    } cases[] = {{{540, 1260}, {{0, 150}, {540, 1110}}}, {{1700, 960}, {{580, 0}, {1120, 960}}}};
    for (const auto& [window, page] : cases) {
        mGame.Resize(window);
        EXPECT_EQ(Vec2(Get<Transform>("Corner").Position()), Vec2(window));
        EXPECT_EQ(Get<Transform>("Corner").WorldScale().x, 0.5f);
        EXPECT_EQ(RectOf("Page"), page);
    }
}

TEST_F(Layout, MovingTheTransformMovesTheRectangleForGood) {
    Show(R"("Box": {"components": {"UiRect": {"anchor": "TopLeft", "size": 100}}})");
    // The move is kept as an offset from the anchor: 1800 - 1920 = -120 below the top edge, which
    // gives 2400 - 120 = 2280 in the taller window.
    Get<Transform>("Box").SetPosition({300, 1800, 0});
    EXPECT_EQ(Get<UiRect>("Box").AnchoredPosition(), Vec2(300, -120));
    mGame.Resize({1080, 2400});
    EXPECT_EQ(Get<Transform>("Box").Position(), Vec3(300, 2280, 0));
}

TEST_F(Layout, ARowSharesItsRoomAndClosesGaps) {
    // Padding, two gaps and A leave 1000 - 20 - 40 - 100 = 840, which B and C share 1 : 3 as 210
    // and 630; their own width of 80 is not added. The loose child takes no part.
    Show(R"("Row": {"components": {"UiRect": {"anchor": "BottomLeft", "size": [1000, 100]},
                                   "HorizontalLayout": {"spacing": 20, "padding": 10}},
            "children": {"A": {"components": {"UiRect": {"size": [100, 40]}}},
                         "Loose": {"components": {"UiRect": {"size": 10, "loose": true}}},
                         "B": {"components": {"UiRect": {"size": 80, "flex": 1}}},
                         "C": {"components": {"UiRect": {"size": 80, "flex": 3}}}}})");
    EXPECT_EQ(RectOf("A"), (Rect{{10, 30}, {110, 70}}));
    EXPECT_EQ(RectOf("B"), (Rect{{130, 10}, {340, 90}}));
    EXPECT_EQ(RectOf("C"), (Rect{{360, 10}, {990, 90}}));
    EXPECT_EQ(RectOf("Loose").Center(), Vec2(500, 50));

    mGame.Find("B").SetActive(false);
    mGame.Find("A").SetAsLastSibling();
    mGame.Frames();
    // Without B there is one gap, so C gets 1000 - 20 - 20 - 100 = 860, and A follows at 870 + 20
    // = 890.
    EXPECT_EQ(RectOf("C"), (Rect{{10, 10}, {870, 90}}));
    EXPECT_EQ(RectOf("A").min.x, 890);
}

TEST_F(Layout, NestedFittersSettleInTheFrameInWhichATextChanges) {
    Show(R"("Column": {"components": {"UiRect": {"anchor": "TopLeft", "size": 320},
                                      "VerticalLayout": {"stretch": true}, "SizeFitter": {"height": true}},
            "children": {
                "Words": {"components": {"Text": {"text": "one", "size": 100}, "SizeFitter": {"height": true}}},
                "Grid": {"components": {"GridLayout": {"cell": 100, "spacing": 10, "align": "TopLeft"},
                                        "SizeFitter": {"height": true}},
                         "children": {"1": {"components": {"Image": {}}}, "2": {"components": {"Image": {}}},
                                      "3": {"components": {"Image": {}}}, "4": {"components": {"Image": {}}}}}}})");
    // Three cells and two gaps fill the width of 320 exactly, so the fourth wraps and the grid is
    // 100 + 10 + 100 = 210 high. The rest is one line of text.
    EXPECT_NEAR(RectOf("Column").Size().y, 115 + 210, 0.1);
    Get<Text>("Words").SetText("one two");
    mGame.Frames();
    EXPECT_NEAR(RectOf("Column").Size().y, 240 + 210, 0.1);
    EXPECT_NEAR(glm::distance(RectOf("4").min, RectOf("Column").min), 0, 0.1);
}

}  // namespace
