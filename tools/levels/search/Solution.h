#pragma once

#include "search/Run.h"

/// A level, searched to the end.
class Solution {
public:
    /// Throws LevelFileError if a human cannot win it, stars and all.
    explicit Solution(const LevelData& level, size_t limit = PlayGraph::USUAL_LIMIT);
    Solution(const Solution&) = delete;
    Solution& operator=(const Solution&) = delete;

    int FewestMoves(bool withStars) const;  ///< At any pace.
    float SecondsToBeat() const;            ///< In time attack, where the clock starts with the first move.

    const Puzzle mPuzzle;
    const PlayGraph mGraph;
    // At a human's pace.
    const Run mShortestRun;
    const Run mBestRun;  ///< With the star, if there is one.
};
