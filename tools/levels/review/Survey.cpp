/*
 * Sums up a level by laying its best and shortest runs over the graph of all swipes. The
 * constructor fills the `Survey` in three steps: choices and dead ends along the best run, then
 * kinds of cube that cannot be avoided or do nothing, then cubes that no good run uses. The kinds
 * have to be known before the second step reads them. Whether an obstacle matters is found by
 * searching a copy of the level without it.
 */
#include "review/Survey.h"

namespace {

using eType = Puzzle::eType;

constexpr int GOOD_RUN_SLACK = 2;  // Moves more than the fewest.
constexpr int OBSTACLES =
    MaskOf(eType::Blocking) | MaskOf(eType::Door) | MaskOf(eType::Spikes) | MaskOf(eType::Electric);

// The order counts: `std::max` picks the better use, so they have to go from worst to best.
enum class Use { None, WrongTurn, GoodRun };

std::vector<Use> UsesOfCubes(const PlayGraph& graph) {
    std::vector<Use> uses(graph.mPuzzle.mCubes.size());
    const std::vector<int> fromStart = graph.MovesFromStart();
    for (const bool withStars : {false, true}) {
        const std::vector<int> toWin = graph.MovesToWin(withStars);
        for (const PlayGraph::Edge& edge : graph.mEdges) {
            // The length of the shortest win that goes through this edge. With 3 moves in, an edge
            // of 1 and 4 to go it is 8, which is still a good run when the fewest is 6.
            const int moves = fromStart[edge.from] + edge.countedMoves + toWin[edge.to];
            const Use use = moves <= toWin[PlayGraph::START] + GOOD_RUN_SLACK ? Use::GoodRun : Use::WrongTurn;
            // Marks each cube that a stride leaves or lands on, and also the one where the player
            // stands when the swipe is over.
            for (const Stride& stride : graph.StridesOf(edge))
                for (const int cube : {stride.from, stride.to, int{graph.mNodes[edge.to].situation.cube}})
                    uses[cube] = std::max(uses[cube], use);
        }
    }
    return uses;
}

/// Whether the fewest moves would be others if the cubes had none of these kinds.
bool Hinders(const Solution& solution, int kinds) {
    // Alters a copy and searches it afresh, which is costly. If that graph goes over its limit,
    // the LevelFileError passes through the `Survey` constructor to its caller.
    Puzzle bare = solution.mPuzzle;
    for (Puzzle::Cube& cube : bare.mCubes)
        if (cube.kinds & kinds) {
            cube.kinds &= ~kinds;
            cube.doorBits = 0;
            std::erase_if(cube.rules, [&](int rule) { return MaskOf(bare.mRules[rule].type) & kinds; });
        }
    const auto fewest = [](const PlayGraph& graph) { return graph.MovesToWin(false)[PlayGraph::START]; };
    return fewest(PlayGraph(bare)) != fewest(solution.mGraph);
}

bool JumpsThroughDoor(const Run& run) {
    const Puzzle& puzzle = run.graph->mPuzzle;
    return std::ranges::any_of(run.Record().mMoves, [&](const MoveCollection::MoveRecord& move) {
        // The cell between the two ends of a two-cell move. It may hold no cube, so the optional
        // is tested before it is used.
        const auto passed = puzzle.CubeAt(move.mPreviousPos + StepOf(move.mD));
        return move.mI == 2 && passed && puzzle.mCubes[*passed].Has(eType::Door);
    });
}

// Drops each swipe that meets the kind and looks whether a won node can still be reached. One such
// node is enough to make the kind avoidable.
bool IsUnavoidable(const PlayGraph& graph, int kind) {
    const std::vector<int> moves = graph.MovesFromStart(kind);
    for (size_t node = 0; node < moves.size(); ++node)
        if (graph.mNodes[node].isWon && moves[node] != PlayGraph::NEVER)
            return false;
    return true;
}

void CountTurnings(Survey& survey, const Run& run) {
    const PlayGraph& graph = *run.graph;
    const std::vector<int> toWin = graph.MovesToWin(true);
    // Null before the first swipe, so at the start no way counts as going back.
    const Puzzle::Cube* cameFrom = nullptr;
    for (const Run::Swipe& swipe : run.swipes) {
        int waysOn = 0;
        for (const PlayGraph::Edge& edge : graph.EdgesOf(swipe.edge->from)) {
            // A way back to the cube just left is no choice, unless the run itself takes it.
            // Coming from A, with ways to A, C and D and the run going to C, there are 2 ways on
            // and so one choice.
            waysOn += &graph.CubeOf(edge.to) != cameFrom || &edge == swipe.edge;
            survey.deadEnds += toWin[edge.to] == PlayGraph::NEVER && !graph.mNodes[edge.to].isWon;
        }
        survey.choices += waysOn > 1;
        cameFrom = &graph.CubeOf(swipe.edge->from);
    }
}

void WeighKinds(Survey& survey, const Solution& solution) {
    const Run& run = solution.mShortestRun;
    const int met = run.KindsMet() | (JumpsThroughDoor(run) ? MaskOf(eType::Door) : 0);
    // Takes one kind at a time. Those met on the shortest run can only be unavoidable, the others
    // only idle. `Hinders` comes last in the condition because it builds a whole graph, so it is
    // asked just for obstacles that the level has and the run does not meet.
    for (int kind = 1; kind < MaskOf(eType::COUNT); kind <<= 1)
        if (kind & met)
            survey.unavoidableKinds |= IsUnavoidable(solution.mGraph, kind) ? kind : 0;
        else if (kind & survey.kinds && !(kind & OBSTACLES && Hinders(solution, kind)))
            survey.idleKinds |= kind;
}

bool StopsASlide(const Puzzle& puzzle, const Puzzle::Cube& step) {
    return std::ranges::any_of(GRID_DIRECTIONS, [&](GridDirection side) {
        // Looks for ice beside the cube and one lower: someone sliding over that ice is at this
        // cube's height and runs into it.
        const auto foot = puzzle.CubeAt(step.pos + StepOf(side) - Int3{0, 1, 0});
        return foot && puzzle.mCubes[*foot].Has(eType::Ice);
    });
}

void WeighCubes(Survey& survey, const PlayGraph& graph) {
    const std::vector<Use> uses = UsesOfCubes(graph);
    for (size_t index = 0; index < uses.size(); ++index) {
        const Puzzle::Cube& cube = graph.mPuzzle.mCubes[index];
        if (graph.mPuzzle.IsCovered(cube))
            continue;
        ++survey.surfaceCubes;
        const bool isObstacle = cube.kinds & OBSTACLES || StopsASlide(graph.mPuzzle, cube);
        // Cubes off the good runs are split by their use: those without any are filler, those on
        // wrong turns are decoys. Obstacles are in neither list, since they can shape a run
        // without being stepped on.
        if (uses[index] != Use::GoodRun && !isObstacle)
            (uses[index] == Use::None ? survey.filler : survey.decoys).push_back(cube.pos);
    }
}

}  // namespace

// `kinds` is set in the initialiser because `WeighKinds` reads it from the half-filled survey.
Survey::Survey(const Solution& solution) : kinds(solution.mPuzzle.Kinds()) {
    CountTurnings(*this, solution.mBestRun);
    WeighKinds(*this, solution);
    WeighCubes(*this, solution.mGraph);
}
