/*
 * Pins down which way rotations turn and in which order Euler angles apply, then checks that
 * angles and look directions lead back to the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace {

TEST(Rotations, FollowTheLeftHandedAxes) {
    const struct {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, WORLD_FORWARD, WORLD_RIGHT},
        {{90, 0, 0}, WORLD_FORWARD, -WORLD_UP},
        {{0, 0, 90}, WORLD_RIGHT, WORLD_UP},
        {{90, 90, 90}, WORLD_RIGHT, WORLD_RIGHT},  // z takes it up, x forward, y back to the right
    };
    for (const auto& [euler, from, to] : cases)
        EXPECT_LT(glm::distance(FromEuler(euler) * from, to), 1e-5f) << euler.x << ' ' << euler.y << ' ' << euler.z;
}

TEST(Rotations, ComeBackFromEulerAnglesAndFromALook) {
    for (const Vec3 euler : {Vec3{40, 45, 0}, Vec3{350, 200, 30}, Vec3{90, 70, 0}, Vec3{270, 10, 25}}) {
        const Quat rotation = FromEuler(euler);
        // The absolute value is needed because q and -q are the same rotation. Rotations are
        // compared, not angles, since at 90 and 270 about x several sets of angles describe the
        // same one.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f) << euler.x;
        const Quat look = LookRotation(rotation * WORLD_FORWARD, rotation * WORLD_UP);
        EXPECT_NEAR(std::abs(glm::dot(look, rotation)), 1, 1e-5f) << euler.x;
    }
}

}  // namespace
