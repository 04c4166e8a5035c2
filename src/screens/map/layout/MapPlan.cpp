/*
 * Works out where an area's islands, stops and trail lie, from the order of its regions and
 * levels. The constructor lays the main chain from x = 0 and then hangs further chains on the
 * levels that link to a region. For each chain AddChain sets every x, and Wind then bends the
 * trail and sets every y. IsLand and Clearance answer questions about the finished plan.
 */
#include "screens/map/layout/MapPlan.h"

#include <algorithm>
#include <limits>

#include "level/world/WorldDataList.h"

namespace {

// Along the strip.
constexpr float LEVEL_STEP = 1.45f;
constexpr float DOOR_STEP = 1.9f;     // from a door to the level behind it
constexpr float SHORE_MARGIN = 1.5f;  // from an island's outer stops to its ends
constexpr float FIRST_SHORE_MARGIN = 2.3f;
constexpr float STRAIT = 1;
constexpr float CAPE = 2.2f;  // the length over which an island's end is rounded

// Across it.
constexpr float MAIN_LANE = -0.15f;
constexpr float MAIN_HALF_HEIGHT = 2.45f;
constexpr float BRANCH_LANE = 3.3f;
constexpr float BRANCH_HALF_HEIGHT = 0.85f;

constexpr float LEVEL_RADIUS = 0.5f;
constexpr float DOOR_RADIUS = 1;
constexpr int SAMPLES_PER_CURVE = 8;

/// Between -1 and 1. The two waves never fall in step, so no stretch of the trail is like another.
float Meander(float x) {
    // The weights add up to 1, which keeps the sum in its range.
    return 0.68f * std::sin(1.15f * x - 0.9f) + 0.32f * std::sin(0.47f * x + 4.2f);
}

}  // namespace

// A quadratic Bézier curve: `from` at 0, `place` at 1, and pulled towards `control` between them
// without touching it.
Vec2 MapPlan::Stop::PointAt(float t) const {
    return Lerp(Lerp(from, control, t), Lerp(control, place, t), t);
}

float MapPlan::Island::TopAt(float x) const {
    // The waves shift the edge by up to 12.5% of the half height either way.
    return lane + halfHeight * (1 + 0.09f * std::sin(1.05f * x + 0.6f) + 0.035f * std::sin(2.3f * x));
}

float MapPlan::Island::BottomAt(float x) const {
    return lane - halfHeight * (0.96f + 0.08f * std::sin(0.9f * x + 2.4f) + 0.03f * std::sin(2.1f * x + 1));
}

Vec2 MapPlan::Island::SpanAt(float x) const {
    // This is 0 along the middle and 1 at the tips and beyond. At 1.1 from the end of a long
    // island it is 0.5, which leaves 0.91 of the full width. On a short island the two capes meet
    // halfway.
    const float intoCape = 1 - Clamp01(std::min(x - left, right - x) / std::min(CAPE, (right - left) / 2));
    const float fullness = std::sqrt(1 - std::pow(intoCape, 2.6f));
    return {Lerp(lane, BottomAt(x), fullness), Lerp(lane, TopAt(x), fullness)};
}

bool MapPlan::Island::Holds(Vec2 point, float margin) const {
    if (point.x < left + margin || point.x > right - margin)
        return false;
    // The span is read `margin` nearer to the closer tip, where the island is narrower, so the
    // margin holds along the rounded end too.
    const float outwards = point.x < (left + right) / 2 ? -margin : margin;
    const Vec2 span = SpanAt(point.x + outwards);
    return point.y > span.x + margin && point.y < span.y - margin;
}

MapPlan::MapPlan(const AreaDefData& area) {
    if (area.mRegionStart)
        AddChain(*area.mRegionStart, nullptr);
    // The list grows as branches are found, and they may have branches of their own.
    for (size_t i = 0; i < islands.size(); ++i) {
        // The loop runs over a copy because AddChain appends to `islands`, which may move them
        // while `stop` is still in use as the fork.
        for (const Stop& stop : std::vector(islands[i].stops)) {
            const RegionDefData* branch =
                stop.level ? stop.level->mParentRegion->mGameData->GetRegionDefinition(stop.level->mRegionIdLinked)
                           : nullptr;
            // A region that is already laid is not laid again, so regions that link to each other
            // cannot keep this going forever.
            if (branch && !branch->mParentArea && std::ranges::count(islands, branch, &Island::region) == 0)
                AddChain(*branch, &stop);
        }
    }
}

