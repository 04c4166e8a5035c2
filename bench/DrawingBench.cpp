#include <benchmark/benchmark.h>

#include "engine/render/Rendering.h"
#include "support/TestGame.h"

namespace {

/// Budget: a handful of draw calls. The argument is the samples of each pixel.
void Drawing300LikeCubes(benchmark::State& state) {
    std::string cubes;
    for (int i = 0; i < 300; ++i)
        cubes += fmt::format(R"(, "{}": {{"base": "Cube", "position": [{}, 0, {}]}})", i, i % 15 - 7, i / 15 - 10);
    TestGame game;
    game.WriteAsset("Resources/Cube.json",
                    R"({"components": {"MeshRenderer": {"mesh": {"shape": "Box", "round": 0.1}}}})");
    game.WriteAsset("Scenes/Cubes.json", R"({"children": {"Camera":
        {"position": [-22, 26, -22], "rotation": [40, 45, 0], "components": {"Camera": {}}})" +
                                             cubes + "}}");
    game.LoadScene("Cubes");
    Rendering::SetSamples(static_cast<int>(state.range(0)));
    Rendering::Capture();

    for (auto _ : state) {
        Rendering::DrawFrame();
        Gpu::Finish();
    }
    state.counters["draws"] = Gpu::Counts().calls;
    state.counters["triangles"] = Gpu::Counts().triangles;
}
BENCHMARK(Drawing300LikeCubes)->Arg(0)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
