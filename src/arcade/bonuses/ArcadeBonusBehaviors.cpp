/*
 * Carries out the arcade bonuses as reactions to events of the run. A hook that acts calls
 * Consume, which marks the bonus as used, asks for a high frame rate and shows the effect; the
 * hook then answers true, and false from then on until ResetBonus. The time break pauses the run's
 * clock under its own priority, the shield carries the multiplier from despawn to respawn, and the
 * refill stops game time until its animation calls OnAnimationEnd.
 */
#include "arcade/bonuses/ArcadeBonusBehaviors.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/input/TouchController.h"
#include "presentation/screen/BatterySaverManager.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(TimeBreakBonus);
REGISTER_COMPONENT(BonusMultiplierShield);
REGISTER_COMPONENT(TimeRefillBonus);

namespace {

// The hooks are called by the run, so there is one.
InfiniteMode& Run() {
    return *InfiniteMode::sInstance;
}

void HoldClock(bool held) {
    Run().PauseMode(held, InfiniteMode::PAUSE_PRIORITY_BONUS_TIME_BREAK);
}

}  // namespace

void ArcadeBonusBehavior::Describe(Fields& fields) {
    FIELD(mBehaviorType);
    FIELD(mEffect);
    OPERATION(OnAnimationEnd);
}

void ArcadeBonusBehavior::Consume(float effectSeconds) {
    mConsumed = true;
    BatterySaverManager::SetHighFps(effectSeconds);
    SetShown(mEffect, true);
}

void ArcadeBonusBehavior::OnAnimationEnd() {
    SetShown(mEffect, false);
}

void TimeBreakBonus::Describe(Fields& fields) {
    ArcadeBonusBehavior::Describe(fields);
    FIELD(mEffectAnimator);
}

bool TimeBreakBonus::OnPlayerDied() {
    if (mConsumed)
        return false;
    Consume(1);
    mEnabled = true;
    HoldClock(true);
    return true;
}

void TimeBreakBonus::OnLevelFinished() {
    // The flag is cleared as it is read, so the clock is released once and later levels pass
    // through without effect.
    if (!std::exchange(mEnabled, false))
        return;
    HoldClock(false);
    // A hidden effect would keep the state for its next showing, and hide as soon as it shows.
    if (mEffect && mEffect->IsActiveInScene() && mEffectAnimator)
        mEffectAnimator->Play("TimeBreakHide");
}

// The break stays enabled: a run that takes it again lifts it at its first finished level.
void TimeBreakBonus::OnModeRestarted() {
    if (!mConsumed || !mEnabled)
        return;
    HoldClock(false);
    SetShown(mEffect, false);
}

void BonusMultiplierShield::ResetBonus() {
    ArcadeBonusBehavior::ResetBonus();
    mPlayerDespawned = false;
    mPreDeathMult = 1;
}

// Answers false even when it stores something, because the bonus is used up only at the respawn. A
// multiplier of 4 is stored and set again there; a multiplier of 1 leaves nothing to give back, so
// the shield is kept for a later death.
bool BonusMultiplierShield::OnPlayerDespawn() {
    if (Run().curMult() != 1) {
        mPlayerDespawned = true;
        mPreDeathMult = Run().curMult();
    }
    return false;
}

bool BonusMultiplierShield::OnPlayerRespawned() {
    if (mConsumed || !mPlayerDespawned)
        return false;
    Consume(1);
    Run().SetCurrentMultiplier(mPreDeathMult);
    return true;
}

bool TimeRefillBonus::OnTimerEnded() {
    if (mConsumed)
        return false;
    Consume(1.5f);
    StartAnimation();
    return true;
}

void TimeRefillBonus::StartAnimation() {
    // Without an effect no animation would call back, so the refill is finished at once and time
    // is never stopped.
    if (!mEffect)
        return OnAnimationEnd();
    mHoldsTime = true;
    Time::SetScale(0);
    if (TouchController::sInstance)
        TouchController::sInstance->Disable(true);
    Run().RefillTimer(false, mTimeRefillAmount);
}

void TimeRefillBonus::OnAnimationEnd() {
    ArcadeBonusBehavior::OnAnimationEnd();
    Run().RefillTimer(true, mTimeRefillAmount);
    LetTimeGoOn();
}

// Called at the end of the animation and from OnDestroy. The flag lets it act only if
// StartAnimation stopped time, and a component destroyed during its effect does not leave the time
// scale at 0 and touch disabled.
void TimeRefillBonus::LetTimeGoOn() {
    if (!std::exchange(mHoldsTime, false))
        return;
    Time::SetScale(1);
    if (TouchController::sInstance)
        TouchController::sInstance->Enable(true);
}
