#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that what the graphics driver's threads do is not counted.
thread_local size_t sAllocations = 0;

}  // namespace

// The array and nothrow forms go through these. Were they inlined, g++ would take them for a mismatched pair.
[[gnu::noinline]] void* operator new(size_t size) {
    ++sAllocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

AllocationCounter::AllocationCounter(benchmark::State& state) : mState(state), mStart(sAllocations) {}

AllocationCounter::~AllocationCounter() {
    const benchmark::Counter perIteration(static_cast<double>(Count()), benchmark::Counter::kAvgIterations);
    mState.counters["allocations"] = perIteration;
}

size_t AllocationCounter::Count() const {
    return sAllocations - mStart;
}
