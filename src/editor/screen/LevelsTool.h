#pragma once

#include <span>

struct CellData;

namespace LevelsTool {

/// A wider level is drawn too small on a phone held upright.
inline constexpr float MAX_WIDTH_ACCEPTABLE = 6;

/// How wide the level is across the game's diagonal view, in cells. 0 when there are none.
float GetMinMaxHorizontalDistAvg(std::span<const CellData> cells);

}  // namespace LevelsTool
