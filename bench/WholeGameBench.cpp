#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Application.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/widgets/Canvas.h"
#include "platform/Platform.h"
#include "platform/desktop/Heap.h"
#include "support/Completionist.h"
#include "support/Process.h"
#include "support/TestGame.h"

namespace {

// The wins that each launch plays up to: those of the whole game's test, then one launch on the finished save.
constexpr std::array WINS_BY_LAUNCH{4, 60, 125, 210, 210};
constexpr int ALL_WINS = WINS_BY_LAUNCH.back();
constexpr int WINS_TO_SETTLE = 4;
constexpr double SECONDS_TO_SETTLE = 5;  // of game time, from the start of a launch
constexpr int FRAMES_A_DRAWING = 30;
// Pixels of the desktop display that the game is taken to run on. One frame in 30 is drawn, so that every level and
// screen is seen in a time that can be waited for.
constexpr float DISPLAY_HEIGHT = 1080;
// What a launch's own process is told: the wins to play up to, its data folder, and the file for its figures.
constexpr const char* WINS = "VANTREL_BENCH_WINS";
constexpr const char* DATA = "VANTREL_BENCH_DATA";
constexpr const char* FIGURES = "VANTREL_BENCH_FIGURES";

/// The game as the desktop program starts it, in a 540x960 window drawn one frame in 30.
struct Launch {
    explicit Launch(const std::filesystem::path& dataFolder = {})
        : game({.scene = Application::FIRST_SCENE, .dataFolder = dataFolder, .beforeStart = [] {
                    ThePlatform().device.giveBackFreedMemory = GiveFreedMemoryBack;
                }}) {
        SpriteAtlas::Shared().SetSharpness(DISPLAY_HEIGHT / Canvas::REFERENCE_SIZE.y);
        game.DrawEvery(FRAMES_A_DRAWING);
    }

    TestGame game;
    Completionist player{game};
};

/// One launch of the whole game below, in a process of its own: what it holds once it has settled, and once it has
/// played up to its wins.
void OneLaunchOfTheWholeGame(benchmark::State& state) {
    KeepTheHeapLean();  // as the game's own program does
    for (auto _ : state) {
        Launch launch(std::getenv(DATA));
        launch.game.Wait(SECONDS_TO_SETTLE);
        const double settled = ResidentMiB();
        launch.player.PlayUntil(std::atoi(std::getenv(WINS)));
        std::ofstream(std::getenv(FIGURES)) << settled << ' ' << ResidentMiB();
    }
}
[[maybe_unused]] const bool ONE_LAUNCH_IS_KNOWN = [] {  // to a launch's own process only
    if (std::getenv(WINS))
        benchmark::RegisterBenchmark("OneLaunchOfTheWholeGame", OneLaunchOfTheWholeGame)->Iterations(1);
    return true;
}();

/// One player's whole game as the whole game's test plays it, launch after launch, each in a process of its own, then
/// a launch on the finished save. What each launch holds once it has settled (the first in the menu, the others on the
/// level map), and at its end. Budget: the map on the finished save under 5 MiB more than in the second launch, the
/// first to open on it.
void WinningTheWholeGame(benchmark::State& state) {
    for (auto _ : state) {
        const TempFolder data, scratch;
        const auto figures = scratch.Path() / "figures";
        std::vector<std::pair<double, double>> held;  // settled, and at the end, by launch
        for (const int wins : WINS_BY_LAUNCH) {
            Process launch(
                {Process::Built("vantrel-bench"), "--benchmark_filter=^OneLaunchOfTheWholeGame/"},
                {.environment = {fmt::format("{}={}", WINS, wins), fmt::format("{}={}", DATA, data.Path().string()),
                                 fmt::format("{}={}", FIGURES, figures.string())}});
            if (launch.Wait(60 * 10) != 0)
                throw std::runtime_error("A launch of the whole game failed:\n" + launch.Errors());
            std::ifstream file(figures);
            held.emplace_back();
            if (!(file >> held.back().first >> held.back().second))
                throw std::runtime_error("A launch of the whole game gave no figures:\n" + launch.Output());
            std::filesystem::remove(figures);
        }
        state.counters["growth_MiB"] = held.back().first - held[1].first;
        for (std::size_t launch = 0; launch < WINS_BY_LAUNCH.size(); ++launch) {
            state.counters[fmt::format("settled_{}_MiB", launch + 1)] = held[launch].first;
            if (launch > 0 && launch + 1 < WINS_BY_LAUNCH.size())
                state.counters[fmt::format("end_{}_MiB", launch + 1)] = held[launch].second;
        }
    }
}
BENCHMARK(WinningTheWholeGame)->Iterations(1)->Unit(benchmark::kSecond);

/// The same player's whole game in one launch that is never ended: how much more the process holds at the end than
/// once the first levels were won. (What it holds depends on the benchmarks run before it in this process.)
void WinningTheWholeGameInOneLaunch(benchmark::State& state) {
    KeepTheHeapLean();
    for (auto _ : state) {
        Launch launch;
        launch.player.PlayUntil(WINS_TO_SETTLE);
        const double settled = ResidentMiB();
        launch.player.PlayUntil(ALL_WINS);
        state.counters["growth_MiB"] = ResidentMiB() - settled;
    }
}
BENCHMARK(WinningTheWholeGameInOneLaunch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
