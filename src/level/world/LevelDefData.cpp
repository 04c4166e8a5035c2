/*
 * Reads a level's entry and answers what depends on its surroundings: path and successor come
 * through the parent region, look and music through the game manager's themes. The answers about
 * region and successor are complete only after `WorldDataList` has linked the level.
 */
#include "level/world/LevelDefData.h"

#include "core/GameManager.h"
#include "engine/assets/Fields.h"
#include "level/world/RegionDefData.h"
#include "presentation/audio/AudioManager.h"

namespace {

constexpr int MUSIC_FADE_MS = 600;

}  // namespace

void LevelDefData::Describe(Fields& fields) {
    FIELD(mFileName);
    FIELD(mId);
    FIELD(mDisplayName);
    FIELD(mSupportTimeAttack);
    FIELD(mTimeAttackOptimalTime);
    FIELD(mRegionIdLinked);
    FIELD(mTheme);
    FIELD(mThemeOverride);
    FIELD(mNbCollectibles);
}

void ReadValue(const DataValue& data, LevelDefData& level) {
    ReadFields(data.Members(), level);
    // Must follow the reading of the fields, since it needs the file name. What counts is whether
    // the key is there, not whether the id is empty.
    if (!data.Find("mId"))
        level.mId = level.mFileName;
}

const DisplayUILevel_Themed* LevelDefData::GetUILevelThemed() const {
    // Looks the theme up only while nothing is cached. A failed look-up caches nothing, so a later
    // call tries again.
    if (const DisplayUILevel_Themed* theme = mCacheThemedLevel ? nullptr : GameManager::GetUILevelThemed(mTheme))
        mCacheThemedLevel =
            theme->CreateOverride(mThemeOverride.empty() ? nullptr : GameManager::GetUILevelThemed(mThemeOverride));
    return mCacheThemedLevel ? &*mCacheThemedLevel : nullptr;
}

void LevelDefData::PlayMusic() const {
    const DisplayUILevel_Themed* theme = GetUILevelThemed();
    // Falls back both when there is no theme and when `PlayMusic` answers false for the theme's
    // own track.
    if (!theme || !AudioManager::PlayMusic(theme->mMusicName, 1, true, MUSIC_FADE_MS))
        AudioManager::PlayMusic("Level1", 1, true, MUSIC_FADE_MS);
}

std::string LevelDefData::Folder() const {
    return mParentRegion ? mParentRegion->mRootFolder : "";
}

std::string LevelDefData::GetLevelNamePath() const {
    return mParentRegion ? mParentRegion->mRootFolder + "/" + mFileName : mFileName;
}

LevelDefData* LevelDefData::GetNextLinearLevel() const {
    if (mNextLevel)
        return mNextLevel;
    return mParentRegion && mParentRegion->mNextRegion ? mParentRegion->mNextRegion->FirstLevel() : nullptr;
}
