#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/progress/ReturnToMapReason.h"
#include "core/progress/Tuning.h"
#include "core/settings/DisplayUILevel_Themed.h"
#include "core/userdata/UserDataFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "level/world/MedalType.h"

class WorldDataList;
struct AreaDefData;
struct LevelDefData;
struct RegionDefData;
struct VantrelAchievement;

/// Starts the game, keeps the player save and applies the rules of progress to it. It lives for the whole run; while
/// there is none, the static operations do nothing and answer null, false or 0.
///
/// "Saves" below means that an operation asks for a deferred save.
class GameManager : public Component, public Tuning {
public:
    using Action = std::function<void()>;
    using MedalType = ::MedalType;
    using EReturnToMapReason = ::EReturnToMapReason;
    using DisplayUILevel_Themed = ::DisplayUILevel_Themed;
    enum class EQuality { eHigh, eMedium, eLow };
    enum class EScreenResolltion { eHigh, eMediumHigh, eMedium, eMediumLow, eLow };

    static constexpr float ALL_PERCENT = 100;
    static constexpr int SAVE_DELAYED_NB_FRAME = 4;
    static constexpr int SAVE_RETRY_NB_FRAME = 120;  ///< After a write that failed.
    static constexpr int SAVE_MAJOR_VERSION = 1;
    static constexpr int SAVE_MINOR_VERSION = 0;

    // Keys of the settings store.
    static constexpr const char* KEY_USER_DEMO_COUNTER = "KEY_USER_DEMO_COUNTER";
    static constexpr const char* PLAYER_PREFS_SAVECLOUD_REQ = "SAVE_CLOUD_REQUESTED";
    static constexpr const char* PLAYER_PREFS_SAVECLOUD_LAST_SAVECLOUD = "SAVE_CLOUD_LAST_TS_CLOUDSAVE";
    static constexpr const char* PLAYER_PREF_CLOUD_LOAD_SAVE_CHECKED = "CloudLoadSaveChecked";

    static inline Ref<GameManager> sInstance;
    static inline bool sShouldEnterNextLevelAuto = false;

    GameManager();
    ~GameManager() override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { WritePendingSave(); }

    static bool IsDemoMode() { return sInstance && sInstance->mDemoMode; }
    static bool IsGodMode() { return sInstance && sInstance->mGodMode; }
    static bool IsAutomatedCapture() { return sInstance && sInstance->mIsAutomatedCapture; }
    bool adsEnabled() const { return mAdsEnabled && !mDemoMode; }
    bool consumeEnergy() const;
    void EnableGodMode(bool enable) { mGodMode = enable; }

    void CheckUserCountry();  ///< Looks it up, if the save has none.

    // Whole seconds since 1970.
    static std::filesystem::path sApplication_PersistentDataPath();  ///< The platform's data folder.
    static int64_t GetCurrentUTCTimeStampInSeconds();
    static int64_t GetCurrentTimeStampInSeconds();  ///< On the local calendar.
    static int64_t GetTimeStampFromDateTime(std::chrono::system_clock::time_point date);
    static std::chrono::sys_seconds GetDateTimeFromTimeStamp(int64_t timeStamp);

    // ---- The player save (saves/GameManagerSaves.cpp) ----

    /// The save, loaded or made at the first call: from `filename`, if one is given. It can be replaced between frames.
    static UserData_Global* GetUserdata(std::string_view filename = {});
    /// A deferred save is written once no request has come for a few frames, or when the game pauses or quits.
    /// A write that fails stays pending.
    static void SaveUserData(bool instantSave, bool saveToCloud);
    static bool SaveUserDataNow();  ///< Whether it is on the disk.

    static std::string GetBaseSaveName() { return IsDemoMode() ? "demo_" : "user_"; }
    static std::string GetSaveName();
    static std::string GetSaveName(int counter);  ///< The counter tells demo runs apart.
    static std::vector<std::string> GetListExistingSave(std::string_view baseFileName);  ///< Whole paths.

    /// Starts afresh; a demo run keeps its file and takes a new name. False, with nothing changed, if the file stays.
    static bool ResetSavegame();
    static void ResetSavegameInMemory(bool doLoadImmediately);
    static void ForceLoadSavegame(std::string_view filename);
    static void IncreaseUserDemoCounter();
    // Both take a path in the persistent data folder.
    static void BackupUserData(const std::string& copyfilename);
    static void RestoreUserData(const std::string& srcfilename);

