/*
 * Runs the player's side of the settings screen. Controls call the operations listed in Describe,
 * which change the game or the audio at once; saving waits for ExitSettings or a pause. ShowPanel
 * makes every change of panel, and reloads the player's controls from the live values whenever
 * their panel comes up. Several handlers use GameManager::sInstance unchecked, so OnEnable
 * switches the object off when there is no game. Cloud calls finish later and then have the icons
 * drawn again.
 */
#include "ui/settings/SettingsUI.h"

#include "core/GameManager.h"
#include "core/saves/PersistentStorage.h"
#include "core/scenes/LevelFader.h"
#include "core/scenes/SceneNames.h"
#include "core/settings/PersistentSettings.h"
#include "engine/input/Screen.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Platform.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/AutoQualityManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/SetShown.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/settings/ControlValues.h"

REGISTER_COMPONENT(SettingsUI);

namespace {

using namespace Localization;
using Quality = GameManager::EQuality;

constexpr float WIDEST_WITHOUT_LOW_QUALITY = 720;  // pixels
constexpr int SAVER_FRAME_RATE = 36;
constexpr int FULL_FRAME_RATE = 66;
constexpr float SECONDS_UNTIL_SIGN_OUT_SHOWS = 0.5f;

// With no sprite to set, the image keeps the picture it has.
void SetSprite(Image* image, const std::shared_ptr<Sprite>& sprite) {
    if (image && sprite)
        image->SetSprite(sprite);
}

}  // namespace

void SettingsUI::Describe(Fields& fields) {
    FIELD(mBaseSettings);
    FIELD(mCredits);
    FIELD(mSliderMusicVolume);
    FIELD(mSliderSFXVolume);
    FIELD(mMusicVolumeImage);
    FIELD(mSFXVolumeImage);
    FIELD(mVolumeSprite);
    FIELD(mVolumeMutedSprite);
    FIELD(mQualityToggleHigh);
    FIELD(mQualityToggleMedium);
    FIELD(mQualityToggleLow);
    FIELD(m30fps);
    FIELD(mHideCtrl);
    FIELD(mButtonResetSave);
    FIELD(mButtonRestartLevel);
    FIELD(mRestoreIAPButton);
    FIELD(mCloudButton);
    FIELD(mSyncButton);
    FIELD(mCloudImage);
    FIELD(mSyncImage);
    FIELD(mCloud_Android_LoginSprt);
    FIELD(mCloud_Android_AchievementsSprt);
    FIELD(mNormalButton);
    FIELD(mDisabledButton);
    FIELD(mDevSettingsPasswordField);

    OPERATION(OnChanged_MusicVolume);
    OPERATION(OnChanged_SFXVolume);
    OPERATION(MuteUnmuteMusic);
    OPERATION(MuteUnmuteSFX);
    OPERATION(OnChanged_QualityToggle);
    OPERATION(OnChangedToogle30FPS);
    OPERATION(OnChangedToogleHideController);
    OPERATION(CloudButton);
    OPERATION(CloudSyncButton);
    OPERATION(OpenAgeSelectionDialog);
    OPERATION(FadeToCredits);
    OPERATION(ResetSaveGame);
    OPERATION(ExitSettings);
    DescribeDeveloperPanel(fields);
}

void SettingsUI::OnCreate() {
    mDevSettingsPassword = ThePlatform().configuration.Text(PASSWORD_SETTING);
}

void SettingsUI::OnEnable() {
    // Can run before the check for a game, because ShowPanel makes that check itself before it
    // reads any values.
    ShowBaseSettings();
    if (!GameManager::sInstance) {  // No control has anything to act on.
        GetObject().SetActive(false);
        return;
    }
    // Has to follow the check above, as it reads the game without one of its own.
    ShowDeveloperValues();

    const bool inLevel = Scenes::ActiveName() == SceneNames::LEVELS;
    SetShown(mButtonResetSave, !inLevel);
    SetShown(mButtonRestartLevel, inLevel);
    // A screen exactly 720 pixels wide still goes without the low setting.
    SetShown(mQualityToggleLow, GameManager::sInstance->mScreenSizeWidth > WIDEST_WITHOUT_LOW_QUALITY);
    SetShown(mRestoreIAPButton, false);
}

// The game may be closed with the screen still open.
void SettingsUI::OnPause(bool paused) {
    if (paused)
        PersistentSettings::SaveSettings();
}

void SettingsUI::ShowPanel(const SceneObject* panel) {
    // Every change of panel empties and hides the password field, so a half-typed password does
    // not wait there for the next visit.
    if (mDevSettingsPasswordField)
        mDevSettingsPasswordField->SetText("");
    SetShown(mDevSettingsPasswordField, false);
    for (SceneObject* each : {mBaseSettings, mDevSettings, mCredits})
        SetShown(each, each == panel);
    // This also covers coming back from the developers' panel, where some of the same values, such
    // as the controller's visibility, may have changed.
    if (panel == mBaseSettings.Get() && GameManager::sInstance)
        ShowPlayerValues();
}

