/*
 * Keeps the player's save in memory and applies the game's changes to it: progress, things already
 * shown, energy, currency, purchases and inventory. Region and level records are found by id, made
 * on demand, and tied again to their packaged definitions at each lookup. Energy reads and changes
 * go through SpendsEnergy, which decides whether energy counts at all. Currency, purchase and area
 * unlocking methods ask for a save themselves, while the energy and inventory methods leave that
 * to the caller.
 */
#include "core/userdata/UserData_Global.h"

#include <algorithm>
#include <ranges>

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "level/world/WorldDataList.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "screens/map/Levels.h"
#include "services/achievements/VantrelAchievements.h"
#include "services/notifications/NotificationHelper.h"
#include "ui/counters/UIResourcesValueManager.h"

namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool AddOnce(std::vector<std::string>& ids, std::string_view id) {
    const bool isNew = !Contains(ids, id);
    if (isNew)
        ids.emplace_back(id);
    return isNew;
}

// Without a main area in the packaged world, no region counts as the starting one.
bool StartsTheGame(const RegionDefData& region) {
    const AreaDefData* mainArea = WorldDataList::Packaged().mAreaMain;
    return mainArea && mainArea->mRegionIdStart == region.mId;
}

// Null means that the id is none of the three areas that can be unlocked; UnlockArea relies on
// this to reject other ids.
VantrelAchievement* AchievementForUnlocking(const std::string& areaId) {
    const WorldDataList& world = WorldDataList::Packaged();
    if (areaId == world.mAreaSpikesId)
        return &VantrelAchievements::sAch_UNLOCK_SPIKES;
    if (areaId == world.mAreaIceId)
        return &VantrelAchievements::sAch_UNLOCK_ICE;
    return areaId == world.mAreaGhostId ? &VantrelAchievements::sAch_UNLOCK_GHOST : nullptr;
}

}  // namespace

void UserData_InventoryItem::ListKeys(Keys keys) {
    keys("a", mItemId);
    keys("b", mEquipped);
    keys("c", mUnlocked);
    keys("d", mCount);
}

UserData_Global::UserData_Global()
    : mCurrentEnergy(GameManager::CONST_MAX_ENERGY), _mUserName(PersistentStorage::GetUserName()) {
    CreatePlayerUniqueId();
}

// The leaderboard flag starts false here, against the member's default of true, so a loaded save
// counts as checked only if its key "1" says so. A new player has nothing to check.
UserData_Global::UserData_Global(const NodeRootLink& info)
    : mCurrentEnergy(GameManager::CONST_MAX_ENERGY), mArcadeLeaderboardFixChecked(false) {
    ReadKeys(info);
    // A save that holds no id gets one now; an id that was read is kept, so the player stays the
    // same across loads.
    if (mUserVantrelUniqueID.empty())
        CreatePlayerUniqueId();
}

// "d", "r" and "z" are in old files: do not give them a new meaning.
void UserData_Global::ListKeys(Keys keys) {
    PersistentStorageBaseData::ListKeys(keys);
    keys("a", _mUserName);
    keys("b", mHasCompletedTutorial);
    keys("c", mHasPlayedAtLeastOnce);
    keys("e", mWaitingToAppearOnMapAreasIds);
    keys("f", mAlreadyDisplayedDialogs);
    keys("g", mAlreadyVisitedAreasIds);
    keys("h", mRegionList);
    keys("i", mInventory);
    keys("j", mCurrentAreaId);
    keys("k", mCurrentRegionId);
    keys("l", mCurrentLevelId);
    keys("m", mCurrentEnergy);
    keys("n", mLastConsumeTimestampSeconds);
    keys("o", mCurrencyAmount);
    keys("p", mAdRemoverEnabled);
    keys("q", mPowerIncentiveShown);
    keys("s", mCompletionPoints);
    keys("t", mCurrencyUsed);
    keys("u", mUserProperties);
    keys("v", mInviteToRateDialogAccepted);
    keys("w", mProcessedProductId);
    keys("x", mUserDataArcade);
    keys("y", mUserVantrelUniqueID);
    keys("0", mLeaderboard_Global);
    keys("1", mArcadeLeaderboardFixChecked);
    keys("2", mHasCompletedDragPosTuto);
    keys("3", mInviteToRateDialogDisplayedCount);
    keys("4", mUserCountry);
    keys("5", mVersionNewSaveCreated);
    keys("6", mDoNotGoToLastUnlockLevelOnArea);
}