    // ---- The cloud copy (saves/GameManagerCloud.cpp) ----

    /// Signs in, and soon after compares the saves. Nothing, and no callback, when signed in already.
    void CloudInit(std::function<void(bool)> callback);
    /// Offers the cloud copy if it is the richer. `callback` runs only after the player has answered that offer.
    void CloudCheckPreviousSave(bool silentNoUpdate, std::string postMessage, Action callback);
    void CloudDeleteSaves();
    static const UserData_Global& SelectWhichVersionToTake(const UserData_Global& local, const UserData_Global& cloud);

    static bool IsCloudSyncEnabled() { return sInstance && sInstance->mCloudSyncEnabled; }
    /// Switching it off also stops uploads until the saves have been compared again.
    static void SetCloudSyncEnabled(bool enable, bool saveSettings);
    static void SaveUserData_ForceNextCloudSave();      ///< Lifts the spacing between uploads, once.
    static void SaveUserDataToCloud_Check(bool force);  ///< Uploads, if that is allowed and due.

    bool IsAchievemntsAvailable() const { return true; }
    void ShowAchievemnts(Action callbackDone);

    // ---- Levels and areas (progress/GameManagerProgress.cpp). A null definition does nothing. ----

    static UserData_Level* GetUserDataLevel(const LevelDefData* def, bool createNewOneIfNotExists);
    static UserData_Level* GetUserDataCurrentLevel();  ///< Of the level loaded last.
    static void SetLevelStarted(const LevelDefData* def);
    static void SetLevelStartedCurrentLevel();
    /// Records a win, and saves. A time of 0 is none. Answers whether it cost a point of energy.
    static bool SetLevelCompleted(const LevelDefData* def, int nbKeyCollected, int nbStarsCollected, int moveDone,
                                  float timeAttackTime);
    static void SkipLevel(const LevelDefData* def);
    static void HintLevel(const LevelDefData* def);
    static void SetTutorialCompleted();
    static bool HasCompletedTutorial();

    static void SetCurrentLevel(const LevelDefData* def);
    static void StayOnCurrentLevel(const LevelDefData* def);
    static void SetCurrentArea(std::string_view areaId);
    static void SetCurrentArea(const AreaDefData* area);
    /// Whether play goes on after the level just played, and if not, why.
    static EReturnToMapReason GoToNextLevel(const LevelDefData* levelDefData);
    static bool IsDemoLimited(const LevelDefData& def);

    // ---- Totals and unlocks (progress/GameManagerTotals.cpp). Percentages of nothing are 0. ----

    /// Counts the save's totals anew, opens the regions that they earn, and reports achievements.
    static void RecalculateTmpData();
    static float GetTotalUnlockedPercentage();  ///< Of all levels and stars.
    static void GetAreaUnlocked(std::string_view areaId, int& nbCompleted, int& nbTotal);
    static float GetAreaUnlockedPercentage(std::string_view areaId);
    static float GetAreaLevelEndedPercentage(std::string_view areaId);  ///< Completed or skipped.
    static float GetRegionLevelEndedPercentage(const UserData_Region* region);
    static bool IsAreaUnlocked(std::string_view areaId);
    static bool IsRegionUnlocked(const RegionDefData& def);
    static int GetNumberOfConsecutiveLevelCompleted();  ///< From the start of the main area.
    static void HandleAreaAchievements(const UserData_Area_Tmp& area, VantrelAchievement& achievementUnlocked,
                                       VantrelAchievement& achievement20Levels);

    // ---- Energy, gems and the inventory (progress/GameManagerEconomy.cpp) ----

    static void RefillUserEnergy();
    static int64_t GetDeltaLastConsumeInSeconds();
    static std::chrono::seconds GetRemainingTimeBeforeFullEnergy();
    static bool BuyEnergyRefill();
    static void PayGemsForAction(int price, const Action& callback);  ///< With too few gems it opens the shop instead.
    static void ConsumeNoAdsAndEnergyItem();                          ///< For developers.

    /// Gems and energy are items here too. False when nothing changed, as for a unique item that is owned already.
    static bool UpdateInventory(std::string_view itemid, int deltaCount, bool isUnique, bool saveAfterUpdate);
    static bool UpdateInventory(const UserData_InventoryItem* item, bool saveOnCloudNow);  ///< Saves a changed entry.
    static void RemoveFromInventory(std::string_view itemid);
    static void SetEquiped(std::string_view itemid, bool equiped, bool saveAfterUpdate);

