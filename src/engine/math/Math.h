#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
// `Vec3 v;` is not initialised; write `Vec3 v{}`.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr Vec3 WORLD_RIGHT{1, 0, 0};
inline constexpr Vec3 WORLD_UP{0, 1, 0};
inline constexpr Vec3 WORLD_FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `from` at t = 0 to `to` at t = 1, and no further.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `part / whole` in 0..1; 1 when there is no whole, so that what takes no time is over at once.
constexpr float Progress(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 1;
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The zero vector stays zero.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

/// Axis by axis; 0 where the divisor is 0.
inline Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

float Repeat(float value, float length);  ///< Wraps into [0, length).
float DeltaAngle(float from, float to);   ///< The shortest turn, in (-180, 180].
int RoundToInt(float value);              ///< A half goes to the even neighbour.
Int3 RoundToInt(Vec3 value);

Quat FromEuler(Vec3 degrees);  ///< Turns about z, then x, then y.
Vec3 ToEuler(Quat rotation);   ///< Each angle in [0, 360).
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = WORLD_UP);
Quat Slerp(Quat from, Quat to, float t);  ///< By the shortest way; t is clamped.
