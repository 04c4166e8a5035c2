#pragma once

#include "core/serializer/Record.h"
#include "core/userdata/UserDataFwd.h"

struct AreaDefData;
struct LevelDefData;
struct RegionDefData;

inline namespace GameManager_UserData {

/// What the player has done in one level.
class UserData_Level final : public BinaryDeserialiazable {
public:
    UserData_Level() = default;
    UserData_Level(UserData_Region& region, const LevelDefData& definition);
    explicit UserData_Level(const NodeRootLink& info) { ReadKeys(info); }

    bool HasMedal_Key() const { return mIsCompleted; }
    bool HasMedal_Star() const;
    bool HasMedal_Timer() const;
    int GetNbMedalsCollected() const { return HasMedal_Star() + HasMedal_Timer(); }  ///< The key medal is not counted.
    bool IsEnded() const { return mIsCompleted || mIsSkipped; }

    std::string mLevelId;  ///< Its file name.
    bool mIsUnlocked = false;
    bool mIsCompleted = false;
    bool mIsSkipped = false;
    bool mHintAcquired = false;

    // The best of the won runs; 0 before the first.
    int mNbKeysCollected = 0;
    int mNbStarsCollected = 0;
    int mNbMoveMinDone = 0;
    float mTimeAttackMinTime = 0;  ///< Seconds.

    // Over all tries.
    int mResetCount = 0;
    int mMoveCount = 0;
    int64_t mTimePlayedMs = 0;

    // Not stored; set when the record is looked up.
    const LevelDefData* mLevelDefdata = nullptr;
    UserData_Region* mUserDataRegion = nullptr;

private:
    void ListKeys(Keys keys) override;
};

/// What the player has done in one region.
class UserData_Region final : public BinaryDeserialiazable {
public:
    UserData_Region() = default;
    explicit UserData_Region(const RegionDefData& definition);
    explicit UserData_Region(const NodeRootLink& info) { ReadKeys(info); }

    /// Looking up the first level of an unlocked region unlocks it.
    UserData_Level* GetUserLevelData(const LevelDefData& level, bool doCreateNewoneIfNotExists);

    std::string mId;
    bool mIsUnlocked = false;
    bool mWasUnlockedOnMap = false;  ///< The map has shown its door opening.
    RecordList<UserData_Level> mLevelsList;

    // Not stored; see `GameManager::RecalculateTmpData`.
    const RegionDefData* mRegionDefdata = nullptr;
    int mTmpNbLevelCompleted = 0;
    int mTmpNbLevelSkipped = 0;  ///< And not completed.
    int mTmpNbMedalsCollected = 0;
    int mTmpNbMedalsCollected_Star = 0;
    int mTmpNbMedalsCollected_Timer = 0;

private:
    void ListKeys(Keys keys) override;
};

/// The totals of one area. Not stored.
struct UserData_Area_Tmp {
    void CalculateAreaTmpData(UserData_Global& save);

    const AreaDefData* mAreaDefData = nullptr;
    int mTmpNbTotalLevelCompleted = 0;
    bool mUnlocked = false;
};

}  // namespace GameManager_UserData
