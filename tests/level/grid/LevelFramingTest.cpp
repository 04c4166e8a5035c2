#include <gtest/gtest.h>

#include "level/grid/LevelFraming.h"
#include "support/LevelSketch.h"

TEST(LevelFraming, TheCentreLiesBetweenTheOutermostDiagonals) {
    const LevelSketch sketch({". 0 . .", "0 . . .", ". 0 . .", "S . . E"});
    EXPECT_EQ(LevelFraming::Of(sketch.mData.Cells(), {}).center, Vec3(1.75f, 0, 1.25f));
}

TEST(LevelFraming, TheCameraBacksOffWithTheWidthButNeverComesTooClose) {
    const struct {
        const char* row;
        Int2 screen;
        float distance, orthoSize;
    } cases[] = {{"S 0 0 0 E", {1920, 1080}, -17.2f, 7},
                 {"S 0 E", {1920, 1080}, -15, 5},
                 {"S 0 0 0 E", {1080, 1920}, -19.56f, 7.11f}};
    for (const auto& [row, screen, distance, orthoSize] : cases) {
        const auto framing = LevelFraming::Of(LevelSketch({row}).mData.Cells(), {.screen = screen});
        EXPECT_NEAR(framing.distance, distance, 0.01f) << row;
        EXPECT_NEAR(framing.orthoSize, orthoSize, 0.01f) << row;
    }
}
