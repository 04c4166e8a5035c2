#include "editor/screen/LevelsTool.h"

#include <algorithm>
#include <numbers>

#include "level/format/CellData.h"

// Cells that tie for an extreme are equally far out, so their average is too.
float LevelsTool::GetMinMaxHorizontalDistAvg(std::span<const CellData> cells) {
    if (cells.empty())
        return 0;
    const auto across = [](const CellData& cell) { return cell.mPos.x - cell.mPos.z; };
    const auto [leftmost, rightmost] = std::ranges::minmax_element(cells, {}, across);
    return (std::abs(across(*leftmost)) + std::abs(across(*rightmost))) / std::numbers::sqrt2_v<float>;
}
