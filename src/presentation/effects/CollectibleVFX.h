#pragma once

#include "engine/animation/Curve.h"
#include "engine/math/Math.h"
#include "presentation/effects/VFX.h"

class Animator;

/// A pickup that flies to a spot before the camera, holds there and vanishes. Only then does the HUD count it.
class CollectibleVFX : public VFX {
public:
    VFX* GetAvailableVfx() override { return nullptr; }
    void Play() override;
    void ForceEnd() override { mExecuteGoOutImmediately = true; }  ///< It still finishes its flight.
    void ResetFX() override;
    virtual void UpdateGameHUD();

    void PlayDisappearEffect();  ///< Called by its animation.

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Routine ResetLater();

    Ref<SceneObject> mParticlesSystemHolder;  // Shown while it flies and holds.
    Ref<SceneObject> mDisappearParticles;
    Ref<Animator> mAnimator;
    Ref<Transform> mScriptAnmContainer;
    float mAnimToFocusDuration = 0;  // Seconds of flight,
    float mFocusDuration = 0;        // of holding,
    float mDestroyAfter = 1;         // and from vanishing to the pool.
    Vec2 mYZDistanceToCamera{};
    Curve mWorldPosX, mWorldPosY, mWorldPosZ;  // How far each axis has come, over the flight.

    double mTimeEffectStarted = 0;
    Vec3 mStartPosition{};  // In the camera's space.
    bool mExecuteGoOutImmediately = false;
};

class CollectibleKeyVFX : public CollectibleVFX {
public:
    VFX* GetAvailableVfx() override { return sAvailableVfx.Pop(); }
    void Play() override;
    void ResetFX() override;

private:
    static inline VFXPool sAvailableVfx;
};

class CollectibleStarVFX : public CollectibleVFX {
public:
    VFX* GetAvailableVfx() override { return sAvailableVfx.Pop(); }
    void Play() override;
    void ResetFX() override;
    void UpdateGameHUD() override;

private:
    static inline VFXPool sAvailableVfx;
};
