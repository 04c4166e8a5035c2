#pragma once

#include "engine/math/Math.h"

/// One of nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// (0, 0) is the bottom left, (1, 1) the top right.
constexpr Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) / 2.0f;
}
