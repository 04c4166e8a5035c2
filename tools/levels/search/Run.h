#pragma once

#include <string>

#include "level/hints/MoveCollection.h"
#include "search/PlayGraph.h"

/// How fast and how exact the player of a run is.
struct Pace {
    Frames pause = 0;   ///< From coming to rest to the next swipe.
    Frames margin = 0;  ///< How long a trap is safe before the player lands on it, and after the player has left.
};

/// Nothing to spare: what the game allows.
inline constexpr Pace PERFECT_PACE{};
/// A quarter of a second for each swipe, and at a trap 0.3 seconds of leeway on top of that.
inline constexpr Pace HUMAN_PACE{15, 9};

/// A way through a level, from the spawn to the exit.
struct Run {
    struct Swipe {
        const PlayGraph::Edge* edge = nullptr;
        Frames time = 0;
    };

    /// The fewest counted moves that win at this pace, and among those the soonest. It refers to the graph.
    static std::optional<Run> Shortest(const PlayGraph& graph, bool withStars, Pace pace);

    int CountedMoves() const;
    int KindsMet() const;
    Frames End() const { return swipes.back().time + swipes.back().edge->length; }
    std::string Letters() const;                ///< A swipe each: "udlr" hop, capitals jump.
    MoveCollection::LevelMoves Record() const;  ///< As the game would record it, but for the level's ids.

    const PlayGraph* graph = nullptr;
    std::vector<Swipe> swipes;
};
