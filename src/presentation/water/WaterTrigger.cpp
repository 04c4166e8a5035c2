/*
 * Puts each splash on the water's surface, keeping the x and z of the given position but replacing
 * its height. The player's splash moves and replays one set of emitters, while a platform's takes
 * an effect from a pool and is left out when the pool gives none.
 */
#include "presentation/water/WaterTrigger.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Describe.h"
#include "level/scenery/FallingPlatformFx.h"
#include "presentation/audio/AudioManager.h"

REGISTER_COMPONENT(WaterTrigger);

void WaterTrigger::PlayPlayerSplash(Vec3 pos) {
    if (!sInstance)
        return;
    if (sInstance->mFxTransform)
        sInstance->mFxTransform->SetPosition(sInstance->OnTheSurface(pos));
    for (ParticleEmitter* particles : sInstance->mSplashParticles)
        if (particles)
            particles->Play();
    AudioManager::PlaySound("PlayerFallInWater");
}

void WaterTrigger::PlayPlatformSplash(Vec3 pos, bool sound) {
    if (!sInstance || !FallingPlatformFxPool::sInstance)
        return;
    if (FallingPlatformSplashFx* splash = FallingPlatformFxPool::sInstance->GetSplashFx())
        splash->StartFx(sInstance->OnTheSurface(pos), sound);
}

void WaterTrigger::Describe(Fields& fields) {
    FIELD(mFxTransform);
    FIELD(mSplashParticles);
    FIELD(mDecalY);
}

Vec3 WaterTrigger::OnTheSurface(Vec3 pos) const {
    // With the default offset a splash lands at y = -0.96, whatever height was passed in.
    constexpr float SURFACE = -1;
    return {pos.x, SURFACE + mDecalY, pos.z};
}
