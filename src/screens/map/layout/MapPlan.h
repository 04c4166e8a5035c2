#pragma once

#include <vector>

#include "engine/math/Math.h"

struct AreaDefData;
struct LevelDefData;
struct RegionDefData;

/// Where everything on an area's strip lies, worked out from the world definition alone. Each region is an island, and
/// a winding trail leads over them from left to right. The first level is at x = 0; y = 0 is the middle of the screen.
struct MapPlan {
    /// A level or a door, and the curve that leads to it.
    struct Stop {
        Vec2 PointAt(float t) const;  ///< 0 is `from`, 1 is `place`.

        const LevelDefData* level = nullptr;  ///< Null for the region's door.
        Vec2 from{};
        Vec2 control{};
        Vec2 place{};
    };

    struct Island {
        // Its shores at some x between its ends, without the rounding of those.
        float TopAt(float x) const;
        float BottomAt(float x) const;
        /// The bottom and the top of the land at `x`.
        Vec2 SpanAt(float x) const;
        bool Holds(Vec2 point, float margin) const;

        const RegionDefData* region = nullptr;
        std::vector<Stop> stops;  ///< Never empty.
        float left = 0;
        float right = 0;
        float lane = 0;  ///< The y of its middle.
        float halfHeight = 0;
        bool isBranch = false;
    };

    explicit MapPlan(const AreaDefData& area);

    float Width() const;                          ///< The x of the last stop.
    bool IsLand(Vec2 point, float margin) const;  ///< A negative margin reaches out to sea.
    /// How far a point is from the trail and from what stands on it.
    float Clearance(Vec2 point) const;

    std::vector<Island> islands;  ///< The area's own chain in its order, then the branches.

private:
    void AddChain(const RegionDefData& first, const Stop* fork);
    void Wind(size_t firstIsland, const Stop* fork);
};
