#include <nlohmann/json.hpp>

#include "AllocationCounter.h"
#include "support/LevelPlay.h"

namespace {

/// 250 cells, of which four in ten have a rule.
LevelSketch LargeLevel() {
    std::vector<std::string> rows(10, "0 0 X 0 F 0 I 0 0 Ta 0 Da 0 G 0 O 0 > 0 Z 0 B 0 0 0");
    rows.front().replace(0, 3, "E k");
    rows.back().replace(0, 3, "S *");
    return LevelSketch(rows);
}

// From the file's JSON to the end of the frame in which every cell has its view.
void BuildLevelOf250Cells(benchmark::State& state) {
    TestGame game;
    StartTestPlay(game, LargeLevel().Text());
    for (auto _ : state) {
        state.PauseTiming();
        LevelManager::currentLevel()->Destroy(0);
        game.Frames(2);
        state.ResumeTiming();
        LevelManager::instance()->ReloadCurrentLevel();
        game.Frames();
    }
}
BENCHMARK(BuildLevelOf250Cells)->Unit(benchmark::kMillisecond);

void FrameOn250CellsWhileStanding(benchmark::State& state) {
    TestGame game;
    StartTestPlay(game, LargeLevel().Text());
    game.Wait(10);
    AllocationCounter allocations(state);
    for (auto _ : state)
        game.Frames();
}
BENCHMARK(FrameOn250CellsWhileStanding)->Unit(benchmark::kMillisecond);

}  // namespace
