#pragma once
#include <concepts>

#include "engine/base/Delegate.h"
#include "engine/object/Behaviour.h"

namespace engine {

namespace detail {

// The pending delayed calls of every behaviour. They run once per frame after the routine phase
// (at the start of the tween phase), due ones in the order of their due time, then of scheduling.
struct DelayedCalls {
    static void Add(Behaviour& owner, Delegate<void()> call, float seconds);
    // Cancels the calls of `owner` equal to `call`, or all of them when `call` is null.
    static void Cancel(const Behaviour& owner, const Delegate<void()>& call);
    static bool Pending(const Behaviour& owner, const Delegate<void()>& call);
    static int pendingCount();
    static void RunDue();
};

} // namespace detail

// Calls `method` on `behaviour` once `seconds` of scaled time have passed (at the first delayed-call
// phase where game time reached it; never while the time scale stays 0). The call is made whether the
// behaviour is enabled or its object active, and is dropped when the behaviour is destroyed first.
// `Invoke(*this, &VFXAutoReturn::Return, 2.0f)`.
template <class T, class U>
requires std::derived_from<T, U> && std::derived_from<U, Behaviour>
void Invoke(T& behaviour, void (U::*method)(), float seconds) {
    detail::DelayedCalls::Add(behaviour, Delegate<void()>(static_cast<U*>(&behaviour), method), seconds);
}

// Cancels every pending call of `method` on `behaviour`.
template <class T, class U>
requires std::derived_from<T, U> && std::derived_from<U, Behaviour>
void CancelInvoke(T& behaviour, void (U::*method)()) {
    detail::DelayedCalls::Cancel(behaviour, Delegate<void()>(static_cast<U*>(&behaviour), method));
}

// Cancels every pending call on `behaviour`.
inline void CancelInvoke(const Behaviour& behaviour) {
    detail::DelayedCalls::Cancel(behaviour, nullptr);
}

// Whether a call of `method` on `behaviour` is pending.
template <class T, class U>
requires std::derived_from<T, U> && std::derived_from<U, Behaviour>
bool IsInvoking(T& behaviour, void (U::*method)()) {
    return detail::DelayedCalls::Pending(behaviour, Delegate<void()>(static_cast<U*>(&behaviour), method));
}

// Whether any call on `behaviour` is pending.
inline bool IsInvoking(const Behaviour& behaviour) {
    return detail::DelayedCalls::Pending(behaviour, nullptr);
}

} // namespace engine
