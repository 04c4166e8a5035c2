/*
 * Works out from a spikes record whether the spikes are out in each column of a timeline, and
 * where the "Delay" and "Loop" bands lie. PatternOf turns the record into a queue of coming
 * changes and a cycle; the constructor walks the columns, takes the changes that are due and
 * refills the queue from the cycle when it runs dry.
 */
#include "editor/spikes/SpikeTimeline.h"

#include <cmath>
#include <deque>

#include "level/format/PropertyRecords.h"

namespace {

constexpr double COLUMN = 1.0 / SpikeTimeline::COLUMNS_PER_SECOND;
constexpr double SHORTEST_PHASE = 1.0 / 60;  // In play, a phase lasts at least a frame.

enum class ESpikeState { ePartternStart, eIn, eOut };

struct Spike_TimeStateChange {
    double mDeltaS;  // seconds after the change before it
    ESpikeState mNewState;
};

using Changes = std::deque<Spike_TimeStateChange>;

/// The changes to come, and those that then repeat for ever.
struct Pattern {
    bool startsOut = false;
    bool startsInMidRound = false;
    Changes queue, cycle;
};

struct Phase {
    bool endsByItself;
    double length;
    ESpikeState next;
};

Pattern PatternOf(const TimedPropertyData& spikes) {
    Phase first{spikes.mAutoActivate, std::max(spikes.mAutoActivateDelay, 0.0f), ESpikeState::eOut};
    Phase second{spikes.mAutoDeactivate, std::max(spikes.mAutoDeactivateDelay, 0.0f), ESpikeState::eIn};
    if (spikes.mStartActivated)
        std::swap(first, second);

    Pattern pattern{spikes.mStartActivated, spikes.mStartDelay < 0, {}, {}};
    // Both phases must end by themselves, or the spikes come to rest and nothing repeats. The
    // minimum length also keeps the constructor's loop finite: a cycle of zero length would refill
    // the queue without time moving on.
    if (first.endsByItself && second.endsByItself)
        pattern.cycle = {{std::max(first.length, SHORTEST_PHASE), first.next},
                         {std::max(second.length, SHORTEST_PHASE), second.next}};
    // Goes in first, so that the changes after it count from the end of the delay.
    if (spikes.mStartDelay > 0)
        pattern.queue.push_back({spikes.mStartDelay, ESpikeState::ePartternStart});

    // A phase owns its last instant, as it does in play.
    const double period = first.length + second.length;
    const double rest = pattern.startsInMidRound && period > 0 ? std::fmod(-spikes.mStartDelay, period) : -1;
    // With phases of 1 and 2 seconds, a delay of -4 gives a rest of 1, the last instant of the
    // first phase. A delay of -3 gives a rest of 0, read as 3: the last instant of the second.
    const double elapsed = rest > 0 ? rest : rest == 0 ? period : 0;
    if (elapsed > first.length) {
        pattern.startsOut = !pattern.startsOut;
        if (second.endsByItself)
            pattern.queue.push_back({period - elapsed, second.next});
    } else if (first.endsByItself) {
        pattern.queue.push_back({first.length - elapsed, first.next});
        if (second.endsByItself)
            pattern.queue.push_back({second.length, second.next});
    }
    return pattern;
}

}  // namespace

SpikeTimeline::SpikeTimeline(const TimedPropertyData& spikes) {
    Pattern pattern = PatternOf(spikes);
    Changes& queue = pattern.queue;
    bool out = pattern.startsOut;
    // A start in mid-round makes the first round a partial one, so the band waits for the next.
    int roundsBeforeLoop = pattern.startsInMidRound && !pattern.cycle.empty() ? 1 : 0;
    int roundStart = 0;

    const auto endRound = [&](int column) {
        // The counter goes on below zero, so the band is set once.
        if (roundsBeforeLoop-- == 0)
            loop = Band{roundStart, std::max(column - 1, roundStart)};
        roundStart = column;
        queue = pattern.cycle;
    };
    if (queue.empty())
        endRound(0);

    // A column shows the state at its middle.
    double lastChange = 0;
    for (int column = 0; column < COLUMNS; ++column) {
        // Several changes can fall due in one column, which then shows the last of them.
        while (!queue.empty() && lastChange + queue.front().mDeltaS < (column + 0.5) * COLUMN) {
            const Spike_TimeStateChange change = queue.front();
            queue.pop_front();
            lastChange += change.mDeltaS;
            if (change.mNewState == ESpikeState::ePartternStart)
                delay = Band{0, std::max(column - 1, 0)};
            else
                out = change.mNewState == ESpikeState::eOut;
            if (queue.empty())
                endRound(column);
        }
        isOut[column] = out;
    }
}

std::vector<SpikeTimeline::Mark> SpikeTimeline::Marks() const {
    std::vector<Mark> marks;
    // The loop comes first because DrawTimeline paints in this order, and the delay has to lie on
    // top.
    if (loop)
        marks.push_back({*loop, "Loop"});
    if (delay)
        marks.push_back({*delay, "Delay"});
    return marks;
}
