/*
 * Pins down the centre, distance and orthographic size that LevelFraming::Of works out from a
 * sketched level's cells, a view direction and a screen size.
 */
#include <gtest/gtest.h>

#include "level/grid/LevelFraming.h"
#include "support/LevelSketch.h"

TEST(LevelFraming, TheCentreLiesBetweenTheOutermostLinesAcrossTheView) {
    // The bottom row is z 0. For forward (1, 0, 1) the outermost lines have x - z of -2, through
    // (1, 3) and (0, 2), and of 3, through (3, 0). Their middles, (0.5, 2.5) and (3, 0), average
    // to (1.75, 1.25).
    const LevelSketch sketch({". 0 . .", "0 . . .", ". 0 . .", "S . . E"});
    const struct {
        Vec3 forward;
        Vec3 center;
    } cases[] = {
        {{1, 0, 1}, {1.75f, 0, 1.25f}},    // the usual camera: the outermost diagonals
        {{-1, 0, -1}, {1.75f, 0, 1.25f}},  // turned half round, it sees the same
        {{1, 0, 0}, {1.25f, 0, 1.5f}},     // the bottom row and the top one
        {{0, 0, 1}, {1.5f, 0, 0.5f}},      // the leftmost column and the rightmost
    };
    for (const auto& [forward, center] : cases) {
        const Vec3 found = LevelFraming::Of(sketch.mData.Cells(), {.forward = forward}).center;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(found, center, 1e-4f)))
            << forward.x << ", " << forward.z << ": " << found.x << ", " << found.z;
    }
}

TEST(LevelFraming, TheCameraBacksOffWithTheWidthButNeverComesTooClose) {
    // The three-cell row shows the lower limit, and an upright screen puts the camera farther from
    // the same five-cell row than a wide one does.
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
