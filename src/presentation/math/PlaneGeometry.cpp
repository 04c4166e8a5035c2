#include "presentation/math/PlaneGeometry.h"

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Vec2 GeometryHelper::GetClosestPointOnLineSegment(Vec2 a, Vec2 b, Vec2 point, bool clampA, bool clampB) {
    const float t = glm::dot(b - a, point - a) / SquaredLength(b - a);
    if (t < 0 && clampA)
        return a;
    if (t > 1 && clampB)
        return b;
    return a + t * (b - a);
}

float GeometryHelper::AngleBetweenVector2(Vec2 vec1, Vec2 vec2) {
    const Vec2 line = vec2 - vec1;
    const float degrees = SquaredLength(line) < 1e-15f ? 0 : glm::degrees(std::atan2(std::abs(line.y), line.x));
    return line.y < 0 ? -degrees : degrees;
}

Vec2 GeometryHelper::Rotate(Vec2 vector, float degrees) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Vec2 Math2DHelper::GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool& found) {
    const float slant = Cross(b2 - b1, a2 - a1);
    found = slant != 0;
    return found ? b1 + (b2 - b1) * Cross(a1 - b1, a2 - a1) / slant : Vec2{};
}
