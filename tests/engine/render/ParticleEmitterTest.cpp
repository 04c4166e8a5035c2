/*
 * Runs particle emitters in a bare engine, without a window, and judges them by the number of
 * living particles. Emitters are made from a JSON effect, started with Play and advanced by whole
 * frames.
 */
#include "engine/render/particles/ParticleEmitter.h"
#include "support/BareEngine.h"

namespace {

class Particles : public BareEngine {
protected:
    ParticleEmitter& Emitter(std::string_view effect) {
        return *Make(fmt::format(R"({{"components": {{"ParticleEmitter": {{"effect": {}}}}}}})", effect))
                    .GetComponent<ParticleEmitter>();
    }
};

TEST_F(Particles, BurstsAndRatesComeToTheSameAtAnyFrameRate) {
    // Two seconds are run and particles live for nine, so the count is the number emitted. The
    // loop of 0.15 seconds begins 14 times, at 0 up to 1.95, with 2 particles each: 28. At 5
    // frames a second a frame outlasts that loop, so one frame may hold two beginnings.
    const std::pair<const char*, int> cases[] = {
        {R"({"lifetime": 9, "bursts": [{"count": 3}, {"time": 0.5, "count": 4}]})", 7},
        {R"({"lifetime": 9, "bursts": [{"count": 2}], "duration": 0.15, "loops": true})", 28},
        {R"({"lifetime": 9, "rate": 10.5})", 10},
        {R"({"lifetime": 9, "rate": 1000, "mostParticles": 20})", 20},
    };
    for (const auto& [effect, count] : cases) {
        for (const int rate : {5, 60}) {
            ParticleEmitter& emitter = Emitter(effect);
            emitter.Play();
            for (int frame = 0; frame < 2 * rate; ++frame)
                mEngine.RunFrame(1.0f / rate);
            EXPECT_EQ(emitter.ParticleCount(), count) << effect << " at " << rate;
        }
    }
}

TEST_F(Particles, StoppedTheyLiveOutAndSwitchedOffTheyAreGone) {
    ParticleEmitter& emitter = Emitter(R"({"rate": 20, "loops": true})");
    ParticleEmitter& child = Emitter(R"({"rate": 20, "loops": true})");
    // The child is never played by itself: Play on the parent has to reach it, and Stop with
    // Reach::Alone has to spare it.
    child.GetObject().SetParent(&emitter.GetObject());
    emitter.Play();
    RunSeconds(0.5f);
    emitter.Stop(ParticleEmitter::Reach::Alone);
    RunSeconds(0.25f);
    EXPECT_GT(emitter.ParticleCount(), 0);
    RunSeconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    EXPECT_GT(child.ParticleCount(), 0);
    emitter.GetObject().SetActive(false);
    // No frame is run in between, so switching off the parent must clear the child's particles at
    // once.
    EXPECT_EQ(child.ParticleCount(), 0);
}

}  // namespace
