#pragma once

#include "engine/math/Math.h"

namespace GeometryHelper {

/// On the line through `a` and `b`, which must differ; each flag keeps it from passing that end.
Vec2 GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 point, bool clampA, bool clampB);

/// Degrees from the x axis to the line from `vec1` to `vec2`, in -180..180.
float AngleBetweenVector2(Vec2 vec1, Vec2 vec2);

Vec2 Rotate(Vec2 vector, float degrees);  ///< Counter-clockwise.

}  // namespace GeometryHelper

namespace Math2DHelper {

/// Where two endless lines cross. For parallel ones `found` is false and the answer (0, 0).
Vec2 GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool& found);

}  // namespace Math2DHelper
