/*
 * Measures one crowded screen of widgets in three ways: drawn alone, run through whole idle
 * frames, and laid out afresh for a hit test. The screen is opened before each AllocationCounter
 * is made, so that its own allocations are not counted.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/input/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Pointers.h"
#include "support/TestGame.h"

namespace {

/// A screen of buttons under an open dialog with one of every widget, and nothing in the world.
struct ScreenOfWidgets : TestGame {
    ScreenOfWidgets() : TestGame({.scene = "Showcase"}) {
        for (const char* name : {"Island", "Ball", "Sparks", "Sign"})
            Find(name).SetActive(false);
        Tap("Open");
        Wait(1);
    }
};

/// Budget: under 15 draw calls.
void WidgetsDrawn(benchmark::State& state) {
    ScreenOfWidgets game;
    Rendering::Capture();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Zeroed in each iteration, so that the figure read after the loop is that of the last
        // drawing alone.
        Gpu::Counts() = {};
        Widgets::Draw(Screen::Size());
        Gpu::Finish();
    }
    state.counters["draws"] = Gpu::Counts().calls;
}
BENCHMARK(WidgetsDrawn)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Budget: no allocation.
void WidgetsIdle(benchmark::State& state) {
    ScreenOfWidgets game;
    const AllocationCounter allocations(state);
    for (auto _ : state)
        game.Frames();
}
BENCHMARK(WidgetsIdle)->Unit(benchmark::kMicrosecond);

void WidgetsLaidOutAndHitTested(benchmark::State& state) {
    ScreenOfWidgets game;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Without this, later iterations could find the layout already done and time little but
        // the hit test.
        Widgets::InvalidateLayout();
        benchmark::DoNotOptimize(Pointers::IsOverUi());
    }
}
BENCHMARK(WidgetsLaidOutAndHitTested)->Unit(benchmark::kMicrosecond);

}  // namespace
