/*
 * Runs small reusable widgets in tiny scenes and checks what they do over time. A test hands Show
 * a JSON description that fills component fields by name, where paths such as ".", ".." or
 * "/Canvas/Egg" point at other objects. It then fetches the live components with Get and works
 * them through their methods or through clicks. mGame moves time on by frames or seconds, so the
 * length of a wait is part of what is checked.
 */
#include "engine/text/TextLayout.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "support/WidgetTest.h"
#include "ui/widgets/GroupFader.h"
#include "ui/widgets/HighLightControler.h"
#include "ui/widgets/InterractionBlocker.h"
#include "ui/widgets/TextCurve.h"
#include "ui/widgets/UITab.h"

namespace {

using SharedWidgets = WidgetTest;

TEST_F(SharedWidgets, AFaderBlocksOnlyWhileItFadesAndTheLatestRequestWins) {
    Show(R"("Veil": {"components": {"CanvasGroup": {"alpha": 0, "blocksPointer": false},
                                    "GroupFader": {"mCanvasGroup": ".", "mFadeDuration": 1}}})");
    GroupFader& fader = Get<GroupFader>("Veil");
    const CanvasGroup& group = Get<CanvasGroup>("Veil");
    const auto state = [&] { return std::pair(group.Alpha(), group.BlocksPointer()); };

    fader.FadeOut();
    EXPECT_EQ(state(), std::pair(0.0f, false));

    fader.FadeIn(false);
    fader.FadeOut();  // before the first frame of the fade
    mGame.Wait(1.1);
    EXPECT_EQ(state(), std::pair(0.0f, false));

    fader.FadeIn(false);
    mGame.Wait(0.5);
    // Halfway through the one-second fade a linear curve would give 0.5. The expected 0.75 fits
    // one that starts fast, such as 1 - (1 - 0.5)^2.
    EXPECT_NEAR(group.Alpha(), 0.75, 0.02);
    EXPECT_TRUE(group.BlocksPointer());

    // Both requests come within one frame, at an alpha near 0.75. Ending at 1 shows that the first
    // left nothing running.
    fader.FadeOut();
    fader.FadeIn(true);
    mGame.Wait(1.1);
    EXPECT_EQ(state(), std::pair(1.0f, false));
}

TEST_F(SharedWidgets, TheSpotlightGrowsWhereItIsPutAndRunsOnlyItsLatestAction) {
    Show(
        R"("Spot": {"components": {"UiRect": {"size": 10}, "Button": {}, "HighLightControler": {"mCircleButton": "."}}})");
    HighLightControler& spot = Get<HighLightControler>("Spot");
    std::string clicks;
    spot.SetAnchorPos({100, 100}, false, [&] { clicks += "old"; });
    spot.SetAnchorPos({300, 500}, true, [&] { clicks += "new"; });
    mGame.Frames(6);
    EXPECT_NEAR(RectOf("Spot").Size().x, 200, 1);
    mGame.Wait(0.2);
    // The full size is 400 a side, centred on the second anchor: 300 ± 200 and 500 ± 200. The 200
    // checked above is the same growth caught halfway.
    EXPECT_EQ(RectOf("Spot"), (Rect{{100, 300}, {500, 700}}));
    mGame.Tap("Spot");
    EXPECT_EQ(clicks, "new");

    spot.Open();
    mGame.Wait(0.3);
    // Opening a spot that is already open must not start the growth over, or the width would have
    // dropped one frame later.
    spot.Open();
    mGame.Frames();
    EXPECT_EQ(RectOf("Spot").Size().x, 400);
    spot.Close();
    mGame.Wait(0.3);
    EXPECT_EQ(RectOf("Spot").Size().x, 0);
}

TEST_F(SharedWidgets, ACurvedTextWaitsUntilItShowsAndIsBentOnceForEachText) {
    Show(R"("Words": {"components": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "ooooo"},
            "TextCurve": {"mCanvasAssociated": ".", "mVertexCurve": [[0, 0], [1, 1]], "mCurveScale": 100}}})");
    Text& text = Get<Text>("Words");
    // Compares the same corner of the first and last glyph, so five equal letters span four fifths
    // of the text: 0.8 * 100 = 80 on this straight curve. Two letters span half of it, hence the
    // 50 further down.
    const auto rise = [&] {
        return text.Layout().Glyphs().back().corners[0].y - text.Layout().Glyphs()[0].corners[0].y;
    };
    mGame.Frames(20);
    Get<CanvasGroup>("Words").SetAlpha(1);
    mGame.Frames(5);
    EXPECT_EQ(rise(), 0);
    mGame.Frames(20);
    EXPECT_NEAR(rise(), 80, 1);
    const PlacedGlyph& first = text.Layout().Glyphs()[0];
    EXPECT_GT(first.corners[PlacedGlyph::BOTTOM_RIGHT].y, first.corners[PlacedGlyph::BOTTOM_LEFT].y);

    text.SetText("oo");
    mGame.Frames();
    EXPECT_NEAR(rise(), 50, 1);
    Get<TextCurve>("Words").SetEnabled(false);
    // No frame passes after the component is disabled, so the text must be flat by the time
    // SetEnabled returns.
    EXPECT_EQ(rise(), 0);
}

