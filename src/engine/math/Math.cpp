/*
 * Wraps angles and converts between degrees and quaternions. `FromEuler` and `ToEuler` rely on the
 * same order of axes, so a change to one needs the same change in the other.
 */
#include "engine/math/Math.h"

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    // `floor` rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can carry a tiny negative value up to `length` itself, which counts as 0. NaN fails
    // both tests and gives 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Int3 RoundToInt(Vec3 value) {
    return {RoundToInt(value.x), RoundToInt(value.y), RoundToInt(value.z)};
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first.
    return AngleAxis(degrees.y, WORLD_UP) * AngleAxis(degrees.x, WORLD_RIGHT) * AngleAxis(degrees.z, WORLD_FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const auto axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(-right.z, right.x), 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{})
        return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so an axis well away from z stands in for it.
    if (x == Vec3{})
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? WORLD_FORWARD : WORLD_UP, z));
    // x and z are perpendicular and of length 1, so their cross product needs no normalising.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}
