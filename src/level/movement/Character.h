#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Animator;
class Cell;
class CharacterPower;
class CodeAnimationController;
class GridMovementManager;

/// Someone whom a GridMovementManager on the same object moves over the grid: the player, or the hint's ghost.
class Character : public Component {
public:
    enum class eDeathType { Fall, Spikes, Electric, RespawnButton };

    void Describe(Fields& fields) override;
    void OnCreate() final { CustomAwake(); }
    void OnStart() final { Init(); }

    /// False if it was dead already. A plain character leaves the scene.
    virtual bool OnDied(eDeathType deathType);
    virtual void PlayFaceAnim(std::string_view name);
    virtual void TriggerAnim(std::string_view triggerName);
    virtual void Respawn() { ResetState(); }
    /// The hop for a move that has just begun. `inputDir` is the move's level part.
    virtual void PlayMoveAnim(Int3 delta, Int3 inputDir);

    GridMovementManager& gridMoveManager() const { return *mMovementManager; }
    Int3 GetCurPos() const;
    void SetCurPos(const Cell& cell, bool clearBufferedDir);  ///< At once; no rule of the cell runs.
    void ResetState();

    void PlayIdle();
    void PlayFall(bool playSound);
    void StopAnimation(bool goToEnd);

    void Freeze() { mFrozen = true; }
    void Unfreeze();
    void SwitchWalkInAir();

    // Shortly after it reappears, the move that was asked for meanwhile starts.
    void TeleportDissapear() { TriggerAnim("tp_disappear"); }
    void TeleportOneWayDissapear() { TriggerAnim("tp_one_disappear"); }
    void TeleportAppear() { Reappear("tp_appear"); }
    void TeleportOneWayAppear() { Reappear("tp_one_appear"); }

    // Each may be missing. The player's come from its skin.
    Ref<Animator> mAnimator;
    Ref<Animator> mFaceAnimator;
    Ref<CharacterPower> mCurrentPower;

    bool mIsAlive = false;
    bool mHasMoved = false;          ///< In this try.
    bool mInWater = false;           ///< Its splash has played.
    bool mCheatedCompleted = false;  ///< A developer put it on the exit.
    bool mFrozen = false;            ///< It slides on ice.
    bool mCanMove = true;            ///< False while a teleporter holds it.

protected:
    virtual void CustomAwake();
    virtual void Init() {}

    RoutineHandle mBufferedInputCoroutine;

private:
    void StartClock();
    void Reappear(std::string_view trigger);
    Routine ExecuteBufferedInput(float delay);

    Ref<GridMovementManager> mMovementManager;
    Ref<CodeAnimationController> mCodeAnimationController;
    float mFallDurationPerUnit = 0.3f;  ///< Seconds of hop for each floor that it drops.
};
