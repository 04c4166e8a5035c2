/*
 * Times the drawing of whole pictures, from 300 like cubes to full levels and the menu. Each
 * drawing benchmark first builds its scene and lets it settle, untimed, then hands over to
 * MeasureDrawing, which sets the samples, draws in a loop and reports the draw calls and
 * triangles. OpeningTheLevelMap differs: it times the loading itself.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/Rendering.h"
#include "level/flow/LevelLoader.h"
#include "screens/menu/MainMenuUI.h"
#include "support/LevelPlay.h"
#include "support/Progress.h"

namespace {

/// The argument is the samples of each pixel.
void MeasureDrawing(benchmark::State& state) {
    Rendering::SetSamples(static_cast<int>(state.range(0)));
    // Before the loop, so that a first picture with the new number of samples is not timed.
    Rendering::Capture();

    for (auto _ : state) {
        Rendering::DrawFrame();
        Gpu::Finish();
    }
    // Plain counters, shown as they stand after the loop and not divided by the iterations.
    state.counters["draws"] = Gpu::Counts().calls;
    state.counters["triangles"] = Gpu::Counts().triangles;
}

/// Budget: a handful of draw calls.
void Drawing300LikeCubes(benchmark::State& state) {
    std::string cubes;
    // Rows of 15 along x: cube 0 lies at (-7, 0, -10) and cube 299 at (7, 0, 9). Each entry starts
    // with a comma because it follows the camera's, and its number keeps the keys unique.
    for (int i = 0; i < 300; ++i)
        cubes += fmt::format(R"(, "{}": {{"base": "Cube", "position": [{}, 0, {}]}})", i, i % 15 - 7, i / 15 - 10);
    TestGame game;
    game.WriteAsset("Resources/Cube.json",
                    R"({"components": {"MeshRenderer": {"mesh": {"shape": "Box", "round": 0.1}}}})");
    game.WriteAsset("Scenes/Cubes.json", R"({"children": {"Camera":
        {"position": [-22, 26, -22], "rotation": [40, 45, 0], "components": {"Camera": {}}})" +
                                             cubes + "}}");
    game.LoadScene("Cubes");
    MeasureDrawing(state);
}
// The CPU column covers all threads of the process, while wall-clock time decides how many
// iterations run.
BENCHMARK(Drawing300LikeCubes)->Arg(0)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Budget: 16 ms with multisampling.
void DrawingTheLevelMap(benchmark::State& state) {
    TestGame game({.scene = "Menu"});
    CompleteUpTo("Wood_Meadow", true);
    // Loaded again, so that the menu drawn is one built after the progress was set.
    game.LoadScene("Menu");
    game.Wait(10);
    MeasureDrawing(state);
}
BENCHMARK(DrawingTheLevelMap)->Arg(0)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Loading the menu, and laying out and showing the main area.
void OpeningTheLevelMap(benchmark::State& state) {
    TestGame game({.scene = "Menu"});
    CompleteUpTo("Wood_Meadow", true);
    for (auto _ : state) {
        game.LoadScene("Menu");
        MainMenuUI::sInstance->DisplaySelect3DLevel();
    }
}
BENCHMARK(OpeningTheLevelMap)->Unit(benchmark::kMillisecond);

/// 88 cells with every kind among them. Budget: 8 ms, or 16 with multisampling, and 60 draw calls.
void DrawingABusyLevel(benchmark::State& state) {
    TestGame game;
    const LevelSketch level({"0 0  0  k  0  1  1 0  0  E", "0 X  X  0  .  1  2 0  Da 0", "0 0  Z  0  G  0  0 0  0  k",
                             ". Wb 0  0  .  I  I I  0  0", "0 0  F  F  0  0  B 0  Wb .", "* 0  .  0  O  0  0 >  0  0",
                             "0 Ac 0  Ta 0  .  0 0  Yc 0", "0 0  Ha 0  0  Ua 0 .  k  0", "S 0  0  0  X  0  0 0  0  0"});
    StartTestPlay(game, level.Text());
    game.Wait(5);
    MeasureDrawing(state);
}
BENCHMARK(DrawingABusyLevel)->Arg(0)->Arg(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// The shipped level with the most cells, under its HUD. The same budget.
void DrawingTheLargestLevel(benchmark::State& state) {
    TestGame game;
    const auto cellsIn = [](const std::string& path) {
        return LevelLoader::LoadJsonFromResources(path)->at("cells").size();
    };
    // Parses the level files to compare them, all before the timing. Of equally large levels the
    // first wins; an empty list is not allowed here.
    const std::string path = std::ranges::max(Resources::List("LevelsDatas", ".json"), {}, cellsIn);
    StartTestPlay(game, LevelLoader::LoadJsonFromResources(path)->dump());
    game.Wait(5);
    state.SetLabel(path);
    MeasureDrawing(state);
}
BENCHMARK(DrawingTheLargestLevel)
    ->Arg(0)
    ->Arg(2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