// Fetches the name on first need and keeps it. If the answer is empty too, the next call asks
// again.
const std::string& UserData_Global::mUserName() {
    if (_mUserName.empty())
        _mUserName = PersistentStorage::GetUserName();
    return _mUserName;
}

void UserData_Global::SetUserName(const std::string& name) {
    if (!name.empty())
        _mUserName = name;
}

void UserData_Global::CreatePlayerUniqueId() {
    mUserVantrelUniqueID = NewGuid();
}

// Answers null only for a region that has no record, is not the starting one and may not be
// created. The list owns the record through a unique_ptr, so the pointer stays good while other
// regions are added.
UserData_Region* UserData_Global::GetUserRegiondata(const RegionDefData& region, bool doCreateNewOneIfNotExists) {
    auto found = std::ranges::find(mRegionList, region.mId, &UserData_Region::mId);
    if (found == mRegionList.end()) {
        // The starting region gets past this test even on a plain lookup, so reading the save can
        // add a record to it.
        if (!doCreateNewOneIfNotExists && !StartsTheGame(region))
            return nullptr;
        found = mRegionList.insert(found, std::make_unique<UserData_Region>(region));
        (*found)->mIsUnlocked = StartsTheGame(region);
    }
    (*found)->mRegionDefdata = &region;
    return found->get();
}

UserData_Level* UserData_Global::GetUserLevelData(const LevelDefData& level, bool doCreateNewOneIfNotExists) {
    // The flag is passed to both steps, so asking to create a level also creates its region. A
    // level without a parent region has no record at all.
    auto* region = level.mParentRegion ? GetUserRegiondata(*level.mParentRegion, doCreateNewOneIfNotExists) : nullptr;
    return region ? region->GetUserLevelData(level, doCreateNewOneIfNotExists) : nullptr;
}

int UserData_Global::GetUserMedalCount(MedalType type) const {
    switch (type) {
        case MedalType::eTimer: return mTmpNbTotalMedalsCollected_Timer;
        case MedalType::eStar: return mTmpNbTotalMedalsCollected_Star;
        default: return mTmpNbTotalMedalsCollected;
    }
}

void UserData_Global::UnlockArea(const std::string& areaId, bool reinitLevels) {
    VantrelAchievement* achievement = AchievementForUnlocking(areaId);
    if (!achievement) {
        Log::Error("no area for id {}", areaId);
        return;
    }
    // Set on each call, even when the area is already open, so a save that was unlocked earlier
    // still gets its achievement.
    VantrelAchievements::SetAchievement(*achievement);
    const RegionDefData* start = WorldDataList::Packaged().GetStartRegion(areaId);
    if (!start)
        return;
    // The exchange opens the region and answers its old state in one step, so the area is
    // announced and saved only the first time. The record cannot be null here because creation is
    // asked for.
    if (!std::exchange(GetUserRegiondata(*start, true)->mIsUnlocked, true)) {
        SetAreaWaitingToAppearOnMap(areaId);
        GameManager::SaveUserData(false, true);
    }
    // Done for an area that was already open as well, but only if the level map exists.
    if (reinitLevels && Levels::sInstance)
        Levels::sInstance->Init();
}

bool UserData_Global::GetAreaWaitingToAppearOnMap(std::string_view areaId) const {
    return Contains(mWaitingToAppearOnMapAreasIds, areaId);
}

bool UserData_Global::SetAreaWaitingToAppearOnMap(std::string_view areaId) {
    return AddOnce(mWaitingToAppearOnMapAreasIds, areaId);
}

bool UserData_Global::GetAreaHasAlreadyBeenVisited(std::string_view areaId) const {
    return Contains(mAlreadyVisitedAreasIds, areaId);
}

bool UserData_Global::SetAreaHasAlreadyBeenVisited(std::string_view areaId) {
    return AddOnce(mAlreadyVisitedAreasIds, areaId);
}

bool UserData_Global::GetDialogHasAlreadyBeenDisplayed(std::string_view dialogId) const {
    return Contains(mAlreadyDisplayedDialogs, dialogId);
}

bool UserData_Global::SetDialogHasAlreadyBeenDisplayed(std::string_view dialogId) {
    return AddOnce(mAlreadyDisplayedDialogs, dialogId);
}

void UserData_Global::SetPowerTutoViewed(bool viewed) {
    if (viewed == mPowerIncentiveShown)
        return;
    mPowerIncentiveShown = true;
    GameManager::SaveUserData(false, true);
}

// With no game manager yet, energy counts as off, so GetUserEnergy reads as full.
bool UserData_Global::SpendsEnergy() const {
    return GameManager::sInstance && GameManager::sInstance->consumeEnergy() && !mAdRemoverEnabled;
}

