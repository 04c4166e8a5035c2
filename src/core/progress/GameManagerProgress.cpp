// What a level's result records, and where play goes from there.
#include <algorithm>

#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/hints/MoveCollection.h"
#include "level/player/Player.h"
#include "level/world/WorldDataList.h"
#include "platform/Log.h"
#include "screens/map/Levels.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/notifications/NotificationHelper.h"

namespace {

const LevelDefData* LastLoadedDefinition() {
    const auto& level = LevelLoader::lastLoadedLevel();
    return level ? level->mLevelDataDefinition : nullptr;
}

/// A stored 0 means that there is no result yet.
template <class T>
void KeepLowest(T& best, T result) {
    // From 0, a result of 12 is stored; after that 15 changes nothing and 9 replaces it.
    if (best <= 0 || result < best)
        best = result;
}

void UnlockLevelAfter(const LevelDefData& level) {
    // The last level of a chain has no next one; the null definition then gives a null record and
    // nothing is unlocked.
    if (UserData_Level* next = GameManager::GetUserDataLevel(level.mNextLevel, true))
        next->mIsUnlocked = true;
}

bool IsCompleted(const LevelDefData* level) {
    // Looked up without creating a record, so the question leaves the save as it was. A null level
    // counts as not completed.
    const UserData_Level* record = GameManager::GetUserDataLevel(level, false);
    return record && record->mIsCompleted;
}

bool WasShownUnlocked(const RegionDefData* region) {
    // The region's record is created if needed, and the instance must exist: GoToNextLevel checks
    // that before it comes here.
    return region && GameManager::GetUserdata()->GetUserRegiondata(*region, true)->mWasUnlockedOnMap;
}

/// Whether the map has nothing new to show between this level and the next.
bool LeadsStraightOn(const LevelDefData& level) {
    // Without a linked region, having a next level is enough. At the end of the chain, the
    // following region must already have been shown unlocked on the map.
    if (level.mRegionIdLinked.empty())
        return level.mNextLevel || WasShownUnlocked(level.mParentRegion->mNextRegion);
    // A level that opens a branch sends the player to the map, unless the branch was already
    // shown, the next level is already completed, or the game is set not to return.
    return WasShownUnlocked(WorldDataList::Packaged().GetRegionDefinition(level.mRegionIdLinked)) ||
           IsCompleted(level.mNextLevel) ||
           GameManager::sInstance->mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted;
}

EReturnToMapReason WhyPlayStopsAfter(const LevelDefData& level) {
    using enum EReturnToMapReason;
    const RegionDefData* next = level.mParentRegion->mNextRegion;
    // The next region is asked about first, so a branch level reports the region while that one
    // has not been shown. If it needs 30 stars, 29 give `eNextRegionLocked` and 30 give
    // `eNextRegionLockedOnMapOnly`.
    if (next && !WasShownUnlocked(next)) {
        const int stars = GameManager::GetUserdata()->mTmpNbTotalMedalsCollected_Star;
        return stars >= next->mUnlockMedalsCount ? eNextRegionLockedOnMapOnly : eNextRegionLocked;
    }
    // After LeadsStraightOn has failed, `eOther` is left for a level with neither a next level nor
    // a next region.
    return level.mRegionIdLinked.empty() ? eOther : eBranchLocked;
}

/// Whether a first win of this level is a good moment to think of the arcade.
bool EndsAChapter(const LevelDefData& level) {
    constexpr int LEVELS_BEFORE_ARCADE_REMINDER = 20;
    constexpr int REMINDING_SPIKES_LEVEL = 2;
    const RegionDefData& region = *level.mParentRegion;
    const AreaDefData* area = region.mParentArea;
    // This case does not wait for the 20 completed levels below. The check of `area` keeps a
    // region without an area from matching an unset spikes area.
    if (area && area == WorldDataList::Packaged().mAreaSpikes && level.mLinearLevelNumber == REMINDING_SPIKES_LEVEL)
        return true;
    UserData_Global& save = *GameManager::GetUserdata();
    if (save.mTmpNbTotalLevelCompleted < LEVELS_BEFORE_ARCADE_REMINDER)
        return false;
    // Both percentages rest on the counts that RecordWin has just refreshed, and skipped levels
    // count as ended in them. A finished region matters only before the first arcade run; a
    // finished area matters either way.
    const float ofRegion = GameManager::GetRegionLevelEndedPercentage(save.GetUserRegiondata(region, false));
    return (save.mUserDataArcade->mRunCount <= 0 && ofRegion == GameManager::ALL_PERCENT) ||
           (area && GameManager::GetAreaLevelEndedPercentage(area->mId) == GameManager::ALL_PERCENT);
}

void ReportFinished(const LevelDefData* def, bool isFirstTime) {
    if (def)
        AnalyticsHelper::LevelCompleted(LevelManager::sGameMode, def->Folder(), def->mFileName, isFirstTime);
    else
        Log::Warning("A finished level without a definition cannot be reported");
    // The ad points are added even when there is no definition to report; without a current level
    // the elapsed time is 0.
    const std::shared_ptr<Level> level = LevelManager::currentLevel();
    AdsData::GetAdsData().IncrementPoints(AdsData::eAction::ACTION_LEVEL_FINISHED,
                                          level ? level->GetElapsedTime(true) : 0);
}

// The level's records of a win. Answers whether it cost energy.
bool RecordWin(const LevelDefData& def, UserData_Level& record, int nbKeyCollected, int nbStarsCollected, int moveDone,
               float timeAttackTime) {
    UserData_Global& save = *GameManager::GetUserdata();
    // Must be read before RecalculateTmpData, which replaces this total.
    const int medalsBefore = save.mTmpNbTotalMedalsCollected;
    // The exchange sets the flag and answers whether it was new. The flag has to be set before the
    // recalculation, or this win would be missing from the totals.
    const bool isFirstWin = !std::exchange(record.mIsCompleted, true);
    UnlockLevelAfter(def);

    // Each record is kept on its own, so the best keys, stars, moves and time may come from
    // different runs.
    record.mNbKeysCollected = std::max(record.mNbKeysCollected, nbKeyCollected);
    record.mNbStarsCollected = std::max(record.mNbStarsCollected, nbStarsCollected);
    KeepLowest(record.mNbMoveMinDone, moveDone);
    // A run without a time must not reach KeepLowest: its 0 would be lower than a stored 30 and
    // wipe it out.
    if (timeAttackTime > 0)
        KeepLowest(record.mTimeAttackMinTime, timeAttackTime);
    // Comes after the records have changed and before the percentage, the medal comparison and
    // EndsAChapter, which all read the new totals.
    GameManager::RecalculateTmpData();
    if (GameManager::GetTotalUnlockedPercentage() >= GameManager::ALL_PERCENT)
        NotificationHelper::CancelNoActivityNotifications();

    const bool wonMedalOnReturn = save.mTmpNbTotalMedalsCollected > medalsBefore && !LevelManager::HasRetrySameLevel();
    // A replay can cost energy only if it raised the medal total, say from 41 to 42, and was not a
    // retry. DecreaseEnergyValue is called just in these cases, and before the save that keeps its
    // effect.
    const bool tookEnergy = (isFirstWin || wonMedalOnReturn) && save.DecreaseEnergyValue();
    GameManager::SaveUserData(false, true);
    if (isFirstWin && EndsAChapter(def))
        NotificationHelper::EnabledArcadeNotif(true);
    return tookEnergy;
}

}  // namespace

