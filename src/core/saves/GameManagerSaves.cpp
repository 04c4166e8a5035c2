// The player save, in memory and on the disk.
#include "core/GameManager.h"
#include "core/items/GameItemManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/userdata/UserData_Global.h"
#include "level/flow/LevelManager.h"
#include "level/world/WorldDataList.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/store/PurchaseListener.h"
#include "ui/counters/UIResourcesValueManager.h"

namespace {

constexpr int VERSION = GameManager::SAVE_MAJOR_VERSION;

Files::Path CurrentSavePath() {
    return PersistentStorage::GetSaveFilename(GameManager::GetSaveName(), VERSION);
}

// Turns a FileError into a logged warning and false, so that a caller can fall back on another
// operation, as KeepUnreadableSave does when a copy fails and it tries a move.
bool TryTo(void (Files::*operation)(const Files::Path&, const Files::Path&), const Files::Path& from,
           const Files::Path& to) {
    try {
        (ThePlatform().files.*operation)(from, to);
        return true;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

void KeepUnreadableSave(const Files::Path& path) {
    Log::Error("Save Exists, but deserialization failed!!");
    // "user_default_1_1.bin" is kept as "user_default_1_1.bakError". If that name is taken, the
    // earlier copy stays and the present file is left where it is.
    const Files::Path copy = Files::Path(path).replace_extension(".bakError");
    // A file that cannot be read, or a disk without room for a copy, still allows a new name.
    if (!ThePlatform().files.Exists(copy) && !TryTo(&Files::Copy, path, copy))
        TryTo(&Files::Move, path, copy);
}

std::unique_ptr<UserData_Global> ReadSave(std::string_view name) {
    auto save = PersistentStorage::LoadFromLocal<UserData_Global>(name, VERSION);
    // A null save means a missing file or an unreadable one, and only the second is worth keeping.
    // It is set aside now because the new save that LoadUserData then makes will be written under
    // the same name.
    if (!save && PersistentStorage::SaveExists(name, VERSION))
        KeepUnreadableSave(PersistentStorage::build_PathFilename(name, VERSION));
    return save;
}

void SetUpInventory(const UserData_Global& save) {
    GameItemManager* items = GameItemManager::GetInstance();
    if (!items)
        return;
    // An empty inventory, as in a save just created, gets the default items, and there is nothing
    // to equip.
    if (save.mInventory.empty()) {
        items->SetDefaultPlayerInventory();
        return;
    }
    items->ConvertPowerToGems();
    items->mSkinManager.SetDefault();  // The chosen skin may be that of a save which this one replaces.
    for (size_t i = 0; i < save.mInventory.size(); ++i)
        if (save.mInventory[i]->mEquipped)
            items->Equip(items->GetItemById(save.mInventory[i]->mItemId), false);
}

}  // namespace

// Loads the save on first use. Once one is in memory `filename` is ignored, which is why
// ReloadUserData drops the old save first. Don't keep the pointer across DropUserData, which lets
// go of the record.
UserData_Global* GameManager::GetUserdata(std::string_view filename) {
    if (!sInstance)
        return nullptr;
    if (!sInstance->mUserData)
        sInstance->LoadUserData(filename);
    return sInstance->mUserData.get();
}

void GameManager::LoadUserData(std::string_view filename) {
    if (!filename.empty())
        mUserData = ReadSave(filename);
    else if (!mDemoMode)
        mUserData = ReadSave(GetSaveName());
    if (!mUserData) {
        mUserData = std::make_shared<UserData_Global>();
        AnalyticsHelper::NewSave();
        mUserData->mVersionNewSaveCreated = AnalyticsHelper::GetAppVersionInt();
    }
    // mUserData is set by now, so a call to GetUserdata from inside the setup returns it instead
    // of starting another load.
    _InitializegameData();
}

void GameManager::_InitializegameData() {
    if (LevelManager::IsTestPlay())
        return;
    // Until the purchases are known, the ad remover flag stays as it was saved.
    if (PurchaseListener::initializationComplete)
        mUserData->EnabledAdRemover(PurchaseListener::Instance().HasTransactionForAdRemover(), true);
    RecalculateTmpData();
    RefillUserEnergy();
    SetUpInventory(*mUserData);
    // A save without a region, such as a new one, starts at the first level of the first region.
    if (mUserData->mCurrentRegionId.empty())
        if (RegionDefData* first = mGameDefinitionData->GetFirstRegionDefinition())
            SetCurrentLevel(first->FirstLevel());
}

void GameManager::SaveUserData(bool instantSave, bool saveToCloud) {
    if (!sInstance)
        return;
    sInstance->mNeedSave = true;
    // Requests add up: a delayed save meant for the cloud stays so when a later delayed one is for
    // the disk only. The delay, in contrast, starts anew with each call.
    sInstance->mNeedSave_SaveToCloud |= saveToCloud;
    sInstance->mNeedSave_UpdateDelay = SAVE_DELAYED_NB_FRAME;
    if (instantSave)
        sInstance->WriteUserData(saveToCloud);
}

bool GameManager::SaveUserDataNow() {
    SaveUserData(true, true);
    // WriteUserData clears mNeedSave only when the file was written, so a flag still set here
    // means failure.
    return sInstance && !sInstance->mNeedSave;
}

void GameManager::WritePendingSave() {
    if (mNeedSave)
        WriteUserData(mNeedSave_SaveToCloud);
}

void GameManager::WriteUserData(bool saveToCloud) {
    if (!PersistentStorage::SaveToLocal(GetSaveName(), VERSION, SAVE_MINOR_VERSION, *GetUserdata())) {
        // The flags are left set, so the save stays pending, now with the retry delay.
        mNeedSave_UpdateDelay = SAVE_RETRY_NB_FRAME;
        return;
    }
    mNeedSave = mNeedSave_SaveToCloud = false;
    if (saveToCloud) {
        NoteCloudSaveRequest();
        // Only after the file is written, since the upload takes its bytes from the local file.
        SaveUserDataToCloud_Check(false);
    }
}

std::string GameManager::GetSaveName() {
    return GetSaveName(ThePlatform().settings.GetInt(KEY_USER_DEMO_COUNTER));
}

std::string GameManager::GetSaveName(int counter) {
    // In demo mode a counter of 7 ends the name in "00007", so each number has its own file.
    // Outside it the counter plays no part.
    return GetBaseSaveName() + (IsDemoMode() ? fmt::format("{:05}", counter) : "default");
}

// Gives whole paths, which build_PathFilename accepts as storage names. After a FileError the list
// holds what was found up to then.
std::vector<std::string> GameManager::GetListExistingSave(std::string_view baseFileName) {
    std::vector<std::string> saves;
    try {
        for (const Files::Path& file : ThePlatform().files.List())
            if (PersistentStorage::IsSaveFilename(file.native(), baseFileName, VERSION))
                saves.push_back(file);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return saves;
}

// Demo mode keeps the old file and moves on to an unused number. Otherwise the file is deleted,
// and if that fails the save in memory is left alone.
bool GameManager::ResetSavegame() {
    if (IsDemoMode())
        IncreaseUserDemoCounter();
    else if (!sInstance || !PersistentStorage::Delete(GetSaveName(), VERSION))
        return false;
    ResetSavegameInMemory(true);
    return true;
}

void GameManager::ResetSavegameInMemory(bool doLoadImmediately) {
    // Without an immediate load the save is only dropped, and the next GetUserdata reads or
    // creates one.
    if (sInstance && doLoadImmediately)
        sInstance->ReloadUserData({});
    else if (sInstance)
        sInstance->DropUserData();
}

void GameManager::ForceLoadSavegame(std::string_view filename) {
    if (sInstance)
        sInstance->ReloadUserData(filename);
}

void GameManager::DropUserData() {
    mUserData.reset();
    GameItemManager::ResetCache();
}

void GameManager::ReloadUserData(std::string_view filename) {
    // Taken by value because DropUserData releases the record it comes from. The country thus
    // carries over into whichever save is loaded next.
    const std::string country = GetUserdata()->mUserCountry;
    DropUserData();
    GetUserdata(filename)->mUserCountry = country;
    LevelManager::ClearReturnToMapReason();
    UIResourcesValueManager::AskForValuesUpdate(false);
}

void GameManager::IncreaseUserDemoCounter() {
    SettingsStore& settings = ThePlatform().settings;
    int counter = settings.GetInt(KEY_USER_DEMO_COUNTER);
    // Stops at the first number without a file: from 3, with files for 3 and 4, it reaches 5.
    // Outside demo mode the name is the same for each counter, so without the IsDemoMode test an
    // existing save would keep the loop going forever.
    while (IsDemoMode() && PersistentStorage::SaveExists(GetSaveName(counter), VERSION))
        ++counter;
    settings.SetInt(KEY_USER_DEMO_COUNTER, counter);
    settings.Save();
}

void GameManager::BackupUserData(const std::string& copyfilename) {
    SaveUserData(false, true);
    TryTo(&Files::Copy, CurrentSavePath(), copyfilename);
}

void GameManager::RestoreUserData(const std::string& srcfilename) {
    if (!ThePlatform().files.Exists(srcfilename)) {
        Log::Warning("trying to restore a file which doesn't exists : {}", srcfilename);
    } else if (TryTo(&Files::Copy, srcfilename, CurrentSavePath())) {
        // The name is passed explicitly because LoadUserData, given an empty one in demo mode,
        // would make a new save instead of reading the restored file.
        ForceLoadSavegame(GetSaveName());
        Log::Info("Savegame restore Backup done, if you're on the map, exit and re-enter");
    }
}
