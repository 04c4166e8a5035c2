// The totals over the save, and what they unlock.
#include <cstdlib>

#include "core/Dates.h"
#include "core/GameManager.h"
#include "core/userdata/UserData_Global.h"
#include "level/flow/LevelManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Log.h"
#include "services/achievements/VantrelAchievements.h"

namespace {

constexpr int LEVELS_FOR_AREA_ACHIEVEMENT = 20;

WorldDataList& World() {
    return WorldDataList::Packaged();
}

float Percentage(int part, int whole) {
    // The division is made in floats, as 15 / 20 in integers would give 0 instead of 75 percent.
    // An empty whole gives 0.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) * 100 : 0;
}

void CountLevel(const UserData_Level& level, UserData_Region& region, UserData_Totals& totals) {
    region.mTmpNbLevelCompleted += level.mIsCompleted;
    // A level that was skipped and later completed counts as completed only, so the two counts can
    // be added without counting it twice.
    region.mTmpNbLevelSkipped += level.mIsSkipped && !level.mIsCompleted;
    region.mTmpNbMedalsCollected += level.GetNbMedalsCollected();
    region.mTmpNbMedalsCollected_Star += level.HasMedal_Star();
    region.mTmpNbMedalsCollected_Timer += level.HasMedal_Timer();

    totals.mTmpNbTotalLevels += 1;
    // A level with collectibles adds one star, however many it holds.
    totals.mTmpNbTotalStars += level.mLevelDefdata->mNbCollectibles > 0;
    totals.mTmpJumpCount += level.mMoveCount;
    totals.mTmpRetryCount += level.mResetCount;
    totals.mTmpTimePlayedMS += level.mTimePlayedMs;
}

void CountRegion(UserData_Region& region, UserData_Totals& totals) {
    // These counters belong to the region and are not cleared with the totals. Without the reset,
    // each recalculation would add to the last one.
    region.mTmpNbLevelCompleted = region.mTmpNbLevelSkipped = 0;
    region.mTmpNbMedalsCollected = region.mTmpNbMedalsCollected_Star = region.mTmpNbMedalsCollected_Timer = 0;
    // The walk follows the definition, so a record whose level is not in it is left out, and a
    // level without a record adds nothing and gets none.
    for (const LevelDefData& level : region.mRegionDefdata->mLevels)
        if (const UserData_Level* record = region.GetUserLevelData(level, false))
            CountLevel(*record, region, totals);

    totals.mTmpNbTotalLevelCompleted += region.mTmpNbLevelCompleted;
    totals.mTmpNbTotalMedalsCollected += region.mTmpNbMedalsCollected;
    totals.mTmpNbTotalMedalsCollected_Star += region.mTmpNbMedalsCollected_Star;
    totals.mTmpNbTotalMedalsCollected_Timer += region.mTmpNbMedalsCollected_Timer;
}

void CountRegions(UserData_Global& save) {
    UserData_Totals& totals = save;
    // The reference covers only the totals within the save, so this clears them and leaves the
    // records alone.
    totals = {};
    for (const auto& region : save.mRegionList) {
        // The definition is looked up by id and then kept. A region that still has none is passed
        // over, as is a locked one.
        if (!region->mRegionDefdata)
            region->mRegionDefdata = World().GetRegionDefinition(region->mId);
        if (region->mIsUnlocked && region->mRegionDefdata)
            CountRegion(*region, totals);
    }
}

bool HasEarned(const RegionDefData& region, UserData_Global& save) {
    if (!region.mCanBeUnlockedWithMedals ||
        save.GetUserMedalCount(region.mUnlockMedalsType) < region.mUnlockMedalsCount)
        return false;
    // A region without a level before it gives a null record here and is not earned. Besides the
    // medals, that level must be ended and the player must be in the region's own area.
    const UserData_Level* wayIn = GameManager::GetUserDataLevel(region.GetPreviousLevel(), false);
    const AreaDefData* area = region.GetArea();
    return wayIn && wayIn->IsEnded() && area && area->mId == save.mCurrentAreaId;
}

void UnlockEarnedRegions(UserData_Global& save) {
    for (const RegionDefData& region : World().mRegionsList) {
        // Looked up without creating, so that regions that stay locked get no record from this
        // pass.
        const UserData_Region* known = save.GetUserRegiondata(region, false);
        if ((known && known->mIsUnlocked) || !HasEarned(region, save))
            continue;
        UserData_Region& record = *save.GetUserRegiondata(region, true);
        record.mIsUnlocked = true;
        // The first level is opened with its region, so that there is a level to start with.
        if (!record.mLevelsList.empty())
            record.mLevelsList.front()->mIsUnlocked = true;
    }
}

void StampOnceADay() {
    constexpr const char* KEY = "TimeSinceTimePlayedPush";
    constexpr double SECONDS_IN_A_DAY = 86'400;
    SettingsStore& settings = ThePlatform().settings;
    const int64_t now = GameManager::GetCurrentTimeStampInSeconds() + YEAR_ONE_TO_1970.count();
    // Text that holds no number reads as 0, which makes a new stamp due. After that the stamp is
    // left alone until 86,400 seconds have passed.
    if (static_cast<double>(now) - std::atof(settings.GetString(KEY).c_str()) >= SECONDS_IN_A_DAY)
        settings.SetString(KEY, std::to_string(now));
}

void CountAreas(UserData_Global& save) {
    save.mAreaSpikes.mAreaDefData = World().mAreaSpikes;
    save.mAreaIce.mAreaDefData = World().mAreaIce;
    save.mAreaGhost.mAreaDefData = World().mAreaGhost;
    save.mAreaMain.mAreaDefData = World().mAreaMain;
    // The definitions are assigned before this loop, since CalculateAreaTmpData is handed only the
    // save.
    for (UserData_Area_Tmp* area : {&save.mAreaSpikes, &save.mAreaIce, &save.mAreaGhost, &save.mAreaMain})
        area->CalculateAreaTmpData(save);
}

void ReportIf(bool earned, VantrelAchievement& achievement) {
    if (earned)
        VantrelAchievements::SetAchievement(achievement);
}

void ReportAchievements(const UserData_Global& save) {
    using All = VantrelAchievements;
    // The conditions are tested at each recalculation and do not exclude one another: 120
    // completed levels report both the 50 and the 100.
    ReportIf(save.mTmpJumpCount > 1000, All::sAch_1K_VANTRELS);
    ReportIf(save.mTmpNbTotalLevelCompleted >= 200, All::sAch_200_LEVELS_COMPLETED);
    ReportIf(save.mTmpNbTotalLevelCompleted >= 100, All::sAch_100_LEVELS_COMPLETED);
    ReportIf(save.mTmpNbTotalLevelCompleted >= 50, All::sAch_50_LEVELS_COMPLETED);
    GameManager::HandleAreaAchievements(save.mAreaSpikes, All::sAch_UNLOCK_SPIKES, All::sAch_20_SPIKES_COMPLETED);
    GameManager::HandleAreaAchievements(save.mAreaIce, All::sAch_UNLOCK_ICE, All::sAch_20_ICE_COMPLETED);
    GameManager::HandleAreaAchievements(save.mAreaGhost, All::sAch_UNLOCK_GHOST, All::sAch_20_GHOST_COMPLETED);
    ReportIf(save.mAreaMain.mTmpNbTotalLevelCompleted > 3, All::sAch_JOURNEY_BEGINS);
}

/// What an area holds, and how much of it the player has done.
struct AreaFigures {
    int levels = 0;
    int stars = 0;
    int completed = 0;
    int skipped = 0;
    int starMedals = 0;
};

AreaFigures FiguresOf(std::string_view areaId) {
    AreaFigures figures;
    UserData_Global* save = GameManager::GetUserdata();
    // Follows the chain of regions from the area's start to its end; an area without a start
    // region gives zeros.
    for (const RegionDefData* region = World().GetStartRegion(areaId); region; region = region->mNextRegion) {
        // Levels and stars come from the definitions, also for regions the player has not reached,
        // so the whole is that of the full area.
        figures.levels += static_cast<int>(region->mLevels.size());
        figures.stars += region->mNbTotalStars;
        if (const UserData_Region* record = save ? save->GetUserRegiondata(*region, false) : nullptr) {
            // These are the counts that CountRegion left in the record, so they are as recent as
            // the last RecalculateTmpData.
            figures.completed += record->mTmpNbLevelCompleted;
            figures.skipped += record->mTmpNbLevelSkipped;
            figures.starMedals += record->mTmpNbMedalsCollected_Star;
        }
    }
    return figures;
}

float UnlockedPercentageOf(std::initializer_list<std::string_view> areaIds) {
    int allCompleted = 0;
    int allTotal = 0;
    for (const std::string_view areaId : areaIds) {
        int completed = 0;
        int total = 0;
        GameManager::GetAreaUnlocked(areaId, completed, total);
        // The parts are added up before dividing, so larger areas weigh more: 10 of 20 and 0 of 80
        // give 10 percent, not the 25 of an average.
        allCompleted += completed;
        allTotal += total;
    }
    return Percentage(allCompleted, allTotal);
}

}  // namespace

