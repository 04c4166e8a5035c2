#pragma once

#include "level/format/LevelData.h"

/// An upright box, in grid units.
struct Block {
    static Block Around(Vec3 foot, float width, float height);

    Vec3 min{};
    Vec3 max{};
};

/// A level through the level scene's camera, on an upright 9:16 screen.
class LevelView {
public:
    explicit LevelView(const LevelData& level);

    static Vec3 TopOf(Int3 cube) { return Vec3(cube) - Vec3(0, 0.5f, 0); }  ///< The middle of its upper face.

    Vec2 OnScreen(Vec3 point) const;       ///< From (0, 0) at the bottom left to (1, 1).
    bool Shows(const Block& block) const;  ///< All of it is on the screen, between the bars of the HUD.
    bool ShowsCube(Int3 cube) const;       ///< With room for the player on it.
    float CubeWidth() const;               ///< As a share of the screen's, in the middle of the level.

    /// How much of a cube's upper face the level's cubes, doors, boulders and pickups leave in sight: 0 to 1.
    float ShareInSight(Int3 cube) const { return ShareInSight(cube, mTallThings); }
    float ShareInSight(Int3 cube, std::span<const Block> blocks) const;

private:
    void AddTallThings(const LevelData& level);

    Quat mRotation;
    Vec3 mEye{};
    float mDistance = 0;
    std::vector<Block> mTallThings;
};
