/*
 * Carries settings between the live game and one record kept in memory, which mirrors the file.
 * Loading reads the record and applies it to the game; saving gathers the live values into it and
 * writes the file only if it is behind. LoadSettings has to come first, because a save without a
 * record makes one from the live values and writes that.
 */
#include "core/settings/PersistentSettings.h"

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "devtools/DemoMode.h"
#include "platform/Log.h"
#include "presentation/audio/AudioManager.h"

namespace {

using Record = PersistentSettings::SettingsStorage;

/// The switches that the game manager holds as they are stored.
constexpr struct {
    // Each row pairs a field of the record with the manager's field of the same meaning. Loading
    // and saving both walk this table, so a new switch needs one row here and one key in ListKeys.
    bool Record::*stored;
    bool GameManager::*live;
} SWITCHES[] = {
    {&Record::mCloudSyncEnabled, &GameManager::mCloudSyncEnabled},
    {&Record::mDevAccessEnabled, &GameManager::mDevAccess},
    {&Record::mShowController, &GameManager::mShowController},
    {&Record::mGodModeEnabled, &GameManager::mGodMode},
    {&Record::mLevelSkipperModeEnabled, &GameManager::mLevelSkipperMode},
    {&Record::mConsumeEnergy, &GameManager::mConsumeEnergy},
    {&Record::mAdsEnabled, &GameManager::mAdsEnabled},
    {&Record::m30fps, &GameManager::m30fps},
    {&Record::mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted,
     &GameManager::mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted},
};

void Apply(const Record& record, GameManager& game) {
    Log::Debug("LoadSettings Cloud Sync value: {} - prev Value : {}", record.mCloudSyncEnabled, game.mCloudSyncEnabled);
    AudioManager::SetMusicVolume(record.mVolumeMusic, record.mMuteMusic);
    AudioManager::SetSFXVolume(record.mVolumeSFX, record.mMuteSfx);
    for (const auto& [stored, live] : SWITCHES)
        game.*live = record.*stored;
    // Demo mode is off after every load, whatever was stored. If the record says true, the next
    // save sees a difference and writes false.
    game.mDemoMode = false;
    // A delay of 0, as when the key is missing, leaves the current one in force.
    if (record.mDemoInactivityDelay > 0)
        DemoMode::sMaxInactivityReturnToMenu = record.mDemoInactivityDelay;
    DemoMode::sEnableInactivityRestart = record.mDemoInactivityEnable;
    game.SetFPSDisplayEnable(record.mShowFPS);
    // The quality brings its own resolution and anti-aliasing, which is why the stored values of
    // those two are not applied here.
    game.SetQuality(static_cast<GameManager::EQuality>(record.mQuality));
    game.mTouchControllerScale = record.mTouchControllerScale;
    Log::Debug("Settings Loaded");
}

/// Answers whether anything differed.
bool Gather(Record& record, const GameManager& game) {
    bool differs = false;
    // `|=` evaluates its right side even when `differs` is already true, so every value is copied,
    // not just those up to the first difference.
    const auto take = [&](auto& stored, auto live) { differs |= PersistentSettings::CompareSetReport(stored, live); };
    take(record.mVolumeMusic, AudioManager::GetMusicVolume());
    take(record.mVolumeSFX, AudioManager::GetSFXVolume());
    take(record.mMuteSfx, AudioManager::IsSFXMuted());
    take(record.mMuteMusic, AudioManager::IsMusicMuted());
    for (const auto& [stored, live] : SWITCHES)
        take(record.*stored, game.*live);
    take(record.mDemoModeEnabled, game.mDemoMode);
    take(record.mDemoInactivityDelay, DemoMode::sMaxInactivityReturnToMenu);
    take(record.mDemoInactivityEnable, DemoMode::sEnableInactivityRestart);
    take(record.mShowFPS, game.mDisplayFPS());
    // The record keeps enums as numbers, and CompareSetReport takes both its arguments as one
    // type, hence the casts.
    take(record.mScreenResolution, static_cast<int>(game.mCurrentScreenResolution));
    take(record.mQuality, static_cast<int>(game.mCurrentQuality));
    take(record.mScreenAntiAliasing, game.mCurrentScreenAntiAliasing);
    take(record.mTouchControllerScale, game.mTouchControllerScale);
    return differs;
}

}  // namespace

