#include "level/world/LevelDefData.h"

#include "level/world/RegionDefData.h"

std::string LevelDefData::GetLevelNamePath() const {
    return mParentRegion ? mParentRegion->mRootFolder + "/" + mFileName : mFileName;
}

LevelDefData* LevelDefData::GetNextLinearLevel() const {
    if (mNextLevel)
        return mNextLevel;
    return mParentRegion && mParentRegion->mNextRegion ? mParentRegion->mNextRegion->FirstLevel() : nullptr;
}
