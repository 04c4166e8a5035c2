/*
 * Runs the player's tries, from a death through the respawn to the exit. OnDied locks the controls
 * and starts a delayed routine; Respawn then resets the level and the player, and PlayRespawn
 * releases the controls after a short delay. If a new level arrives while the respawn is pending,
 * OnLevelLoaded cancels the routine and does the placing itself. The power follows the same cycle,
 * off at death and back a little after the respawn.
 */
#include "level/player/Player.h"

#include "arcade/run/InfiniteMode.h"
#include "core/userdata/UserData_Progress.h"
#include "engine/scene/Describe.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/grid/Level.h"
#include "level/player/CharacterPower.h"
#include "level/world/LevelDefData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screen/BatterySaverManager.h"
#include "presentation/water/WaterTrigger.h"
#include "screens/hint/HintButtonBehavior.h"
#include "screens/hud/ResetFillButton.h"
#include "services/ads/AdsData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace {

using Priority = LevelManager::eDisabledControlPriority;

// What a kind of death plays, and how long it lasts. Without a trigger no animation is started.
struct Death {
    const char* trigger;
    float secondsToRespawn;
};

// By eDeathType. A fall has begun its animation already.
constexpr Death DEATHS[] = {{nullptr, 0.4f}, {"spikes", 1}, {"electric", 1}, {"despawn", 0.75f}};

// Seconds after a respawn.
constexpr float SPAWN_SOUND_DELAY = 0.55f;
constexpr float INPUT_DELAY = 0.6f;
constexpr float RESTART_SHADE_DELAY = 0.7f;
// Longer than INPUT_DELAY, so the controls are due back 0.2 seconds before the power.
constexpr float POWER_DELAY = 0.8f;

constexpr float WATER_HEIGHT = -1;

}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(Fields& fields) {
    Character::Describe(fields);
    FIELD(mLinePreviewStart);
}

void Player::CustomAwake() {
    Character::CustomAwake();
    // PlayerModelInstancier::OnStart builds no model without this, so it must be set by then.
    sInstance = this;
    AudioManager::sListener = &GetObject();
}

void Player::Init() {
    LevelManager::AddLevelLoadedListener(*this);
}

void Player::OnFrame() {
    // The flag limits the splash to one until something clears `mInWater`.
    if (!mInWater && GetTransform().Position().y <= WATER_HEIGHT) {
        mInWater = true;
        WaterTrigger::PlayPlayerSplash(GetTransform().Position());
    }
}

bool Player::OnDied(eDeathType deathType) {
    // A second death before the player is alive again changes nothing, so one try counts one reset
    // and starts one respawn.
    if (!std::exchange(mIsAlive, false))
        return false;
    mBufferedInputCoroutine.Stop();
    LevelManager::instance()->DisableControls(Priority::playerRespawn, false);
    ModeTimeAttack::AbandonRun();
    if (mCurrentPower)
        mCurrentPower->ActivatePower(false);

    BatterySaverManager::SetHighFps(1);
    const auto level = LevelManager::currentLevel();
    if (UserData_Level* record = level ? level->userDataLevel() : nullptr)
        ++record->mResetCount;

    // The enum value is the index, so the table needs an entry for each death type, in the enum's
    // order.
    const Death& death = DEATHS[static_cast<int>(deathType)];
    if (death.trigger)
        TriggerAnim(death.trigger);
    mPendingRespawn = StartRoutine(DelayedRespawn(death.secondsToRespawn));
    if (ResetFillButton::sInstance)
        ResetFillButton::sInstance->StartAnim(death.secondsToRespawn + RESTART_SHADE_DELAY);
    if (!HintButtonBehavior::WasHintRequested())
        AdsData::GetAdsData().IncrementPoints(AdsData::eAction::ACTION_RETRY, 0);
    if (InfiniteMode* run = InfiniteMode::InPlay()) {
        // Giving up by the button is not reported as a death to the run, only as a despawn.
        if (deathType != eDeathType::RespawnButton)
            run->OnPlayerDied();
        run->OnPlayerDespawn();
    }
    return true;
}

bool Player::OnRespawnButtonPressed(bool force) {
    if (!force && !mHasMoved)
        return false;
    OnDied(eDeathType::RespawnButton);
    return true;
}

Routine Player::DelayedRespawn(float delay) {
    co_await Seconds(delay);
    Respawn();
}

bool Player::CancelRespawn() {
    const bool wasPending = mPendingRespawn.IsRunning();
    mPendingRespawn.Stop();
    return wasPending;
}

void Player::Respawn() {
    const auto level = LevelManager::ReadyLevel();
    if (!level) {  // The level to come will place the player.
        // The respawn routine ends here, so OnLevelLoaded will find none pending and may skip
        // PlayRespawn. The lock from OnDied has to be released now.
        LevelManager::instance()->EnableControls(Priority::playerRespawn, 0);
        return;
    }
    level->Reinit();
    LevelManager::ResetViewFocus();
    ResetPosition(*level);
    ResetState();
    PlayRespawn();
    StartRoutine(OnPlayerRespawned(POWER_DELAY));
    if (InfiniteMode* run = InfiniteMode::InPlay())
        run->OnPlayerRespaw();
    if (const LevelDefData* definition = level->mLevelDataDefinition)
        AnalyticsHelper::LevelRetried(LevelManager::sGameMode, definition->Folder(), definition->mFileName);
}

Routine Player::OnPlayerRespawned(float delay) {
    co_await Seconds(delay);
    // The power is looked up after the wait, so it is the one the player has by then. It comes
    // back only if its use was noted for the level now current.
    if (mCurrentPower)
        mCurrentPower->OnPlayerReseted();
}

void Player::PlayRespawn() {
    BatterySaverManager::SetHighFps(1);
    // On the very first load no death has locked the controls, so the lock is taken here before
    // its delayed release.
    LevelManager::instance()->DisableControls(Priority::playerRespawn, false);
    LevelManager::instance()->EnableControls(Priority::playerRespawn, INPUT_DELAY);
    TriggerAnim("spawn");
    AudioManager::PlaySoundWithDelay(SPAWN_SOUND_DELAY, "PlayerSpawn", 1);
}

void Player::ResetPosition(const Level& level) {
    if (const Cell* spawn = level.GetSpawn())
        SetCurPos(*spawn, true);
}

void Player::OnLevelLoaded(Level& newLevel, bool isVeryFirstLoad) {
    // It may have died while the level was being built.
    if (CancelRespawn() || isVeryFirstLoad)
        PlayRespawn();
    else
        TriggerAnim("idle");
    ResetPosition(newLevel);
    ResetState();
}

void Player::OnEnterExitCell() {
    TriggerAnim("victory");
    mInWater = false;
    // Forgetting the use frees the power for another go at the same level.
    if (mCurrentPower)
        mCurrentPower->ResetPowerUsage();
}

void Player::ForcePositionToExit() {
    const auto level = LevelManager::ReadyLevel();
    if (!level || !level->GetExit())
        return;
    SetCurPos(*level->GetExit(), true);
    mInWater = false;
    mCheatedCompleted = true;
    TriggerAnim("victory");
}
