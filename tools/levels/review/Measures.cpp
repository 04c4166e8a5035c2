/*
 * Judges a level by searching its graph of situations and by comparing it with altered copies of
 * itself. The random player's figures come from walking or solving the graph swipe by swipe. The
 * counts over shortest runs share `ShortestWays`, which keeps the nodes and edges that lie on some
 * run in the fewest moves and puts the nodes in an order that a single pass can follow. Special
 * cells are weighed by building a second graph without the cell's rule and comparing the two
 * `Play` summaries. The star-loop functions compare situations with the star bits taken out.
 */
#include "review/Measures.h"

#include <limits>
#include <numeric>
#include <random>
#include <tuple>

#include <fmt/format.h>

namespace Measures {

namespace {

using eType = Puzzle::eType;

constexpr int ENDS = MaskOf(eType::Spawn) | MaskOf(eType::Exit);
constexpr std::string_view HOPS = "udlr";  // In the order of GridDirection, as `Run::Letters` writes them.
constexpr std::string_view JUMPS = "UDLR";

using Place = std::tuple<bool, int, int, int>;       // Whether the star is wanted, and where the player stands.
using Swipe = std::tuple<bool, int, int, int, int>;  // The same and a direction.

/// What a level asks of a player who plays it well, and what it does to one who does not: once for the exit, and
/// once more for the exit with the star, if there is one.
struct Play {
    bool operator==(const Play&) const = default;

    std::vector<int> fewest;
    std::vector<std::string> runs;  // The shortest run, and the best.
    std::vector<Place> deadEnds;    // Sorted, each once.
    std::vector<Swipe> traps;
};

// `unique` only drops equal neighbours, so the sort has to come first. It also makes two lists
// comparable with `==`, whatever order the nodes were found in.
template <class T>
void SortOut(std::vector<T>& values) {
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
}

/// Whether a hop that the player lives through lands on a trap that kills at other times.
bool MeetsATimer(const PlayGraph& graph, int node, int direction) {
    // The hop is the first edge that way: a jump that ends where it does is left out.
    const auto edges = graph.EdgesOf(node);
    // The one-cell swipe is expanded before the two-cell one, so the first match is the hop. The
    // result is dereferenced unchecked: call this only when `AfterSwipe` gave a node for that hop,
    // since only then does such an edge exist.
    const auto hop = std::ranges::find(edges, static_cast<GridDirection>(direction), [&](const PlayGraph::Edge& edge) {
        return graph.StridesOf(edge).front().direction;
    });
    return std::ranges::any_of(graph.StridesOf(*hop),
                               [&](const Stride& stride) { return graph.mPuzzle.mCubes[stride.to].timer.has_value(); });
}

// Appends one entry to `fewest` and to `runs`, and tags each place and swipe with `withStars`, so
// the results for both goals can share the same vectors without mixing.
void Add(Play& play, const PlayGraph& graph, bool withStars) {
    const std::vector<int> toWin = graph.MovesToWin(withStars);
    play.fewest.push_back(toWin[PlayGraph::START]);
    const auto run = Run::Shortest(graph, withStars, HUMAN_PACE);
    play.runs.push_back(run ? run->Letters() : "");
    // A node won without the star also has NEVER when the star is wanted, but play is over there,
    // so it is not counted as a dead end.
    const auto isLost = [&](int node) { return !graph.mNodes[node].isWon && toWin[node] == PlayGraph::NEVER; };
    for (int node = 0; node < std::ssize(graph.mNodes); ++node) {
        const Int3 pos = graph.CubeOf(node).pos;
        if (graph.mNodes[node].isWon) {
            continue;
        } else if (isLost(node)) {
            play.deadEnds.emplace_back(withStars, pos.x, pos.y, pos.z);
            continue;
        }
        for (int direction = 0; direction < std::ssize(GRID_DIRECTIONS); ++direction) {
            // Swipes are numbered in pairs, one cell before two, so the double gives the hop:
            // direction 3 is swipe 6.
            const int after = graph.AfterSwipe(node, direction * 2);
            // `after >= 0` has to be tested before `isLost`, because DIES and STAYS are negative
            // and would index outside the nodes. A swipe that stays is no trap.
            if (after == PlayGraph::DIES || (after >= 0 && (isLost(after) || MeetsATimer(graph, node, direction))))
                play.traps.emplace_back(withStars, pos.x, pos.y, pos.z, direction);
        }
    }
}

Play PlayOf(const PlayGraph& graph) {
    Play play;
    Add(play, graph, false);
    if (graph.mPuzzle.mStars != 0)
        Add(play, graph, true);
    // Several nodes can stand on the same cube with other switches or pickups, so the same place
    // or swipe may have been added more than once.
    SortOut(play.deadEnds);
    SortOut(play.traps);
    return play;
}

/// The cube as plain ground. A teleporter that led to it leads nowhere.
Puzzle WithoutRuleOf(const Puzzle& puzzle, int index) {
    // Works on a copy and takes nothing out of `mCubes` or `mRules`, so the indexes that cubes,
    // rules and links hold stay valid. Only the cube's own list of rules gets shorter.
    Puzzle bare = puzzle;
    Puzzle::Cube& cube = bare.mCubes[index];
    cube.kinds &= ENDS;
    cube.doorBits = 0;
    cube.fallenBits = 0;
    cube.timer.reset();
    std::erase_if(cube.rules, [&](int rule) { return (MaskOf(bare.mRules[rule].type) & ENDS) == 0; });
    for (Puzzle::Rule& rule : bare.mRules)
        if (rule.partnerCube == index)
            rule.partnerCube.reset();
    return bare;
}

/// The swipes that some run in the fewest moves makes, as the graph's edges, and the nodes in an order they can go.
struct ShortestWays {
    // The members are initialised in the order of their declaration, and `fewest` reads `toWin`,
    // so `fewest` has to stay declared after it.
    explicit ShortestWays(const PlayGraph& graph)
        : fromStart(graph.MovesFromStart()), toWin(graph.MovesToWin(false)), fewest(toWin[PlayGraph::START]) {
        // A node is on a shortest run when the way to it and the way on add up to the fewest: 2
        // moves in and 3 to go fit a fewest of 5. Without the test for NEVER, the start of a level
        // that cannot be won would pass, as 0 + NEVER equals NEVER. As it is, `order` stays empty
        // then.
        for (int node = 0; node < std::ssize(graph.mNodes); ++node)
            if (fromStart[node] + toWin[node] == fewest && fewest != PlayGraph::NEVER)
                order.push_back(node);
        // An edge that counts moves leads to a node later in this order, so a pass along it has
        // finished a node's value before handing it on.
        std::ranges::sort(order, {}, [&](int node) { return fromStart[node]; });
    }