void SettingsUI::ShowPlayerValues() {
    const GameManager& game = *GameManager::sInstance;
    // The flags are copied before the indicators are drawn, since those read the flags and not the
    // audio manager.
    mSfxMuted = AudioManager::IsSFXMuted();
    mMusicMuted = AudioManager::IsMusicMuted();
    UpdateMuteIndicators();
    ShowValue(mSliderMusicVolume, AudioManager::GetMusicVolume());
    ShowValue(mSliderSFXVolume, AudioManager::GetSFXVolume());
    ShowValue(m30fps, game.m30fps);
    // The toggle says "hide" while the game stores "show", so the value is turned round here and
    // again in OnChangedToogleHideController.
    ShowValue(mHideCtrl, !game.mShowController);

    Toggle* current = game.mCurrentQuality == Quality::eHigh     ? mQualityToggleHigh
                      : game.mCurrentQuality == Quality::eMedium ? mQualityToggleMedium
                                                                 : mQualityToggleLow;
    // Unlike the controls above, this one is not set quietly. Its event finds the quality already
    // in force, changes nothing and uses up the first call that OnChanged_QualityToggle leaves
    // unreported.
    if (current)
        current->SetOn(true);
    UpdateCloudIcons();
}

void SettingsUI::FadeToCredits() {
    LevelFader::FadeTo(Later(this, &SettingsUI::OpenCredits));
}

void SettingsUI::ExitSettings() {
    // Saves on every step back, so changes are written even when the player only returns from the
    // credits to the first panel.
    PersistentSettings::SaveSettings();
    // The credits are left through a fade and the developers' panel at once. Without a base panel
    // to return to, the developers' panel leaves the screen altogether.
    if (mCredits && mCredits->IsActive())
        LevelFader::FadeTo(Later(this, &SettingsUI::ShowBaseSettings));
    else if (mDevSettings && mDevSettings->IsActive() && mBaseSettings)
        ShowBaseSettings();
    else if (const ExitSettingsAction leave = mActionExitSettings)  // A copy: it may set the next one.
        leave();
}

void SettingsUI::OnChanged_MusicVolume() {
    if (!mSliderMusicVolume)
        return;
    // Moving the slider while muted takes the mute off. Muted at 0.6 and dragged to 0.4, the call
    // flips the flag and sets 0.4; an event that still says 0.6 leaves the mute alone.
    if (mMusicMuted && mSliderMusicVolume->Value() != AudioManager::GetMusicVolume())
        MuteUnmuteMusic();
    else
        AudioManager::SetMusicVolume(mSliderMusicVolume->Value(), mMusicMuted);
}

void SettingsUI::OnChanged_SFXVolume() {
    // An unchanged value is ignored, so that it neither lifts the mute nor plays the test sound.
    if (!mSliderSFXVolume || mSliderSFXVolume->Value() == AudioManager::GetSFXVolume())
        return;
    // Unmuting already passes on the slider's new value, so nothing is left to set; no test sound
    // is played this time.
    if (mSfxMuted)
        return MuteUnmuteSFX();
    AudioManager::SetSFXVolume(mSliderSFXVolume->Value(), false);
    // A drag can send many events. With changes at 0, 0.3 and 0.5 seconds the sound plays at 0 and
    // 0.5, because the time counts from the last one played.
    if (Time::Since(mLastTimePLayedSFX) > THREASHOLD_REPLAY_SFX) {
        AudioManager::PlaySound("UI_touch");
        mLastTimePLayedSFX = Time::Now();
    }
}

void SettingsUI::MuteUnmuteMusic() {
    if (!mSliderMusicVolume)
        return;
    mMusicMuted = !mMusicMuted;
    // The slider's value goes along with the flag, so muting does not lose the chosen volume.
    AudioManager::SetMusicVolume(mSliderMusicVolume->Value(), mMusicMuted);
    UpdateMuteIndicators();
}

void SettingsUI::MuteUnmuteSFX() {
    if (!mSliderSFXVolume)
        return;
    mSfxMuted = !mSfxMuted;
    AudioManager::SetSFXVolume(mSliderSFXVolume->Value(), mSfxMuted);
    UpdateMuteIndicators();
}

void SettingsUI::UpdateMuteIndicators() {
    SetSprite(mMusicVolumeImage, mMusicMuted ? mVolumeMutedSprite : mVolumeSprite);
    SetSprite(mSFXVolumeImage, mSfxMuted ? mVolumeMutedSprite : mVolumeSprite);
}

