#include "sketch/Scenery.h"

#include "engine/math/Random.h"
#include "review/LevelView.h"

namespace {

struct Prop {
    std::string_view theme;
    std::string_view name;  // Under Prefabs/Environment.
    float height;           // Above the water.
};

// A level gets one for each line of its theme, as long as there is room.
constexpr Prop PROPS[] = {
    {"Wood", "IsletTree", 1.7f}, {"Wood", "Reeds", 0.9f},     {"Wood", "LilyPads", 0.1f},
    {"Wood", "Stones", 0.4f},    {"Wood", "IsletTree", 1.7f}, {"Wood", "LilyPads", 0.1f},
};

constexpr float WATER = -1;
constexpr float PROP_WIDTH = 0.9f;
constexpr float LOW = 0.5f;
constexpr float GAP_TO_CUBES = 1.35f;  // Between middles.
constexpr float FARTHEST_FROM_CUBES = 2.9f;
constexpr float GAP_ON_SCREEN = 0.24f;  // Between props, in screen widths.
constexpr float JUMP = 2;
constexpr int TRIES = 300;
constexpr int FLAVOURS = 3;
constexpr int CUBES_PER_FLAVOURED = 3;

class Decorator {
public:
    explicit Decorator(LevelData& level) : mLevel(level), mView(level), mChance(SeedOf(level)) {
        level.mEnvironmentItems.emplace();
    }

    void VaryCubes() {
        for (CellData& cell : *mLevel.mCellDatas)
            if (cell.Properties().empty() && mChance.Range(0, CUBES_PER_FLAVOURED) == 0)
                cell.mFlavour = 1 + mChance.Range(0, FLAVOURS);
    }

    void Place(const Prop& prop) {
        for (int tries = 0; tries < TRIES; ++tries)
            if (const Vec3 spot{Along(mLevel.mSize.x), 0, Along(mLevel.mSize.z)}; Suits(spot, prop)) {
                const Vec3 turn{0, mChance.Range(-45, 46), 0};
                mLevel.mEnvironmentItems->push_back({.mPos = spot, .mRot = turn, .mType = std::string(prop.name)});
                return;
            }
    }

private:
    static uint64_t SeedOf(const LevelData& level) {
        uint64_t seed = 0;
        for (const CellData& cell : level.Cells())
            seed = seed * 31 + GridIndex(level.mSize, cell.mPos);
        return seed;
    }

    // In quarters of a cell, which keeps the files short.
    float Along(int cells) {
        const float anywhere = mChance.Range(-FARTHEST_FROM_CUBES, static_cast<float>(cells) + FARTHEST_FROM_CUBES);
        return std::round(anywhere * 4) / 4;
    }

    bool Suits(Vec3 spot, const Prop& prop) const {
        const Block block = Block::Around({spot.x, WATER, spot.z}, PROP_WIDTH, prop.height);
        return IsOffshore(spot) && StandsApart(spot) && mView.Shows(block) && HidesNothing(block);
    }

    bool IsOffshore(Vec3 spot) const {
        bool isNear = false;
        for (const CellData& cell : mLevel.Cells()) {
            // One behind a cube seems nearer to it than it is, and more so behind a tower.
            const float shift = 0.4f + static_cast<float>(cell.mPos.y);
            const Vec2 away{spot.x - static_cast<float>(cell.mPos.x), spot.z - static_cast<float>(cell.mPos.z)};
            const Vec2 gap = glm::abs(away);
            const bool isWithinAJump = std::min(gap.x, gap.y) < 0.5f && std::max(gap.x, gap.y) <= JUMP + 0.25f;
            if (isWithinAJump || std::min(glm::length(away), glm::length(away - shift)) < GAP_TO_CUBES)
                return false;
            isNear |= glm::length(away) <= FARTHEST_FROM_CUBES;
        }
        return isNear;
    }

    bool StandsApart(Vec3 spot) const {
        return std::ranges::all_of(mLevel.Scenery(), [&](const EnvironmentItemData& other) {
            return glm::distance(spot, other.mPos) * mView.CubeWidth() >= GAP_ON_SCREEN * std::numbers::sqrt2_v<float>;
        });
    }

    bool HidesNothing(const Block& block) const {
        return std::ranges::all_of(mLevel.Cells(), [&](const CellData& cell) {
            return mView.ShareInSight(cell.mPos, {&block, 1}) == 1;
        });
    }

    LevelData& mLevel;
    LevelView mView;
    RandomStream mChance;
};

}  // namespace

void Decorate(LevelData& level, bool lowOnly) {
    Decorator decorator(level);
    decorator.VaryCubes();
    for (const Prop& prop : PROPS)
        if (prop.theme == level.mTheme && (!lowOnly || prop.height < LOW))
            decorator.Place(prop);
}
