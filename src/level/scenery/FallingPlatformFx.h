#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

/// The splash of a platform that has fallen into the water. It goes back to the pool by itself.
class FallingPlatformSplashFx : public Component {
public:
    void StartFx(Vec3 position, bool sound);
    void StopFx();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    bool mStarted = false;
    float mDuration = 1;  // seconds
    float mCurDuration = 0;
    std::vector<Ref<ParticleEmitter>> mParticles;
};

/// Makes splashes as they are needed, and keeps them for as long as the scene lasts.
class FallingPlatformFxPool : public Component {
public:
    static inline Ref<FallingPlatformFxPool> sInstance;

    void PreloadSplashFx();                  ///< Makes the first one, if there is none yet.
    FallingPlatformSplashFx* GetSplashFx();  ///< Null only if the template is missing.
    void StoreFx(FallingPlatformSplashFx& fx) { mAvailableFx.emplace_back(&fx); }

    void OnCreate() override { sInstance = this; }

private:
    FallingPlatformSplashFx* MakeSplashFx();

    std::vector<Ref<FallingPlatformSplashFx>> mFxList;
    std::vector<Ref<FallingPlatformSplashFx>> mAvailableFx;
};