void SettingsUI::OnChanged_QualityToggle() {
    GameManager& game = *GameManager::sInstance;
    bool changed = false;
    // Looks at all three toggles, whichever sent the event. The comparison with the current
    // quality keeps a repeated event from setting it again.
    for (const auto& [toggle, quality] : {std::pair{mQualityToggleHigh, Quality::eHigh},
                                          {mQualityToggleMedium, Quality::eMedium},
                                          {mQualityToggleLow, Quality::eLow}})
        if (toggle && toggle->IsOn() && game.mCurrentQuality != quality)
            changed = game.SetQuality(quality);
    // The exchange must stand first: it marks the first call as done even when nothing changed.
    // The other way round, an opening event without a change would be skipped, and the player's
    // first real switch would go unreported.
    if (std::exchange(mQualityToggleInit, true) && changed)
        AnalyticsHelper::UserSwitchedQualitySettings(game.mCurrentQuality);
}

void SettingsUI::OnChangedToogle30FPS() {
    // A reference, so that TakeValue writes into the game itself. Without a toggle the stored
    // choice stays, and its frame rate is applied again.
    bool& saving = GameManager::sInstance->m30fps;
    TakeValue(m30fps, saving);
    Screen::SetTargetFrameRate(saving ? SAVER_FRAME_RATE : FULL_FRAME_RATE);
}

void SettingsUI::OnChangedToogleHideController() {
    if (mHideCtrl)
        GameManager::sInstance->mShowController = !mHideCtrl->IsOn();
}

void SettingsUI::OpenAgeSelectionDialog() {
    if (Dialogs::sInstance)
        Dialogs::sInstance->CreateAndShowAgeSelectDialog({});
}

void SettingsUI::ResetSaveGame() {
    // Captures nothing and calls a static method, so the answer does not depend on this screen
    // still being there.
    const auto reset = [] {
        if (StartAfresh() && Dialogs::sInstance)
            Dialogs::sInstance->Toast("save reseted");
    };
    Dialogs::ShowYesNoDialog(LocalizationManager::GetString(Strings::settings_reset_save), reset, {}, true);
}

bool SettingsUI::StartAfresh() {
    // The key goes before the save is reset, and stays cleared even if the reset then reports
    // failure.
    ThePlatform().settings.SetInt(AutoQualityManager::DONE_KEY, 0);
    return GameManager::ResetSavegame();
}

void SettingsUI::UpdateCloudIcons() {
    const bool available = PersistentStorage::CloudIsAvailable();
    const bool signedIn = PersistentStorage::CloudIsUserAuthenticated();
    SetShown(mCloudButton, available);
    SetSprite(mCloudImage, signedIn ? mCloud_Android_AchievementsSprt : mCloud_Android_LoginSprt);
    // Syncing needs a signed-in user, whereas the cloud button is there for signing in too and
    // needs only the service.
    SetShown(mSyncButton, available && signedIn);
    SetSprite(mSyncImage, GameManager::IsCloudSyncEnabled() ? mNormalButton : mDisabledButton);
}

// After the achievements close, a sign-out made there takes a moment to show. Drawing the icons at
// once could still show the user as signed in.
Routine SettingsUI::UpdateCloudButtonDelayed() {
    co_await Seconds(SECONDS_UNTIL_SIGN_OUT_SHOWS);
    UpdateCloudIcons();
}

void SettingsUI::CloudButton() {
    if (!PersistentStorage::CloudIsAvailable())
        return;
    // One button, two uses: signed in it opens the achievements, and otherwise it signs in if the
    // user is online. The result of signing in is ignored, because the icons are read afresh
    // either way.
    if (PersistentStorage::CloudIsUserAuthenticated())
        GameManager::sInstance->ShowAchievemnts(Later(this, &SettingsUI::OnAchievementsClosed));
    else if (PersistentStorage::CloudIsUserOnline())
        GameManager::sInstance->CloudInit([update = Later(this, &SettingsUI::UpdateCloudIcons)](bool) { update(); });
}

void SettingsUI::CloudSyncButton() {
    // Switching off asks first and changes nothing until the player agrees; switching on takes
    // effect at once.
    if (GameManager::IsCloudSyncEnabled()) {
        Dialogs::ShowYesNoDialog(LocalizationManager::GetString(Strings::cloud_sync_disable),
                                 Later(this, &SettingsUI::StopCloudSync), {}, true);
        return;
    }
    GameManager::SetCloudSyncEnabled(true, false);
    // Drawn now for the new state, and once more when the check of the earlier save calls back.
    UpdateCloudIcons();
    GameManager::sInstance->CloudCheckPreviousSave(false, LocalizationManager::GetString(Strings::cloud_sync_enabled),
                                                   Later(this, &SettingsUI::UpdateCloudIcons));
}

void SettingsUI::StopCloudSync() {
    GameManager::SetCloudSyncEnabled(false, false);
    UpdateCloudIcons();
}
