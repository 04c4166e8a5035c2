/*
 * Renders single widgets and reads back pixels to check shapes, fills, sliced sprites, group
 * fading and the edges of large text; the last test counts the draw calls of a whole scene.
 * PictureOf puts the widget in front of a black image and captures the screen. Because the
 * pictures are black and white, RedAt needs only the red channel to tell how strongly a spot is
 * covered.
 */
#include "engine/render/Rendering.h"
#include "support/WidgetTest.h"

namespace {

class PainterTest : public WidgetTest {
protected:
    static int RedAt(const Bitmap& picture, Vec2 fromMiddle) {
        const Int2 at = MIDDLE + fromMiddle;
        return picture.At(at.x, at.y).x;
    }

    Bitmap PictureOf(std::string_view components) {
        Show(fmt::format(R"("Night": {{"components": {{"Image": {{"color": "#000000"}}}}}},
                            "Thing": {{"components": {{"UiRect": {{"size": 400}}, {}}}}})",
                         components));
        return Rendering::Capture().value();
    }
};

TEST_F(PainterTest, ImagesCoverWhatTheirShapeAndFillSay) {
    // Clockwise from twelve o'clock, in the middle of each eighth of a turn; then a corner and the centre.
    const Vec2 spots[] = {{60, 150},   {150, 60},  {150, -60}, {60, -150}, {-60, -150},
                          {-150, -60}, {-150, 60}, {-60, 150}, {195, 195}, {1, 5}};
    // One mark per spot. The huge radius makes a disc of radius 200, and the stroke leaves a ring
    // from 140 to 200: (60, 150) lies at about 162 and is lit, while the corner and the centre are
    // not. A plain fill of 0.25 covers x below -100, which only two spots reach.
    const struct {
        const char* image;
        const char* lit;
    } cases[] = {
        {R"({})", "##########"},
        {R"({"radius": 999, "stroke": 60})", "########.."},
        {R"({"fill": 0.25})", ".....##..."},
        {R"({"fill": 0.25, "fillFrom": "Top"})", "#......##."},
        {R"({"fill": 0.375, "fillFrom": "Clockwise"})", "###.....##"},
        {R"({"fill": 0.75, "fillFrom": "CounterClockwise"})", "..######.."},
    };
    for (const auto& [image, lit] : cases) {
        const Bitmap picture = PictureOf(std::string(R"("Image": )") + image);
        std::string seen;
        for (const Vec2 spot : spots)
            seen += RedAt(picture, spot) > 200 ? '#' : '.';
        EXPECT_EQ(seen, lit) << image;
    }
}

TEST_F(PainterTest, ASlicedSpriteKeepsItsBorderAndAGroupFadesIt) {
    mGame.WriteAsset("Resources/Frame.svg", R"(<svg width="60" height="60" data-border="20 20 20 20">
        <rect width="60" height="60" fill="#fff"/><rect x="16" y="16" width="28" height="28" fill="#000"/></svg>)");
    const Bitmap picture = PictureOf(R"("Image": {"sprite": "Frame"}, "CanvasGroup": {"alpha": 0.5})");
    // The white frame is 16 wide and lies inside the 20 wide border, which keeps its size. So 10
    // from the edge is white at half alpha, and 22 from the edge is already black; stretching the
    // whole sprite would make both white.
    EXPECT_NEAR(RedAt(picture, {190, 0}), 128, 2);
    EXPECT_EQ(RedAt(picture, {178, 0}), 0);
}

TEST_F(PainterTest, AHugeLetterHasASharpEdge) {
    const Bitmap picture = PictureOf(R"("Text": {"text": "l", "size": 340})");
    int solid = 0, blurred = 0;
    // The row crosses the stem of the letter once, so up to 4 partly lit pixels allow two for each
    // edge.
    for (float x = -200; x < 200; ++x) {
        const int red = RedAt(picture, {x, 0});
        solid += red > 250;
        blurred += red > 5 && red <= 250;
    }
    EXPECT_GT(solid, 30);
    EXPECT_LE(blurred, 4);
}

TEST_F(PainterTest, AScreenOfWidgetsTakesFewDrawCalls) {
    mGame.LoadScene("Showcase");
    mGame.Tap("Open");
    mGame.Wait(0.5);
    mGame.Tap("Language");
    ASSERT_TRUE(Rendering::DrawFrame());
    EXPECT_LT(Gpu::Counts().calls, 15);
}

}  // namespace