PersistentSettings::SettingsStorage::SettingsStorage(const NodeRootLink& info) {
    // Reading must happen in this constructor and not in a base one, where the virtual ListKeys
    // would not reach this class yet. The defaults of the fields are already set by now, so
    // missing keys keep them.
    ReadKeys(info);
    Log::Debug("Deseria Cloud Sync : {}", mCloudSyncEnabled);
}

void PersistentSettings::SettingsStorage::GetObjectData(NodeRootLink& info) {
    PersistentStorageBaseData::GetObjectData(info);
    Log::Debug("Seria Cloud Sync : {}", mCloudSyncEnabled);
}

// The letters are the file format: a changed letter loses the value in existing files, and a
// reused one picks up a value meant for another field. The order of the lines doesn't matter for
// reading, as keys are looked up by name.
void PersistentSettings::SettingsStorage::ListKeys(Keys keys) {
    PersistentStorageBaseData::ListKeys(keys);
    keys("a", mVolumeMusic);
    keys("b", mVolumeSFX);
    keys("c", mMuteSfx);
    keys("d", mMuteMusic);
    keys("e", mCloudSyncEnabled);
    keys("f", mScreenResolution);
    keys("g", mScreenAntiAliasing);
    keys("h", mDemoInactivityDelay);
    keys("i", mTouchControllerScale);
    keys("j", mLevelSkipperModeEnabled);
    keys("k", mGodModeEnabled);
    keys("l", mDemoModeEnabled);
    keys("m", mDevAccessEnabled);
    keys("n", mConsumeEnergy);
    keys("o", mAdsEnabled);
    keys("p", mDemoInactivityEnable);
    keys("q", mShowFPS);
    keys("r", mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted);
    keys("s", m30fps);
    keys("t", mQuality);
    // Saving gathers no live value for this limit and the next; they pass from the loaded file
    // into the next one unchanged.
    keys("u", mMainAreaDemoLimitation);
    keys("v", mOtherAreaDemoLimitation);
    keys("w", mShowController);
}

void PersistentSettings::LoadSettings() {
    if (!GameManager::sInstance || sLoadedFor == GameManager::sInstance)
        return;
    // Noted before loading, so a second call for the same manager returns at once, even if no file
    // could be read.
    sLoadedFor = GameManager::sInstance;
    sFileIsBehind = false;
    // A null result also drops the record of an earlier manager, and SaveSettings below then
    // starts a new one.
    sCurrentSettings =
        PersistentStorage::LoadFromLocal<Record>(SETTINGS_STORAGE_FILENAME, SETTINGS_STOARGE_MASTER_VERSION);
    if (sCurrentSettings)
        Apply(*sCurrentSettings, *GameManager::sInstance);
    else
        SaveSettings();
}

void PersistentSettings::SaveSettings() {
    if (!GameManager::sInstance)
        return;
    if (!sCurrentSettings) {
        sCurrentSettings = std::make_unique<Record>();
        // A new record must reach the file even if the live values all equal its defaults and
        // Gather reports no difference.
        sFileIsBehind = true;
    }
    // `|=` keeps a pending write alive: if SaveToLocal fails, the flag stays set and the next call
    // tries again, though by then the record matches the game.
    sFileIsBehind |= Gather(*sCurrentSettings, *GameManager::sInstance);
    if (sFileIsBehind && PersistentStorage::SaveToLocal(SETTINGS_STORAGE_FILENAME, SETTINGS_STOARGE_MASTER_VERSION, 0,
                                                        *sCurrentSettings)) {
        sFileIsBehind = false;
        Log::Debug("Settings Saved! Cloud Sync : {}", sCurrentSettings->mCloudSyncEnabled);
    }
}
