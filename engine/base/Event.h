#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/SharedList.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A code event: handlers run synchronously in the order they subscribed. A handler added twice runs
// twice; Remove takes away its latest registration only. A raise calls the handlers subscribed when it
// began (adding or removing during a raise takes effect from the next raise) and allocates nothing
// while the handler list is unchanged. A handler that throws ends the raise and the exception reaches
// the raiser. A handler whose receiver has ended (Delegate::IsReceiverAlive() false: a destroyed engine
// object) is skipped and stays subscribed. Main thread only. Copies share nothing observable: changing
// one leaves the other as it was.
template <class... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;

    // An event that starts with one handler that does nothing, so it always has a handler.
    static Event WithEmptyHandler() {
        Event event;
        event.Add([](Args...) {});
        return event;
    }

    // Subscribes a handler and returns it, so a lambda can be removed later. A null handler is ignored.
    Handler Add(Handler handler) {
        if (!handler.IsNull()) {
            m_Handlers.Mutable().push_back(handler);
        }
        return handler;
    }
    template <class T, class Method> Handler Add(T* receiver, Method method) {
        return Add(Handler(receiver, method));
    }

    // Removes the latest registration equal to the handler; false when there was none.
    bool Remove(const Handler& handler) {
        const std::vector<Handler>& current = m_Handlers.items();
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i] == handler) {
                std::vector<Handler>& items = m_Handlers.Mutable();
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <class T, class Method> bool Remove(T* receiver, Method method) {
        return Remove(Handler(receiver, method));
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(Args... args) const {
        if (m_Handlers.empty()) {
            return;
        }
        const auto snapshot = m_Handlers.snapshot();
        for (const Handler& handler : snapshot) {
            // A destroyed engine object's memory may be gone: calling into it would be undefined.
            if (handler.IsReceiverAlive()) {
                handler.InvokeNotNull(args...); // Add never stores a null handler
            }
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    bool HasHandlers() const noexcept { return !m_Handlers.empty(); }
    std::size_t HandlerCount() const noexcept { return m_Handlers.size(); }
    // The handlers in the order they run (an empty handler included).
    std::vector<Handler> GetInvocationList() const { return m_Handlers.items(); }
    void Clear() noexcept { m_Handlers.Clear(); }

private:
    detail::SharedList<Handler> m_Handlers;
};

} // namespace engine
