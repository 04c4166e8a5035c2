/*
 * Times PersistentStorage::data2bin on one save, built once before the loop; DoNotOptimize keeps
 * the unused result from being optimised away.
 */
#include <benchmark/benchmark.h>

#include "core/saves/PersistentStorage.h"
#include "support/CoreGame.h"

namespace {

/// Budget: 0.5 ms.
void SerialiseSaveOf210Levels(benchmark::State& state) {
    const auto save = FullSave(210);
    for (auto _ : state)
        benchmark::DoNotOptimize(PersistentStorage::data2bin(*save));
}
BENCHMARK(SerialiseSaveOf210Levels)->Unit(benchmark::kMillisecond);

}  // namespace
