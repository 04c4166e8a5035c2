#pragma once

#include <span>

#include "level/format/CellData.h"

/// How a level is best looked at.
struct LevelFraming {
    struct View {
        Vec3 forward = WORLD_FORWARD;  ///< Of the camera.
        Int2 screen{1, 1};             ///< Pixels.
        float distZoomFactor = 3.5f;   ///< How fast an upright screen's camera backs off as levels get wider.
        float orthoZoomFactor = 0.25f;
    };

    /// The level is taken to reach from its leftmost cells to its rightmost, as the camera sees them.
    static LevelFraming Of(std::span<const CellData> cells, const View& view);

    Vec3 center{};       ///< Grid units.
    float distance = 0;  ///< The camera's local z; negative.
    float orthoSize = 0;
};
