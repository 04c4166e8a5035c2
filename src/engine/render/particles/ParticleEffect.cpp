#include "engine/render/particles/ParticleEffect.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"

void ParticleEffect::Burst::Describe(Fields& fields) {
    FIELD(time);
    FIELD(count);
}

void ParticleEffect::Describe(Fields& fields) {
    FIELD(mDuration);
    FIELD(mLoops);
    FIELD(mRate);
    FIELD(mBursts);
    FIELD(mMostParticles);
    FIELD(mShape);
    FIELD(mRadius);
    FIELD(mAngle);
    FIELD(mBoxSize);
    FIELD(mLifetime);
    FIELD(mSpeed);
    FIELD(mSize);
    FIELD(mRotation);
    FIELD(mSpin);
    FIELD(mColors);
    FIELD(mGravity);
    FIELD(mDrag);
    FIELD(mSizeOverLife);
    FIELD(mColorOverLife);
    FIELD(mSprite);
    FIELD(mLiesFlat);
    FIELD(mFollowsEmitter);
}

void ParticleEffect::Read(const DataValue& data) {
    constexpr float SHORTEST_DURATION = 0.01f;
    constexpr int MOST_PARTICLES = 10'000;
    Asset::Read(data);
    if (mDuration < SHORTEST_DURATION || mMostParticles < 1 || mMostParticles > MOST_PARTICLES)
        data.Fail("an effect needs a duration, and room for 1 to 10000 particles");
    if (std::ranges::any_of(mBursts, [&](const Burst& burst) { return burst.time < 0 || burst.time >= mDuration; }))
        data.Fail("a burst lies outside the duration");
}
