/*
 * Finds a winning run through a level's play graph and turns it into counts, letters or a
 * recording. The search takes the cheapest arrival, tries each edge from it at a few departure
 * times, and keeps the arrivals whose landings the traps allow. Arrivals name their predecessor by
 * index, so the winning one can be traced back to the start. A run points into the graph, which
 * must outlive it.
 */
#include "search/Run.h"

#include <bit>
#include <numeric>
#include <queue>
#include <unordered_set>

namespace {

constexpr Frames FIRST_SWIPE = 48;  // The player has appeared by then.
// Packs moves and frames into one cost: 3 moves at frame 200 cost 3 * 1048576 + 200, which is less
// than any 4 moves. The order holds while times stay below 1048576 frames.
constexpr int MOVES_BEFORE_TIME = 1 << 20;

/// Dijkstra's search over the graph and the clock. Waiting on safe ground is free, so the clock only tells two
/// arrivals apart when they are on a trap.
class RunSearch {
public:
    RunSearch(const PlayGraph& graph, Pace pace) : mGraph(graph), mPace(pace) {
        for (const Puzzle::Cube& cube : graph.mPuzzle.mCubes)
            if (cube.timer) {
                mPeriod = std::lcm(mPeriod, cube.timer->Period());
                mSteadyFrom = std::max(mSteadyFrom, cube.timer->SteadyFrom());
            }
    }

    std::optional<Run> Find(bool withStars) {
        // Follow adds the pause again, so taking it off here lets the first swipe fall exactly on
        // FIRST_SWIPE.
        Reach({.time = FIRST_SWIPE - mPace.pause});
        while (!mOpen.empty()) {
            const int index = mOpen.top().second;
            mOpen.pop();
            // A copy, since Follow appends to mArrivals and may move its elements.
            const Arrival arrival = mArrivals[index];
            if (mGraph.Wins(arrival.node, withStars))
                return TraceBack(index);
            // The heap can hold several arrivals with one key. The cheapest comes out first, and
            // the others are dropped here.
            if (mSettled.insert(KeyOf(arrival)).second)
                for (const PlayGraph::Edge& edge : mGraph.EdgesOf(arrival.node))
                    Follow(edge, index);
        }
        return std::nullopt;
    }

private:
    struct Arrival {
        int node = PlayGraph::START;
        int moves = 0;
        Frames time = 0;
        int previous = -1;
        Run::Swipe swipe;
    };

    int64_t KeyOf(const Arrival& arrival) const {
        // Past mSteadyFrom only the place in the joint cycle matters: steady from 60 with a period
        // of 100, frames 250 and 350 both give 150.
        const Frames phase = std::min(arrival.time, mSteadyFrom) + std::max(arrival.time - mSteadyFrom, 0) % mPeriod;
        return static_cast<int64_t>(arrival.node) << 32 | (mGraph.CubeOf(arrival.node).timer ? phase : 0);
    }

    void Reach(const Arrival& arrival) {
        if (mSettled.contains(KeyOf(arrival)))
            return;
        mOpen.emplace(int64_t{arrival.moves} * MOVES_BEFORE_TIME + arrival.time, mArrivals.size());
        mArrivals.push_back(arrival);
    }

    // The only moments worth setting off at are the first, and those that meet a trap just as it becomes safe.
    void Follow(const PlayGraph::Edge& edge, int from) {
        const Frames earliest = mArrivals[from].time + mPace.pause;
        const Frames latest = std::max(earliest, mSteadyFrom) + mPeriod;
        SetOff(edge, from, earliest);
        for (const Stride& stride : mGraph.StridesOf(edge))
            if (const auto& timer = TimerAtEndOf(stride)) {
                // For a landing 15 frames after the swipe and a margin of 9, the lead is 6. An
                // opening at 100 then means a swipe at 94 and a landing at 109, whose margin
                // begins just at 100. NextOpening is strictly later than its argument, which keeps
                // the loop advancing.
                const Frames lead = stride.end - mPace.margin;
                for (Frames time = earliest; (time = timer->NextOpening(time + lead) - lead) <= latest;)
                    SetOff(edge, from, time);
            }
    }

