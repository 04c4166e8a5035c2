#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/widgets/Canvas.h"
#include "platform/Platform.h"
#include "platform/desktop/Heap.h"
#include "support/Completionist.h"
#include "support/Process.h"
#include "support/TestGame.h"

namespace {

constexpr int WINS_TO_SETTLE = 4;
constexpr int ALL_WINS = 210;
constexpr int FRAMES_A_DRAWING = 30;
constexpr float DISPLAY_HEIGHT = 1080;  // pixels of the desktop display that the game is taken to run on  // to see
                                        // every level and screen drawn, in a time that can be waited for

/// One player's whole game in one launch, drawn now and then at 540x960: how much more the process holds at the end
/// than once the first levels were won. Budget: under 5 MiB. (What it holds depends on the benchmarks run before it
/// in this process; StartingTheGame measures that in a process of its own.)
void WinningTheWholeGame(benchmark::State& state) {
    KeepTheHeapLean();  // as the game's own program does
    for (auto _ : state) {
        TestGame game({.scene = Application::FIRST_SCENE,
                       .beforeStart = [] { ThePlatform().device.giveBackFreedMemory = GiveFreedMemoryBack; }});
        SpriteAtlas::Shared().SetSharpness(DISPLAY_HEIGHT / Canvas::REFERENCE_SIZE.y);
        game.DrawEvery(FRAMES_A_DRAWING);
        Completionist player(game);
        player.PlayUntil(WINS_TO_SETTLE);
        const double settled = ResidentMiB();
        player.PlayUntil(ALL_WINS);
        state.counters["growth_MiB"] = ResidentMiB() - settled;
    }
}
BENCHMARK(WinningTheWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
