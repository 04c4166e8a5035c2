/*
 * Keeps the counters that tell a Ref its target is gone. A Referable borrows one for its lifetime,
 * then returns it for reuse.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/Log.h"

namespace {

struct Generations {
    // A deque, because growing it at the end leaves the counters that others point at in place.
    std::deque<uint32_t> all;
    std::vector<uint32_t*> free;
};

// Never destroyed: static Refs and Referables are used until the process ends.
Generations& TheGenerations() {
    static Generations& generations = *new Generations;
    return generations;
}

}  // namespace

Referable::Referable() {
    auto& [all, free] = TheGenerations();
    if (free.empty()) {
        mGeneration = &all.emplace_back();
    } else {
        mGeneration = free.back();
        free.pop_back();
    }
}

Referable::~Referable() {
    // Counting up before reuse keeps old Refs null: they still expect the earlier number.
    ++*mGeneration;
    TheGenerations().free.push_back(mGeneration);
}

void AbortOnNullRef() {
    Log::Error("A Ref was followed while its target was missing or destroyed");
    std::abort();
}
