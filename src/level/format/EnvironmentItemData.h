#pragma once

#include "level/format/LevelJson.h"

/// One piece of scenery of a level file.
struct EnvironmentItemData {
    static EnvironmentItemData FromJson(const LevelJson& json);
    LevelJson ToJson() const;

    Vec3 mPos{};  ///< Grid units.
    Vec3 mRot{};  ///< Euler angles in degrees.
    Vec3 mScale{1, 1, 1};
    std::string mType;  ///< Name of the template under "Environment/".
};
