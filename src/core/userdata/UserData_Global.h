#pragma once

#include "core/saves/BinaryDictionary.h"
#include "core/saves/PersistentStorageBaseData.h"
#include "core/userdata/UserData_Arcade.h"
#include "core/userdata/UserData_LeaderBoard.h"
#include "core/userdata/UserData_Progress.h"
#include "level/world/MedalType.h"

inline namespace GameManager_UserData {

/// What the player has of one item.
class UserData_InventoryItem final : public BinaryDeserialiazable {
public:
    UserData_InventoryItem(std::string itemId, int count) : mItemId(std::move(itemId)), mCount(count) {}
    explicit UserData_InventoryItem(const NodeRootLink& info) { ReadKeys(info); }

    std::string mItemId;
    bool mEquipped = false;
    bool mUnlocked = false;
    int mCount = 0;
    bool mJustCreated = false;  ///< By the last `GetInventoryItemOrCreate`. Not stored.

private:
    void ListKeys(Keys keys) override;
};

/// The totals over all unlocked regions. They are not stored; see `GameManager::RecalculateTmpData`.
struct UserData_Totals {
    int mTmpNbTotalLevelCompleted = 0;
    int mTmpNbTotalMedalsCollected = 0;
    int mTmpNbTotalMedalsCollected_Star = 0;
    int mTmpNbTotalMedalsCollected_Timer = 0;
    int mTmpNbTotalLevels = 0;  ///< That have a record.
    int mTmpNbTotalStars = 0;   ///< Of those, the levels that have a star.
    int64_t mTmpTimePlayedMS = 0;
    int64_t mTmpJumpCount = 0;
    int64_t mTmpRetryCount = 0;
};

/// The player save: `GameManager::GetUserdata()`. An operation asks for a save only where it says so.
class UserData_Global final : public PersistentStorageBaseData, public UserData_Totals {
public:
    UserData_Global();
    explicit UserData_Global(const NodeRootLink& info);

    const std::string& mUserName();             ///< While it is empty, the games service is asked.
    void SetUserName(const std::string& name);  ///< An empty one changes nothing.
    void CreatePlayerUniqueId();
    BinaryDictionary& UserProperties() { return *mUserProperties; }

    // Progress. The main area's first region always has a record.
    UserData_Region* GetUserRegiondata(const RegionDefData& region, bool doCreateNewOneIfNotExists);
    UserData_Level* GetUserLevelData(const LevelDefData& level, bool doCreateNewOneIfNotExists);
    int GetUserMedalCount(MedalType type) const;
    /// Opens the spikes, ice or ghost area, and saves if it was locked.
    void UnlockArea(const std::string& areaId, bool reinitLevels);

    // What has been shown. A setter answers whether the id is new.
    bool GetAreaWaitingToAppearOnMap(std::string_view areaId) const;
    bool SetAreaWaitingToAppearOnMap(std::string_view areaId);
    void ClearAreaWaitingToAppearOnMap() { mWaitingToAppearOnMapAreasIds.clear(); }
    bool GetAreaHasAlreadyBeenVisited(std::string_view areaId) const;
    bool SetAreaHasAlreadyBeenVisited(std::string_view areaId);
    bool GetDialogHasAlreadyBeenDisplayed(std::string_view dialogId) const;
    bool SetDialogHasAlreadyBeenDisplayed(std::string_view dialogId);
    bool PowerTutoViewed() const { return mPowerIncentiveShown; }
    void SetPowerTutoViewed(bool viewed);  ///< Saves. It cannot be taken back.

    // While energy is off, or the ad remover is owned, it reads as full and these change nothing and answer false.
    int GetUserEnergy() const;
    bool DecreaseEnergyValue();
    bool IncreaseEnergyValue(int amount, bool fromReward);  ///< Whether it changed.
    int64_t GetEnergyConsumedTime() const { return mLastConsumeTimestampSeconds; }
    void SetEnergyConsumedTime(int64_t seconds) { mLastConsumeTimestampSeconds = seconds; }

    // Gems and purchases. Each change saves.
    int GetUserCurrencyAmount() const { return mCurrencyAmount; }
    /// Answers the new amount, which can be negative: check the balance first.
    int ModifyCurrencyAmount(int delta, bool saveCloudNow, bool isFromReward);
    bool AdRemoverEnabled() const { return mAdRemoverEnabled; }
    void EnabledAdRemover(bool enabled, bool doNotSavedata);
    const std::vector<std::string>& ProcessedProductId() const { return mProcessedProductId; }
    void SetNonConsumablePurchased(const std::string& productId);
    void SetNonConsumablConsumed(const std::string& productId);

    // Of two entries with one id, the later counts.
    UserData_InventoryItem& GetInventoryItemOrCreate(std::string_view itemId);
    int GetInventoryItemCount(std::string_view itemId) const;

    std::string mUserVantrelUniqueID;
    std::string mUserCountry;
    int mVersionNewSaveCreated = 0;

    bool mHasCompletedTutorial = false;
    bool mHasCompletedDragPosTuto = false;
    bool mHasPlayedAtLeastOnce = false;
    bool mPowerIncentiveShown = false;
    bool mInviteToRateDialogAccepted = false;
    int mInviteToRateDialogDisplayedCount = 0;
    std::vector<std::string> mWaitingToAppearOnMapAreasIds;
    std::vector<std::string> mAlreadyDisplayedDialogs;
    std::vector<std::string> mAlreadyVisitedAreasIds;

    RecordList<UserData_Region> mRegionList;
    std::string mCurrentAreaId;
    std::string mCurrentRegionId;
    std::string mCurrentLevelId;
    int mCompletionPoints = 0;  ///< Levels completed plus star medals. Of two saves, the one with more is the richer.
    bool mDoNotGoToLastUnlockLevelOnArea = false;

    RecordList<UserData_InventoryItem> mInventory;
    int mCurrentEnergy;
    int64_t mLastConsumeTimestampSeconds = 0;  ///< UTC; energy comes back counting from here.
    int mCurrencyAmount = 0;
    int mCurrencyUsed = 0;
    bool mAdRemoverEnabled = false;
    std::vector<std::string> mProcessedProductId;

    // Never null.
    std::unique_ptr<UserData_Arcade> mUserDataArcade = std::make_unique<UserData_Arcade>();
    std::unique_ptr<UserData_LeaderBoard> mLeaderboard_Global = std::make_unique<UserData_LeaderBoard>("global");
    bool mArcadeLeaderboardFixChecked = true;

    // Not stored.
    std::string mUserPlatformUniqueID;
    std::string mCurrentLevelPath;
    UserData_Area_Tmp mAreaMain;
    UserData_Area_Tmp mAreaSpikes;
    UserData_Area_Tmp mAreaIce;
    UserData_Area_Tmp mAreaGhost;

private:
    void ListKeys(Keys keys) override;
    bool SpendsEnergy() const;
    UserData_InventoryItem* FindInventoryItem(std::string_view itemId) const;

    std::string _mUserName;
    std::unique_ptr<BinaryDictionary> mUserProperties = std::make_unique<BinaryDictionary>();
};

}  // namespace GameManager_UserData
