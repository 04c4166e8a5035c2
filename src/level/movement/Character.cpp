/*
 * Carries the state and the show of someone who moves on the grid: alive or dead, frozen, held,
 * and the animations and sounds that go with each. The positions themselves belong to the
 * GridMovementManager found in CustomAwake, which calls PlayMoveAnim as a move sets off.
 * PlayMoveAnim starts the clock on the first move, then picks a hop by its length and rise. After
 * a teleport, a short routine asks the manager to start any move that still waits.
 */
#include "level/movement/Character.h"

#include "arcade/run/InfiniteMode.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "level/flow/LevelManager.h"
#include "level/flow/ModeTimeAttack.h"
#include "level/movement/GridMovementManager.h"
#include "level/player/CharacterPower.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/motion/CodeAnimationController.h"

namespace {

constexpr float PAUSE_AFTER_TELEPORT = 0.15f;  // Seconds.
constexpr float KEEP_DURATION = -1;

using Override = CodeAnimation::KeyframeOverride;

struct Hop {
    const char* animation;
    std::optional<Override> height;
    std::optional<Override> distance;
};

// The order of the tests matters: a move of more than two cells is a bumpJump even if it drops.
// Two cells with a rise of -2 at 0.3 seconds a unit give longFallOff, lasting 0.6 seconds with a
// height of -2.
Hop ChooseHop(int cells, float rise, float fallDurationPerUnit) {
    if (cells > 2)
        return {"bumpJump", Override{KEEP_DURATION, rise}, Override{KEEP_DURATION, static_cast<float>(cells)}};
    if (rise < 0)
        return {cells == 2 ? "longFallOff" : "fallOff", Override{fallDurationPerUnit * -rise, rise}};
    // Two cells on the level and two cells upwards share this animation, with no override.
    if (cells == 2)
        return {"longJump"};
    return {rise > 0 ? "highJump" : "smallJump"};
}

}  // namespace

REGISTER_COMPONENT(Character);

void Character::Describe(Fields& fields) {
    FIELD(mCodeAnimationController);
    FIELD(mAnimator);
    FIELD(mFaceAnimator);
    FIELD(mFallDurationPerUnit);
    FIELD(mIsAlive);
    OPERATION_WITH(std::string, PlayFaceAnim);
}

void Character::CustomAwake() {
    mMovementManager = GetComponent<GridMovementManager>();
}

bool Character::OnDied(eDeathType) {
    // A second death reports false and changes nothing, so callers can tell the first from a
    // repeat.
    if (!mIsAlive)
        return false;
    // Ends the wait after a teleport, so that it can't start a buffered move for a dead character.
    mBufferedInputCoroutine.Stop();
    mIsAlive = false;
    GetObject().Destroy();
    return true;
}

// Clears mFrozen without giving the controls back, which Unfreeze does.
void Character::ResetState() {
    mIsAlive = mCanMove = true;
    mHasMoved = mInWater = mCheatedCompleted = mFrozen = false;
}

Int3 Character::GetCurPos() const {
    return mMovementManager->mCurrentGridPos;
}

void Character::SetCurPos(const Cell& cell, bool clearBufferedDir) {
    StopAnimation(true);
    mMovementManager->SetPosition(cell, clearBufferedDir);
}

void Character::PlayMoveAnim(Int3 delta, Int3 inputDir) {
    // Comes before the frozen and zero-move exits, so any first call starts the clock.
    if (!std::exchange(mHasMoved, true))
        StartClock();
    // A slide has no hop: whatever hop still plays is ended, and no jump is triggered or heard.
    if (mFrozen)
        StopAnimation(true);
    if (mFrozen || delta == Int3{})
        return;

    // Counts cells only because a move runs along one axis: (0, 1, -3) gives 3. With both x and z
    // set, opposite signs would cancel out.
    const int cells = std::abs(delta.x + delta.z);
    const Hop hop = ChooseHop(cells, static_cast<float>(delta.y), mFallDurationPerUnit);
    if (mCodeAnimationController)
        mCodeAnimationController->Play(hop.animation, Normalized(Vec2(inputDir.x, inputDir.z)), hop.height,
                                       hop.distance);
    TriggerAnim(cells == 2 ? "long_jump" : "jump");
    AudioManager::PlaySound(cells == 2 ? "Jump_long" : "Jump", &GetObject(), 1);
}

void Character::StartClock() {
    // Time attack comes first; a run's timer starts only when there is no time attack to start.
    if (LevelManager::IsTimeAttack() && ModeTimeAttack::sInstance)
        ModeTimeAttack::sInstance->StartTimer();
    else if (InfiniteMode* run = InfiniteMode::InPlay())
        run->StartTimer();
}

void Character::StopAnimation(bool goToEnd) {
    if (mCodeAnimationController)
        mCodeAnimationController->Stop(goToEnd);
}

void Character::PlayFaceAnim(std::string_view name) {
    if (mFaceAnimator)
        mFaceAnimator->Play(name);
}

void Character::TriggerAnim(std::string_view triggerName) {
    if (mAnimator)
        mAnimator->SetTrigger(triggerName);
}

void Character::PlayIdle() {
    AudioManager::PlaySound("PlayerSpawn", &GetObject(), 1);
    TriggerAnim("idle");
}

void Character::PlayFall(bool playSound) {
    TriggerAnim("fall");
    if (playSound)
        AudioManager::PlaySound("PlayerFall", &GetObject(), 1);
}

void Character::Unfreeze() {
    // Controls are given back only if it really was frozen, so a needless call does not touch
    // them.
    if (std::exchange(mFrozen, false) && LevelManager::instance())
        LevelManager::instance()->EnableControls(LevelManager::eDisabledControlPriority::cellEffect, 0);
}

void Character::SwitchWalkInAir() {
    if (mCurrentPower)
        mCurrentPower->ActivatePower(!mCurrentPower->IsActive());
}

void Character::Reappear(std::string_view trigger) {
    TriggerAnim(trigger);
    // The handle is kept so that OnDied can stop the wait.
    mBufferedInputCoroutine = StartRoutine(ExecuteBufferedInput(PAUSE_AFTER_TELEPORT));
}

Routine Character::ExecuteBufferedInput(float delay) {
    co_await Seconds(delay);
    // The manager checks again whether it may set off, so a character that is held or under way by
    // now keeps its request.
    mMovementManager->ExecuteBufferedInput();
}
