#pragma once

#include <map>
#include <span>

/// One end of a teleport, as the pairing sees it.
struct TeleporterEnd {
    int id = -1;
    int partnerId = -1;  ///< Where it sends to; -1 for an end that only receives.
    bool twoWay = false;
};

/// The number of each end's pair, by its id, so that the pairs of one level can be told apart. Ends that lead to one
/// another, directly or through others of their kind, are one pair. The pairs of each kind (two-way, one-way) are
/// numbered 0, 1, 2 ... in the order of their lowest id, so the first of each kind keeps its kind's usual look.
std::map<int, int> NumberTeleporterPairs(std::span<const TeleporterEnd> ends);
