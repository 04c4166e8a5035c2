#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/Ref.h"

/// What a routine can `co_await`.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::Seconds;
    float seconds = 0;
};

/// At least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// The same, whatever the time scale.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Until after the next frame's `OnFrame` calls.
inline Wait NextFrame() {
    return {Wait::Kind::RealSeconds, 0};
}

/// Until after drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// A sequence that runs over several frames; see `Component::StartRoutine`.
///
///     Routine Door::OpenSlowly(float delay) {
///         co_await Seconds(delay);
///         Routine swing = Swing();  // A routine is awaited by name only.
///         co_await swing;
///     }
///
/// A routine takes its parameters by value and is never a capturing lambda. Whatever it points at, other than its own
/// component, may be gone after a wait: hold it in a `Ref` and check.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait newWait) {
            wait = newWait;
            return {};
        }
        std::suspend_always await_transform(Routine& routine) {
            nested = &routine;
            return {};
        }
        // g++ 12 frees some temporaries of a co_await operand twice. This keeps such operands from compiling.
        void await_transform(Routine&&) = delete;

        promise_type() = default;  // Not an aggregate, or the routine's arguments would initialise the members.

        Wait wait;
        Routine* nested = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Routine() {
        if (mHandle)
            mHandle.destroy();
    }

private:
    friend class RoutineTask;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

class RoutineTask;

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& task);

    bool IsRunning() const;
    void Stop();  ///< Safe on a routine that has ended or never began. One that stops itself runs on to its next wait.

private:
    Ref<RoutineTask> mTask;
};
