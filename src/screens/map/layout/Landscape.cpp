/*
 * Turns one island of a plan into a flat coloured mesh and a list of props, all within the
 * constructor. The props are scattered first, because PaintShadows reads them. The painters then
 * add vertices at the current mDepth, and NextLayer moves it back between layers, so whatever is
 * painted earlier covers what follows. Every random choice draws from mChance, which is seeded by
 * the island's right end, so one draw more or less changes all that come after it.
 */
#include "screens/map/layout/Landscape.h"

#include <algorithm>

#include "screens/map/layout/MapTheme.h"

struct Landscape::Scattering {
    float triesPerUnit;     // of the island's length
    float lowest, highest;  // from the lane
    float leastScale, mostScale;
    float height;  // of what must stay clear of the trail
    // The least distance to the props that are already there, of whatever kind.
    float spacing;
    bool isAfloat;
};

namespace {

constexpr float LAYER_GAP = 0.05f;
constexpr float CLIFF_HEIGHT = 0.52f;
constexpr float LIP_HEIGHT = 0.15f;
constexpr float COLUMNS_PER_UNIT = 7;
constexpr int OVAL_SIDES = 24;

// A share of 0 keeps the color, and 1 gives the bluish shade itself.
Color Darker(Color color, float share) {
    constexpr Color SHADE{0.15f, 0.2f, 0.36f, 1};
    return Color::From(Lerp(color.Channels(), SHADE.Channels(), share));
}

struct ShorePoint {
    Vec2 place;
    Vec2 outwards;
};

/// Along the near shore from left to right, and back along the far one to where it began.
std::vector<ShorePoint> TraceShore(const MapPlan::Island& island) {
    constexpr float STEP = 0.01f;
    const float length = island.right - island.left;
    const int columns = RoundToInt(length * COLUMNS_PER_UNIT);
    // Each side has one point more than it has columns. A length of 10 makes 70 columns and 142
    // points, and the repeated first point closes the ring as the 143rd.
    std::vector<ShorePoint> shore(2 * (columns + 1));
    for (int i = 0; i <= columns; ++i) {
        // The points lie closer at the ends, where the shore turns.
        const float x = island.left + length * (1 - std::cos(PI * InverseLerp(0, columns, i))) / 2;
        // The slope is taken across 2 * STEP, and the normals below are that slope turned by a
        // right angle. Their y is never 0 before normalizing, so they always have a direction. At
        // the tips one sample falls off the island, where SpanAt gives the lane.
        const Vec2 span = island.SpanAt(x), rise = island.SpanAt(x + STEP) - island.SpanAt(x - STEP);
        shore[i] = {{x, span.x}, glm::normalize(Vec2(rise.x, -2 * STEP))};
        shore[shore.size() - 1 - i] = {{x, span.y}, glm::normalize(Vec2(-rise.y, 2 * STEP))};
    }
    shore.push_back(shore.front());
    return shore;
}

}  // namespace

Landscape::Landscape(const MapPlan& plan, const MapPlan::Island& island, const MapTheme& theme)
    : mPlan(plan), mIsland(island), mTheme(theme), mChance(static_cast<uint64_t>(std::abs(island.right) * 100)) {
    constexpr Scattering TALL{12, -2.7f, 2.7f, 0.75f, 1.15f, 1, 0.85f, false};
    constexpr Scattering LOW{7, -2.7f, 2.7f, 0.75f, 1.05f, 0.25f, 0.62f, false};
    constexpr Scattering AFLOAT{2, 2.6f, 3.4f, 0.55f, 0.7f, 0.5f, 1.5f, true};  // between the shore and the counters
    // The tall props go first and so get their pick of the room; the low ones have to fit between
    // them.
    Scatter(TALL, theme.mTall);
    Scatter(LOW, theme.mLow);
    if (!island.isBranch)
        Scatter(AFLOAT, theme.mAfloat);

    // From front to back, which spares the pixels that are covered.
    PaintBridge();
    PaintShadows();
    PaintPatches();
    PaintLand();
}

void Landscape::Scatter(const Scattering& rule, const std::vector<std::shared_ptr<const Mesh>>& meshes) {
    constexpr float MOST_YAW = 28;
    // A theme without meshes of this kind gets no tries, so no index is drawn from an empty list.
    const int tries = meshes.empty() ? 0 : RoundToInt(rule.triesPerUnit * (mIsland.right - mIsland.left));
    for (int i = 0; i < tries; ++i) {
        // The braces fix the order of the two draws. As arguments in parentheses they could be
        // drawn in either order, and the island might come out differently.
        const Vec2 place{mChance.Range(mIsland.left, mIsland.right),
                         mIsland.lane + mChance.Range(rule.lowest, rule.highest)};
        if (HasRoom(place, rule))
            mProps.push_back({meshes[mChance.Range(0, static_cast<int>(meshes.size()))], place,
                              mChance.Range(rule.leastScale, rule.mostScale), mChance.Range(-MOST_YAW, MOST_YAW),
                              rule.isAfloat});
    }
}

