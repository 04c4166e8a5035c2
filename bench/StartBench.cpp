#include <csignal>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/desktop/SystemClock.h"
#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr double SECONDS_TO_SETTLE = 3;
constexpr Int2 COMMON_DISPLAY{1920, 1080};  // on which the window keeps its 540x960

struct Start {
    double firstFrame = 0;  // seconds from the start of the process
    double menu = 0;
    double resident = 0;  // MiB, once the menu has settled

    void operator+=(const Start& other) {
        firstFrame += other.firstFrame;
        menu += other.menu;
        resident += other.resident;
    }
};

/// The game started from a fresh data folder, with the driver's shader cache in that folder: empty, as on a player's
/// first start, or filled by the start before.
Start StartTheGame(const VirtualDisplay& display, const TempFolder& data, const TempFolder& shaders) {
    const SystemClock clock;
    Process game({Process::Built("vantrel"), "--data", data.Path()},
                 {.environment = {display.Variable(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE=1",
                                  "ALSOFT_DRIVERS=none", "MESA_SHADER_CACHE_DISABLE",
                                  fmt::format("MESA_SHADER_CACHE_DIR={}", shaders.Path().string())}});
    const auto whenLogged = [&](std::string_view line) {
        if (!Eventually([&] { return game.Errors().find(line) != std::string::npos; }))
            throw std::runtime_error("The game never logged: " + std::string(line) + "\n" + game.Errors());
        return clock.Monotonic();
    };
    Start start;
    start.firstFrame = whenLogged("The first frame is on screen");
    start.menu = whenLogged("The scene \"Menu\" runs");
    Eventually([] { return false; }, SECONDS_TO_SETTLE);
    start.resident = game.ResidentMiB();
    game.Signal(SIGTERM);
    game.Wait();
    return start;
}

/// The game as a player starts it the first time, in a window of 540x960 drawn in software: seconds from the start of
/// the process to the first frame on screen, and to the menu's first frame, from which it takes input (the fade-in
/// that follows is left aside); then what it holds in memory once the menu has settled. Then the same for the next
/// start, which finds the shaders compiled. Budget: 0.4 s, 1 s and 140 MiB.
void StartingTheGame(benchmark::State& state) {
    const VirtualDisplay display(COMMON_DISPLAY);
    Start first, again;
    for (auto _ : state) {
        const TempFolder shaders, data, dataAgain;
        const Start start = StartTheGame(display, data, shaders);
        first += start;
        again += StartTheGame(display, dataAgain, shaders);
        state.SetIterationTime(start.menu);
    }
    const auto average = [&](double total) { return total / static_cast<double>(state.iterations()); };
    state.counters["firstFrame_s"] = average(first.firstFrame);
    state.counters["menu_s"] = average(first.menu);
    state.counters["resident_MiB"] = average(first.resident);
    state.counters["again_firstFrame_s"] = average(again.firstFrame);
    state.counters["again_menu_s"] = average(again.menu);
    state.counters["again_resident_MiB"] = average(again.resident);
}
BENCHMARK(StartingTheGame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
