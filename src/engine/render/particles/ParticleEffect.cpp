/*
 * Ties the members of a particle effect to their keys, then checks the loaded values against each
 * other and against fixed limits.
 */
#include "engine/render/particles/ParticleEffect.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"

void ParticleEffect::Burst::Describe(Fields& fields) {
    FIELD(time);
    FIELD(count);
}

void ParticleEffect::Describe(Fields& fields) {
    fields.Field("duration", mDuration);
    fields.Field("loops", mLoops);
    fields.Field("rate", mRate);
    fields.Field("bursts", mBursts);
    fields.Field("mostParticles", mMostParticles);
    fields.Field("shape", mShape);
    fields.Field("radius", mRadius);
    fields.Field("angle", mAngle);
    fields.Field("boxSize", mBoxSize);
    fields.Field("lifetime", mLifetime);
    fields.Field("speed", mSpeed);
    fields.Field("size", mSize);
    fields.Field("rotation", mRotation);
    fields.Field("spin", mSpin);
    fields.Field("colors", mColors);
    fields.Field("gravity", mGravity);
    fields.Field("drag", mDrag);
    fields.Field("sizeOverLife", mSizeOverLife);
    fields.Field("colorOverLife", mColorOverLife);
    fields.Field("sprite", mSprite);
    fields.Field("liesFlat", mLiesFlat);
    fields.Field("followsEmitter", mFollowsEmitter);
}

void ParticleEffect::Read(const DataValue& data) {
    constexpr float SHORTEST_DURATION = 0.01f;
    // The message below spells this number out, so the two have to change together.
    constexpr int MOST_PARTICLES = 10'000;
    // Comes first, because the checks need the values it reads.
    Asset::Read(data);
    if (mDuration < SHORTEST_DURATION || mMostParticles < 1 || mMostParticles > MOST_PARTICLES)
        data.Fail("an effect needs a duration, and room for 1 to 10000 particles");
    // The start is allowed and the end is not: with a duration of 2, a burst at 0 or 1.9 passes
    // and one at 2 fails. This runs after the duration itself has been checked.
    if (std::ranges::any_of(mBursts, [&](const Burst& burst) { return burst.time < 0 || burst.time >= mDuration; }))
        data.Fail("a burst lies outside the duration");
}