bool Landscape::HasRoom(Vec2 place, const Scattering& rule) const {
    constexpr float FROM_SHORE = 0.24f;
    constexpr float OUT_AT_SEA = 0.6f;
    constexpr float FROM_TRAIL = 0.45f;
    // A negative margin widens an island, so floating props keep their distance from every shore
    // of the plan, while the others must lie well inside their own island.
    if (rule.isAfloat ? mPlan.IsLand(place, -OUT_AT_SEA) : !mIsland.Holds(place, FROM_SHORE))
        return false;
    constexpr Vec2 CROWN{0, 0.7f};  // What stands just behind a tree would seem to sit on it.
    const auto crowds = [&](const Prop& prop) {
        return std::min(glm::distance(prop.place, place), glm::distance(prop.place + CROWN, place)) < rule.spacing;
    };
    // The second probe lies three quarters of the way up, at 0.75 for TALL, so that a prop does
    // not rise into a trail that passes behind it.
    return std::ranges::none_of(mProps, crowds) && mPlan.Clearance(place) > FROM_TRAIL &&
           mPlan.Clearance(place + Vec2(0, rule.height * 0.75f)) > FROM_TRAIL;
}

void Landscape::PaintBridge() {
    constexpr float PLANK_PITCH = 0.2f;
    constexpr float PLANK_WIDTH = 0.165f;
    constexpr float HALF_WIDTH = 0.36f;
    constexpr float ONTO_LAND = 0.25f;
    constexpr Vec2 THICKNESS{0, -0.09f};
    // The bridge follows the curve to the first stop. On the strip's very first island that curve
    // has no length, which makes 0 steps and no planks.
    const MapPlan::Stop& way = mIsland.stops.front();
    const int steps = RoundToInt(glm::distance(way.from, way.place) / PLANK_PITCH);

    std::vector<std::pair<Vec2, Vec2>> planks;
    for (int i = 0; i < steps; ++i) {
        const Vec2 here = way.PointAt(InverseLerp(0, steps, i));
        const Vec2 along = glm::normalize(way.PointAt(InverseLerp(0, steps, i + 1)) - here);
        const Vec2 across = Vec2(-along.y, along.x) * (HALF_WIDTH + mChance.Range(0.0f, 0.04f));
        // Planks are left out once they are 0.25 inside any island, so both ends of the bridge
        // still overlap the shore.
        if (!mPlan.IsLand(here, ONTO_LAND))
            planks.emplace_back(here - across, here + across);
    }
    for (const auto& [near, far] : planks)
        PaintBar(near, far, PLANK_WIDTH, Darker(mTheme.mPlank, mChance.Range(0.0f, 0.1f)));
    NextLayer();
    // These bars are a little wider than the pitch, 0.21 against 0.2, so they close the gaps
    // between the planks and look like one solid side below them.
    for (const auto& [near, far] : planks)
        PaintBar(near + THICKNESS, far + THICKNESS, PLANK_PITCH * 1.05f, Darker(mTheme.mPlank, 0.42f));
    NextLayer();
}

void Landscape::PaintShadows() {
    constexpr Vec2 RADII{0.27f, 0.125f};
    for (const Prop& prop : mProps)
        if (!prop.isAfloat)
            PaintOval(prop.place + Vec2(0.03f, 0), RADII * prop.scale, mTheme.mShadow);
    NextLayer();
}

void Landscape::PaintPatches() {
    constexpr float PITCH = 1.1f;
    for (float x = mIsland.left; x < mIsland.right; x += PITCH) {
        const Vec2 center{x, mIsland.lane + mChance.Range(-mIsland.halfHeight, mIsland.halfHeight)};
        const Vec2 radii = Vec2(1, 0.4f) * mChance.Range(0.3f, 0.75f);
        // The margin is the longer radius, which keeps the oval off the shore. A patch that does
        // not fit is dropped, not moved.
        if (mIsland.Holds(center, radii.x))
            PaintOval(center, radii, mTheme.mPatch);
    }
    NextLayer();
}

