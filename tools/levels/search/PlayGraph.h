#pragma once

#include <span>
#include <unordered_map>

#include "search/Turn.h"

/// Every situation that a player can get into alive, and the swipes between them.
class PlayGraph {
public:
    static constexpr int START = 0;  ///< The node of the spawn.
    static constexpr size_t USUAL_LIMIT = 1'000'000;
    static constexpr int SWIPES = 8;  ///< Each direction, one cell or two.
    static constexpr int DIES = -1;   ///< What a swipe leads to, when it leads to no node.
    static constexpr int STAYS = -2;  ///< Refused, or a misfire.

    struct Edge {
        int from = 0;  ///< Nodes.
        int to = 0;
        int countedMoves = 0;
        int kindsMet = 0;
        Frames length = 0;
        int firstStride = 0;
        int strideCount = 0;
    };

    struct Node {
        Situation situation;
        bool isWon = false;
        int firstEdge = 0;
        int edgeCount = 0;
    };

    /// Throws LevelFileError when there are more than `limit` situations. The puzzle must outlive the graph.
    explicit PlayGraph(const Puzzle& puzzle, size_t limit = USUAL_LIMIT);

    std::span<const Edge> EdgesOf(int node) const {
        return std::span(mEdges).subspan(mNodes[node].firstEdge, mNodes[node].edgeCount);
    }
    std::span<const Stride> StridesOf(const Edge& edge) const {
        return std::span(mStrides).subspan(edge.firstStride, edge.strideCount);
    }
    const Puzzle::Cube& CubeOf(int node) const { return mPuzzle.mCubes[mNodes[node].situation.cube]; }
    bool Wins(int node, bool withStars) const;
    /// The node that a swipe leads to, or DIES or STAYS. Swipes go direction by direction, one cell before two.
    int AfterSwipe(int node, int swipe) const { return mSwipes[node * SWIPES + swipe]; }

    // Fewest counted moves for each node, whatever the timers say.
    static constexpr int NEVER = 1'000'000;
    std::vector<int> MovesFromStart(int shunnedKinds = 0) const;
    std::vector<int> MovesToWin(bool withStars) const;

    const Puzzle& mPuzzle;
    std::vector<Node> mNodes;
    std::vector<Edge> mEdges;
    std::optional<Int3> mMisfireFrom;  ///< A cube from which a swipe misfires.

private:
    struct Hash {
        size_t operator()(const Situation& situation) const;
    };

    void Expand(int node, Turn& turn);
    int NodeOf(Situation situation, bool isWon);

    std::vector<Stride> mStrides;
    std::vector<int> mSwipes;  ///< SWIPES for each node; a won node STAYS.
    std::unordered_map<Situation, int, Hash> mNodeIndex;
};
