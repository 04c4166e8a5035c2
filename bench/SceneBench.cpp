#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Has every per-frame callback, and nothing to do in them.
class Idler : public Component {
public:
    void OnFrame() override { benchmark::DoNotOptimize(this); }
    void OnAfterFrame() override { benchmark::DoNotOptimize(this); }
};

Routine Sleep() {
    co_await Seconds(1e9f);
}

/// Budget: 0.05 ms a frame, and no allocation.
void FrameOf1000IdleComponentsAnd100Routines(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        Idler& idler = SceneObject::Create("Idler").AddComponent<Idler>();
        if (i < 100)
            idler.StartRoutine(Sleep());
    }
    engine.RunFrame(1 / 60.0f);

    const AllocationCounter allocations(state);
    for (auto _ : state)
        engine.RunFrame(1 / 60.0f);
}
BENCHMARK(FrameOf1000IdleComponentsAnd100Routines)->Unit(benchmark::kMillisecond);

}  // namespace