    // ---- Quality and looks (settings/GameManagerDisplay.cpp) ----

    bool SetQuality(EQuality quality);  ///< Whether the preset changed.
    void SetAutomaticQuality();         ///< By processor and screen width.
    void SetScreenResolution(EScreenResolltion level, int minWidth);
    void SetScreenAntiAliasing(int level, bool force);  ///< 0 is off; then 2, 4 and 8 samples.
    Int2 GetWidthHeight(EScreenResolltion level, int minWidth) const;
    static float GetScreenResolutionDivider(EScreenResolltion level);
    int GetScreenWidth(float divider) const { return static_cast<int>(mScreenSizeWidth / divider); }
    int GetScreenHeight(float divider) const { return static_cast<int>(mScreenSizeHeight / divider); }
    int GetScreenWidth(EScreenResolltion level) const { return GetScreenWidth(GetScreenResolutionDivider(level)); }
    int GetScreenHeight(EScreenResolltion level) const { return GetScreenHeight(GetScreenResolutionDivider(level)); }
    bool mDisplayFPS() const { return _mDisplayFPS; }
    void SetFPSDisplayEnable(bool shown);

    static const DisplayUILevel_Themed* GetUILevelThemed(std::string_view themeName);  ///< The first if it is unknown.
    static const DisplayUILevel_Themed* GetDefaultUILevelThemed();
    static std::shared_ptr<Sprite> GetMedalSprite(MedalType type, bool active);

    // ---- State ----

    WorldDataList* mGameDefinitionData = nullptr;
    std::string mCurrentSceneName = "none";
    bool mPlayerJustReachedRegionEnd = false;
    bool mIsAutomatedCapture = false;
    float mScreenSizeWidth = 0;  ///< Pixels, at launch.
    float mScreenSizeHeight = 0;
    Ref<Component> mCurrentFPSDisplay;  ///< The overlay puts itself here.

    // Kept by `PersistentSettings`.
    bool mDemoMode = false;
    bool mGodMode = false;
    bool mLevelSkipperMode = false;
    bool mDevAccess = false;
    bool mShowController = true;
    bool mConsumeEnergy = true;
    bool mAdsEnabled = true;
    bool mCloudSyncEnabled = false;
    bool m30fps = false;
    bool mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted = false;
    float mTouchControllerScale = 1;
    EQuality mCurrentQuality = EQuality::eHigh;
    EScreenResolltion mCurrentScreenResolution = EScreenResolltion::eHigh;
    int mCurrentScreenAntiAliasing = 0;

private:
    static inline bool sCloudSaveRequested = false;
    static inline bool sInitialCloudCheckDone_SaveToCloudAllowed = false;

    static int DeviceAntiAliasing();
    void NoteLaunch();
    void StartServices();

    void LoadUserData(std::string_view filename);
    void DropUserData();
    void ReloadUserData(std::string_view filename);
    void _InitializegameData();
    void WriteUserData(bool saveToCloud);
    void WritePendingSave();

    static void NoteCloudSaveRequest();
    static void AllowUploads();
    Routine DelayedCheckIfShouldSaveToCloud();
    Routine CloudInitDelayed();
    void OnSignedIn(bool succeeded);
    void ManageNewSaveFromCloud(std::shared_ptr<UserData_Global> cloudSave, const std::string& postMessage,
                                bool silentNoUpdate, const Action& callback);
    void TakeCloudSave(std::shared_ptr<UserData_Global> cloudSave);

    std::shared_ptr<UserData_Global> mUserData;  // Null until it is loaded.
    bool mNeedSave = false;
    bool mNeedSave_SaveToCloud = false;
    int mNeedSave_UpdateDelay = SAVE_DELAYED_NB_FRAME;

    bool _mDisplayFPS = false;
    std::vector<DisplayUILevel_Themed> mLevelUIThemed;
    std::shared_ptr<Sprite> mMedalKey_Sprt, mMedalKeyGrey_Sprt;
    std::shared_ptr<Sprite> mMedalStar_Sprt, mMedalStarGrey_Sprt;
    std::shared_ptr<Sprite> mMedalTimer_Sprt, mMedalTimerGrey_Sprt;
};