    void SetOff(const PlayGraph::Edge& edge, int from, Frames time) {
        const Arrival& before = mArrivals[from];
        const auto survivesLanding = [&](const Stride& stride) {
            return IsSafe(TimerAtEndOf(stride), time + stride.end, time + stride.end);
        };
        // The trap being left must stay safe for the whole wait, but those on the way only around
        // the moment of landing.
        if (IsSafe(mGraph.CubeOf(before.node).timer, before.time, time) &&
            std::ranges::all_of(mGraph.StridesOf(edge), survivesLanding))
            Reach({edge.to, before.moves + edge.countedMoves, time + edge.length, from, {&edge, time}});
    }

    const std::optional<TrapTimer>& TimerAtEndOf(const Stride& stride) const {
        return mGraph.mPuzzle.mCubes[stride.to].timer;
    }

    bool IsSafe(const std::optional<TrapTimer>& timer, Frames from, Frames until) const {
        return !timer || timer->IsSafe(from - mPace.margin, until + mPace.margin);
    }

    Run TraceBack(int index) const {
        Run run{&mGraph};
        for (; mArrivals[index].previous >= 0; index = mArrivals[index].previous)
            run.swipes.push_back(mArrivals[index].swipe);
        std::ranges::reverse(run.swipes);
        return run;
    }

    using CostAndIndex = std::pair<int64_t, int>;

    const PlayGraph& mGraph;
    Pace mPace;
    Frames mPeriod = 1;  // Of all the traps together.
    Frames mSteadyFrom = 0;
    std::vector<Arrival> mArrivals;
    std::priority_queue<CostAndIndex, std::vector<CostAndIndex>, std::greater<>> mOpen;
    std::unordered_set<int64_t> mSettled;
};

}  // namespace

std::optional<Run> Run::Shortest(const PlayGraph& graph, bool withStars, Pace pace) {
    return RunSearch(graph, pace).Find(withStars);
}

int Run::CountedMoves() const {
    int moves = 0;
    for (const Swipe& swipe : swipes)
        moves += swipe.edge->countedMoves;
    return moves;
}

int Run::KindsMet() const {
    // The run starts on this cube without landing there, so its kinds are added apart from the
    // edges'.
    int kinds = graph->CubeOf(PlayGraph::START).kinds;
    for (const Swipe& swipe : swipes)
        kinds |= swipe.edge->kindsMet;
    return kinds;
}

std::string Run::Letters() const {
    std::string letters;
    for (const Swipe& swipe : swipes) {
        const Stride& own = graph->StridesOf(*swipe.edge).front();
        // The direction's number is the index, so the letters must keep the order of the enum.
        letters += (own.cells == 2 ? "UDLR" : "udlr")[static_cast<int>(own.direction)];
    }
    return letters;
}

MoveCollection::LevelMoves Run::Record() const {
    // Needs at least one swipe, as End does.
    const uint16_t caught = graph->mNodes[swipes.back().edge->to].situation.pickups;
    MoveCollection::LevelMoves record{.mLevelDuration = SecondsOf(End()),
                                      .mNbStarsCollected = std::popcount<uint16_t>(caught & graph->mPuzzle.mStars),
                                      .mSpawnPos = graph->CubeOf(PlayGraph::START).pos};
    // Throws and slides are recorded too, each at its own start: a stride 15 frames into a swipe
    // at 48 is stamped 63 / 60 = 1.05 seconds.
    for (const Swipe& swipe : swipes)
        for (const Stride& stride : graph->StridesOf(*swipe.edge))
            record.mMoves.push_back({SecondsOf(swipe.time + stride.start), stride.direction, stride.cells,
                                     graph->mPuzzle.mCubes[stride.from].pos});
    return record;
}
