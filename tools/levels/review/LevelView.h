#pragma once

#include "level/format/LevelData.h"

/// A level through the level scene's camera, on an upright 9:16 screen.
class LevelView {
public:
    struct Block {
        Vec3 min{};
        Vec3 max{};
    };

    explicit LevelView(const LevelData& level);

    static Vec3 TopOf(Int3 cube) { return Vec3(cube) - Vec3(0, 0.5f, 0); }  ///< The middle of its upper face.

    Vec2 OnScreen(Vec3 point) const;      ///< From (0, 0) at the bottom left to (1, 1).
    Vec2 InCubeWidths(Vec3 point) const;  ///< The same in a unit that is as long upward as across.
    bool ShowsCube(Int3 cube) const;      ///< It is between the bars of the HUD, with room for the player on it.
    float CubeWidth() const;              ///< As a share of the screen's, in the middle of the level.

    /// How much of a cube's upper face the level's cubes, doors, boulders and pickups leave in sight: 0 to 1.
    float ShareInSight(Int3 cube) const;

private:
    bool Shows(const Block& block) const;
    void AddTallThings(const LevelData& level);

    Quat mRotation;
    Vec3 mEye{};
    float mDistance = 0;
    std::vector<Block> mTallThings;
};
