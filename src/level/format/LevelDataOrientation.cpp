/*
 * Mirrors and turns a level in place by sending its stored positions through one map. Spawn, exit
 * and arrow records are changed through shared pointers, so a copy of the level that shares them
 * sees the change too.
 */
#include "engine/math/Random.h"
#include "level/format/LevelData.h"

namespace {

/// Sends every position of the level through `map`, a mirror or a turn. Bumper arrows follow.
template <class Map>
void Remap(LevelData& level, Map map) {
    const auto remapAll = [&](auto& list) {
        if (list)
            for (auto& record : *list)
                record.mPos = map(record.mPos);
    };
    if (level.mExit)
        level.mExit->mPos = map(level.mExit->mPos);
    if (level.mSpawn)
        level.mSpawn->mPos = map(level.mSpawn->mPos);
    remapAll(level.mCollectiblesDatas);
    remapAll(level.mCellDatas);
    remapAll(level.mEnvironmentItems);

    // Subtracting the mapped origin removes the map's offset and leaves a pure direction. In
    // MirrorX with width 5, right maps to x = 3 and the origin to 4, which gives -1, left.
    for (const CellData& cell : level.Cells())
        if (auto* arrow = cell.GetProperty<CellPropertyDirectionalBumperData>())
            arrow->mDirection = DirectionOf(map(StepOf(arrow->mDirection)) - map(Int3{}));
}

}  // namespace

void LevelData::RandomiseOrient() {
    if (Random().Range(0, 2) == 1)
        MirrorX();
    if (Random().Range(0, 2) == 1)
        MirrorZ();
}

void LevelData::MirrorX() {
    Remap(*this, [this]<class Vector>(Vector v) { return Vector(mSize.x - 1 - v.x, v.y, v.z); });
}

void LevelData::MirrorZ() {
    Remap(*this, [this]<class Vector>(Vector v) { return Vector(v.x, v.y, mSize.z - 1 - v.z); });
}

void LevelData::Rotate(bool ccw) {
    // Must come first, as RotatePos expects the new sizes: a 3 by 5 level becomes 5 by 3, and its
    // corner (0, 0, 0) goes clockwise to (4, 0, 0).
    std::swap(mSize.x, mSize.z);
    Remap(*this, [this, ccw](auto v) { return RotatePos(v, ccw); });
}
