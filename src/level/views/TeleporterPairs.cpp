#include "level/views/TeleporterPairs.h"

#include <algorithm>
#include <vector>

namespace {

/// Each end's group: the lowest id it is joined to.
class Groups {
public:
    int RootOf(int id) {
        auto [found, added] = mParent.try_emplace(id, id);
        if (found->second == id)
            return id;
        return found->second = RootOf(found->second);
    }

    void Join(int a, int b) {
        const int rootA = RootOf(a), rootB = RootOf(b);
        mParent[std::max(rootA, rootB)] = std::min(rootA, rootB);
    }

private:
    std::map<int, int> mParent;
};

}  // namespace

std::map<int, int> NumberTeleporterPairs(std::span<const TeleporterEnd> ends) {
    std::map<int, bool> twoWayById;
    for (const TeleporterEnd& end : ends)
        twoWayById.try_emplace(end.id, end.twoWay);

    Groups groups;
    for (const TeleporterEnd& end : ends) {
        groups.RootOf(end.id);
        const auto partner = twoWayById.find(end.partnerId);
        // A link to nothing, or to an end of the other kind, leads nowhere and joins nothing.
        if (end.partnerId != end.id && partner != twoWayById.end() && partner->second == end.twoWay)
            groups.Join(end.id, end.partnerId);
    }

    std::map<int, int> numberOfRoot;
    int nextNumber[2] = {0, 0};
    std::map<int, int> numbers;
    for (const auto& [id, twoWay] : twoWayById) {  // In order of id, so every root comes before its other ends.
        const int root = groups.RootOf(id);
        const auto [number, isNew] = numberOfRoot.try_emplace(root, nextNumber[twoWay]);
        if (isNew)
            ++nextNumber[twoWay];
        numbers[id] = number->second;
    }
    return numbers;
}