TEST_F(SharedWidgets, ATimerCountsWholeSecondsThenGivesWay) {
    Show(R"("Timer": {"components": {"UITimer": {"mImage": "Dial", "mText": "Number", "mObjectToActivateAtEnd": "Go",
                                                 "mDurationInSeconds": 3.5}},
            "children": {"Dial": {"components": {"Image": {}}}, "Number": {"components": {"Text": {}}}, "Go": {}}})");
    std::string seen;
    // The wait follows each reading, so the text is read at about 0, 1, 2 and 3 seconds, and the
    // checks after the loop come at 4, past the 3.5 of the timer. A "!" would mean that it ended
    // early.
    for (int i = 0; i < 4; ++i, mGame.Wait(1))
        seen += mGame.Find("Go").IsActive() ? "!" : Get<Text>("Number").GetText();
    EXPECT_EQ(seen, "3321");
    EXPECT_TRUE(mGame.Find("Go").IsActive() && !mGame.Find("Dial").IsActive());
}

TEST_F(SharedWidgets, TheCreditsRollUnlessHeldAndTwentyTouchesFindTheEgg) {
    Show(R"("Egg": {"active": false},
            "Roll": {"base": "Prefabs/UI/ScrollView", "children": {"Content": {
                "components": {"AutoScrollContent": {"mScrollRect": "..", "mScrollSpeed": 60, "mEasterEgg": "/Canvas/Egg"}},
                "children": {"Names": {"components": {"UiRect": {"size": 800}}}}}}})");
    const auto rolled = [&] { return Get<UiRect>("Content").AnchoredPosition().y; };
    mGame.MouseDown(MIDDLE);
    const float held = rolled();
    mGame.Wait(1);
    EXPECT_EQ(rolled(), held);
    mGame.MouseUp(MIDDLE);
    // The press and release above were the first touch. The loop adds 19 and checks before each
    // that the egg is still hidden, so it must appear on exactly the twentieth.
    for (int touches = 1; touches < 20; ++touches) {
        EXPECT_FALSE(mGame.Find("Egg").IsActive()) << touches;
        mGame.Frames(2);
        mGame.Click(MIDDLE);
    }
    EXPECT_TRUE(mGame.Find("Egg").IsActive());
    mGame.Wait(6);
    EXPECT_NEAR(rolled(), 232, 1);
}

TEST_F(SharedWidgets, ATabAnswersUnlessTheSceneIsBlockedAndIgnoresSelectionWhileInactive) {
    Show(R"("Tab": {"base": "Prefabs/UI/Tab"}, "Glass": {"components": {"InterractionBlocker": {}}})");
    UITab& tab = Get<UITab>("Tab");
    // Because the listener toggles, the selection tells how many clicks got through: a second one
    // would undo the first.
    tab.SetListener([&] { tab.SetSelected(!tab.IsSelected()); });
    mGame.Click(MIDDLE);
    InterractionBlocker::SetBlocking(true);
    mGame.Click(MIDDLE);
    tab.SetActive(false);
    tab.SetSelected(false);
    EXPECT_TRUE(tab.IsSelected() && mGame.Find("Selected").IsActive());
}

TEST_F(SharedWidgets, AButtonPopsBackToItsOwnScaleThoughItsListenersWereCleared) {
    Show(
        R"("Pop": {"base": "Prefabs/UI/GreenButton", "scale": 2, "components": {"ButtonSound": {"mEnableClickAnim": true}}})");
    // With the listeners gone, the animation can only come from something that does not hang on
    // them.
    Get<Button>("Pop").Clicked().RemoveAll();
    mGame.Tap("Pop");
    EXPECT_LT(Get<Transform>("Pop").LocalScale().x, 1.8f);
    mGame.Wait(1.6);
    EXPECT_EQ(Get<Transform>("Pop").LocalScale().x, 2);
}

TEST_F(SharedWidgets, SizesAndPosesAreCopiedBetweenObjects) {
    Show(
        R"("Copy": {"active": false, "components": {"UiRect": {"size": 50}, "TransformRef": {"mRefName": "a", "mSetScale": true}}},
            "Model": {"scale": 3, "components": {"UiRect": {"size": [200, 300]}, "TransformRef": {"mRefName": "a", "mIsRef": true},
                      "TargetAutoSizeFitter": {"mTargetRectTransform": "../Copy", "mAutoHeight": true}}})");
    mGame.Find("Copy").SetActive(true);
    // The copy keeps its own width of 50 but takes the height 300 and the scale 3 from the model:
    // 50 * 3 = 150 and 300 * 3 = 900.
    EXPECT_EQ(RectOf("Copy").Size(), Vec2(150, 900));
}

}  // namespace