void MapPlan::AddChain(const RegionDefData& first, const Stop* fork) {
    const size_t firstIsland = islands.size();
    float x = fork ? fork->place.x + LEVEL_STEP : 0;
    // A region without levels ends the chain. So each island has at least one stop, and front()
    // and back() may be used on its stops.
    for (const RegionDefData* region = &first; region && !region->mLevels.empty(); region = region->mNextRegion) {
        Island& island = islands.emplace_back();
        island.region = region;
        island.isBranch = fork;
        island.lane = fork ? BRANCH_LANE : MAIN_LANE;
        island.halfHeight = fork ? BRANCH_HALF_HEIGHT : MAIN_HALF_HEIGHT;
        island.left = x - (x == 0 ? FIRST_SHORE_MARGIN : SHORE_MARGIN);
        if (region->HasLock()) {
            island.stops.push_back({.place = {x, 0}});
            x += DOOR_STEP;
        }
        for (const LevelDefData& level : region->mLevels) {
            island.stops.push_back({.level = &level, .place = {x, 0}});
            x += LEVEL_STEP;
        }
        // x is already a step past the last level. Three levels from 0 stand at 0, 1.45 and 2.9,
        // the shore ends at 4.4, and the next island starts at 5.4 with its first stop at 6.9.
        island.right = x - LEVEL_STEP + SHORE_MARGIN;
        x = island.right + STRAIT + SHORE_MARGIN;
    }
    Wind(firstIsland, fork);
}

// The control points meander, and each stop lies on the line between its two, so the curves join without a corner.
void MapPlan::Wind(size_t firstIsland, const Stop* fork) {
    constexpr float SWING = 0.72f;        // of the island's half height
    constexpr float BRIDGE_SWING = 0.2f;  // so that a bridge meets the shores near their tips
    // Points into the islands' own stops, so nothing may be added to them while the trail is in
    // use.
    std::vector<Stop*> trail;
    float lastX = 0;
    for (Island& island : std::span(islands).subspan(firstIsland)) {
        for (Stop& stop : island.stops) {
            const float x = trail.empty() ? stop.place.x - LEVEL_STEP / 2 : (lastX + stop.place.x) / 2;
            // True for a stop that is reached over a bridge from the island before, and for the
            // one right behind a door.
            const bool nearShore = !trail.empty() && (&stop == &island.stops.front() || !trail.back()->level);
            stop.control = {x, island.lane + island.halfHeight * (nearShore ? BRIDGE_SWING : SWING) * Meander(x)};
            lastX = stop.place.x;
            trail.push_back(&stop);
        }
    }
    // A second pass, because a stop's y depends on the control point after it. With controls at y
    // = 1 and y = -0.4 and the stop midway between them, it gets 0.3.
    for (size_t i = 0; i < trail.size(); ++i) {
        Stop& stop = *trail[i];
        // The last stop has no control point after it, so the trail heads for the lane instead.
        const Vec2 next = i + 1 < trail.size() ? trail[i + 1]->control : Vec2(stop.place.x + 1, islands.back().lane);
        stop.place.y = Lerp(stop.control.y, next.y, InverseLerp(stop.control.x, next.x, stop.place.x));
        if (i > 0)
            stop.from = trail[i - 1]->place;
    }
    if (trail.empty())
        return;
    // This waits until the heights are set. The first stop of the main chain gets a curve without
    // length, which others take as the sign that nothing leads to it.
    trail.front()->from = fork ? fork->place : trail.front()->place;
    if (!fork)
        trail.front()->control = trail.front()->place;
}

// Reaches to the last stop, not to the shore, and a branch may reach further than the main chain.
// Without islands it is 0.
float MapPlan::Width() const {
    float width = 0;
    for (const Island& island : islands)
        width = std::max(width, island.stops.back().place.x);
    return width;
}

bool MapPlan::IsLand(Vec2 point, float margin) const {
    return std::ranges::any_of(islands, [&](const Island& island) { return island.Holds(point, margin); });
}

// The distance to the trail or the rim of a stop, negative within a stop and never above FAR.
float MapPlan::Clearance(Vec2 point) const {
    constexpr float FAR = 2;
    float nearest = FAR;
    for (const Island& island : islands) {
        for (const Stop& stop : island.stops) {
            // What is skipped here is over 1 away even from the rim of a door, so small results
            // stay exact.
            if (point.x < stop.from.x - FAR || point.x > stop.place.x + FAR)
                continue;
            // The avatar stands above a node, and a door rises from its place.
            const float radius = stop.level ? LEVEL_RADIUS : DOOR_RADIUS;
            // Three circles stand in for each shape: a level covers -0.75 to 1 around its place, a
            // door -1 to 2.6.
            for (const float rise : {0.0f, radius, stop.level ? -radius / 2 : 1.6f * radius})
                nearest = std::min(nearest, glm::distance(point, stop.place + Vec2(0, rise)) - radius);
            for (int i = 0; i < SAMPLES_PER_CURVE; ++i)
                nearest = std::min(nearest, glm::distance(point, stop.PointAt(InverseLerp(0, SAMPLES_PER_CURVE, i))));
        }
    }
    return nearest;
}
