/*
 * Feeds small sketched levels to the review and checks its judgement. Sketches with a planted flaw
 * have to bring up a matching message, and pairs of sketches have to score as alike or different.
 * The last test plays a sketch in the real game and compares, cell by cell, where the review
 * places it on screen with where the camera does.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "review/LevelView.h"
#include "support/LevelPlay.h"
#include "world/Review.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(LevelReview, NamesEachKindOfFault) {
    const std::pair<LevelSketch, const char*> cases[] = {
        {{"S . . E"}, "cannot be won"},
        {{"S E . . *"}, "with its star"},
        {{"S 0 * 0 E"}, "star is on the way"},
        {{"Wa- S 0 E"}, "misfires"},
        {{"E S O 1 0 0"}, "misfires"},
        {{"E S > . <"}, "misfires"},
        {{"0 . 0 . 0 . 0 . 0", ". . . . . . . . .", "S . X0 . X0 . X0 . E"}, "too fast"},
        {{"S G E"}, "does without Ghost"},
        {{"S E . . 0"}, "(4, 0, 0) is filler"},
        {{". . E", "S 1 0", "0 0 0"}, "(2, 0, 2) is hidden"},
        {{"S 0 0 0 0 0 0 0 0 0 0 0 0 E"}, "hard to read"},
        {{". . . . 0 E", ". . . 0 0", ". . 0 0", ". 0 0", "0 0", "S"}, "off the screen"},
        {{"S 1E"}, "above the bottom floor"}};
    // Contains lets a sketch bring up further faults beside the one it is listed for, so a new
    // rule in the review does not upset the table.
    for (const auto& [sketch, fault] : cases)
        EXPECT_THAT(FaultsOf(sketch.mData, false), Contains(HasSubstr(fault)));
}

TEST(LevelReview, SeesThroughAMirrorOrASmallChange) {
    const Likeness level(LevelSketch({"F F > E", "0 . . .", "S O 0 0"}).mData);
    // Each row is reversed and the > turned into <, which has to count as exactly the same level.
    EXPECT_EQ(level.To(Likeness(LevelSketch({"E < F F", ". . . 0", "0 0 O S"}).mData)), 1);
    // One column is put in front and a single 0 added to the last row. That is less than a perfect
    // match but still above the threshold.
    EXPECT_GE(level.To(Likeness(LevelSketch({". F F > E", ". 0 . . .", "0 S O 0 0"}).mData)), Likeness::TOO_ALIKE);
    EXPECT_LT(level.To(Likeness(LevelSketch({"I I 0 E", "I . . I", "S I I 0"}).mData)), Likeness::TOO_ALIKE);
}

TEST_F(LevelPlay, TheReviewLooksThroughTheGamesCamera) {
    const LevelSketch sketch{". . 1 2 E", "0 . 0 . .", "S 0 0 0 0"};
    Play(sketch);
    mGame.Wait(4);
    const LevelView view(sketch.mData);
    for (const CellData& cell : sketch.mData.Cells()) {
        const Vec2 real = Camera::Main()->WorldToViewport(TheLevel().GetCell(cell.mPos)->GetTransform().Position());
        EXPECT_LT(glm::distance(view.OnScreen(cell.mPos), real), 0.005f);
    }
}

}  // namespace
