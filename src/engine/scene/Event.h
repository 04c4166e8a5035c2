#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Binding.h"
#include "engine/scene/Ref.h"

/// Something that happens, and those who want to know. A file binds operations to it as a list of bindings; code adds
/// listeners. It is sent over a copy of both, so a listener may add, remove and destroy freely.
template <class... Args>
class Event {
public:
    /// The listener is dropped when `owner` is destroyed, so it may capture `owner` and whatever that owns.
    void Add(const Referable* owner, std::function<void(Args...)> listener) {
        std::erase_if(mListeners, [](const Listener& each) { return !each.owner; });
        mListeners.push_back({owner, std::move(listener)});
    }

    void Remove(const Referable* owner) {
        std::erase_if(mListeners, [owner](const Listener& each) { return each.owner == owner; });
    }

    /// Removes the listeners that code added. What the file bound stays.
    void RemoveAll() { mListeners.clear(); }

    void Send(Args... args) const {
        const std::vector<Binding> bindings = mBindings;
        const std::vector<Listener> listeners = mListeners;
        for (const Binding& binding : bindings)
            binding.Call(ArgumentOf(args...));
        for (const Listener& listener : listeners)
            if (listener.owner)
                listener.call(args...);
    }

    friend void ReadValue(const DataValue& data, Event& event) {
        event.mBindings = Binding::ReadList(data, PASSES_ARGUMENT);
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };

    static constexpr bool PASSES_ARGUMENT = sizeof...(Args) == 1 && std::is_constructible_v<Argument, Args...>;

    static Argument ArgumentOf([[maybe_unused]] const Args&... args) {
        if constexpr (PASSES_ARGUMENT)
            return Argument(args...);
        else
            return {};
    }

    std::vector<Binding> mBindings;
    std::vector<Listener> mListeners;
};

/// Those who implement a listener interface. Each is listed once, and drops out when it is destroyed.
template <class Interface>
class ListenerList {
public:
    template <class T>
    requires std::derived_from<T, Interface> && std::derived_from<T, Referable>
    void Add(T& listener) {
        std::erase_if(mEntries, [](const Entry& entry) { return !entry.owner; });
        for (const Entry& entry : mEntries)
            if (entry.listener == &listener)
                return;
        mEntries.push_back({&listener, &listener});
    }

    void Remove(const Interface& listener) {
        std::erase_if(mEntries, [&](const Entry& entry) { return entry.listener == &listener; });
    }

    /// Walks a copy of the list, oldest first.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Entry& entry : std::vector(mEntries))
            if (entry.owner)
                visit(*entry.listener);
    }

private:
    struct Entry {
        Ref<const Referable> owner;
        Interface* listener;
    };

    std::vector<Entry> mEntries;
};
