#pragma once

#include "level/format/CellData.h"
#include "level/format/CollectibleData.h"
#include "level/format/EnvironmentItemData.h"
#include "level/format/PropertyRecords.h"

/// One level file. A copy shares its property records with the original.
struct LevelData {
    static constexpr int MAX_SIDE = 256;        ///< Cells along one axis.
    static constexpr int MAX_VOLUME = 1 << 18;  ///< Slots in the whole grid.

    /// Throws LevelFileError. With `assignSpawnExit` those two records also join the properties of their cells.
    static LevelData FromJson(const LevelJson& json, bool assignSpawnExit);
    /// Needs a spawn and an exit.
    LevelJson ToJson() const;
    LevelJson ToDraftJson() const;  ///< Leaves out whichever of the two is missing.

    /// Throws LevelFileError, naming the first thing that keeps this level from being built.
    void Validate() const;
    void ValidateDraft() const;  ///< The same for a level in the making, which may lack its spawn and its exit.

    // The lists; empty where there is none.
    std::span<const CellData> Cells() const { return ItemsOf(mCellDatas); }
    std::span<const CollectibleData> Collectibles() const { return ItemsOf(mCollectiblesDatas); }
    std::span<const EnvironmentItemData> Scenery() const { return ItemsOf(mEnvironmentItems); }

    // These move positions and turn directional bumpers; views and scenery keep their own rotation.
    void RandomiseOrient();  ///< One of the four mirror states, each as likely.
    void MirrorX();
    void MirrorZ();
    void Rotate(bool ccw);  ///< A quarter turn.

    /// Where `Rotate` puts a position, once the sizes have been swapped.
    template <class Vector>
    Vector RotatePos(Vector v, bool ccw) const {
        return ccw ? Vector(v.z, v.y, mSize.z - 1 - v.x) : Vector(mSize.x - 1 - v.z, v.y, v.x);
    }

    Int3 mSize{};       ///< Cells along x, floors, cells along z.
    int mMinMove = -1;  ///< Fewest moves that solve it; -1 is not given.
    bool mHasTimeAttack = false;
    bool mTimeAttackOverrideCollectibles = false;  ///< In time attack the star is left out, not turned into a key.
    float mTimeAttackOptimalTime = 0;              ///< Seconds to beat.
    bool mDisableAssistedJump = false;
    float mWeight = 0;      ///< In the arcade pool; a whole number in files.
    float mMaxWeight = -1;  ///< -1 is none.
    std::shared_ptr<CellPropertyExitData> mExit;
    std::shared_ptr<CellPropertySpawnData> mSpawn;
    // A missing list is left out of the file, an empty one is written.
    std::optional<std::vector<CellData>> mCellDatas;
    std::optional<std::vector<CollectibleData>> mCollectiblesDatas;
    std::optional<std::vector<EnvironmentItemData>> mEnvironmentItems;
    std::string mTheme = DEFAULT_THEME;
    /// The way its designer means it to be won, a swipe a letter: "udlr" hop, capitals jump. Empty for none.
    std::string mIntendedRun;

private:
    template <class T>
    static std::span<const T> ItemsOf(const std::optional<std::vector<T>>& list) {
        return list ? std::span<const T>(*list) : std::span<const T>();
    }
};

/// The slot of a position in a grid of that size (x varies fastest, then z, then the floor); -1 outside the grid.
constexpr int GridIndex(Int3 size, Int3 pos) {
    const bool inside = pos.x >= 0 && pos.y >= 0 && pos.z >= 0 && pos.x < size.x && pos.y < size.y && pos.z < size.z;
    return inside ? pos.x + size.x * (pos.z + size.z * pos.y) : -1;
}
