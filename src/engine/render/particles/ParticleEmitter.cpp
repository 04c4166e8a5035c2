/*
 * Runs particle effects on the CPU and draws each live particle as one quad. Playing, or being
 * enabled with mPlaysOnEnable set, goes through Begin, which puts the emitter in a roster shared
 * by all emitters; the frame step visits that roster alone. Each visit moves and expires the old
 * particles, then emits new ones. An emitter leaves the roster when it has stopped emitting and
 * its last particle is gone, or when it is disabled. Begin turns away a missing effect and the
 * later steps read mEffect unchecked, so it must stay set while the emitter is busy.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Describe.h"

REGISTER_COMPONENT(ParticleEmitter);

namespace {

Roster<ParticleEmitter> sBusy;

float DrawFrom(Vec2 range) {
    return CosmeticRandom().Range(range.x, range.y);
}

}  // namespace

void ParticleEmitter::AdvanceAll(float seconds) {
    // Advance may take its own emitter off the roster in the middle of this walk.
    sBusy.ForEach([seconds](ParticleEmitter& emitter) { emitter.Advance(seconds); });
}

void ParticleEmitter::Play(Reach reach) {
    if (reach == Reach::Alone)
        return Begin();
    for (ParticleEmitter* emitter : GetObject().GetComponentsInChildren<ParticleEmitter>())
        emitter->Begin();
}

void ParticleEmitter::Stop(Reach reach) {
    // Only the flag drops. The emitter stays in the roster, so Advance goes on moving its
    // particles until the last one expires.
    mIsEmitting = false;
    if (reach == Reach::WithChildren) {
        for (ParticleEmitter* emitter : GetObject().GetComponentsInChildren<ParticleEmitter>())
            emitter->mIsEmitting = false;
    }
}

void ParticleEmitter::Submit(DrawList& list) {
    if (mParticles.empty())
        return;
    const ParticleEffect& effect = *mEffect;
    const Sprite& sprite = effect.mSprite ? *effect.mSprite : Sprite::Solid();
    const Mat4 space = effect.mFollowsEmitter ? GetTransform().WorldMatrix() : Mat4(1);
    const Vec3 xAxis = effect.mLiesFlat ? WORLD_RIGHT : list.GetView().right;
    const Vec3 yAxis = effect.mLiesFlat ? WORLD_FORWARD : list.GetView().up;
    for (const Particle& particle : mParticles) {
        const float life = Progress(particle.age, particle.lifetime);
        // The length of the first column is the emitter's scale along x, or 1 for particles that
        // do not follow it. A size of 0.2 at a curve value of 0.5 and a scale of 2 is drawn 0.2
        // wide.
        const float width = particle.size * effect.mSizeOverLife.Evaluate(life) * glm::length(space[0]);
        const float cos = std::cos(glm::radians(particle.rotation)), sin = std::sin(glm::radians(particle.rotation));
        const Vec3 right = (xAxis * cos + yAxis * sin) * width;
        // The height keeps the sprite's proportions: a 200 by 120 sprite drawn 1 wide is 0.6 high.
        const Vec3 up = (yAxis * cos - xAxis * sin) * (width * sprite.Size().y / sprite.Size().x);
        const Vec3 center = space * Vec4(particle.position, 1);
        list.AddQuad(sprite.Region().texture.get(), sprite.Region().uv, center - (right + up) * 0.5f, right, up,
                     particle.color * effect.mColorOverLife.Evaluate(life));
    }
}

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Field("effect", mEffect);
    fields.Field("playsOnEnable", mPlaysOnEnable);
    OPERATION(Play);
    OPERATION(Stop);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    if (mPlaysOnEnable)
        Begin();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    mIsEmitting = false;
    // Off the roster nothing would age these particles, so they would hang still if they were
    // kept.
    Clear();
    sBusy.Leave(mBusySeat);
}

// Particles that are already out stay; only the clock and the owed fraction start again. Emit
// stops at mMostParticles, so with this much reserved it does not have to grow the vector.
void ParticleEmitter::Begin() {
    if (!mEffect || !IsActiveAndEnabled())
        return;
    mParticles.reserve(mEffect->mMostParticles);
    mIsEmitting = true;
    mTime = mOwed = 0;
    sBusy.Join(*this, mBusySeat);
}

void ParticleEmitter::Advance(float seconds) {
    // Moving comes first, so that a new particle is first drawn at age 0 where it was launched.
    // The roster test comes last because both steps can change what it looks at.
    Move(seconds);
    EmitFor(seconds);
    if (!mIsEmitting && mParticles.empty())
        sBusy.Leave(mBusySeat);
}

void ParticleEmitter::Move(float seconds) {
    // The exponential makes the damping independent of the frame rate: a drag of 2 over 0.5
    // seconds keeps exp(-1), about 0.37 of the speed, in one step or in two of 0.25.
    const float kept = std::exp(-mEffect->mDrag * seconds);
    for (Particle& particle : mParticles) {
        particle.velocity = (particle.velocity - WORLD_UP * (mEffect->mGravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Splits a step that runs past the end of a round. With a duration of 1, mTime at 0.9 and a step
// of 0.3, the first pass covers 0.9 to 1; a looping effect then covers 0 to 0.2 in a second pass.
void ParticleEmitter::EmitFor(float seconds) {
    while (mIsEmitting && seconds > 0) {
        const float end = std::min(mTime + seconds, mEffect->mDuration);
        for (const auto& [time, count] : mEffect->mBursts) {
            // The end is left out, so a burst on the border between two steps goes off once. One
            // at time 0 goes off at the start of each round, one at the full duration not at all.
            if (time >= mTime && time < end)
                Emit(count);
        }
        // At 10 a second and steps of 0.016 seconds, 0.16 is owed each time; the seventh step
        // reaches 1.12, sends one and keeps 0.12. Whole particles are struck off even if Emit had
        // no room for them.
        mOwed += mEffect->mRate * (end - mTime);
        Emit(static_cast<int>(mOwed));
        mOwed -= std::floor(mOwed);

        // An exact comparison works here, because std::min hands back mDuration itself when the
        // round ends.
        const bool roundIsOver = end == mEffect->mDuration;
        seconds = roundIsOver ? seconds - (end - mTime) : 0;
        mTime = roundIsOver ? 0 : end;
        mIsEmitting = !roundIsOver || mEffect->mLoops;
    }
}

void ParticleEmitter::Emit(int count) {
    const ParticleEffect& effect = *mEffect;
    // With a limit of 64 and 60 out, a call for 10 sends 4.
    for (count = std::min(count, effect.mMostParticles - ParticleCount()); count > 0; --count) {
        Ray launch = Launch();
        // Particles that follow stay in the emitter's space, and Submit applies the matrix as it
        // is then. The others are placed in the world now, by position and turn but not by scale.
        if (!effect.mFollowsEmitter) {
            const Quat turn = GetTransform().Rotation();
            launch = {GetTransform().Position() + turn * launch.origin, turn * launch.direction};
        }
        const int colors = static_cast<int>(effect.mColors.size());
        mParticles.push_back({.position = launch.origin,
                              .velocity = launch.direction * DrawFrom(effect.mSpeed),
                              .color = colors > 0 ? effect.mColors[CosmeticRandom().Range(0, colors)] : WHITE,
                              .size = DrawFrom(effect.mSize),
                              .rotation = DrawFrom(effect.mRotation),
                              .spin = DrawFrom(effect.mSpin),
                              .lifetime = DrawFrom(effect.mLifetime)});
    }
}

Ray ParticleEmitter::Launch() const {
    using enum ParticleEffect::Shape;
    const ParticleEffect& effect = *mEffect;
    RandomStream& random = CosmeticRandom();
    if (effect.mShape == Sphere) {
        const Vec3 point = random.InsideUnitSphere();
        return {point * effect.mRadius, Normalized(point)};
    }
    if (effect.mShape == Box)
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * effect.mBoxSize, WORLD_UP};
    const Vec3 outward = AngleAxis(random.Range(0.0f, 360.0f), WORLD_UP) * WORLD_RIGHT;
    // The square root spreads particles evenly over the disc: the inner half of the radius holds a
    // quarter of the area, and 0.25 becomes 0.5. Without it they would crowd the middle.
    const float fromMiddle = effect.mShape == Ring ? 1 : std::sqrt(random.Value());
    const float lean = glm::radians(effect.mAngle) * fromMiddle;
    // Both axes are unit vectors at right angles, so the direction has length 1 and the drawn
    // speed holds at any lean.
    return {outward * (effect.mRadius * fromMiddle), WORLD_UP * std::cos(lean) + outward * std::sin(lean)};
}
