/*
 * Plays splashes and recycles them through a pool. GetSplashFx hands out a stored splash or makes
 * a new one, StartFx runs it, and OnFrame counts its duration down until StopFx hides it and
 * stores it again. A splash is off the available list while it is out, so two platforms that fall
 * together get one each.
 */
#include "level/scenery/FallingPlatformFx.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "presentation/audio/AudioManager.h"

REGISTER_COMPONENT(FallingPlatformSplashFx);
REGISTER_COMPONENT(FallingPlatformFxPool);

void FallingPlatformSplashFx::StartFx(Vec3 position, bool sound) {
    GetTransform().SetPosition(position);
    GetObject().SetActive(true);
    mStarted = true;
    mCurDuration = mDuration;
    for (ParticleEmitter* particles : mParticles)
        if (particles)
            particles->Play();
    if (sound)
        AudioManager::PlaySound("FallingPlatformFallInWater");
}

void FallingPlatformSplashFx::StopFx() {
    mStarted = false;
    GetObject().SetActive(false);  // which stops its particles too
    // Without a pool the splash is just hidden.
    if (FallingPlatformFxPool::sInstance)
        FallingPlatformFxPool::sInstance->StoreFx(*this);
}

void FallingPlatformSplashFx::Describe(Fields& fields) {
    FIELD(mDuration);
    FIELD(mParticles);
}

void FallingPlatformSplashFx::OnFrame() {
    if (!mStarted)
        return;
    mCurDuration -= Time::Delta();
    if (mCurDuration <= 0)
        StopFx();
}

void FallingPlatformFxPool::PreloadSplashFx() {
    if (!mFxList.empty())
        return;
    if (FallingPlatformSplashFx* fx = MakeSplashFx())
        StoreFx(*fx);
}

FallingPlatformSplashFx* FallingPlatformFxPool::GetSplashFx() {
    // An entry that has become null is dropped and the next one tried, until the list runs out.
    while (!mAvailableFx.empty()) {
        FallingPlatformSplashFx* fx = mAvailableFx.back();
        mAvailableFx.pop_back();
        if (fx)
            return fx;
    }
    return MakeSplashFx();
}

FallingPlatformSplashFx* FallingPlatformFxPool::MakeSplashFx() {
    const auto splash = Resources::Load<Template>("Prefabs/FallingSplashFx");
    auto* fx = splash ? splash->Instantiate<FallingPlatformSplashFx>() : nullptr;
    // Goes on mFxList alone, since the caller is about to use it. It reaches mAvailableFx through
    // StoreFx, when it is preloaded or when it stops.
    if (fx)
        mFxList.emplace_back(fx);
    return fx;
}
