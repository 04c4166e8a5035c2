#include <ctime>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "arcade/run/InfiniteMode.h"
#include "level/flow/LevelManager.h"
#include "level/player/Player.h"
#include "support/LevelPlay.h"

namespace {

constexpr int WARM_UP_LEVELS = 300;  // Until every level of the pool has been met, and its templates loaded.
constexpr int LEVELS = 500;
constexpr int FRAMES_PER_LEVEL = 90;
constexpr double FRAME_BUDGET_MS = 16;
constexpr double MOST_GROWTH_KIB = 1024;

/// Of this thread, so that other programs do not count.
double ProcessorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double HeapKib() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// A run over the real pool that is kept going: each level gets a swipe, and is then won by decree.
class EndlessRun {
public:
    EndlessRun() {
        LevelManager::sGameMode = LevelManager::eGameMode::Infinite;
        mGame.LoadScene("Levels");
        mGame.Wait(2);
    }
    ~EndlessRun() { LevelManager::sGameMode = LevelManager::eGameMode::Classic; }

    void PlayLevels(int count) {
        for (int level = 0; level < count; ++level) {
            InfiniteMode::sInstance->RefillTimer(true, InfiniteMode::FULL_TIMER);
            Frames(FRAMES_PER_LEVEL / 3);
            Timed([&] { Swipe(mGame, GRID_DIRECTIONS[level % 4], false); });
            Frames(FRAMES_PER_LEVEL * 2 / 3);
            Timed([&] {
                Player::sInstance->ForcePositionToExit();
                LevelManager::instance()->EndLevel();
                mGame.Frames();
            });
        }
    }

    void Frames(int count) {
        while (count-- > 0)
            Timed([&] { mGame.Frames(); });
    }

    /// At the same point between levels each time: when the old ones have fallen away.
    double SettledHeapKib() {
        Frames(5 * TestGame::FRAME_RATE);
        mGame.Logged().Clear();
        return HeapKib();
    }

    double mWorstFrameMs = 0;

private:
    void Timed(auto frame) {
        const double start = ProcessorMs();
        frame();
        mWorstFrameMs = std::max(mWorstFrameMs, ProcessorMs() - start);
    }

    TestGame mGame;
};

void ArcadeRunOf500Levels(benchmark::State& state) {
    EndlessRun run;
    run.PlayLevels(WARM_UP_LEVELS);
    const double heapBefore = run.SettledHeapKib();
    for (auto _ : state)
        run.PlayLevels(LEVELS);
    const double growth = run.SettledHeapKib() - heapBefore;
    run.Frames(25 * TestGame::FRAME_RATE);  // To the end of the clock, and into the results.

    state.counters["levels"] = InfiniteMode::sInstance->mLevelFinished;
    state.counters["worst_frame_ms"] = run.mWorstFrameMs;
    state.counters["heap_growth_KiB"] = growth;
    if (run.mWorstFrameMs > FRAME_BUDGET_MS || growth > MOST_GROWTH_KIB)
        state.SetLabel("OVER BUDGET");
}
BENCHMARK(ArcadeRunOf500Levels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