int UserData_Global::GetUserEnergy() const {
    return SpendsEnergy() ? mCurrentEnergy : GameManager::CONST_MAX_ENERGY;
}

bool UserData_Global::DecreaseEnergyValue() {
    // True as the result means that energy is being counted, not that a unit was left: at 0 the
    // value stays 0 and the answer is still true.
    if (!SpendsEnergy())
        return false;
    // Only the step down from full starts the clock. Stamping later spends as well would throw
    // away the recovery time already gathered. This test must come before the value is lowered.
    if (mCurrentEnergy == GameManager::CONST_MAX_ENERGY)
        mLastConsumeTimestampSeconds = GameManager::GetCurrentUTCTimeStampInSeconds();
    mCurrentEnergy = std::max(mCurrentEnergy, 1) - 1;
    if (mCurrentEnergy == 0)
        NotificationHelper::ScheduleEnergyFullNotification();
    if (UIResourcesValueManager::sInstance)
        UIResourcesValueManager::sInstance->UpdateEnergyValue();
    return true;
}

bool UserData_Global::IncreaseEnergyValue(int amount, bool fromReward) {
    if (!SpendsEnergy() || amount == 0)
        return false;
    const int before = mCurrentEnergy;
    // Widened so that a huge amount cannot overflow before the clamp. With a maximum of 5, adding
    // 3 to 4 gives 5 and answers true; adding 3 to 5 changes nothing and answers false.
    mCurrentEnergy = static_cast<int>(std::clamp<int64_t>(int64_t{before} + amount, 0, GameManager::CONST_MAX_ENERGY));
    NotificationHelper::CancelEnergyScheduledNotification();
    // A reward leaves the counter on screen as it was; the caller has to refresh it when the time
    // is right.
    if (!fromReward && UIResourcesValueManager::sInstance)
        UIResourcesValueManager::sInstance->UpdateEnergyValue();
    return mCurrentEnergy != before;
}

int UserData_Global::ModifyCurrencyAmount(int delta, bool saveCloudNow, bool isFromReward) {
    // Keeps a running sum of what was spent, as a positive number: a delta of -30 adds 30 here.
    // Income does not lower it.
    if (delta < 0)
        mCurrencyUsed -= delta;
    mCurrencyAmount += delta;
    // Comes before the save below, because the request is about the next one.
    if (saveCloudNow)
        GameManager::SaveUserData_ForceNextCloudSave();
    GameManager::SaveUserData(false, true);
    if (!isFromReward)
        UIResourcesValueManager::AskForValuesUpdate(false);
    return mCurrencyAmount;
}

void UserData_Global::EnabledAdRemover(bool enabled, bool doNotSavedata) {
    mAdRemoverEnabled = enabled;
    if (!doNotSavedata)
        GameManager::SaveUserData(false, true);
}

void UserData_Global::SetNonConsumablePurchased(const std::string& productId) {
    // Added without looking for an earlier entry, so an id bought twice is listed twice.
    mProcessedProductId.push_back(productId);
    GameManager::SaveUserData_ForceNextCloudSave();
    GameManager::SaveUserData(false, true);
}

void UserData_Global::SetNonConsumablConsumed(const std::string& productId) {
    // Takes out one entry, the first with this id. An unknown id removes nothing, but the save is
    // still asked for.
    if (const auto found = std::ranges::find(mProcessedProductId, productId); found != mProcessedProductId.end())
        mProcessedProductId.erase(found);
    GameManager::SaveUserData(false, true);
}

UserData_InventoryItem* UserData_Global::FindInventoryItem(std::string_view itemId) const {
    // Searching from the back makes the later of two entries with the same id win, for reads and
    // changes alike.
    for (const auto& item : std::views::reverse(mInventory))
        if (item->mItemId == itemId)
            return item.get();
    return nullptr;
}

UserData_InventoryItem& UserData_Global::GetInventoryItemOrCreate(std::string_view itemId) {
    UserData_InventoryItem* found = FindInventoryItem(itemId);
    UserData_InventoryItem& item =
        found ? *found : *mInventory.emplace_back(std::make_unique<UserData_InventoryItem>(std::string(itemId), 0));
    // Written on each call, so a caller must read the flag before the same item is asked for
    // again. A new item starts with a count of 0.
    item.mJustCreated = !found;
    return item;
}

int UserData_Global::GetInventoryItemCount(std::string_view itemId) const {
    // Counting an item the player never had answers 0 and adds no record.
    const UserData_InventoryItem* item = FindInventoryItem(itemId);
    return item ? item->mCount : 0;
}