    // The edge must reach its end as early as any run does, and that end must itself be on a
    // shortest run. With a fewest of 5, an edge of 1 move from a node at 2 fits when its end is at
    // 3 with 2 to go.
    bool IsOnOne(const PlayGraph::Edge& edge) const {
        return fromStart[edge.from] + edge.countedMoves == fromStart[edge.to] &&
               fromStart[edge.to] + toWin[edge.to] == fewest;
    }
    // A win that is reached later than the fewest moves belongs to no shortest run, so being won
    // is not enough.
    bool Ends(const PlayGraph& graph, int node) const { return graph.Wins(node, false) && fromStart[node] == fewest; }

    std::vector<int> fromStart;
    std::vector<int> toWin;
    int fewest = PlayGraph::NEVER;
    std::vector<int> order;
};

}  // namespace

RandomPlayer PlayAtRandom(const PlayGraph& graph, int trials, int cap) {
    RandomPlayer player;
    // The seed is fixed and one generator serves all the trials, so the same graph, trials and cap
    // give the same figures each time.
    std::mt19937 random(RandomPlayer::SEED);
    int64_t total = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int node = PlayGraph::START;
        int swipes = 0;
        while (swipes < cap && !graph.mNodes[node].isWon) {
            ++swipes;
            // The generator's range is a multiple of 8, so the remainder favours no swipe.
            const int after = graph.AfterSwipe(node, static_cast<int>(random() % PlayGraph::SWIPES));
            // A death goes back to the start but keeps the swipes made so far, and a swipe that
            // stays costs one too.
            node = after == PlayGraph::DIES ? PlayGraph::START : after == PlayGraph::STAYS ? node : after;
        }
        // Looks at the node and not at the count, so a trial that wins with its very last swipe is
        // not counted as capped.
        player.capped += !graph.mNodes[node].isWon;
        total += swipes;
    }
    player.meanSwipes = trials > 0 ? static_cast<double>(total) / trials : 0;
    return player;
}

