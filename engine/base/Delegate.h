#pragma once
#include "engine/base/Error.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

// A receiver type whose objects can report their own end: the engine object model gives every object
// a life token that expires when the object is destroyed. Delegates made on such receivers keep the
// token so listener lists can skip calls into destroyed objects.
template <class T>
concept HasLifeToken = requires(std::remove_cv_t<T>& receiver) {
    { receiver.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

namespace detail {

std::uint64_t NextDelegateToken() noexcept;

// Identity of the receiver: the most-derived address, so a base and a derived pointer to one
// object compare equal.
template <class T> const void* ReceiverAddress(const T* receiver) noexcept {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(receiver);
    } else {
        return static_cast<const void*>(receiver);
    }
}

template <class T> std::weak_ptr<const void> LifeTokenOf(const T& receiver) {
    return const_cast<std::remove_cv_t<T>&>(receiver).LifeToken();
}

struct DelegateIdentity {
    const void* receiver = nullptr;
    const std::type_info* functionType = nullptr;
    std::array<unsigned char, 16> function{};
    std::uint64_t token = 0;

    bool operator==(const DelegateIdentity& other) const noexcept {
        if (receiver != other.receiver || token != other.token || function != other.function) {
            return false;
        }
        if (functionType == other.functionType) {
            return true;
        }
        return functionType != nullptr && other.functionType != nullptr &&
               *functionType == *other.functionType;
    }

    template <class Pointer> void SetFunction(Pointer pointer) noexcept {
        static_assert(sizeof(Pointer) <= sizeof(function), "function pointer too large for a delegate key");
        functionType = &typeid(Pointer);
        std::memcpy(function.data(), &pointer, sizeof(Pointer));
    }
};

template <class T> struct IsStdFunction : std::false_type {};
template <class S> struct IsStdFunction<std::function<S>> : std::true_type {};

template <class R, class F, class... A> R InvokeAs(F&& f, A&&... args) {
    if constexpr (std::is_void_v<R>) {
        std::invoke(std::forward<F>(f), std::forward<A>(args)...);
    } else {
        return std::invoke(std::forward<F>(f), std::forward<A>(args)...);
    }
}

} // namespace detail

template <class Signature> class Delegate;

// A callable with an identity. Two delegates are equal when they call the same function on the same
// receiver (member function + receiver, or free function), or when one is a copy of the other (lambdas
// and other callables get a fresh identity token when the delegate is made). A default delegate is null.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    // A free function. A null function pointer gives a null delegate.
    template <class FR, class... FArgs>
    requires std::is_invocable_r_v<R, FR (*)(FArgs...), Args...> Delegate(FR (*function)(FArgs...)) {
        if (function == nullptr) {
            return;
        }
        m_Identity.SetFunction(function);
        m_Thunk = &CallFree<FR (*)(FArgs...)>;
    }

    // A member function on a receiver. The receiver must outlive its calls; when its type has
    // LifeToken(), IsReceiverAlive() reports its end.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    Delegate(T* receiver, Method method) {
        if (receiver == nullptr) {
            throw ArgumentNullError("A delegate on a member function needs a receiver");
        }
        if (method == nullptr) {
            return;
        }
        m_Identity.receiver = detail::ReceiverAddress(receiver);
        m_Identity.SetFunction(method);
        TrackReceiver(*receiver);
        m_Target = const_cast<void*>(static_cast<const void*>(receiver));
        m_Thunk = &CallMember<T, Method>;
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    Delegate(T& receiver, Method method) : Delegate(&receiver, method) {}

    // Any other callable (lambda, functor, std::function). Each such delegate gets its own identity;
    // keep the delegate (or a copy) to remove it later. Copies share the one callable object, as
    // closures are shared. An empty std::function gives a null delegate.
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
             !std::is_pointer_v<std::remove_cvref_t<F>> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::remove_cvref_t<F>&, Args...>) Delegate(F&& callable) {
        using Callable = std::remove_cvref_t<F>;
        if constexpr (detail::IsStdFunction<Callable>::value) {
            if (!callable) {
                return;
            }
        }
        m_Callable = std::make_shared<Callable>(std::forward<F>(callable));
        m_Identity.token = detail::NextDelegateToken();
        m_Thunk = &CallCallable<Callable>;
    }

    // A callable bound to a receiver object: it has its own identity like any callable, and it is
    // reported dead once the receiver's life token expires.
    template <class T, class F>
    requires std::is_invocable_r_v < R, std::remove_cvref_t<F>
    &, Args... > static Delegate Bound(const T& receiver, F&& callable) {
        Delegate delegate(std::forward<F>(callable));
        if (!delegate.IsNull()) {
            delegate.m_Identity.receiver = detail::ReceiverAddress(&receiver);
            delegate.TrackReceiver(receiver);
        }
        return delegate;
    }

    R operator()(Args... args) const {
        if (m_Thunk == nullptr) {
            throw NullReferenceError("Invoked a null delegate");
        }
        return m_Thunk(*this, std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    bool IsNull() const noexcept { return m_Thunk == nullptr; }
    explicit operator bool() const noexcept { return m_Thunk != nullptr; }

    // The receiver's address (most-derived object), or null for free functions and unbound callables.
    const void* receiver() const noexcept { return m_Identity.receiver; }
    bool tracksReceiver() const noexcept { return m_Tracked; }

    // False once the receiver's life token has expired; always true when the receiver has none.
    bool IsReceiverAlive() const noexcept { return !m_Tracked || !m_Life.expired(); }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.m_Identity == b.m_Identity;
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return a.IsNull(); }

private:
    template <class T> void TrackReceiver(const T& receiver) {
        if constexpr (HasLifeToken<T>) {
            m_Life = detail::LifeTokenOf(receiver);
            m_Tracked = true;
        }
    }

    // Member and free functions are called straight from the identity's function bytes, so they need
    // no allocation and no extra indirection; other callables live in m_Callable.
    using Thunk = R (*)(const Delegate&, Args...);

    template <class Pointer> Pointer StoredFunction() const noexcept {
        Pointer pointer;
        std::memcpy(&pointer, m_Identity.function.data(), sizeof(Pointer));
        return pointer;
    }
    template <class Pointer> static R CallFree(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(self.StoredFunction<Pointer>(), std::forward<Args>(args)...);
    }
    template <class T, class Method> static R CallMember(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(self.StoredFunction<Method>(), static_cast<T*>(self.m_Target),
                                   std::forward<Args>(args)...);
    }
    template <class Callable> static R CallCallable(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(*static_cast<Callable*>(self.m_Callable.get()),
                                   std::forward<Args>(args)...);
    }

    Thunk m_Thunk = nullptr;
    void* m_Target = nullptr;
    std::shared_ptr<void> m_Callable;
    detail::DelegateIdentity m_Identity;
    std::weak_ptr<const void> m_Life;
    bool m_Tracked = false;
};

} // namespace engine
