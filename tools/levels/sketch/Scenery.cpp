/*
 * Places a few props in the water around a level and gives some of its plain cubes another look.
 * Decorator first records what must stay visible as posts on the screen, then tries random spots
 * for random props and adds each one placed to those posts. All draws come from one stream seeded
 * by the cells, so their order matters: a draw added or moved changes everything after it.
 */
#include "sketch/Scenery.h"

#include "engine/math/Random.h"
#include "review/LevelView.h"

namespace {

struct Prop {
    std::string_view theme;
    std::string_view name;  // Under Prefabs/Environment.
    float height;           // Above the water.
};

// A level gets a handful of its theme's lines.
constexpr Prop PROPS[] = {
    {"Wood", "Wood/IsletTree", 1.7f},     {"Wood", "Wood/IsletTree", 1.7f},   {"Wood", "Wood/IsletTree", 1.7f},
    {"Wood", "Wood/Reeds", 0.9f},         {"Wood", "Wood/Reeds", 0.9f},       {"Wood", "Wood/Stones", 0.4f},
    {"Wood", "Wood/LilyPads", 0.1f},      {"Wood", "Wood/LilyPads", 0.1f},    {"Candy", "Candy/Lollipop", 1.45f},
    {"Candy", "Candy/Lollipop", 1.45f},   {"Candy", "Candy/CandyCane", 1.2f}, {"Candy", "Candy/IceCream", 1},
    {"Candy", "Candy/Gumdrops", 0.4f},    {"Candy", "Candy/Gumdrops", 0.4f},  {"Candy", "Candy/Doughnut", 0.3f},
    {"Pirates", "Pirates/Palm", 1.4f},    {"Pirates", "Pirates/Palm", 1.4f},  {"Pirates", "Pirates/Mast", 1.5f},
    {"Pirates", "Pirates/Anchor", 0.85f}, {"Pirates", "Pirates/Buoy", 0.55f}, {"Pirates", "Pirates/Barrel", 0.45f},
    {"Pirates", "Wood/Stones", 0.4f},
};
constexpr size_t HANDFUL = 5;

constexpr float WATER = -1;
constexpr float LOW = 0.5f;
constexpr float JUMP = 2;
constexpr float FARTHEST_FROM_CUBES = 4.25f;

// How high things reach above their cube's top.
constexpr float PICKUP_HEIGHT = 0.9f;
constexpr float BEAM_HEIGHT = 1.8f;

// On the screen, in widths of a cube.
constexpr float GAP_TO_LEVEL = 0.9f;
constexpr float GAP_BETWEEN_PROPS = 1.15f;

constexpr Vec2 SCREEN_MARGIN{0.07f, 0.12f};  // Shares of its width and height.

constexpr int TRIES = 400;
constexpr int FLAVOURS = 3;
constexpr int CUBES_PER_FLAVOURED = 3;

class Decorator {
public:
    // The level needs its spawn and exit by now. Scenery it already had is discarded.
    explicit Decorator(LevelData& level) : mLevel(level), mView(level), mChance(SeedOf(level)) {
        level.mEnvironmentItems.emplace();
        for (const CellData& cell : level.Cells())
            KeepClear(cell.mPos, cell.Properties().empty() ? 0 : PICKUP_HEIGHT / 2);
        for (const CollectibleData& pickup : level.Collectibles())
            KeepClear(pickup.mPos, PICKUP_HEIGHT);
        KeepClear(level.mSpawn->mPos, PICKUP_HEIGHT);
        KeepClear(level.mExit->mPos, BEAM_HEIGHT);
    }

    void VaryCubes() {
        // Range leaves out its upper bound, so about one plain cube in three gets a flavour, from
        // 1 to 3.
        for (CellData& cell : *mLevel.mCellDatas)
            if (cell.Properties().empty() && mChance.Range(0, CUBES_PER_FLAVOURED) == 0)
                cell.mFlavour = 1 + mChance.Range(0, FLAVOURS);
    }

    void PlaceSomeOf(std::vector<Prop> props) {
        while (!props.empty() && mLevel.Scenery().size() < HANDFUL) {
            // Drawn lines are not put back. A prop listed three times is likelier to come up, and
            // can appear three times at most.
            const auto drawn = props.begin() + mChance.Range(0, static_cast<int>(props.size()));
            Place(*drawn);
            props.erase(drawn);
        }
    }

private:
    /// An upright line on the screen, in widths of a cube.
    struct Post {
        float GapTo(const Post& other) const {
            // Posts that overlap in height are only as far apart as their x. Otherwise the height
            // between them counts too: 1 across and 0.5 up gives about 1.12, too close for two
            // props.
            return glm::length(Vec2{x - other.x, std::max({0.0f, bottom - other.top, other.bottom - top})});
        }

