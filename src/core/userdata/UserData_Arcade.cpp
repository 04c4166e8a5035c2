/*
 * Turns arcade play into ranks and chests. An award of experience sets the rank, then passes the
 * same amount on as chest points; these become chests, which go to the inventory as far as there
 * is room. The held chests and the extra chest each have a start time but share one wait length,
 * and the ratio and remaining time are both worked out from GetChestOpenTimeElapsed. The mPrevious
 * fields keep the state from before the latest award, so that what was gained can be read as a
 * difference.
 */
#include "core/userdata/UserData_Arcade.h"

#include <algorithm>

#include "arcade/ranks/XpManager.h"
#include "core/Dates.h"
#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "level/flow/LevelManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

int ChestsHeld() {
    return GameItemManager::GetItemAmount(GameItemManager::REWARD_CHEST_ITEM_ID);
}

int ChestWait() {
    return GameManager::CONST_REWARD_CHEST_OPEN_DELAY_IN_SECONDS;
}

// Floors to whole days, so stamps one second apart can fall on different days: 86399 is day 0 and
// 86400 is day 1.
std::chrono::days DayOf(int64_t timeStamp) {
    return std::chrono::floor<std::chrono::days>(std::chrono::seconds(timeStamp));
}

}  // namespace

UserData_Arcade::UserData_Arcade() {
    ResetExtraChestTimestamp();
}

UserData_Arcade::UserData_Arcade(const NodeRootLink& info) {
    ReadKeys(info);
    // With the earlier values equal to the loaded ones, GetObtainedChestAmount answers 0 until the
    // next award.
    mPreviousExperience = mExperience;
    mPreviousRank = mRank;
    mPreviousChestpoint = mChestPoint;
    mPreviousTotalObtainedChestAmount = mTotalObtainedChestAmount;
    if (mExtraChestOpenTimeStamp <= 0)
        ResetExtraChestTimestamp();
    if (mMaxChestAmount <= 0)
        mMaxChestAmount = USUAL_MAX_CHEST_AMOUNT;
}

void UserData_Arcade::ListKeys(Keys keys) {
    keys("a", mRank);
    keys("b", mExperience);
    keys("c", mLastFirstGameDay);
    keys("d", mChestPoint);
    keys("e", mTotalObtainedChestAmount);
    keys("f", mMaxChestAmount);
    keys("g", mChestOpenTimeStamp);
    keys("h", mExtraChestOpenTimeStamp);
    keys("i", mRunCount);
    keys("j", mArcadeModeOpened);
}

int UserData_Arcade::GiveXpAndLevelUp(int xp) {
    mPreviousExperience = mExperience;
    mPreviousRank = mRank;
    mExperience += XpManager::GLOBAL_XP_MULTIPLIER * xp;
    mRank = XpManager::GetLevelForExperience(mExperience);
    if (mRank > mPreviousRank)
        AnalyticsHelper::AddUserProperty("PlayerRank_0", mRank, true);
    // The points are the plain xp, without the multiplier that experience gets.
    GiveChestpoint(xp);
    GameManager::SaveUserData(false, mRank != mPreviousRank);
    return mRank - mPreviousRank;
}

void UserData_Arcade::GiveChestpoint(int point) {
    mLastChestPointDelta = std::min(point, GameManager::CONST_MAX_POINT_FOR_ARCADE_CHEST);
    mPreviousChestpoint = mChestPoint;
    mPreviousTotalObtainedChestAmount = mTotalObtainedChestAmount;

    mChestPoint += mLastChestPointDelta;
    int needed = GetNeededChestPoint(0);
    while (mChestPoint >= needed && mTotalObtainedChestAmount <= CHEST_POINT_STEPS) {
        mChestPoint -= needed;
        needed = GetNeededChestPoint(0);
        ++mTotalObtainedChestAmount;
    }
    if (mChestPoint >= needed) {
        // Whole chests are taken in one step and the rest stays as progress: with 100 needed, 250
        // points give 2 chests and leave 50.
        mTotalObtainedChestAmount += mChestPoint / needed;
        mChestPoint %= needed;
    }
    UpdateInventoryChestCount(GetObtainedChestAmount());
    GameManager::SaveUserData(false, true);
}

