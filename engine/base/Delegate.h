#pragma once
#include "engine/base/Error.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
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
        SetFunction(function);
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
        m_Receiver = detail::ReceiverAddress(receiver);
        SetFunction(method);
        TrackReceiver(*receiver);
        m_Target = const_cast<void*>(static_cast<const void*>(receiver));
        m_Thunk = &CallMember<T, Method>;
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    Delegate(T& receiver, Method method) : Delegate(&receiver, method) {}

    // Any other callable (lambda, functor, std::function). Each such delegate gets its own identity;
    // keep the delegate (or a copy) to remove it later. Copies share the one callable object, as
    // closures are shared; a small trivially copyable callable called as const (a lambda capturing
    // references or pointers) is kept inside the delegate instead, where a copy cannot be told apart
    // from sharing. An empty std::function gives a null delegate.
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
        if constexpr (KeptInPlace<Callable>()) {
            ::new (static_cast<void*>(m_Function)) Callable(std::forward<F>(callable));
            m_Thunk = &CallInPlace<Callable>;
        } else {
            auto shared = std::make_shared<Callable>(std::forward<F>(callable));
            m_Target = shared.get();
            m_Callable = std::move(shared);
            m_Thunk = &CallCallable<Callable>;
        }
        m_Token = detail::NextDelegateToken();
    }

    // A callable bound to a receiver object: it has its own identity like any callable, and it is
    // reported dead once the receiver's life token expires.
    template <class T, class F>
    requires std::is_invocable_r_v < R, std::remove_cvref_t<F>
    &, Args... > static Delegate Bound(const T& receiver, F&& callable) {
        Delegate delegate(std::forward<F>(callable));
        if (!delegate.IsNull()) {
            delegate.m_Receiver = detail::ReceiverAddress(&receiver);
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
    // The call without the null check, for lists that never hold a null delegate (events): one
    // compare and branch less per handler of a raise.
    R InvokeNotNull(Args... args) const { return m_Thunk(*this, std::forward<Args>(args)...); }

    bool IsNull() const noexcept { return m_Thunk == nullptr; }
    explicit operator bool() const noexcept { return m_Thunk != nullptr; }

    // The receiver's address (most-derived object), or null for free functions and unbound callables.
    const void* receiver() const noexcept { return m_Receiver; }
    bool tracksReceiver() const noexcept { return m_Tracked; }

    // False once the receiver's life token has expired; always true when the receiver has none.
    bool IsReceiverAlive() const noexcept { return !m_Tracked || !m_Life.expired(); }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        if (a.m_Receiver != b.m_Receiver || a.m_Token != b.m_Token) {
            return false;
        }
        if (a.m_Token != 0) {
            return true; // a callable: the token alone names it
        }
        if (std::memcmp(a.m_Function, b.m_Function, sizeof(m_Function)) != 0) {
            return false;
        }
        return a.m_FunctionType == b.m_FunctionType ||
               (a.m_FunctionType != nullptr && b.m_FunctionType != nullptr &&
                *a.m_FunctionType == *b.m_FunctionType);
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return a.IsNull(); }

private:
    template <class T> void TrackReceiver(const T& receiver) {
        if constexpr (HasLifeToken<T>) {
            m_Life = detail::LifeTokenOf(receiver);
            m_Tracked = true;
        }
    }

    // Member and free functions are called straight from their stored pointer bytes, so they need no
    // allocation and no extra indirection; so are callables kept in place. Others live in m_Callable.
    using Thunk = R (*)(const Delegate&, Args...);
    static constexpr std::size_t k_InPlaceSize = 16;

    template <class C> static constexpr bool KeptInPlace() {
        return sizeof(C) <= k_InPlaceSize && alignof(C) <= alignof(void*) &&
               std::is_trivially_copyable_v<C> && std::is_invocable_r_v<R, const C&, Args...>;
    }

    template <class Pointer> void SetFunction(Pointer pointer) noexcept {
        static_assert(sizeof(Pointer) <= k_InPlaceSize, "function pointer too large for a delegate");
        m_FunctionType = &typeid(Pointer);
        std::memcpy(m_Function, &pointer, sizeof(Pointer));
    }
    template <class Pointer> Pointer StoredFunction() const noexcept {
        Pointer pointer;
        std::memcpy(&pointer, m_Function, sizeof(Pointer));
        return pointer;
    }
    template <class Pointer> static R CallFree(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(self.StoredFunction<Pointer>(), std::forward<Args>(args)...);
    }
    template <class T, class Method> static R CallMember(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(self.StoredFunction<Method>(), static_cast<T*>(self.m_Target),
                                   std::forward<Args>(args)...);
    }
    template <class Callable> static R CallInPlace(const Delegate& self, Args... args) {
        // Trivially copyable, so the bytes copied along with the delegate are the callable itself.
        const auto* callable = std::launder(reinterpret_cast<const Callable*>(self.m_Function));
        return detail::InvokeAs<R>(*callable, std::forward<Args>(args)...);
    }
    template <class Callable> static R CallCallable(const Delegate& self, Args... args) {
        return detail::InvokeAs<R>(*static_cast<Callable*>(self.m_Target), std::forward<Args>(args)...);
    }

    // What a call reads comes first, in one cache line with room to spare.
    Thunk m_Thunk = nullptr;
    void* m_Target = nullptr; // the member function's receiver, or the shared callable
    alignas(void*) unsigned char m_Function[k_InPlaceSize] = {}; // function pointer bytes or a callable
    bool m_Tracked = false;
    // Identity and lifetime.
    const void* m_Receiver = nullptr;               // most-derived receiver address
    const std::type_info* m_FunctionType = nullptr; // the pointer type in m_Function, for equality
    std::uint64_t m_Token = 0;                      // a callable's identity; 0 for functions
    std::shared_ptr<void> m_Callable;
    std::weak_ptr<const void> m_Life;
};

} // namespace engine
