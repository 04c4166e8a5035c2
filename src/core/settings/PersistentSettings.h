#pragma once

#include <utility>

#include "core/progress/Tuning.h"
#include "core/saves/PersistentStorageBaseData.h"
#include "engine/scene/Ref.h"

class GameManager;

/// The choices that belong to the device rather than to the player's progress. They live in `GameManager`,
/// `AudioManager` and `DemoMode`; this keeps them in a file of their own.
class PersistentSettings {
public:
    static constexpr int SETTINGS_STOARGE_MASTER_VERSION = 1;
    static constexpr const char* SETTINGS_STORAGE_FILENAME = "settings_default";

    /// The defaults are those of keys that an older file lacks. A new record is filled from the live values at once.
    class SettingsStorage final : public PersistentStorageBaseData {
    public:
        SettingsStorage() = default;
        explicit SettingsStorage(const NodeRootLink& info);

        void GetObjectData(NodeRootLink& info) override;

        float mVolumeMusic = 0;
        float mVolumeSFX = 0;
        bool mMuteSfx = false;
        bool mMuteMusic = false;
        bool mCloudSyncEnabled = false;
        int mScreenResolution = 0;
        int mScreenAntiAliasing = 0;
        float mDemoInactivityDelay = 0;  ///< Seconds.
        float mTouchControllerScale = 0;
        bool mLevelSkipperModeEnabled = false;
        bool mGodModeEnabled = false;
        bool mDemoModeEnabled = false;
        bool mDevAccessEnabled = false;
        bool mConsumeEnergy = false;
        bool mAdsEnabled = false;
        bool mDemoInactivityEnable = false;
        bool mShowFPS = false;
        bool mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted = false;
        bool m30fps = false;
        int mQuality = 0;
        int mMainAreaDemoLimitation = Tuning::DEFAULT_MAIN_MAP_DEMO_LIMITATION;
        int mOtherAreaDemoLimitation = Tuning::DEFAULT_OTHER_MAP_DEMO_LIMITATION;
        bool mShowController = true;

    private:
        void ListKeys(Keys keys) override;
    };

    static void LoadSettings();  ///< Once for each game manager, at launch. Without a readable file, it writes one.
    static void SaveSettings();  ///< Writes only when something has changed, so call it freely.

    /// Copies the live value into the record, and answers whether they differed.
    template <class T>
    static bool CompareSetReport(T& savedSettings, T gameSettings) {
        return std::exchange(savedSettings, gameSettings) != gameSettings;
    }

private:
    static inline Ref<GameManager> sLoadedFor;
    static inline bool sFileIsBehind = false;
    static inline std::unique_ptr<SettingsStorage> sCurrentSettings;
};
