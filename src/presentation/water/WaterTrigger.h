#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class ParticleEmitter;

/// Plays the splashes of what falls into the water. Without one in the scene there are none.
class WaterTrigger : public Component {
public:
    static inline Ref<WaterTrigger> sInstance;

    static void PlayPlayerSplash(Vec3 pos);
    static void PlayPlatformSplash(Vec3 pos, bool sound);

    void Describe(Fields& fields) override;
    void OnCreate() override { sInstance = this; }

private:
    Vec3 OnTheSurface(Vec3 pos) const;

    Ref<Transform> mFxTransform;
    std::vector<Ref<ParticleEmitter>> mSplashParticles;
    float mDecalY = 0.04f;  // above the surface
};
