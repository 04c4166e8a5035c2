/*
 * Runs routines from one wait to the next. Start runs a new task at once to its first wait;
 * ResumeTimed and ResumeAtEndOfFrame later resume those that are due. Ended tasks stay in the
 * list, where they are skipped, until Sweep frees them.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "platform/Log.h"

namespace {

// Sixty steps of 1/60 s must count as a second, whichever way they round.
constexpr double TIME_TOLERANCE = 1e-5;

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
}

}  // namespace

RoutineHandle::RoutineHandle(RoutineTask& task) : mTask(&task) {}

bool RoutineHandle::IsRunning() const {
    return mTask && mTask->IsRunning();
}

void RoutineHandle::Stop() {
    if (mTask)
        mTask->Stop();
}

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : mOwner(&owner), mOwnerEpoch(owner.mRoutineEpoch), mRoutine(std::move(routine)) {}

bool RoutineTask::IsRunning() const {
    // StopAllRoutines counts the owner's epoch up, which ends all its earlier tasks without
    // visiting them.
    return !mEnded && mOwner && mOwner->mRoutineEpoch == mOwnerEpoch;
}

bool RoutineTask::IsDue(bool atEndOfFrame) const {
    if (atEndOfFrame != (mWaitsFor == Wait::Kind::EndOfFrame) || Time::Frame() < mWakeFrame)
        return false;
    const double now = mWaitsFor == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow();
    return now + TIME_TOLERANCE >= mWakeTime && IsRunning();
}

void RoutineTask::Resume(int64_t nextFrameEnd) {
    const auto isUnfinished = [](const Routine* routine) {
        return routine && routine->mHandle && !routine->mHandle.done();
    };
    // Each pass resumes the innermost unfinished routine. When a nested one finishes, the next
    // pass goes on with the routine that awaited it, in the same call, so nesting costs no extra
    // frame.
    while (IsRunning() && isUnfinished(&mRoutine)) {
        Routine::Handle innermost = mRoutine.mHandle;
        while (isUnfinished(innermost.promise().nested))
            innermost = innermost.promise().nested->mHandle;

        Routine::promise_type& promise = innermost.promise();
        // Cleared first, so that a non-null value after the resume means that a further routine
        // was awaited.
        promise.nested = nullptr;
        innermost.resume();

        // A failure in a nested routine ends the whole task; the routine awaiting it is not
        // resumed.
        if (promise.failure) {
            LogFailure(promise.failure);
            break;
        }
        if (!innermost.done() && !promise.nested)
            return BeginWait(promise.wait, nextFrameEnd);
    }
    mEnded = true;
}

void RoutineTask::BeginWait(Wait wait, int64_t nextFrameEnd) {
    mWaitsFor = wait.kind;
    mWakeTime = (wait.kind == Wait::Kind::Seconds ? Time::Now() : Time::UnscaledNow()) + wait.seconds;
    mWakeFrame = wait.kind == Wait::Kind::EndOfFrame ? nextFrameEnd : Time::Frame() + 1;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineTask& task = *mTasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume(NextFrameEnd());
    return RoutineHandle(task);
}

void RoutineScheduler::ResumeTimed() {
    ResumeDue(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    mLastFrameEnded = Time::Frame();
    ResumeDue(true);
}

void RoutineScheduler::ResumeDue(bool atEndOfFrame) {
    // The count is taken beforehand: a routine started during the walk has already run to its
    // first wait. Indexing is needed because such a start can reallocate the list.
    for (size_t i = 0, count = mTasks.size(); i < count; ++i)
        if (mTasks[i]->IsDue(atEndOfFrame))
            mTasks[i]->Resume(NextFrameEnd());
}

int64_t RoutineScheduler::NextFrameEnd() const {
    // Before the end of frame 7 this gives 7. While that end is being handled mLastFrameEnded is
    // already 7, so it gives 8, and a routine looping on EndOfFrame resumes once a frame.
    return std::max(Time::Frame(), mLastFrameEnded + 1);
}

void RoutineScheduler::Restart() {
    Sweep();
    // Had the last frame ended been 500, waits for the end of a frame would otherwise hold until
    // frame 501 of the new count.
    mLastFrameEnded = -1;
}

void RoutineScheduler::Sweep() {
    // A routine's locals may start or stop other routines as they die, so the list is put in order first.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : mTasks)
        if (!task->IsRunning())
            ended.push_back(std::move(task));
    std::erase(mTasks, nullptr);
}