        float x, bottom, top;
    };

    static uint64_t SeedOf(const LevelData& level) {
        uint64_t seed = 0;
        // Depends on the positions and order of the cells and on the level's size, but not on its
        // theme. Overflow just wraps.
        for (const CellData& cell : level.Cells())
            seed = seed * 31 + GridIndex(level.mSize, cell.mPos);
        return seed;
    }

    // In quarters of a cell, which keeps the files short.
    float Along(int cells) {
        const float anywhere = mChance.Range(-FARTHEST_FROM_CUBES, static_cast<float>(cells) + FARTHEST_FROM_CUBES);
        // For example, 2.37 * 4 = 9.48 rounds to 9, which gives 2.25.
        return std::round(anywhere * 4) / 4;
    }

    void Place(const Prop& prop) {
        // A prop that finds no spot in all its tries is skipped and the next one drawn, so a
        // crowded level may end up with fewer than a handful. The braces around the spot fix the
        // order of its two draws, x before z.
        for (int tries = 0; tries < TRIES; ++tries)
            if (const Vec3 spot{Along(mLevel.mSize.x), 0, Along(mLevel.mSize.z)}; Suits(spot, prop)) {
                const Vec3 turn{0, mChance.Range(-45, 46), 0};
                mLevel.mEnvironmentItems->push_back({.mPos = spot, .mRot = turn, .mType = std::string(prop.name)});
                mTaken.push_back({Seen({spot.x, WATER, spot.z}, prop.height), GAP_BETWEEN_PROPS});
                return;
            }
    }

    Post Seen(Vec3 foot, float height) const {
        const Vec2 bottom = mView.InCubeWidths(foot);
        return {bottom.x, bottom.y, mView.InCubeWidths(foot + WORLD_UP * height).y};
    }

    void KeepClear(Int3 cube, float heightAbove) {
        const Vec3 top = LevelView::TopOf(cube);
        // The post runs from the water up to the cube's top and whatever stands on it, so props
        // keep away from the whole column.
        mTaken.push_back({Seen({top.x, WATER, top.z}, top.y - WATER + heightAbove), GAP_TO_LEVEL});
    }

    bool Suits(Vec3 spot, const Prop& prop) const {
        const Vec3 foot{spot.x, WATER, spot.z};
        const Post post = Seen(foot, prop.height);
        const auto leavesClear = [&](const auto& taken) { return post.GapTo(taken.first) >= taken.second; };
        const Vec2 point = mView.OnScreen(foot);
        // The clamp leaves the point unchanged only if it lies within the margins on both axes.
        return point == glm::clamp(point, SCREEN_MARGIN, 1.0f - SCREEN_MARGIN) && IsOffshore(spot) &&
               std::ranges::all_of(mTaken, leavesClear);
    }

    bool IsOffshore(Vec3 spot) const {
        bool isNear = false;
        for (const CellData& cell : mLevel.Cells()) {
            const Vec3 gap = glm::abs(spot - Vec3(cell.mPos.x, 0, cell.mPos.z));
            // Rejects spots in line with a cube and within a jump of it, where a prop could pass
            // for a step: a gap of 0.25 by 2 is refused, while 1 by 1 is diagonal and passes.
            if (std::min(gap.x, gap.z) < 0.5f && std::max(gap.x, gap.z) < JUMP + 0.5f)
                return false;
            isNear |= glm::length(gap) <= FARTHEST_FROM_CUBES;
        }
        return isNear;
    }

    LevelData& mLevel;
    LevelView mView;
    RandomStream mChance;
    std::vector<std::pair<Post, float>> mTaken;  // Each with the gap that it wants around it.
};

}  // namespace

void Decorate(LevelData& level, bool lowOnly) {
    std::vector<Prop> props;
    // A theme without lines here gets no props, though its cubes are still varied. With lowOnly,
    // Wood keeps just its stones and lily pads, three lines in all.
    std::ranges::copy_if(PROPS, std::back_inserter(props), [&](const Prop& prop) {
        return prop.theme == level.mTheme && (!lowOnly || prop.height < LOW);
    });
    Decorator decorator(level);
    decorator.VaryCubes();
    decorator.PlaceSomeOf(std::move(props));
}
