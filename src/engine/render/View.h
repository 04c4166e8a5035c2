#pragma once

#include <array>

#include "engine/math/Geometry.h"

/// What a camera sees at one moment.
struct View {
    View() = default;
    View(Vec3 position, Quat rotation, const Mat4& projection);

    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& bounds) const;

    /// How far a point lies ahead; negative behind.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

    Vec3 position{};
    Vec3 right = WORLD_RIGHT, up = WORLD_UP, forward = WORLD_FORWARD;
    Mat4 worldToClip{1};
    std::array<Vec4, 6> planes{};  ///< Of the frustum, facing inwards.
};