void Landscape::PaintLand() {
    constexpr float RIM = 0.05f;
    constexpr float FOAM_WIDTH = 0.13f;
    constexpr float SHALLOWS_WIDTH = 0.36f;
    const Color rim = Color::From(Lerp(mTheme.mGround.Channels(), WHITE.Channels(), 0.4f));
    const Color shallows = Color::From(Lerp(mTheme.mSea.Channels(), mTheme.mFoam.Channels(), 0.22f));
    const std::vector<ShorePoint> shore = TraceShore(mIsland);
    // Paints a band around the whole shore. Its outer edge is moved out by `grow` and, on the near
    // side alone, down by `drop`, which gives the cliff its height. Its inner edge lies under the
    // layers painted before.
    const auto paintRing = [&](float grow, float drop, Color color, float relief) {
        for (const ShorePoint& point : shore) {
            const bool isNear = point.outwards.y < 0;
            // The shade grows towards the right: nothing for a shore that faces left, 0.3 of the
            // relief for one that faces the viewer, all of it for one that faces right.
            const Color shaded = Darker(color, relief * Clamp01(0.3f + point.outwards.x));
            AddVertex(point.place + point.outwards * grow - Vec2(0, isNear ? drop : 0), shaded);
            AddVertex(point.place - point.outwards * 2.0f * RIM, shaded);
        }
        JoinStrip(shore.size());
    };

    // The halving drops the point that closes the ring: 143 points give 71 pairs, and near point i
    // meets far point 141 - i.
    const size_t columns = shore.size() / 2;
    for (size_t i = 0; i < columns; ++i)
        for (const ShorePoint& point : {shore[i], shore[2 * columns - 1 - i]})
            AddVertex(point.place - point.outwards * RIM, mTheme.mGround);
    JoinStrip(columns);
    // The ground stops RIM short of the shore, so this ring shows as a thin edge. Each later ring
    // reaches lower or further out than the one before, and only that part of it is seen.
    paintRing(0, 0, rim, 0);
    paintRing(0, LIP_HEIGHT, mTheme.mLip, 0.12f);
    paintRing(-RIM / 2, LIP_HEIGHT + RIM, Darker(mTheme.mCliff, 0.22f), 0.2f);
    paintRing(-RIM / 2, CLIFF_HEIGHT, mTheme.mCliff, 0.2f);
    paintRing(FOAM_WIDTH, CLIFF_HEIGHT, mTheme.mFoam, 0);
    paintRing(SHALLOWS_WIDTH, CLIFF_HEIGHT, shallows, 0);
}

// Makes a layer of the pairs of vertices that were added last.
void Landscape::JoinStrip(size_t pairs) {
    // The pairs must be the newest vertices, as the start is counted back from the end. 71 pairs
    // make 70 quads.
    const auto end = static_cast<uint32_t>(mGround.vertices.size());
    for (uint32_t i = end - 2 * static_cast<uint32_t>(pairs); i + 2 < end; i += 2) {
        mGround.AddTriangle(i, i + 1, i + 3);
        mGround.AddTriangle(i, i + 3, i + 2);
    }
    NextLayer();
}

void Landscape::PaintOval(Vec2 center, Vec2 radii, Color color) {
    const uint32_t hub = AddVertex(center, color);
    for (uint32_t i = 0; i < OVAL_SIDES; ++i) {
        const float angle = 2 * PI * InverseLerp(0, OVAL_SIDES, i);
        AddVertex(center + radii * Vec2(std::sin(angle), std::cos(angle)), color);
    }
    // The modulo joins the last side to the first corner.
    for (uint32_t i = 0; i < OVAL_SIDES; ++i)
        mGround.AddTriangle(hub, hub + 1 + i, hub + 1 + (i + 1) % OVAL_SIDES);
}

// The ends must differ, since a bar without length has no direction to normalize.
void Landscape::PaintBar(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = glm::normalize(to - from), left = Vec2(-along.y, along.x) * (width / 2);
    const uint32_t first = AddVertex(from + left, color);
    for (const Vec2 corner : {to + left, to - left, from - left})
        AddVertex(corner, color);
    mGround.AddTriangle(first, first + 1, first + 2);
    mGround.AddTriangle(first, first + 2, first + 3);
}

uint32_t Landscape::AddVertex(Vec2 place, Color color) {
    constexpr Vec2 UNSHADED{0, 1};
    mGround.vertices.push_back({.position = {place, mDepth}, .color = color, .finish = UNSHADED});
    return static_cast<uint32_t>(mGround.vertices.size() - 1);
}

void Landscape::NextLayer() {
    mDepth += LAYER_GAP;
}
