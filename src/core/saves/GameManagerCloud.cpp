// Keeping the player save in step with its copy on the games service.
#include "arcade/leaderboards/LeaderBoardsCore.h"
#include "core/Dates.h"
#include "core/GameManager.h"
#include "core/saves/AchievementsSheet.h"
#include "core/saves/PersistentStorage.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/settings/PersistentSettings.h"
#include "core/userdata/UserData_Global.h"
#include "platform/Log.h"
#include "ui/counters/UIResourcesValueManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/messages/Toaster.h"

namespace {

constexpr float SECONDS_FROM_SIGN_IN_TO_COMPARISON = 0.5f;
constexpr float SECONDS_FROM_LAUNCH_TO_UPLOAD = 3;
constexpr int64_t MS_BETWEEN_UPLOADS = 180'000;
constexpr int64_t MS_BETWEEN_UPLOADS_IN_DEBUG = 30'000;

// Needs both a noted request and enough time since the last upload. With a spacing of 180'000 and
// a last upload at 1'000'000, the first moment that counts as due is 1'180'001.
bool IsUploadDue(int64_t nowMs) {
    const Platform& platform = ThePlatform();
    const int64_t lastMs = platform.settings.GetInt64(GameManager::PLAYER_PREFS_SAVECLOUD_LAST_SAVECLOUD);
    const int64_t spacingMs = platform.device.isDebugBuild ? MS_BETWEEN_UPLOADS_IN_DEBUG : MS_BETWEEN_UPLOADS;
    // Without this, a stored time that lies ahead of the clock would hold uploads back until the
    // clock had passed it.
    const bool clockWasSetBack = lastMs > nowMs;
    return platform.settings.GetInt(GameManager::PLAYER_PREFS_SAVECLOUD_REQ) > 0 &&
           (clockWasSetBack || lastMs < nowMs - spacingMs);
}

}  // namespace

void GameManager::SaveUserData_ForceNextCloudSave() {
    // Zero makes the spacing test pass at the next check. The check still wants a noted request
    // and a finished comparison with the cloud copy.
    ThePlatform().settings.SetInt64(PLAYER_PREFS_SAVECLOUD_LAST_SAVECLOUD, 0);
}

void GameManager::NoteCloudSaveRequest() {
    // The flag spares a write to the settings at each save. SaveUserDataToCloud_Check clears it,
    // and the next request then writes the setting again.
    if (!std::exchange(sCloudSaveRequested, true))
        ThePlatform().settings.SetInt(PLAYER_PREFS_SAVECLOUD_REQ, 1);
}

void GameManager::SaveUserDataToCloud_Check(bool force) {
    const int64_t nowMs = UtcSinceYearOne<std::chrono::milliseconds>();
    // `force` skips the request and the spacing, but not the comparison with the cloud copy, since
    // an upload before that could replace a richer save.
    if (!sInitialCloudCheckDone_SaveToCloudAllowed || !(force || IsUploadDue(nowMs)))
        return;
    sCloudSaveRequested = false;
    // Noted before the upload begins and whatever comes of it, so an upload that fails waits out
    // the spacing too.
    ThePlatform().settings.SetInt64(PLAYER_PREFS_SAVECLOUD_LAST_SAVECLOUD, nowMs);
    if (IsCloudSyncEnabled())
        PersistentStorage::CloudSave(GetSaveName(), SAVE_MAJOR_VERSION, *GetUserdata(), {});
}

Routine GameManager::DelayedCheckIfShouldSaveToCloud() {
    co_await Seconds(SECONDS_FROM_LAUNCH_TO_UPLOAD);
    SaveUserDataToCloud_Check(false);
}

void GameManager::SetCloudSyncEnabled(bool enable, bool saveSettings) {
    // Switching sync off withdraws the permission to upload. Switching it on does not grant it:
    // that is left to AllowUploads and to the comparison in ManageNewSaveFromCloud.
    sInitialCloudCheckDone_SaveToCloudAllowed &= enable;
    if (sInstance && std::exchange(sInstance->mCloudSyncEnabled, enable) != enable && saveSettings)
        PersistentSettings::SaveSettings();
}

void GameManager::AllowUploads() {
    SetCloudSyncEnabled(true, true);
    sInitialCloudCheckDone_SaveToCloudAllowed = true;
}

void GameManager::CloudInit(std::function<void(bool)> callback) {
    Log::Info("Cloud Init Called");
    if (PersistentStorage::CloudIsUserAuthenticated())
        return;
    PersistentStorage::CloudInit([callback](bool succeeded) {
        if (callback)
            callback(succeeded);
        // The answer comes later, when the manager may be gone, so the instance is looked up again
        // rather than captured.
        if (sInstance)
            sInstance->OnSignedIn(succeeded);
    });
}

void GameManager::OnSignedIn(bool succeeded) {
    UserData_Global& save = *GetUserdata();
    if (succeeded) {
        StartRoutine(CloudInitDelayed());
        RecalculateTmpData();
        save.SetUserName(PersistentStorage::GetUserName());
    }
    // Stored after a failed sign-in too, when GetUserPlatformId gives the device's id.
    save.mUserPlatformUniqueID = PersistentStorage::GetUserPlatformId();
}

