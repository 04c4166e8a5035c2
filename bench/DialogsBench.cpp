#include <benchmark/benchmark.h>

#include "engine/render/Rendering.h"
#include "engine/render/gpu/Gpu.h"
#include "platform/desktop/SystemClock.h"
#include "support/DialogCatalog.h"
#include "support/TestGame.h"
#include "ui/dialogs/Dialogs.h"

namespace {

constexpr int FRAMES_A_DIALOG = 10;
constexpr double SECONDS_TO_COME_TO_REST = 0.5;

/// Each dialog of the game over a level, drawn with the game's usual two samples a pixel. The time is the slowest
/// dialog's, named in the label. Budget: 16 ms.
void DrawingEveryDialog(benchmark::State& state) {
    TestGame game({.scene = "Levels"});
    game.Frames(2);
    Rendering::SetSamples(2);
    Rendering::Capture();
    for (auto _ : state) {
        double slowest = 0;
        std::string_view slowestName;
        for (const CatalogEntry& entry : DialogCatalog()) {
            entry.open(*Dialogs::sInstance);
            game.Wait(SECONDS_TO_COME_TO_REST + entry.extraSeconds);
            const SystemClock clock;
            for (int i = 0; i < FRAMES_A_DIALOG; ++i) {
                Rendering::DrawFrame();
                Gpu::Finish();
            }
            const double seconds = clock.Monotonic() / FRAMES_A_DIALOG;
            if (seconds > slowest)
                std::tie(slowest, slowestName) = std::tie(seconds, entry.name);
            CloseOpenDialogs();
            game.Wait(SECONDS_TO_COME_TO_REST);
        }
        state.SetIterationTime(slowest);
        state.SetLabel(std::string(slowestName));
    }
}
BENCHMARK(DrawingEveryDialog)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
