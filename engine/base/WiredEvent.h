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
            m_Runtime.Mutable().push_back(listener);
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
        const std::vector<Listener>& current = m_Runtime.items();
        const auto count = static_cast<std::size_t>(std::count(current.begin(), current.end(), listener));
        if (count > 0) {
            std::erase(m_Runtime.Mutable(), listener);
        }
        return count;
    }
    template <class T, class Method> std::size_t RemoveListener(T* receiver, Method method) {
        return RemoveListener(Listener(receiver, method));
    }

    // Removes every runtime listener; persistent ones stay.
    void RemoveAllListeners() noexcept { m_Runtime.Clear(); }

    // Content wiring, filled by the serializer.
    void AddPersistentListener(Listener listener) {
        if (!listener.IsNull()) {
            m_Persistent.Mutable().push_back(std::move(listener));
        }
    }
    void ClearPersistentListeners() noexcept { m_Persistent.Clear(); }
    std::size_t PersistentListenerCount() const noexcept { return m_Persistent.size(); }
    const Listener& GetPersistentListener(std::size_t index) const { return m_Persistent.items().at(index); }

    std::size_t ListenerCount() const noexcept { return m_Runtime.size(); }
    bool HasListeners() const noexcept { return !m_Runtime.empty() || !m_Persistent.empty(); }

    void Invoke(Args... args) const {
        if (m_Persistent.empty() && m_Runtime.empty()) {
            return;
        }
        const auto persistent = m_Persistent.snapshot();
        const auto runtime = m_Runtime.snapshot();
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

    detail::SharedList<Listener> m_Persistent;
    detail::SharedList<Listener> m_Runtime;
};

} // namespace engine
