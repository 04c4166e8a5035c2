#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace BinarySerializer {

/// Objects that are kept from one tree to the next, so that saving during play allocates little.
/// `T` has an `Init()`, which runs on every object handed out, and says in `POOL_SIZE` how many are kept.
template <class T>
class OBJECT_POOL {
public:
    /// Good until the next `ResetPool`.
    static T& GetNewInstance() {
        if (sCurrentPoolSizeUsed == sListPoolNode.size())
            FillPool(1);
        const bool pooled = sCurrentPoolSizeUsed < sListPoolNode.size();
        T& object = pooled ? *sListPoolNode[sCurrentPoolSizeUsed++] : sBeyondThePool.emplace_back();
        object.Init();
        return object;
    }

    /// Takes everything back.
    static void ResetPool() {
        sCurrentPoolSizeUsed = 0;
        sBeyondThePool.clear();
    }

    /// Makes up to `nbItem` objects ahead of need.
    static void FillPool(size_t nbItem) {
        sListPoolNode.reserve(T::POOL_SIZE);
        const size_t target = std::min(sListPoolNode.size() + nbItem, T::POOL_SIZE);
        while (sListPoolNode.size() < target)
            sListPoolNode.push_back(std::make_unique<T>());
    }

private:
    static inline std::vector<std::unique_ptr<T>> sListPoolNode;
    static inline size_t sCurrentPoolSizeUsed = 0;
    static inline std::deque<T> sBeyondThePool;
};

}  // namespace BinarySerializer