void GameManager::RecalculateTmpData() {
    // A test play leaves the totals, the unlocks and the achievements as they are.
    if (!sInstance || LevelManager::IsTestPlay())
        return;
    UserData_Global& save = *GetUserdata();
    // The order matters: regions are earned from fresh counts, areas are worked out after the new
    // unlocks, and the achievements read the results. Nothing is saved here, so callers that need
    // the changes kept save afterwards.
    CountRegions(save);
    UnlockEarnedRegions(save);
    StampOnceADay();
    CountAreas(save);
    ReportAchievements(save);
}

void GameManager::HandleAreaAchievements(const UserData_Area_Tmp& area, VantrelAchievement& achievementUnlocked,
                                         VantrelAchievement& achievement20Levels) {
    ReportIf(area.mUnlocked, achievementUnlocked);
    ReportIf(area.mUnlocked && area.mTmpNbTotalLevelCompleted >= LEVELS_FOR_AREA_ACHIEVEMENT, achievement20Levels);
}

void GameManager::GetAreaUnlocked(std::string_view areaId, int& nbCompleted, int& nbTotal) {
    const AreaFigures figures = FiguresOf(areaId);
    // Skipped levels do not count here. An area of 20 levels and 15 stars, with 12 levels
    // completed and 6 star medals, gives 18 of 35.
    nbCompleted = figures.completed + figures.starMedals;
    nbTotal = figures.levels + figures.stars;
}

