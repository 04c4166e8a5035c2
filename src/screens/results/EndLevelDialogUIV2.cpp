/*
 * Shows the result of a level in stages. `ShowDelayed` takes the HUD away and waits before it
 * calls `Show`, which clears what the last result left, starts the panel and the fanfare, and
 * leaves the medal and the time to routines of their own. Retry and next look at the energy first
 * and then go through the ad break of the base class. While the particle camera is active, it is
 * matched to the main camera after every frame.
 */
#include "screens/results/EndLevelDialogUIV2.h"

#include "arcade/run/InfiniteMode.h"
#include "core/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "level/player/Player.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/hud/HUD.h"
#include "screens/results/EnergyBar.h"
#include "services/ads/AdsData.h"
#include "ui/SetShown.h"
#include "ui/dialogs/DialogMedalAnim.h"

REGISTER_COMPONENT(EndLevelDialogUIV2);

namespace {

// Seconds after the dialog appears.
constexpr float RESULT_DELAY = 1.2f;
constexpr float ENERGY_LOSS_DELAY = 1.5f;
constexpr float HIGH_FPS_TIME = 2;
constexpr float MUSIC_BREAK = 2.5f;

constexpr float PUNCH_DELAY = 0.5f;  // Seconds after the medal sets off.

void PlayFanfare() {
    AudioManager::PauseMusic(AudioManager::DEFAULT_FADE_MS);
    AudioManager::PlaySound("LevelCelebration");
    // The return of the music is ordered from the audio manager right away, not from a routine of
    // this dialog, so `StopAllRoutines` can't leave it paused.
    AudioManager::UnPauseMusicDelayed(MUSIC_BREAK, AudioManager::DEFAULT_FADE_MS);
}

}  // namespace

void EndLevelDialogUIV2::Describe(Fields& fields) {
    EndLevelButtons::Describe(fields);
    FIELD(mDialogRoot);
    FIELD(mPanelAnimator);
    FIELD(mParticlesTransform);
    FIELD(mRenderParticleCam);
    FIELD(mMedalController);
    FIELD(mLevelText);
    FIELD(mEnergyBar);
    FIELD(mTimeAttackObject);
    FIELD(mTimeAttackText);
    OPERATION(Hide);
}

void EndLevelDialogUIV2::OnCreate() {
    sInstance = this;
    BindButtons([this] { Retry(); }, [this] { LoadNext(); });
}

void EndLevelDialogUIV2::ShowDelayed(float delay, std::string levelName, std::shared_ptr<Sprite> medalSprite,
                                     bool isSuccess, std::string timeAttackTime, bool energyConsumed) {
    HUD::ShowHUD(false);
    // The lambda copies its arguments, because this call has returned by the time the delay ends.
    StartRoutine(
        RunAfter(delay, [=, this] { Show(medalSprite, levelName, "", isSuccess, timeAttackTime, energyConsumed); }));
}

// `action` is taken by value so that the coroutine owns it during the wait; a reference could
// dangle.
Routine EndLevelDialogUIV2::RunAfter(float delay, std::function<void()> action) {
    co_await Seconds(delay);
    action();
}

void EndLevelDialogUIV2::Show(const std::shared_ptr<Sprite>& medalSprite, const std::string& levelName,
                              const std::string&, bool isSuccess, const std::string& timeAttackScore,
                              bool energyConsumed) {
    BatterySaverManager::SetHighFps(HIGH_FPS_TIME);
    HUD::ShowHUD(false);
    Hide();  // The last win may still be on its way out.
    PlaceParticles();
    SetShown(mDialogRoot, true);
    if (mPanelAnimator)
        mPanelAnimator->Play("V2Show");
    PlayFanfare();

    // In an infinite run the score takes the place of the level's name.
    if (mLevelText)
        mLevelText->SetText(InfiniteMode::InPlay() ? std::to_string(InfiniteMode::sInstance->mScore) : levelName);
    if (mEnergyBar && energyConsumed)
        mEnergyBar->LostEnergyAnm(ENERGY_LOSS_DELAY, 1);
    // `AwardMedal` starts only in here, so it can use the controller unchecked. Without success
    // the medal is shown but not played.
    if (mMedalController && medalSprite) {
        mMedalController->Show(medalSprite);
        if (isSuccess)
            StartRoutine(AwardMedal());
    }
    if (!timeAttackScore.empty())
        StartRoutine(RevealTime(timeAttackScore));
    SetButtonsOn(true);
    // In the arcade only home and retry remain.
    SetShown(mNextButton, !LevelManager::IsArcade());
}

