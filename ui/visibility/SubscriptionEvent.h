#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/Event.h"

namespace Corvane {

// The event object of the show/hide contract: a list of callbacks without arguments. Controllers own
// theirs for their whole life, so an event obtained once keeps its subscribers.
class SubscriptionEvent {
public:
    using Listener = engine::Delegate<void()>;

    // The same callback may be added twice; it then runs twice. Returns the delegate to remove it by.
    Listener Subscribe(Listener listener) { return sEvent.Add(std::move(listener)); }
    template <class T, class Method> Listener Subscribe(T* receiver, Method method) {
        return sEvent.Add(receiver, method);
    }
    // Removes the latest registration equal to the listener; an unknown listener changes nothing.
    void Unsubscribe(const Listener& listener) { sEvent.Remove(listener); }
    template <class T, class Method> void Unsubscribe(T* receiver, Method method) {
        sEvent.Remove(receiver, method);
    }
    // Calls the callbacks registered when the raise begins, in registration order.
    void Invoke() const {
        if (sEvent.HasHandlers()) {
            sEvent.Invoke();
        }
    }
    int listenerCount() const noexcept { return static_cast<int>(sEvent.HandlerCount()); }

    engine::Event<> sEvent;
};

} // namespace Corvane
