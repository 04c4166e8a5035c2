#pragma once

#include <chrono>

#include "core/serializer/Record.h"
#include "core/userdata/UserDataFwd.h"

inline namespace GameManager_UserData {

/// Lasting arcade progress: the rank, and the chests. Chests are earned with points and held in the inventory; the
/// "extra" chest is the free one, which comes on a timer of its own.
class UserData_Arcade final : public BinaryDeserialiazable {
public:
    static constexpr int CHEST_POINT_STEPS = 3;
    static constexpr int USUAL_MAX_CHEST_AMOUNT = 4;

    UserData_Arcade();
    explicit UserData_Arcade(const NodeRootLink& info);

    int GiveXpAndLevelUp(int xp);  ///< Gives as many chest points too. Answers the ranks gained.
    void GiveChestpoint(int point);
    int GetNeededChestPoint(int deltaFromCurrent) const;  ///< 0 asks for the next chest, -1 for the last one earned.
    int GetObtainedChestAmount() const { return mTotalObtainedChestAmount - mPreviousTotalObtainedChestAmount; }
    void UpdateInventoryChestCount(int delta);  ///< -1 when a held chest is opened.
    void ResetLostChestAmount();

    int64_t GetChestOpenTimeElapsed(bool forExtraChest);       ///< Seconds. With no chest held, the whole wait.
    float GetChestOpenRemainingTimeRatio(bool forExtraChest);  ///< From 1 down to 0, which is ready.
    std::chrono::seconds GetChestOpenRemainingTime(bool forExtraChest);
    bool HaveReadyToBeOpenChests();
    void ResetExtraChestTimestamp();
    void SetChestRemainingTimeSeconds(int64_t sec);

    bool IsFirstGameOfDay() const;
    void StoreFirstGameOfDay();

    int mRank = 0;
    int mExperience = 0;
    int mChestPoint = 0;            ///< Toward the next chest.
    int64_t mLastFirstGameDay = 0;  ///< Local seconds; 0 for never.
    int mMaxChestAmount = USUAL_MAX_CHEST_AMOUNT;
    int mTotalObtainedChestAmount = 0;
    int64_t mChestOpenTimeStamp = 0;  ///< UTC seconds at which the wait began.
    int64_t mExtraChestOpenTimeStamp = 0;
    int mRunCount = 0;
    bool mArcadeModeOpened = false;

    // About the last award. Not stored.
    int mPreviousExperience = 0;
    int mPreviousRank = 0;
    int mPreviousChestpoint = 0;
    int mPreviousTotalObtainedChestAmount = 0;
    int mLastChestPointDelta = 0;
    int mLostChestAmount = 0;  ///< Chests for which there was no room.

private:
    void ListKeys(Keys keys) override;
};

}  // namespace GameManager_UserData
