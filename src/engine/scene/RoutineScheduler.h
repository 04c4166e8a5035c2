#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

class Component;

/// One started routine, with the routines nested in it.
class RoutineTask : public Referable {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const;
    bool IsDue(bool atEndOfFrame) const;
    void Stop() { mEnded = true; }

    /// Runs to the next wait. A wait for the end of the frame then ends in frame `nextFrameEnd`.
    void Resume(int64_t nextFrameEnd);

private:
    void BeginWait(Wait wait, int64_t nextFrameEnd);

    Ref<Component> mOwner;
    uint32_t mOwnerEpoch;
    Routine mRoutine;
    bool mEnded = false;
    Wait::Kind mWaitsFor = Wait::Kind::Seconds;
    double mWakeTime = 0;
    int64_t mWakeFrame = 0;
};

/// Resumes routines, oldest first.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeTimed();
    void ResumeAtEndOfFrame();

    /// Frees the routines that have ended. Never call it from inside one.
    void Sweep();
    /// Once every routine has ended, with the time: frames count from the start again.
    void Restart();

private:
    void ResumeDue(bool atEndOfFrame);
    int64_t NextFrameEnd() const;

    std::vector<std::unique_ptr<RoutineTask>> mTasks;
    int64_t mLastFrameEnded = -1;
};