// Solves for two values at each node by sweeping until they stop changing. If 2 of the 8 swipes at
// the start stay, 1 wins and 5 die, a try wins with chance 1/6 and takes 8/6 swipes, which makes 8
// swipes for a win.
std::optional<double> ExpectedSwipes(const PlayGraph& graph) {
    constexpr double SETTLED = 1e-9;            // Of a change, as a share.
    constexpr int64_t MOST_WORK = 100'000'000;  // Node updates.
    const int nodes = static_cast<int>(graph.mNodes.size());
    // For each node: the chance that the try wins from there, and the swipes until it ends, won or lost.
    std::vector<double> wins(nodes), swipes(nodes);
    // Bounds the work by node updates, not sweeps: a graph of 1,000 nodes gets 100,000 sweeps, a
    // larger one fewer.
    for (int64_t work = 0; work < MOST_WORK; work += nodes) {
        bool isSettled = true;
        // Nodes found later tend to lie nearer to the exit. Going backwards and updating in place
        // lets their values travel towards the start within one sweep.
        for (int node = nodes - 1; node >= 0; --node) {
            if (graph.mNodes[node].isWon)
                continue;
            double winsAfter = 0, swipesAfter = 0;
            int stays = 0;
            for (int swipe = 0; swipe < PlayGraph::SWIPES; ++swipe)
                if (const int after = graph.AfterSwipe(node, swipe); after == PlayGraph::STAYS) {
                    ++stays;
                } else if (after >= 0 && graph.mNodes[after].isWon) {
                    winsAfter += 1;
                } else if (after >= 0) {
                    winsAfter += wins[after];
                    swipesAfter += swipes[after];
                }
            // A try that gets to such a node never ends, so there is no mean to give. Leaving here
            // also keeps `others` above zero.
            if (stays == PlayGraph::SWIPES)
                return std::nullopt;  // Stuck for good.
            // Each swipe that stays is taken again, so the others share its chance.
            const double others = PlayGraph::SWIPES - stays;
            const double newWins = winsAfter / others;
            // The swipes from a node are 1, plus its own value for each eighth that stays, plus
            // the others' values by eighths. Solved for the node itself, that is 8 plus the sum,
            // over the swipes that do not stay.
            const double newSwipes = (PlayGraph::SWIPES + swipesAfter) / others;
            // The comparison is `<=` so that a node from which no try wins, where both sides are
            // 0, counts as settled.
            isSettled &= std::abs(newWins - wins[node]) <= SETTLED * newWins &&
                         std::abs(newSwipes - swipes[node]) <= SETTLED * newSwipes;
            wins[node] = newWins;
            swipes[node] = newSwipes;
        }
        // A lost try is followed by another, so the swipes of one try are divided by its chance to
        // win: 12 swipes at a chance of 1/4 make 48.
        if (isSettled)
            return wins[PlayGraph::START] > 0 ? std::optional(swipes[PlayGraph::START] / wins[PlayGraph::START])
                                              : std::nullopt;
    }
    return std::nullopt;
}

// Each node collects the number of shortest ways into it, and hands that number on along each edge
// that lies on a shortest run. Ways of 2 and 3 that meet at a node make 5 there.
uint64_t TiedShortestRuns(const PlayGraph& graph) {
    constexpr uint64_t MOST = std::numeric_limits<uint64_t>::max();
    const ShortestWays ways(graph);
    std::vector<uint64_t> runs(graph.mNodes.size());
    runs[PlayGraph::START] = 1;
    uint64_t tied = 0;
    for (const int node : ways.order) {
        // The room left below `MOST` is compared before adding, because an unsigned sum would wrap
        // round to a small number instead of stopping at the top.
        if (ways.Ends(graph, node))
            tied = runs[node] > MOST - tied ? MOST : tied + runs[node];
        for (const PlayGraph::Edge& edge : graph.EdgesOf(node))
            if (ways.IsOnOne(edge))
                runs[edge.to] = runs[node] > MOST - runs[edge.to] ? MOST : runs[edge.to] + runs[node];
    }
    return tied;
}

