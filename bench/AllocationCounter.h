#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

/// Counts the calls of `operator new` from here on. Make one just before a benchmark's loop; when it goes, it adds the
/// column "allocations", per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    size_t Count() const;

private:
    benchmark::State& mState;
    size_t mStart;
};