// Done once for each `Show`: the particles stay where the player was at that moment, turned the
// way the camera was.
void EndLevelDialogUIV2::PlaceParticles() {
    const Camera* camera = Camera::Main();
    if (!mParticlesTransform || !camera || !Player::sInstance)
        return;
    mParticlesTransform->SetPosition(Player::sInstance->GetTransform().Position());
    mParticlesTransform->SetRotation(camera->GetTransform().Rotation());
}

// The main camera may move during the frame, so its position and rotation are copied afterwards.
// Otherwise the particles could lag behind the scene.
void EndLevelDialogUIV2::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || !mRenderParticleCam || !mRenderParticleCam->GetObject().IsActiveInScene())
        return;
    mRenderParticleCam->SetPosition(camera->GetTransform().Position());
    mRenderParticleCam->SetRotation(camera->GetTransform().Rotation());
}

// Counted from `Show`, the medal and the stinger come at 1.2 seconds and the punch at 1.7.
Routine EndLevelDialogUIV2::AwardMedal() {
    co_await Seconds(RESULT_DELAY);
    mMedalController->Play();
    AudioManager::PlaySound("UI_medal_stinger");
    co_await Seconds(PUNCH_DELAY);
    AudioManager::PlaySound("UI_medal_punch");
}

// The text is set before the object is shown, so that the time of an earlier level doesn't flash
// up.
Routine EndLevelDialogUIV2::RevealTime(std::string time) {
    co_await Seconds(RESULT_DELAY);
    if (mTimeAttackText)
        mTimeAttackText->SetText(time);
    SetShown(mTimeAttackObject, true);
}

void EndLevelDialogUIV2::HideAnimate() {
    // Stopped first, so that neither the medal nor the time turns up while the panel is leaving.
    StopAllRoutines();
    HUD::ShowHUD(true);
    if (mPanelAnimator)
        mPanelAnimator->Play("V2Hide");
}

// Unlike `HideAnimate`, this leaves the HUD and the routines alone. `Show` relies on that: it has
// just hidden the HUD, and after `ShowDelayed` it runs inside a routine itself.
void EndLevelDialogUIV2::Hide() {
    SetShown(mDialogRoot, false);
    if (mMedalController)
        mMedalController->Hide();
    SetShown(mTimeAttackObject, false);
}

void EndLevelDialogUIV2::Retry() {
    if (!HasEnergy())
        return OfferEnergy();
    // Only a retry that the energy allows earns points, and they are added before the ad break is
    // asked for.
    AdsData::GetAdsData().IncrementPoints(AdsData::eAction::ACTION_RETRY, 0);
    RetryAfterAdBreak();
}

// A door on the map costs no energy, and its reward may bring some.
void EndLevelDialogUIV2::LoadNext() {
    const LevelManager* manager = LevelManager::instance();
    if (HasEnergy() || (manager && manager->NextLevelIsAfterReward()))
        LoadNextAfterAdBreak();
    else
        OfferEnergy();
}

void EndLevelDialogUIV2::OnNoNextLevel() {
    // The flag is static, so it outlasts this dialog; the base class leaves for the map right
    // after this call.
    GameManager::sShouldEnterNextLevelAuto = true;
}