float GameManager::GetAreaUnlockedPercentage(std::string_view areaId) {
    return UnlockedPercentageOf({areaId});
}

float GameManager::GetTotalUnlockedPercentage() {
    return UnlockedPercentageOf({World().mAreaMainId, World().mAreaSpikesId, World().mAreaIceId, World().mAreaGhostId});
}

float GameManager::GetAreaLevelEndedPercentage(std::string_view areaId) {
    const AreaFigures figures = FiguresOf(areaId);
    // Here skipped levels count and stars do not: 12 completed and 3 skipped of 20 levels give 75
    // percent.
    const float percentage = Percentage(figures.completed + figures.skipped, figures.levels);
    Log::Debug("Area completed percentage:{}", percentage);
    return percentage;
}

float GameManager::GetRegionLevelEndedPercentage(const UserData_Region* region) {
    // A missing record or definition is logged and gives 0, so callers may pass the result of a
    // lookup that creates nothing.
    if (!region)
        Log::Error("User data region null");
    else if (!region->mRegionDefdata)
        Log::Error("no region def data for region id {}", region->mId);
    else
        return Percentage(region->mTmpNbLevelCompleted + region->mTmpNbLevelSkipped,
                          static_cast<int>(region->mRegionDefdata->mLevels.size()));
    return 0;
}

bool GameManager::IsAreaUnlocked(std::string_view areaId) {
    const RegionDefData* start = World().GetStartRegion(areaId);
    // An area is as open as its first region; without one it is locked.
    return start && IsRegionUnlocked(*start);
}

bool GameManager::IsRegionUnlocked(const RegionDefData& def) {
    if (IsGodMode())
        return true;
    UserData_Region* record = sInstance ? GetUserdata()->GetUserRegiondata(def, false) : nullptr;
    // This question can change the record: a region that asks for no medals is opened when it is
    // first asked about, provided it has a record. God mode returns earlier and leaves the record
    // alone.
    if (record && def.mCanBeUnlockedWithMedals && def.mUnlockMedalsCount <= 0)
        record->mIsUnlocked = true;
    return record && record->mIsUnlocked;
}

int GameManager::GetNumberOfConsecutiveLevelCompleted() {
    if (!sInstance)
        return 0;
    int count = 0;
    for (const auto& region : GetUserdata()->mRegionList) {
        // Regions of other areas are passed over and do not end the run.
        if (!region->mRegionDefdata || region->mRegionDefdata->mParentArea != World().mAreaMain)
            continue;
        for (const auto& level : region->mLevelsList) {
            // The first level not completed ends the whole count, and a skipped one does so too:
            // completed, completed, skipped, completed gives 2.
            if (!level->mIsCompleted)
                return count;
            ++count;
        }
    }
    return count;
}
