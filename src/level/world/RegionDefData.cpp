/*
 * Finds levels within a region and walks back from a region to the area it hangs from. Look-ups
 * compare file names, although their parameter is called an id, and hand out pointers into the
 * region's own list. The walk back needs the links that `WorldDataList` makes after loading.
 */
#include "level/world/RegionDefData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "level/world/WorldDataList.h"

namespace {

// The first match wins when a file name occurs twice. The pointer goes stale if the vector
// reallocates.
LevelDefData* FindByFileName(std::vector<LevelDefData>& levels, std::string_view fileName) {
    const auto found = std::ranges::find(levels, fileName, &LevelDefData::mFileName);
    return found == levels.end() ? nullptr : &*found;
}

}  // namespace

LevelDefData* WorldDefData::GetLevelDefinition(std::string_view levelId) {
    return FindByFileName(mLevels, levelId);
}

// The levels are copies, and nothing here points them at this region; that is left to the linking.
RegionDefData::RegionDefData(const WorldDefData& worldToImport)
    : mDisplayName(worldToImport.mDisplayName),
      mId(worldToImport.mIdName),
      mRootFolder(worldToImport.mRoot),
      mSprite(worldToImport.mSprite),
      mUnlockMedalsCount(worldToImport.mUnlockMedalsCount),
      mIsDev(worldToImport.mIsDevWorld),
      mLevels(worldToImport.mLevels) {}

void RegionDefData::Describe(Fields& fields) {
    FIELD(mDisplayName);
    FIELD(mId);
    FIELD(mRootFolder);
    FIELD(mSprite);
    FIELD(mCanBeUnlockedWithMedals);
    FIELD(mUnlockMedalsCount);
    FIELD(mUnlockMedalsType);
    FIELD(mIsDev);
    FIELD(mNextRegionId);
    FIELD(mLevels);
    FIELD(mUnlockReward);
    FIELD(mUnlockReward2);
    FIELD(mNbTotalMedals);
    FIELD(mNbTotalStars);
}

LevelDefData* RegionDefData::GetLevelDefinition(std::string_view levelId) {
    return FindByFileName(mLevels, levelId);
}

LevelDefData* RegionDefData::FirstLevel() {
    return mLevels.empty() ? nullptr : &mLevels.front();
}

LevelDefData* RegionDefData::LastLevel() {
    return mLevels.empty() ? nullptr : &mLevels.back();
}

LevelDefData* RegionDefData::GetPreviousLevel() const {
    return mPreviousRegion ? mPreviousRegion->LastLevel() : mLinkedPreviousLevel;
}

const AreaDefData* RegionDefData::GetArea() const {
    // A branch opened by a level in an area's chain takes one step: to that level's parent region,
    // where `mParentArea` is set. In a ring no region has an area, so after as many steps as there
    // are regions the answer is null.
    const RegionDefData* region = this;
    // Branches could lead off from each other in a ring.
    for (size_t steps = 0; !region->mParentArea && region->GetPreviousLevel() && steps < mGameData->mRegionsList.size();
         ++steps)
        region = region->GetPreviousLevel()->mParentRegion;
    return region->mParentArea;
}

std::string RegionDefData::GetDescription() const {
    return fmt::format("Region [{}]  Stars[{}] Name[{}] Folder[{}] {}", mId, mNbTotalStars, mDisplayName, mRootFolder,
                       mIsDev ? " (Dev Only)" : "");
}
