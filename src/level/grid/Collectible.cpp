/*
 * Runs the pickups of a level, from appearing through being caught to their return on the next
 * try. Key and star share one path in CatchItem: the base marks the pickup as caught, the current
 * level counts it, and Vanish hides it at the end. Reinit restores scale and place and replays the
 * appearance.
 */
#include "level/grid/Collectible.h"

#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "level/movement/Character.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/effects/VFXManager.h"
#include "presentation/motion/EasyFollow.h"
#include "presentation/screen/BatterySaverManager.h"

REGISTER_COMPONENT(CollectibleKey);
REGISTER_COMPONENT(CollectibleStar);

void Collectible::Describe(Fields& fields) {
    FIELD(mCatchParticles);
    OPERATION(PlayCatchParticles);
}

void Collectible::Init(const CollectibleData& data) {
    mPos = data.mPos;
    mLocalStartPosition = mPos;
    mAnimator = GetComponent<Animator>();
    ResetTransform();
}

void Collectible::SetCustomParent(Transform& parent) {
    auto& follower = GetObject().AddComponent<Morvane::EasyFollow>();
    follower.mActAsCustomChild = true;
    follower.mTargetTransform = &parent;
    mFollower = &follower;
    mCustomParent = &parent;
    // Comes last, as ResetTransform uses the follower once there is a parent.
    ResetTransform();
}

void Collectible::MoveTo(Vec3 worldPosition) {
    // A running follower would draw the pickup back to its parent; ResetTransform switches it on
    // again.
    if (mFollower)
        mFollower->SetEnabled(false);
    GetTransform().SetPosition(worldPosition);
}

void Collectible::ResetTransform() {
    GetTransform().SetLocalPosition(mLocalStartPosition);
    if (!mCustomParent)
        return;
    GetTransform().SetPosition(mCustomParent->Position());
    mFollower->SetEnabled(true);
}

void Collectible::Reinit() {
    GetTransform().SetLocalScale(Vec3(1));
    ResetTransform();
    // Clears the flag, and replays the appearance only for a pickup that was caught, with the
    // delay of its first Appear.
    if (std::exchange(mCatched, false))
        Appear(mInitialAppearDelay.value_or(0));
}

void Collectible::Appear(float delay) {
    if (!mInitialAppearDelay)
        mInitialAppearDelay = delay;
    Play("Appear", delay);
}

void Collectible::Dissapear(float delay) {
    StopAllRoutines();  // It may still be waiting to appear.
    Play("Dissapear", delay);
}

void Collectible::Play(const char* state, float delay) {
    if (delay != 0)
        StartRoutine(PlayAfter(state, delay));
    else if (mAnimator)
        mAnimator->Play(state);
}

// The state is kept as a bare pointer across the wait, so its text must outlive it, as string
// literals do.
Routine Collectible::PlayAfter(const char* state, float delay) {
    co_await Seconds(delay);
    Play(state, 0);
}

void Collectible::CatchItem(Character&) {
    BatterySaverManager::SetHighFps(1);
    // Level::EnterCell skips caught pickups, so this one is not counted twice in a try.
    mCatched = true;
    Play("Catch", 0);
}

void Collectible::ShowOff(std::string_view effect) const {
    // Takes the current scale, so it has to run before Vanish sets that to 0.
    VFXManager::PlayVFX(effect, GetTransform().Position(), NO_ROTATION, GetTransform().LocalScale());
}

void Collectible::Vanish(std::string_view sound, Character& charac) {
    AudioManager::PlaySound(sound, &charac.GetObject(), 1);
    PlayCatchParticles();
    GetTransform().SetLocalScale(Vec3(0));
}

void Collectible::PlayCatchParticles() {
    if (mCatchParticles)
        mCatchParticles->Play();
}

void CollectibleKey::Describe(Fields& fields) {
    Collectible::Describe(fields);
    FIELD(mScaleDownSpeed);
}

void CollectibleKey::Reinit() {
    // A shrink still running would go on overwriting the scale that the base restores.
    mShrink.Stop();
    Collectible::Reinit();
}

void CollectibleKey::CatchItem(Character& charac) {
    Collectible::CatchItem(charac);
    if (const auto level = LevelManager::currentLevel())
        level->KeyCollected();
    if (!LevelManager::IsArcade())
        ShowOff("KeyCollected");
    Vanish("CollectKey", charac);
    // Starts after Vanish, whose scale of 0 would otherwise replace that of the shrinking key.
    if (LevelManager::IsArcade())
        mShrink = StartRoutine(Shrink());
}

Routine CollectibleKey::Shrink() {
    for (float scale = 1; scale > 0;) {
        // At speed 6 and 60 frames a second the scale loses 0.1 a frame and is gone after about
        // ten. Stopping at 0 keeps it from turning negative and ends the loop.
        scale = std::max(scale - mScaleDownSpeed * Time::Delta(), 0.0f);
        GetTransform().SetLocalScale(Vec3(scale));
        co_await NextFrame();
    }
}

void CollectibleStar::Describe(Fields& fields) {
    Collectible::Describe(fields);
    FIELD(mParticlesIdle);
}

void CollectibleStar::Reinit() {
    if (mParticlesIdle)
        mParticlesIdle->Play(ParticleEmitter::Reach::Alone);
    Collectible::Reinit();
}

void CollectibleStar::CatchItem(Character& charac) {
    Collectible::CatchItem(charac);
    if (const auto level = LevelManager::currentLevel())
        level->StarCollected();
    ShowOff("StarCollected");
    Vanish("CollectStar", charac);
    if (mParticlesIdle)
        mParticlesIdle->Stop(ParticleEmitter::Reach::Alone);
}