std::vector<SpecialCell> WeighSpecialCells(const Solution& solution) {
    const Puzzle& puzzle = solution.mPuzzle;
    const Play play = PlayOf(solution.mGraph);
    std::vector<SpecialCell> cells;
    for (int index = 0; index < std::ssize(puzzle.mCubes); ++index) {
        const Puzzle::Cube& cube = puzzle.mCubes[index];
        if ((cube.kinds & ~ENDS) == 0)
            continue;
        // The graph keeps a reference to its puzzle, so the copy needs a name that outlives it.
        // The `Play` holds values of its own and can stay after the graph is gone.
        const Puzzle bare = WithoutRuleOf(puzzle, index);
        Play without;
        // When the graph is given up, `without` stays empty. `play.fewest` has at least one entry,
        // so the two differ and `movesChange` comes out true.
        try {
            without = PlayOf(PlayGraph(bare));
        } catch (const LevelFileError&) {  // Too many situations: it changes a lot.
        }
        cells.push_back({cube.pos, cube.kinds & ~ENDS, without.fewest != play.fewest || without.runs != play.runs,
                         without.deadEnds != play.deadEnds, without.traps != play.traps});
    }
    return cells;
}

IntendedRun PlayIntended(const Puzzle& puzzle, const std::string& letters) {
    IntendedRun run;
    Turn turn(puzzle);
    Situation situation = puzzle.mStart;
    for (const char letter : letters) {
        const bool isJump = JUMPS.find(letter) != std::string_view::npos;
        const size_t direction = isJump ? JUMPS.find(letter) : HOPS.find(letter);
        if (direction == std::string_view::npos)
            throw LevelFileError(fmt::format("its intended run has a swipe '{}' that is none of udlrUDLR", letter));
        // Letters left over after the win make the run count as not winning, though the cubes
        // landed on so far are still returned.
        if (run.wins)
            return {run.cubes, false};
        const Turn::Fate fate = turn.Play(situation, static_cast<GridDirection>(direction), isJump ? 2 : 1);
        // Any other fate ends the run at once with `wins` still false, and the cubes of that last
        // swipe are not added.
        if (fate != Turn::Fate::Rests && fate != Turn::Fate::Wins)
            return run;
        situation = turn.mAfter;
        run.wins = fate == Turn::Fate::Wins;
        // A cube landed on again keeps its first position in the list, and both the spawn and the
        // exit are passed over.
        for (const Stride& stride : turn.mStrides)
            if (std::ranges::count(run.cubes, stride.to) == 0 && (puzzle.mCubes[stride.to].kinds & ENDS) == 0)
                run.cubes.push_back(stride.to);
    }
    return run;
}

// Finds, among the runs in the fewest moves, the one with the fewest landings on `cubes`, then
// walks it backwards to see which of them it met. `cubes` should hold each cube once, as the
// result is a difference of two sizes: 5 cubes with 2 met gives 3.
int SkippedByAShortestRun(const PlayGraph& graph, const std::vector<int>& cubes) {
    const ShortestWays ways(graph);
    const auto landings = [&](const PlayGraph::Edge& edge) {
        return static_cast<int>(std::ranges::count_if(
            graph.StridesOf(edge), [&](const Stride& stride) { return std::ranges::count(cubes, stride.to) > 0; }));
    };
    std::vector<int> fewestLandings(graph.mNodes.size(), PlayGraph::NEVER);
    // The edge by which each node was best reached. The pointers go into the graph's own edges,
    // which do not move while the graph is const.
    std::vector<const PlayGraph::Edge*> cameBy(graph.mNodes.size());
    fewestLandings[PlayGraph::START] = 0;
    const PlayGraph::Edge* last = nullptr;
    int best = PlayGraph::NEVER;
    for (const int node : ways.order) {
        if (ways.Ends(graph, node) && fewestLandings[node] < best) {
            best = fewestLandings[node];
            last = cameBy[node];
        }
        for (const PlayGraph::Edge& edge : graph.EdgesOf(node))
            if (ways.IsOnOne(edge) && fewestLandings[node] + landings(edge) < fewestLandings[edge.to]) {
                fewestLandings[edge.to] = fewestLandings[node] + landings(edge);
                cameBy[edge.to] = &edge;
            }
    }
    if (best == PlayGraph::NEVER)
        return 0;
    std::vector<int> met;
    // The start's count of 0 cannot be lowered, so it never gets an edge in `cameBy`, and the null
    // there ends the walk.
    for (const PlayGraph::Edge* edge = last; edge; edge = cameBy[edge->from])
        for (const Stride& stride : graph.StridesOf(*edge))
            if (std::ranges::count(cubes, stride.to) > 0 && std::ranges::count(met, stride.to) == 0)
                met.push_back(stride.to);
    return static_cast<int>(cubes.size() - met.size());
}

