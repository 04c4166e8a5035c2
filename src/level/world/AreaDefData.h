#pragma once

#include <string>

class Fields;
struct RegionDefData;

/// A part of the world map: one chain of regions.
struct AreaDefData {
    void Describe(Fields& fields);
    std::string GetDescription() const { return "Area id[" + mId + "] displayName[" + mDisplayName + "]"; }

    std::string mId;
    std::string mDisplayName;
    std::string mRegionIdStart;
    float mWidth = 0;  ///< Its level map is `mWidth + mWidthOffset` wide.
    float mWidthOffset = 0;
    float mYPos = 0;  ///< Height of the level map's camera.

    RegionDefData* mRegionStart = nullptr;  ///< Worked out when the world is loaded.
};
