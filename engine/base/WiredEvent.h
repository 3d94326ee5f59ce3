#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/SharedList.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A listener list that content can wire. Persistent listeners (wired in content, filled by the
// serializer) run before runtime listeners (added by code), each group in the order added. Adding does
// not check for duplicates; RemoveListener takes away every runtime registration equal to the listener.
// A dispatch calls the listeners registered when it began. A listener whose receiver has ended
// (Delegate::IsReceiverAlive() false) is skipped but stays registered. A listener that throws ends the
// dispatch and the exception reaches the caller. Null listeners are ignored. Main thread only.
template <class... Args> class WiredEvent {
public:
    using Listener = Delegate<void(Args...)>;

    WiredEvent() = default;

    // Adds a runtime listener and returns it (keep it to remove a lambda later).
    Listener AddListener(Listener listener) {
        if (!listener.IsNull()) {
            runtime_.Mutable().push_back(listener);
        }
        return listener;
    }
    template <class T, class Method> Listener AddListener(T* receiver, Method method) {
        return AddListener(Listener(receiver, method));
    }

    // Removes every runtime registration equal to the listener; returns how many were removed.
    // Persistent listeners belong to the content and are not touched.
    std::size_t RemoveListener(const Listener& listener) {
        if (listener.IsNull()) {
            return 0;
        }
        const std::vector<Listener>& current = runtime_.items();
        const auto count = static_cast<std::size_t>(std::count(current.begin(), current.end(), listener));
        if (count > 0) {
            std::erase(runtime_.Mutable(), listener);
        }
        return count;
    }
    template <class T, class Method> std::size_t RemoveListener(T* receiver, Method method) {
        return RemoveListener(Listener(receiver, method));
    }

    // Removes every runtime listener; persistent ones stay.
    void RemoveAllListeners() noexcept { runtime_.Clear(); }

    // Content wiring, filled by the serializer.
    void AddPersistentListener(Listener listener) {
        if (!listener.IsNull()) {
            persistent_.Mutable().push_back(std::move(listener));
        }
    }
    void ClearPersistentListeners() noexcept { persistent_.Clear(); }
    std::size_t PersistentListenerCount() const noexcept { return persistent_.size(); }
    const Listener& GetPersistentListener(std::size_t index) const { return persistent_.items().at(index); }

    std::size_t ListenerCount() const noexcept { return runtime_.size(); }
    bool HasListeners() const noexcept { return !runtime_.empty() || !persistent_.empty(); }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) {
            return;
        }
        const auto persistent = persistent_.snapshot();
        const auto runtime = runtime_.snapshot();
        Dispatch(persistent, args...);
        Dispatch(runtime, args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    template <class Snapshot> static void Dispatch(const Snapshot& listeners, Args&... args) {
        for (const Listener& listener : listeners) {
            if (listener.IsReceiverAlive()) {
                listener(args...);
            }
        }
    }

    detail::SharedList<Listener> persistent_;
    detail::SharedList<Listener> runtime_;
};

} // namespace engine
