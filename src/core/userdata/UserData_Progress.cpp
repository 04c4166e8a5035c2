/*
 * Keeps what the player has done in each level and region, and sums it up for an area. Records
 * store ids and results only; a lookup ties them to the packaged definitions, which the star and
 * timer medals are judged against.
 */
#include "core/userdata/UserData_Progress.h"

#include <algorithm>

#include "core/userdata/UserData_Global.h"
#include "level/world/WorldDataList.h"

UserData_Level::UserData_Level(UserData_Region& region, const LevelDefData& definition)
    : mLevelId(definition.mFileName), mLevelDefdata(&definition), mUserDataRegion(&region) {}

void UserData_Level::ListKeys(Keys keys) {
    keys("a", mLevelId);
    keys("b", mIsUnlocked);
    keys("c", mIsCompleted);
    keys("d", mNbKeysCollected);
    keys("e", mNbMoveMinDone);
    keys("f", mNbStarsCollected);
    keys("g", mTimeAttackMinTime);
    keys("h", mResetCount);
    keys("i", mMoveCount);
    keys("j", mTimePlayedMs);
    keys("k", mIsSkipped);
    keys("l", mHintAcquired);
}

bool UserData_Level::HasMedal_Star() const {
    // A level without collectibles can never give the star, though 0 collected would equal 0
    // there.
    return mLevelDefdata && mLevelDefdata->mNbCollectibles > 0 && mNbStarsCollected == mLevelDefdata->mNbCollectibles;
}

bool UserData_Level::HasMedal_Timer() const {
    // A time of 0 means no win yet, so it must not pass as a fast one. Meeting the optimal time
    // exactly is enough.
    return mLevelDefdata && mTimeAttackMinTime > 0 && mTimeAttackMinTime <= mLevelDefdata->mTimeAttackOptimalTime;
}

UserData_Region::UserData_Region(const RegionDefData& definition) : mId(definition.mId), mRegionDefdata(&definition) {}

void UserData_Region::ListKeys(Keys keys) {
    keys("a", mId);
    keys("b", mIsUnlocked);
    keys("c", mWasUnlockedOnMap);
    keys("d", mLevelsList);
}

UserData_Level* UserData_Region::GetUserLevelData(const LevelDefData& level, bool doCreateNewoneIfNotExists) {
    auto found = std::ranges::find(mLevelsList, level.mFileName, &UserData_Level::mLevelId);
    if (found == mLevelsList.end()) {
        if (!doCreateNewoneIfNotExists)
            return nullptr;
        found = mLevelsList.insert(found, std::make_unique<UserData_Level>(*this, level));
    }
    UserData_Level& record = **found;
    // Renewed at each lookup, since a record read from a save has neither pointer, and without a
    // definition both medal checks answer false.
    record.mUserDataRegion = this;
    record.mLevelDefdata = &level;
    // Can only open the level, never lock it again: one unlocked by other means stays open.
    record.mIsUnlocked |= mIsUnlocked && level.mRegionLocalLevelNumber == 1;
    return &record;
}

void UserData_Area_Tmp::CalculateAreaTmpData(UserData_Global& save) {
    mTmpNbTotalLevelCompleted = 0;
    for (auto* region = mAreaDefData ? mAreaDefData->mRegionStart : nullptr; region; region = region->mNextRegion) {
        // Regions without a record are passed over rather than created. The regions' own counts
        // must be up to date before this runs, as they are only added up here.
        if (const UserData_Region* record = save.GetUserRegiondata(*region, false)) {
            mTmpNbTotalLevelCompleted += record->mTmpNbLevelCompleted;
            mUnlocked |= record->mIsUnlocked;
        }
    }
}