int UserData_Arcade::GetNeededChestPoint(int deltaFromCurrent) const {
    const auto& thresholds = GameManager::CONST_NEEDED_POINT_FOR_ARCADE_CHEST;
    // Widened before the sum so that it cannot overflow, then clamped: past the end of the table
    // the last threshold repeats, and -1 before any chest was earned reads entry 0. The table must
    // not be empty.
    const int64_t chest = int64_t{mTotalObtainedChestAmount} + deltaFromCurrent;
    return thresholds[std::clamp<int64_t>(chest, 0, thresholds.size() - 1)];
}

void UserData_Arcade::UpdateInventoryChestCount(int delta) {
    if (delta == 0)
        return;
    // Has to be read before the inventory changes, or a first chest would no longer find it empty.
    // A chest that joins others leaves the running wait alone.
    const bool restartsWait = delta < 0 || ChestsHeld() == 0;
    const int applied = GameItemManager::UpdateChestAmountInInventory(delta, mMaxChestAmount);
    if (delta > 0)
        mLostChestAmount = delta - applied;
    if (restartsWait)
        mChestOpenTimeStamp = GameManager::GetCurrentUTCTimeStampInSeconds();
}

void UserData_Arcade::ResetLostChestAmount() {
    mLostChestAmount = 0;
    GameManager::SaveUserData(false, true);
}

int64_t UserData_Arcade::GetChestOpenTimeElapsed(bool forExtraChest) {
    if (LevelManager::IsTestPlay())
        return 0;
    if (forExtraChest)
        return SecondsSince(mExtraChestOpenTimeStamp);
    return ChestsHeld() > 0 ? SecondsSince(mChestOpenTimeStamp) : ChestWait();
}

float UserData_Arcade::GetChestOpenRemainingTimeRatio(bool forExtraChest) {
    return std::clamp(1 - static_cast<float>(GetChestOpenTimeElapsed(forExtraChest)) / ChestWait(), 0.f, 1.f);
}

std::chrono::seconds UserData_Arcade::GetChestOpenRemainingTime(bool forExtraChest) {
    return std::chrono::seconds(std::max<int64_t>(0, ChestWait() - GetChestOpenTimeElapsed(forExtraChest)));
}

bool UserData_Arcade::HaveReadyToBeOpenChests() {
    // An empty inventory also gives a ratio of 0, so the second test needs the held count to tell
    // "ready" from "none".
    return GetChestOpenRemainingTimeRatio(true) <= 0 ||
           (ChestsHeld() > 0 && GetChestOpenRemainingTimeRatio(false) <= 0);
}

void UserData_Arcade::ResetExtraChestTimestamp() {
    mExtraChestOpenTimeStamp = GameManager::GetCurrentUTCTimeStampInSeconds();
}

void UserData_Arcade::SetChestRemainingTimeSeconds(int64_t sec) {
    // Places the start so that sec seconds are left: with a wait of 3600 and 600 left, the stamp
    // lies 3000 seconds back.
    mChestOpenTimeStamp = GameManager::GetCurrentUTCTimeStampInSeconds() + sec - ChestWait();
}

bool UserData_Arcade::IsFirstGameOfDay() const {
    return mLastFirstGameDay <= 0 || DayOf(mLastFirstGameDay) != DayOf(GameManager::GetCurrentTimeStampInSeconds());
}

void UserData_Arcade::StoreFirstGameOfDay() {
    mLastFirstGameDay = GameManager::GetCurrentTimeStampInSeconds();
    GameManager::SaveUserData(false, true);
}