UserData_Level* GameManager::GetUserDataLevel(const LevelDefData* def, bool createNewOneIfNotExists) {
    // Answers null for a null definition too, so callers may pass one on and need to check only
    // the record.
    return sInstance && def ? GetUserdata()->GetUserLevelData(*def, createNewOneIfNotExists) : nullptr;
}

UserData_Level* GameManager::GetUserDataCurrentLevel() {
    return GetUserDataLevel(LastLoadedDefinition(), true);
}

void GameManager::SetLevelStarted(const LevelDefData* def) {
    // The record is created at each start, but the save follows only the first time, when the flag
    // was still false. Without a record the flag is not touched.
    if (GetUserDataLevel(def, true) && !std::exchange(GetUserdata()->mHasPlayedAtLeastOnce, true))
        SaveUserData(false, false);
}

void GameManager::SetLevelStartedCurrentLevel() {
    SetLevelStarted(LastLoadedDefinition());
}

// Without records, only the result is lost: the best run, the report and the ad points still follow.
bool GameManager::SetLevelCompleted(const LevelDefData* def, int nbKeyCollected, int nbStarsCollected, int moveDone,
                                    float timeAttackTime) {
    UserData_Level* record = GetUserDataLevel(def, true);
    // Must be read before RecordWin, which sets the flag. A missing record counts as a first win.
    const bool isFirstWin = !record || !record->mIsCompleted;
    // A record exists only for a definition that is not null, so `*def` is reached only when there
    // is one.
    const bool tookEnergy =
        record && RecordWin(*def, *record, nbKeyCollected, nbStarsCollected, moveDone, timeAttackTime);
    if (Player::sInstance && !Player::sInstance->mCheatedCompleted)
        MoveCollection::GetInstance().SetLevelCompleted(nbStarsCollected);
    ReportFinished(def, isFirstWin);
    return tookEnergy;
}