namespace {

/// The situation as it was before the star was caught.
Situation WithoutStars(Situation situation, uint16_t stars) {
    situation.pickups &= ~stars;
    return situation;
}

}  // namespace

std::optional<Int3> StartOfAStarLoop(const Solution& solution) {
    const PlayGraph& graph = solution.mGraph;
    const uint16_t stars = solution.mPuzzle.mStars;
    // Begins with the start itself, so a run of n swipes gives n + 1 situations and a loop from
    // the spawn is found as well.
    std::vector<Situation> path{graph.mNodes[PlayGraph::START].situation};
    for (const Run::Swipe& swipe : solution.mBestRun.swipes)
        path.push_back(graph.mNodes[swipe.edge->to].situation);
    // Takes the earliest place left without the star that is met again with it. Keys and switches
    // are part of the comparison, so a detour that changed one of them is no loop.
    for (size_t left = 0; left < path.size(); ++left)
        for (size_t back = left + 1; back < path.size(); ++back)
            if ((path[left].pickups & stars) == 0 && (path[back].pickups & stars) != 0 &&
                WithoutStars(path[back], stars) == path[left])
                return graph.mPuzzle.mCubes[path[left].cube].pos;
    return std::nullopt;
}

std::optional<bool> HasABestRunWithoutAStarLoop(const Solution& solution, int searchedSwipes) {
    const PlayGraph& graph = solution.mGraph;
    const uint16_t stars = solution.mPuzzle.mStars;
    const std::vector<int> fromStart = graph.MovesFromStart();
    const std::vector<int> toWin = graph.MovesToWin(true);
    const int best = toWin[PlayGraph::START];
    if (best == PlayGraph::NEVER || best != solution.mBestRun.CountedMoves())
        return false;

    // The nodes of the run so far, so that the search does not go round in a circle.
    std::vector<bool> onPath(graph.mNodes.size());
    std::vector<Situation> beforeTheStar;  // Of the run so far.
    int swipesLeft = searchedSwipes;
    // Whether the run so far goes on to a win with the star, in the fewest moves and without a loop.
    const auto goesOn = [&](const auto& self, int node) -> std::optional<bool> {
        if (graph.Wins(node, true))
            return true;
        for (const PlayGraph::Edge& edge : graph.EdgesOf(node)) {
            // The budget is shared by the whole recursion and is spent on each edge looked at,
            // including those that are then passed over.
            if (--swipesLeft < 0)
                return std::nullopt;
            // Keeps to edges on a run in the fewest moves: 4 moves in, an edge of 1 and 3 to go
            // fit a best of 8. A node that cannot win has NEVER and drops out here too.
            if (onPath[edge.to] || fromStart[node] + edge.countedMoves + toWin[edge.to] != best)
                continue;
            const Situation& next = graph.mNodes[edge.to].situation;
            const bool hasStar = (next.pickups & stars) != 0;
            // This is the loop: with the star bits taken out, the next situation equals one from
            // before the catch.
            if (hasStar && std::ranges::count(beforeTheStar, WithoutStars(next, stars)) > 0)
                continue;
            onPath[edge.to] = true;
            if (!hasStar)
                beforeTheStar.push_back(next);
            const std::optional<bool> found = self(self, edge.to);
            // The mark and the remembered situation belong to this branch only. Both are undone
            // before the result is looked at, so the next edge starts from the same state.
            onPath[edge.to] = false;
            if (!hasStar)
                beforeTheStar.pop_back();
            // An empty optional is also unequal to false, so this passes up both a found run and a
            // spent budget. Only a plain no goes on to the next edge.
            if (found != false)
                return found;
        }
        return false;
    };
    onPath[PlayGraph::START] = true;
    beforeTheStar.push_back(graph.mNodes[PlayGraph::START].situation);
    return goesOn(goesOn, PlayGraph::START);
}

}  // namespace Measures
