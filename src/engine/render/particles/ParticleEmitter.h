#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Renderer.h"

class ParticleEffect;

/// Sends out, moves and draws the particles of an effect. It costs nothing while it has none, and loses them when it
/// is switched off.
class ParticleEmitter : public Renderer {
public:
    enum class Reach { WithChildren, Alone };

    /// The engine's step for all emitters, once a frame.
    static void AdvanceAll(float seconds);

    void Play(Reach reach = Reach::WithChildren);  ///< From the start; nothing while it is switched off.
    void Stop(Reach reach = Reach::WithChildren);  ///< The particles that are out live on.
    void Clear() { mParticles.clear(); }

    bool IsEmitting() const { return mIsEmitting; }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    void Submit(DrawList& list) override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<const ParticleEffect> mEffect;
    bool mPlaysOnEnable = false;

private:
    struct Particle {
        Vec3 position{};
        Vec3 velocity{};
        Color color;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    void Begin();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Ray Launch() const;

    std::vector<Particle> mParticles;
    bool mIsEmitting = false;
    float mTime = 0;  // into the round
    float mOwed = 0;  // the fraction of a particle that the rate has come to
    Roster<ParticleEmitter>::Seat mBusySeat;
};