Routine GameManager::CloudInitDelayed() {
    co_await Seconds(SECONDS_FROM_SIGN_IN_TO_COMPARISON);
    CloudCheckPreviousSave(true, "", {});
}

void GameManager::CloudCheckPreviousSave(bool silentNoUpdate, std::string postMessage, Action callback) {
    if (!PersistentStorage::CloudIsUserAuthenticated())
        return;
    if (!postMessage.empty())
        postMessage += '\n';
    PersistentStorage::CloudLoad<UserData_Global>(
        GetSaveName(), SAVE_MAJOR_VERSION, [=](bool succeeded, std::unique_ptr<UserData_Global> cloudSave) {
            Log::Info("CloudCheckPreviousSave resolve");
            // After a failure there may be a richer copy that an upload would destroy.
            if (succeeded && sInstance)
                sInstance->ManageNewSaveFromCloud(std::move(cloudSave), postMessage, silentNoUpdate, callback);
        });
}

const UserData_Global& GameManager::SelectWhichVersionToTake(const UserData_Global& local,
                                                             const UserData_Global& cloud) {
    // On a tie the local save wins: 40 points against 40 returns `local`, and the player is not
    // asked. The result refers to one of the two arguments, which lets the caller tell by address
    // which one was taken.
    return local.mCompletionPoints < cloud.mCompletionPoints ? cloud : local;
}

// Decides what to do with the copy that CloudLoad brought. The callback runs once the player has
// answered the question; the early returns do not call it.
void GameManager::ManageNewSaveFromCloud(std::shared_ptr<UserData_Global> cloudSave, const std::string& postMessage,
                                         bool silentNoUpdate, const Action& callback) {
    // CloudLoad reports success without a record when there is no cloud copy, so an upload has
    // nothing to destroy.
    if (!cloudSave) {
        AllowUploads();
        return;
    }
    SettingsStore& settings = ThePlatform().settings;
    const bool askedBefore = settings.HasKey(PLAYER_PREF_CLOUD_LOAD_SAVE_CHECKED);
    const bool cloudIsRicher = &SelectWhichVersionToTake(*GetUserdata(), *cloudSave) == cloudSave.get();
    // Not even over a copy that was declined: sync can be switched on again before the saves are next compared.
    sInitialCloudCheckDone_SaveToCloudAllowed = !cloudIsRicher;
    // No question when the local save is at least as good, or when the player was asked before and
    // sync is now off, as a refusal leaves it. If sync is on, a richer copy is offered again, with
    // the other wording.
    if (!cloudIsRicher || (askedBefore && !mCloudSyncEnabled)) {
        if (!silentNoUpdate && Dialogs::sInstance)
            Dialogs::sInstance->ShowOkDialog(
                postMessage + LocalizationManager::GetString(Localization::Strings::local_savegame_up_to_date));
        return;
    }

    // Copied into both buttons' handlers, so it holds the cloud save by shared pointer, which
    // keeps the save alive until the player chooses.
    const auto answer = [=](bool takesIt) {
        ThePlatform().settings.SetInt(PLAYER_PREF_CLOUD_LOAD_SAVE_CHECKED, 1);
        if (takesIt)
            sInstance->TakeCloudSave(cloudSave);
        else
            SetCloudSyncEnabled(false, true);
        if (callback)
            callback();
    };
    const auto question = askedBefore ? Localization::Strings::want_to_recover_more_recent_cloud_save
                                      : Localization::Strings::want_to_recover_cloud_save;
    Dialogs::ShowYesNoDialog(
        postMessage + LocalizationManager::GetString(question), [=] { answer(true); }, [=] { answer(false); }, false);
}

void GameManager::TakeCloudSave(std::shared_ptr<UserData_Global> cloudSave) {
    // The country has to be read before DropUserData: after it, GetUserdata would load the local
    // save from the disk again.
    if (cloudSave->mUserCountry.empty())
        cloudSave->mUserCountry = GetUserdata()->mUserCountry;
    cloudSave->mUserPlatformUniqueID = PersistentStorage::GetUserPlatformId();
    DropUserData();
    mUserData = std::move(cloudSave);
    CheckUserCountry();
    // Written to the disk at once, over the old local save. No upload is requested, because this
    // copy has just come from the cloud.
    SaveUserData(true, false);
    _InitializegameData();
    // Comes after the write, because CloudSave uploads the local file and would otherwise send the
    // save that was just replaced.
    AllowUploads();
    UIResourcesValueManager::AskForValuesUpdate(false);
    LeaderBoardsCore::ForceUpdateLeaderBoardFromCloud();
    if (LevelFader::sInstance)
        LevelFader::sInstance->fadeToLevel(SceneNames::MENU, false, nullptr);
}

void GameManager::CloudDeleteSaves() {
    PersistentStorage::CloudDelete(GetSaveName(), SAVE_MAJOR_VERSION, [](bool deleted) {
        if (deleted)
            Toaster::Toast("save game deleted", true, true, false, {}, 0);
    });
}

void GameManager::ShowAchievemnts(Action callbackDone) {
    AchievementsSheet::Open(std::move(callbackDone));
}
