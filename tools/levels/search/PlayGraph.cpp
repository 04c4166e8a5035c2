/*
 * Builds the graph of situations breadth first: the constructor goes through the nodes while
 * `Expand` plays all eight swipes from each and appends the new ones it finds. Nodes, edges and
 * strides lie in flat vectors and refer to each other by index, which stays valid while they grow.
 * The move counts are then found by sweeping over the edges until nothing gets lower.
 */
#include "search/PlayGraph.h"

#include <ranges>

namespace {

// Returns whether it lowered the value, which tells the sweeps below if another one is needed.
bool Lower(int& value, int candidate) {
    return candidate < value && (value = candidate, true);
}

}  // namespace

size_t PlayGraph::Hash::operator()(const Situation& situation) const {
    // Two situations may share a hash. The map still compares them in full, so a clash costs time
    // and not correctness.
    constexpr uint64_t GOLDEN_RATIO = 0x9e3779b97f4a7c15;
    return situation.on * GOLDEN_RATIO + (static_cast<uint64_t>(situation.pickups) << 16) + situation.cube;
}

PlayGraph::PlayGraph(const Puzzle& puzzle, size_t limit) : mPuzzle(puzzle) {
    Turn turn(puzzle);
    // Has to be the first node made, so that it gets the index START.
    NodeOf(puzzle.mStart, false);
    // The vector grows during the loop, so this goes by index, and the size is read again each
    // time.
    for (size_t node = 0; node < mNodes.size(); ++node) {
        if (mNodes.size() > limit)
            throw LevelFileError("there are too many situations to search");
        // Gives the node its row of swipes before `Expand` writes to it. Won nodes are not
        // expanded and keep STAYS.
        mSwipes.resize(mNodes.size() * SWIPES, STAYS);
        if (!mNodes[node].isWon)
            Expand(static_cast<int>(node), turn);
    }
    mSwipes.resize(mNodes.size() * SWIPES, STAYS);
}

void PlayGraph::Expand(int node, Turn& turn) {
    // All edges of a node are added in this one call, so they lie together and a first index and a
    // count describe them.
    const int firstEdge = static_cast<int>(mEdges.size());
    int swipe = node * SWIPES;
    for (const GridDirection direction : GRID_DIRECTIONS) {
        int cellsOfHop = 0;
        for (const int cells : {1, 2}) {
            const Turn::Fate fate = turn.Play(mNodes[node].situation, direction, cells);
            if (fate == Turn::Fate::Misfires)
                mMisfireFrom = CubeOf(node).pos;
            const int after = fate == Turn::Fate::Dies ? DIES
                              : fate == Turn::Fate::Rests || fate == Turn::Fate::Wins
                                  ? NodeOf(turn.mAfter, fate == Turn::Fate::Wins)
                                  : STAYS;
            // Written before any edge is left out, so `AfterSwipe` also answers for a jump that
            // has no edge of its own.
            mSwipes[swipe++] = after;
            if (after < 0)
                continue;
            // With the game's help, a hop and a jump are often the same move.
            if (std::exchange(cellsOfHop, turn.mStrides.front().cells) == turn.mStrides.front().cells)
                continue;
            mEdges.push_back({node, after, turn.mCountedMoves, turn.mKindsMet, turn.mLength,
                              static_cast<int>(mStrides.size()), static_cast<int>(turn.mStrides.size())});
            mStrides.insert(mStrides.end(), turn.mStrides.begin(), turn.mStrides.end());
        }
    }
    mNodes[node].firstEdge = firstEdge;
    mNodes[node].edgeCount = static_cast<int>(mEdges.size()) - firstEdge;
}

// The index handed out is the size before the push, so map and vector have to grow together. A
// situation already known keeps the `isWon` it was first given.
int PlayGraph::NodeOf(Situation situation, bool isWon) {
    const auto [entry, isNew] = mNodeIndex.try_emplace(situation, static_cast<int>(mNodes.size()));
    if (isNew)
        mNodes.push_back({situation, isWon});
    return entry->second;
}

// No wanted star may be missing: stars 0b110 with pickups 0b010 leave 0b100, which is no win. In a
// level without stars the test always passes.
bool PlayGraph::Wins(int node, bool withStars) const {
    return mNodes[node].isWon && (!withStars || (mPuzzle.mStars & ~mNodes[node].situation.pickups) == 0);
}

// The edges lie in the order they were found, so a few sweeps settle everything.
std::vector<int> PlayGraph::MovesFromStart(int shunnedKinds) const {
    std::vector<int> moves(mNodes.size(), NEVER);
    moves[START] = 0;
    // The exchange clears the flag and tests its old value, so the loop ends after the first sweep
    // that lowers nothing.
    for (bool changed = true; std::exchange(changed, false);)
        for (const Edge& edge : mEdges)
            if (!(edge.kindsMet & shunnedKinds))
                changed |= Lower(moves[edge.to], moves[edge.from] + edge.countedMoves);
    return moves;
}

std::vector<int> PlayGraph::MovesToWin(bool withStars) const {
    std::vector<int> moves;
    for (size_t node = 0; node < mNodes.size(); ++node)
        moves.push_back(Wins(static_cast<int>(node), withStars) ? 0 : NEVER);
    // Counts spread back from the wins, so the edges are taken from last to first. Forwards would
    // give the same counts, in more sweeps.
    for (bool changed = true; std::exchange(changed, false);)
        for (const Edge& edge : mEdges | std::views::reverse)
            changed |= Lower(moves[edge.from], moves[edge.to] + edge.countedMoves);
    return moves;
}
