#include "level/grid/LevelFraming.h"

#include <ranges>

namespace {

constexpr float MAX_ZOOM_DIST = -15;
constexpr float MIN_ORTHO_SIZE = 5;
constexpr float DISTANCE_MARGIN = 8;
constexpr float ORTHO_MARGIN = 3;
constexpr float LANDSCAPE_DISTANCE_FACTOR = 2.3f;

constexpr float LINE_STEPS_PER_UNIT = 64;  // so that cells a part of a unit apart across the view stand in two lines

/// Cells that the camera sees at the same distance from the screen's left edge share a line: a diagonal of the grid for
/// the usual camera, at 45 degrees.
long LineOf(const CellData& cell, Vec3 across) {
    return std::lround(glm::dot(Vec3(cell.mPos), across) * LINE_STEPS_PER_UNIT);
}

Vec3 MiddleOfLine(std::span<const CellData> cells, Vec3 across, long line) {
    Vec3 sum{};
    float count = 0;
    for (const CellData& cell : cells)
        if (LineOf(cell, across) == line) {
            sum += cell.mPos;
            ++count;
        }
    return sum / count;
}

}  // namespace

LevelFraming LevelFraming::Of(std::span<const CellData> cells, const View& view) {
    const Vec3 flatForward{view.forward.x, 0, view.forward.z};
    const Vec3 across = glm::cross(Normalized(flatForward == Vec3{} ? WORLD_FORWARD : flatForward), WORLD_UP);
    const auto [lowest, highest] =
        std::ranges::minmax(cells | std::views::transform([&](const CellData& cell) { return LineOf(cell, across); }));
    const Vec3 left = MiddleOfLine(cells, across, lowest);
    const Vec3 right = MiddleOfLine(cells, across, highest);
    const float width = std::abs(glm::dot(left, across)) + std::abs(glm::dot(right, across));

    LevelFraming framing{.center = (left + right) / 2.0f};
    if (view.screen.x > view.screen.y) {
        framing.distance = -LANDSCAPE_DISTANCE_FACTOR * width - DISTANCE_MARGIN;
        framing.orthoSize = width + ORTHO_MARGIN;
    } else {
        const float tallness = static_cast<float>(view.screen.y) / static_cast<float>(std::max(view.screen.x, 1));
        framing.distance = tallness / 2 * (-DISTANCE_MARGIN - width * view.distZoomFactor);
        framing.orthoSize = tallness * (width * view.orthoZoomFactor + ORTHO_MARGIN);
    }
    framing.distance = std::min(framing.distance, MAX_ZOOM_DIST);
    framing.orthoSize = std::max(framing.orthoSize, MIN_ORTHO_SIZE);
    return framing;
}
