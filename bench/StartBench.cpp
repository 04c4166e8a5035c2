#include <csignal>

#include <benchmark/benchmark.h>

#include "platform/desktop/SystemClock.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr double SECONDS_TO_SETTLE = 3;
constexpr Int2 COMMON_DISPLAY{1920, 1080};  // on which the window keeps its 540x960

/// The game as a player starts it the first time, in a window of 540x960 drawn in software: seconds from the start of
/// the process to the first frame on screen, and to the menu's first frame, from which it takes input (the fade-in
/// that follows is left aside); then what it holds in memory once the menu has settled.
/// Budget: 0.4 s, 1 s and 140 MiB.
void StartingTheGame(benchmark::State& state) {
    const VirtualDisplay display(COMMON_DISPLAY);
    double firstFrame = 0, menu = 0, resident = 0;
    for (auto _ : state) {
        const TempFolder data;
        const SystemClock clock;
        Process game({Process::Built("vantrel"), "--data", data.Path()},
                     {.environment = {display.Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                      "LIBGL_ALWAYS_SOFTWARE=1", "ALSOFT_DRIVERS=none"}});
        const auto whenLogged = [&](std::string_view line) {
            if (!Eventually([&] { return game.Errors().find(line) != std::string::npos; }))
                throw std::runtime_error("The game never logged: " + std::string(line) + "\n" + game.Errors());
            return clock.Monotonic();
        };
        firstFrame += whenLogged("The first frame is on screen");
        menu += whenLogged("The scene \"Menu\" runs");
        state.SetIterationTime(clock.Monotonic());
        Eventually([] { return false; }, SECONDS_TO_SETTLE);
        resident += game.ResidentMiB();
        game.Signal(SIGTERM);
        game.Wait();
    }
    const auto average = [&](double total) { return total / static_cast<double>(state.iterations()); };
    state.counters["firstFrame_s"] = average(firstFrame);
    state.counters["menu_s"] = average(menu);
    state.counters["resident_MiB"] = average(resident);
}
BENCHMARK(StartingTheGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