void GameManager::SkipLevel(const LevelDefData* def) {
    UserData_Level* record = GetUserDataLevel(def, true);
    const bool isFirstTime = !record || !record->mIsCompleted;
    if (record) {
        // Skipping opens the next level but leaves `mIsCompleted` alone, so a later win still
        // counts as the first.
        record->mIsSkipped = true;
        UnlockLevelAfter(*def);
        RecalculateTmpData();
        SaveUserData(false, true);
    }
    ReportFinished(def, isFirstTime);
}

void GameManager::HintLevel(const LevelDefData* def) {
    if (UserData_Level* record = GetUserDataLevel(def, true)) {
        record->mHintAcquired = true;
        SaveUserData(false, true);
    }
}

void GameManager::SetTutorialCompleted() {
    if (UserData_Global* save = GetUserdata())
        save->mHasCompletedTutorial = true;
    SaveUserData(false, false);
}

bool GameManager::HasCompletedTutorial() {
    return sInstance && GetUserdata()->mHasCompletedTutorial;
}

void GameManager::SetCurrentLevel(const LevelDefData* def) {
    UserData_Global* save = GetUserdata();
    if (!save || !def)
        return;
    save->mCurrentLevelId = def->mId;
    save->mCurrentLevelPath = def->GetLevelNamePath();
    save->mCurrentRegionId = def->mParentRegion->mId;
    if (const AreaDefData* area = def->mParentRegion->GetArea()) {
        save->mCurrentAreaId = area->mId;
        // Saves only if the area's visit mark answers true. A caller that needs the new position
        // kept must save it, as StayOnCurrentLevel does.
        if (save->SetAreaHasAlreadyBeenVisited(area->mId))
            SaveUserData(false, false);
    }
}

void GameManager::StayOnCurrentLevel(const LevelDefData* def) {
    if (!def)
        return;
    SetCurrentLevel(def);
    SaveUserData(false, true);
}

void GameManager::SetCurrentArea(std::string_view areaId) {
    SetCurrentArea(WorldDataList::Packaged().GetAreaDefinition(areaId));
}

void GameManager::SetCurrentArea(const AreaDefData* area) {
    UserData_Global* save = GetUserdata();
    if (!area)
        Log::Error("Area does not exist");
    if (!area || !save)
        return;
    if (area->mRegionStart)
        SetCurrentLevel(save->mDoNotGoToLastUnlockLevelOnArea
                            ? area->mRegionStart->FirstLevel()
                            : WorldDataList::Packaged().GetLastUnlockedLevelForArea(area));
    // Marked here as well, because SetCurrentLevel is not reached for an area without a start
    // region and does nothing for a null level.
    save->SetAreaHasAlreadyBeenVisited(area->mId);
    // HasEarned looks at the current area, so the move may let regions unlock. The recalculation
    // therefore follows the move and precedes the save and the map's Init.
    RecalculateTmpData();
    SaveUserData(false, false);
    if (Levels::sInstance)
        Levels::sInstance->Init();
}

EReturnToMapReason GameManager::GoToNextLevel(const LevelDefData* levelDefData) {
    using enum EReturnToMapReason;
    if (!sInstance || !levelDefData)
        return eOther;
    // Asked before the map's conditions, and about the next level: in the main area, finishing
    // level 30 stops the demo if the next is number 31.
    if (IsDemoMode() && levelDefData->mNextLevel && IsDemoLimited(*levelDefData->mNextLevel))
        return eDemoLimited;
    if (!LeadsStraightOn(*levelDefData))
        return WhyPlayStopsAfter(*levelDefData);
    SetCurrentLevel(levelDefData);
    SaveUserData(false, false);
    return eNoReturn;
}

bool GameManager::IsDemoLimited(const LevelDefData& def) {
    const bool isInMainArea = def.mParentRegion->GetArea() == WorldDataList::Packaged().mAreaMain;
    // The limit itself still plays: in the main area 30 passes and 31 does not, elsewhere 10
    // passes and 11 does not.
    return def.mLinearLevelNumber >
           (isInMainArea ? DEFAULT_MAIN_MAP_DEMO_LIMITATION : DEFAULT_OTHER_MAP_DEMO_LIMITATION);
}
