#pragma once

#include "arcade/bonuses/ArcadeBonus.h"
#include "engine/scene/Component.h"

class Animator;
class SceneObject;

/// What a bonus does in a run. It acts once at most; a hook answers whether that event used it up.
class ArcadeBonusBehavior : public Component {
public:
    virtual void ResetBonus() { mConsumed = false; }
    virtual bool OnPlayerDied() { return false; }
    virtual bool OnPlayerDespawn() { return false; }
    virtual bool OnPlayerRespawned() { return false; }
    virtual bool OnTimerEnded() { return false; }
    virtual bool OnRunStarted() { return false; }
    virtual bool OnRunEnded() { return false; }
    virtual void OnModeRestarted() {}
    virtual void OnLevelFinished() {}

    virtual void OnAnimationEnd();  ///< The effect's animation must end by calling it.

    void Describe(Fields& fields) override;

    eArcadeBonus mBehaviorType = eArcadeBonus::TIME_BREAK;

protected:
    void Consume(float effectSeconds);

    Ref<SceneObject> mEffect;  ///< Shown while the bonus acts.
    bool mConsumed = false;
};

/// Stops the clock from the first death to the end of that level.
class TimeBreakBonus : public ArcadeBonusBehavior {
public:
    bool OnPlayerDied() override;
    void OnModeRestarted() override;
    void OnLevelFinished() override;

    void Describe(Fields& fields) override;

private:
    Ref<Animator> mEffectAnimator;
    bool mEnabled = false;  // It holds the clock. A restart leaves it set.
};

/// Gives the multiplier back after the first death that costs it.
class BonusMultiplierShield : public ArcadeBonusBehavior {
public:
    void ResetBonus() override;
    bool OnPlayerDespawn() override;
    bool OnPlayerRespawned() override;

private:
    bool mPlayerDespawned = false;
    int mPreDeathMult = 1;
};

/// Puts time back on the clock when it first runs out. The game stands still during the effect, whose animation must
/// therefore run in unscaled time.
class TimeRefillBonus : public ArcadeBonusBehavior {
public:
    bool OnTimerEnded() override;
    void OnAnimationEnd() override;

    void OnDestroy() override { LetTimeGoOn(); }

private:
    void StartAnimation();
    void LetTimeGoOn();

    float mTimeRefillAmount = 5;  // Seconds, or `InfiniteMode::FULL_TIMER`.
    bool mHoldsTime = false;
};
