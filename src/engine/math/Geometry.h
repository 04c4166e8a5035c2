#pragma once

#include <array>

#include "engine/math/Math.h"

/// An upright rectangle. Its lower edges are inside it, its upper edges outside.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// Clockwise from the bottom left.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box whose edges follow the axes.
struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = WORLD_FORWARD;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
