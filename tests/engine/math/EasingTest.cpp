/*
 * Checks the easing functions against values worked out by hand, then runs through the whole
 * lookup table to see that each entry starts and ends where it should.
 */
#include <gtest/gtest.h>

#include "engine/math/EasingEquations.h"

namespace {

using namespace EasingEquations;

TEST(Easing, FollowsItsFormulas) {
    // The expected values are for a run from 0 to 1. Linear and Spring stop at 1 for a t beyond
    // the end, while EaseOutQuad goes on: 1.5 * (2 - 1.5) = 0.75.
    const struct {
        Function function;
        float t, expected;
    } cases[] = {
        {Linear, 1.5f, 1},
        {EaseOutQuad, 1.5f, 0.75f},
        {EaseInOutCubic, 0.75f, 0.9375f},
        {EaseInExpo, 0, 1 / 1024.0f},
        {EaseOutExpo, 1, 1023 / 1024.0f},
        {EaseInOutSine, 0.25f, 0.146447f},
        {EaseOutCirc, 0.4f, 0.8f},
        {Spring, 2, 1},
        {EaseOutBounce, 1.5f / 2.75f, 0.75f},
        {EaseInBounce, 1.25f / 2.75f, 0.25f},
        {EaseOutBack, 0.5f, 1.087697f},
        {EaseInOutBack, 0.25f, -0.099682f},
        {EaseInElastic, 0.85f, -0.353553f},
        {EaseOutElastic, 0.15f, 1.353553f},
        {EaseInOutElastic, 0.575f, 1.176777f},
        {EaseInQuadD, 0.5f, 1},
    };
    for (const auto& [function, t, expected] : cases)
        EXPECT_NEAR(function(2, 6, t), (function == EaseInQuadD ? 0 : 2) + 4 * expected, 1e-3f) << expected;
}

TEST(Easing, EveryOneRunsFromStartToEnd) {
    for (int index = 0; index < 32; ++index) {
        // The exponential curves miss their ends by 1/1024, which over a range of 4 is about
        // 0.0039, hence this tolerance.
        EXPECT_NEAR(GetEasingFunction(Ease{index})(3, 7, 0), 3, 0.005f) << index;
        EXPECT_NEAR(GetEasingFunction(Ease{index})(3, 7, 1), 7, 0.005f) << index;
    }
    EXPECT_EQ(GetEasingFunction(Ease{32}), nullptr);
    EXPECT_EQ(GetEasingFunctionDerivative(Ease{-1}), nullptr);
}

}  // namespace
