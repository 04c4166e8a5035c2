/*
 * Flies a pickup from where it was placed to a spot in front of the camera, holds it there and
 * then lets it vanish. Play attaches it to the camera and notes the start, OnFrame moves it and
 * starts the "Disappear" animation, and that animation calls PlayDisappearEffect, which updates
 * the HUD and schedules ResetFX. The key and star classes add a pool each, and the star has its
 * own HUD update.
 */
#include "presentation/effects/CollectibleVFX.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Time.h"
#include "level/flow/LevelManager.h"
#include "level/grid/Level.h"
#include "presentation/screen/BatterySaverManager.h"
#include "screens/hud/LevelKeyListUI.h"
#include "screens/hud/LevelStarUI.h"
#include "ui/SetShown.h"

REGISTER_COMPONENT(CollectibleVFX);
REGISTER_COMPONENT(CollectibleKeyVFX);
REGISTER_COMPONENT(CollectibleStarVFX);

void CollectibleVFX::Describe(Fields& fields) {
    FIELD(mParticlesSystemHolder);
    FIELD(mDisappearParticles);
    FIELD(mAnimator);
    FIELD(mScriptAnmContainer);
    FIELD(mAnimToFocusDuration);
    FIELD(mFocusDuration);
    FIELD(mDestroyAfter);
    FIELD(mYZDistanceToCamera);
    FIELD(mWorldPosX);
    FIELD(mWorldPosY);
    FIELD(mWorldPosZ);
    OPERATION(PlayDisappearEffect);
}

void CollectibleVFX::Play() {
    GetObject().SetActive(true);
    if (mAnimator)
        mAnimator->Play("Default");
    if (mScriptAnmContainer)
        mScriptAnmContainer->SetLocalScale(Vec3(1));

    GetTransform().SetRotation(NO_ROTATION);
    // The world pose is kept so that the pickup does not jump when it changes parent. The start
    // position has to be read after this, as the flight runs in the camera's space.
    if (const Camera* camera = Camera::Main())
        GetObject().SetParent(&camera->GetObject(), SceneObject::Keep::WorldPose);
    mTimeEffectStarted = Time::Now();
    mStartPosition = GetTransform().LocalPosition();
    mEffectStarted = true;
    mExecuteGoOutImmediately = false;
}

void CollectibleVFX::OnFrame() {
    if (!mEffectStarted)
        return;
    const float time = Time::Since(mTimeEffectStarted);
    const float flown = Progress(time, mAnimToFocusDuration);
    const Vec3 along{mWorldPosX.Evaluate(flown), mWorldPosY.Evaluate(flown), mWorldPosZ.Evaluate(flown)};
    // Each axis moves by its own curve, clamped so that none overshoots. From (4, 2, 10) to (0, 0,
    // 5), with curves at 0.5, 1 and 0, the place is (2, 0, 10).
    GetTransform().SetLocalPosition(
        glm::mix(mStartPosition, Vec3(0, mYZDistanceToCamera), glm::clamp(along, 0.0f, 1.0f)));
    SetShown(mParticlesSystemHolder, true);

    // ForceEnd drops only the hold. With a flight of 0.5 and a hold of 1, the end comes at 1.5;
    // forced at 0.2, it comes at 0.5.
    if (time >= mAnimToFocusDuration + (mExecuteGoOutImmediately ? 0 : mFocusDuration)) {
        mEffectStarted = false;
        if (mAnimator)
            mAnimator->Play("Disappear");
    }
}

void CollectibleVFX::PlayDisappearEffect() {
    SetShown(mDisappearParticles, true);
    StartRoutine(ResetLater());
    // The HUD changes as the pickup vanishes, without waiting for the reset.
    UpdateGameHUD();
}

Routine CollectibleVFX::ResetLater() {
    co_await Seconds(mDestroyAfter);
    ResetFX();
}

void CollectibleVFX::ResetFX() {
    GetObject().SetActive(false);
    SetShown(mParticlesSystemHolder, false);
    SetShown(mDisappearParticles, false);
    mEffectStarted = mExecuteGoOutImmediately = false;
}

void CollectibleVFX::UpdateGameHUD() {
    if (LevelKeyListUI::sInstance)
        LevelKeyListUI::sInstance->UpdateList();
}

void CollectibleKeyVFX::Play() {
    CollectibleVFX::Play();
    BatterySaverManager::SetHighFps(2.25f);
}

void CollectibleKeyVFX::ResetFX() {
    CollectibleVFX::ResetFX();
    // Pushed last, once the base class has hidden the copy and cleared its flags.
    sAvailableVfx.Push(*this);
}

void CollectibleStarVFX::Play() {
    CollectibleVFX::Play();
    BatterySaverManager::SetHighFps(3);
}

void CollectibleStarVFX::ResetFX() {
    CollectibleVFX::ResetFX();
    sAvailableVfx.Push(*this);
}

void CollectibleStarVFX::UpdateGameHUD() {
    // Replaces the base class's key list update, and tells the HUD only once the level's stars are
    // all collected.
    if (const auto level = LevelManager::currentLevel(); level && level->allStarsCollected())
        LevelStarUI::CollectStar();
}
