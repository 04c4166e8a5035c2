#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Dropdown;
class Image;
class InputField;
class Slider;
class Sprite;
class Text;
class Toggle;

/// The settings screen of the menu and of a level: the player's panel, the credits and the developers' panel, one at a
/// time. A control changes the live value at once; the file is written when the screen is left.
class SettingsUI final : public Component {
public:
    using ExitSettingsAction = std::function<void()>;

    static constexpr float THREASHOLD_REPLAY_SFX = 0.4f;  ///< Seconds between two test sounds.
    /// In the configuration. While it is empty no password opens the developers' panel.
    static constexpr const char* PASSWORD_SETTING = "developerPassword";

    /// Saves, and goes back one step: to the player's panel, or from there to `mActionExitSettings`.
    void ExitSettings();

    // For the hidden button.
    void ShowDevPasswordField();
    void ShowDevSettings();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnPause(bool paused) override;

    ExitSettingsAction mActionExitSettings;

private:
    /// A save file on offer.
    struct DropDownSessionIteam {
        std::string text;
        std::string filename;
    };

    void ShowPanel(const SceneObject* panel);
    void ShowBaseSettings() { ShowPanel(mBaseSettings); }
    void OpenCredits() { ShowPanel(mCredits); }
    void FadeToCredits();
    void ShowPlayerValues();

    void OnChanged_MusicVolume();
    void OnChanged_SFXVolume();
    void MuteUnmuteMusic();
    void MuteUnmuteSFX();
    void UpdateMuteIndicators();

    void OnChanged_QualityToggle();
    void OnChangedToogle30FPS();
    void OnChangedToogleHideController();
    void OpenAgeSelectionDialog();
    void ResetSaveGame();  // Asks first.
    static bool StartAfresh();

    void UpdateCloudIcons();
    Routine UpdateCloudButtonDelayed();
    void OnAchievementsClosed() { StartRoutine(UpdateCloudButtonDelayed()); }
    void CloudButton();
    void CloudSyncButton();
    void StopCloudSync();

    // SettingsUIDeveloper.cpp
    void DescribeDeveloperPanel(Fields& fields);
    void ShowDeveloperValues();
    void CheckDevPassword();
    void OnChanged_Language(int index);
    void OnChanged_AntiAliasing(int level);
    void OnValueChangedDemoModeInactivityDelay();
    void OnChangedToogleDemoInactity();
    void OnControllerScaleChanged();
    void OnChangeDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted();
    void OnChangedToogleDisplayFPS();
    void OnChangedToogleDemoMode();
    void OnChangedToogleGodMode(bool enabled);
    void OnChangedToogleControllerIncentive(bool enabled);
    void OnChangedToogleLevelSkipperMode();
    void OnChangedToogleDevWorlds(bool enabled);
    void OnChangedToogleEnergy(bool enabled);
    void OnChangedToogleAds();
    void OnMainAreaLimitationChanged(float levels);
    void OnOtherAreaLimitationChanged(float levels);
    void OnClickDeleteAllCloudSave();
    void ClearAllPrefs();
    void OnClickGetChest();
    void OnClickConsumeNoAdsAndEnergyItem();
    void OnPressButtonPrevisouSessionRefresh();
    void OnPressButtonPreviousSessionLoad();
    void ResetSaveGameAndWin(bool passTutos) { ResetSaveGameWinAndCompleteAll(passTutos, false); }
    void ResetSaveGameAndComplete(bool passTutos) { ResetSaveGameWinAndCompleteAll(passTutos, true); }
    void ResetSaveGameWinAndCompleteAll(bool passTutos, bool completeAll);

    Ref<SceneObject> mBaseSettings, mDevSettings, mCredits;

    // The player's panel.
    Ref<Slider> mSliderMusicVolume, mSliderSFXVolume;
    Ref<Image> mMusicVolumeImage, mSFXVolumeImage;
    std::shared_ptr<Sprite> mVolumeSprite, mVolumeMutedSprite;
    Ref<Toggle> mQualityToggleHigh, mQualityToggleMedium, mQualityToggleLow;
    Ref<Toggle> m30fps, mHideCtrl;
    Ref<Button> mButtonResetSave, mButtonRestartLevel, mRestoreIAPButton;
    Ref<Button> mCloudButton, mSyncButton;
    Ref<Image> mCloudImage, mSyncImage;
    std::shared_ptr<Sprite> mCloud_Android_LoginSprt, mCloud_Android_AchievementsSprt;
    std::shared_ptr<Sprite> mNormalButton, mDisabledButton;  // of the sync button
    Ref<InputField> mDevSettingsPasswordField;

    // The developers' panel.
    Ref<Toggle> mDemoModeToggle, mGodModeToggle, mLevelSkipperModeToggle, mDevWorldsToogle, mConsumeEnergyToggle;
    Ref<Toggle> mShowAdsToggle, mDisplayFPS, mTextDemoInactityToggle, mControllerIncentiveToggle;
    Ref<Toggle> mDoNotReturnToMapWhenBranchUnlockedButNextLevelNotCompleted;
    Ref<Dropdown> mAntiAliasing, mLanguagesDropDown, mPreviousSessionDropDown;
    Ref<Text> mTextDemoInactityDelay, mControllerScaleText, mMainAreaDemoLimitText, mOtherAreaDemoLimitText;
    Ref<Slider> mTextDemoInactityDelaySlider, mControllerScaleSlider;
    Ref<Slider> mMainAreaDemoLimitSlider, mOtherAreaDemoLimitSlider;

    std::string mDevSettingsPassword;
    std::vector<DropDownSessionIteam> mSessions;  // in the order of the dropdown
    double mLastTimePLayedSFX = 0;
    bool mSfxMuted = false;
    bool mMusicMuted = false;
    bool mQualityToggleInit = false;  // the first event comes from opening the screen, not from the player
};
