/*
 * Demands that a level can be won at a human's pace, and derives its move count and its time to
 * beat from the searched graph.
 */
#include "search/Solution.h"

namespace {

constexpr float TIME_TO_SPARE = 1.1f;  // Times the best run.

Run Require(const PlayGraph& graph, bool withStars, Pace pace) {
    auto run = Run::Shortest(graph, withStars, pace);
    if (!run)
        throw LevelFileError(withStars ? "it cannot be won with its star" : "it cannot be won");
    return std::move(*run);
}

}  // namespace

Solution::Solution(const LevelData& level, size_t limit)
    : mPuzzle(level),
      mGraph(mPuzzle, limit),
      mShortestRun(Require(mGraph, false, HUMAN_PACE)),
      mBestRun(Require(mGraph, true, HUMAN_PACE)) {}

int Solution::FewestMoves(bool withStars) const {
    return Require(mGraph, withStars, PERFECT_PACE).CountedMoves();
}

float Solution::SecondsToBeat() const {
    // A best run that ends 630 frames after its first swipe takes 10.5 seconds; times 1.1 that is
    // 11.55, rounded up to 12.
    return std::ceil(SecondsOf(mBestRun.End() - mBestRun.swipes.front().time) * TIME_TO_SPARE);
}
