/*
 * Turns a trap's recorded delays into whole frames and answers when it is safe. Until the first
 * opening the timeline has its own lengths; from then on safe and deadly phases alternate, safe
 * first.
 */
#include "search/TrapTimer.h"

#include "level/format/PropertyRecords.h"

namespace {

Frames FramesOf(float seconds) {
    return RoundToInt(seconds * FRAMES_PER_SECOND);
}

}  // namespace

std::optional<TrapTimer> TrapTimer::Of(const TimedPropertyData& record) {
    if (!record.mAutoActivate && !record.mAutoDeactivate)
        return std::nullopt;

    TrapTimer timer;
    timer.mSafeLength = FramesOf(record.mAutoActivateDelay);
    timer.mDeadlyLength = FramesOf(record.mAutoDeactivateDelay);
    const bool startsOn = record.mStartActivated;
    const float baseDelay = startsOn ? record.mAutoDeactivateBaseDelay : record.mAutoActivateBaseDelay;
    const Frames usualLength = startsOn ? timer.mDeadlyLength : timer.mSafeLength;
    // A negative base delay gives way to the usual length plus the start delay.
    const Frames firstPhase = baseDelay >= 0 ? FramesOf(baseDelay) : usualLength + FramesOf(record.mStartDelay);
    if (record.mAutoActivate != record.mAutoDeactivate ||
        std::min({timer.mSafeLength, timer.mDeadlyLength, firstPhase}) <= 0)
        throw LevelFileError("the search needs a trap to cycle, and to start within its first phase");

    timer.mFirstClosing = startsOn ? 0 : firstPhase;
    timer.mFirstOpening = startsOn ? firstPhase : firstPhase + timer.mDeadlyLength;
    return timer;
}

bool TrapTimer::IsSafe(Frames from, Frames until) const {
    if (from < mFirstOpening)
        return until < mFirstClosing;
    // With 60 safe frames, 40 deadly ones and a first opening at 100, the span from 110 to 150
    // gives 10 + 40 = 50, below 60, so it is safe.
    return (from - mFirstOpening) % Period() + (until - from) < mSafeLength;
}

// Strictly later than `after`: asked exactly at an opening, it gives the one a period on.
Frames TrapTimer::NextOpening(Frames after) const {
    return after < mFirstOpening ? mFirstOpening : after + Period() - (after - mFirstOpening) % Period();
}
