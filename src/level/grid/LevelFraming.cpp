#include "level/grid/LevelFraming.h"

#include <ranges>

namespace {

constexpr float MAX_ZOOM_DIST = -15;
constexpr float MIN_ORTHO_SIZE = 5;
constexpr float DISTANCE_MARGIN = 8;
constexpr float ORTHO_MARGIN = 3;
constexpr float LANDSCAPE_DISTANCE_FACTOR = 2.3f;

int DiagonalOf(const CellData& cell) {
    return cell.mPos.x - cell.mPos.z;
}

Vec3 MiddleOfDiagonal(std::span<const CellData> cells, int diagonal) {
    Vec3 sum{};
    float count = 0;
    for (const CellData& cell : cells)
        if (DiagonalOf(cell) == diagonal) {
            sum += cell.mPos;
            ++count;
        }
    return sum / count;
}

}  // namespace

LevelFraming LevelFraming::Of(std::span<const CellData> cells, const View& view) {
    const auto [lowest, highest] = std::ranges::minmax(cells | std::views::transform(DiagonalOf));
    const Vec3 left = MiddleOfDiagonal(cells, lowest);
    const Vec3 right = MiddleOfDiagonal(cells, highest);
    const Vec3 across = glm::cross(Normalized(Vec3{view.forward.x, 0, view.forward.z}), WORLD_UP);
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
