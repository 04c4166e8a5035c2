#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

/// Base of everything a `Ref` can point at. A copy is a new target.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }

protected:
    ~Referable();

private:
    template <class>
    friend class Ref;

    uint32_t* mGeneration;  // Outlives us, and counts up when we go.
};

[[noreturn]] void AbortOnNullRef();

/// A pointer that owns nothing and reads null once its target is destroyed. `T` may be a forward declaration.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (const Referable* referable = target) {
            mGeneration = referable->mGeneration;
            mExpected = *mGeneration;
        }
    }
    template <class Derived>
    requires(!std::same_as<T, Derived> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return mGeneration && *mGeneration == mExpected ? mTarget : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            AbortOnNullRef();
        return *target;
    }

private:
    T* mTarget = nullptr;
    const uint32_t* mGeneration = nullptr;
    uint32_t mExpected = 0;
};

/// An action that calls `operation` on `target` if that is still there when it runs, as an answer may come after its
/// asker has gone.
template <class T>
std::function<void()> Later(T* target, void (T::*operation)()) {
    return [target = Ref<T>(target), operation] {
        if (T* live = target.Get())
            (live->*operation)();
    };
}
