#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// GCC (12 at least) miscompiles a lambda made inside a co_yield or co_await expression when a capture
// has a destructor: the captures are copied into the coroutine frame twice and both copies are
// destroyed, so a captured std::string is freed twice and a shared_ptr loses a count. Clang is
// correct. No shape of the wait types can prevent it (the lambda belongs to the yielding code), so on
// GCC a predicate wait refuses to be made from such a temporary lambda, and the code names it first.
#if defined(__GNUC__) && !defined(__clang__)
#define ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE 0
#else
#define ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE 1
#endif
inline constexpr bool k_YieldedTemporaryLambdasAreSafe = ZR_YIELDED_TEMPORARY_LAMBDAS_ARE_SAFE != 0;

// Whether a predicate wait may be made from an argument of type F&& (F as deduced by forwarding): a
// named callable (an lvalue), or a temporary without anything to destroy, is safe with every compiler.
template <class F>
inline constexpr bool k_SafePredicateArgument =
    k_YieldedTemporaryLambdasAreSafe || std::is_lvalue_reference_v<F> ||
    std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

template <class F>
concept PredicateCallable = !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> &&
                            std::is_invocable_r_v<bool, std::remove_cvref_t<F>&>;

template <class F> std::function<bool()> TakePredicate(F&& predicate) {
    static_assert(
        k_SafePredicateArgument<F>,
        "this compiler destroys a temporary lambda with owning captures twice when it is made in a "
        "co_yield: name the lambda first (auto ready = [text] { ... }; co_yield WaitUntil(ready);)");
    return std::function<bool()>(std::forward<F>(predicate));
}

} // namespace detail

// What a routine can wait for. Wait objects only describe the wait: every yield times itself, so one
// object (usually held by std::shared_ptr and cached) can be yielded by many routines at once.

// The next frame's routine phase.
struct NextFrame {};

// Seconds of scaled game time: resumes at the first routine phase where Time::time() >= start + seconds.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) noexcept : m_Seconds(seconds) {}
    float seconds() const noexcept { return m_Seconds; }

private:
    float m_Seconds;
};

// Seconds of unscaled real time (Time::realtimeSinceStartup), independent of the time scale.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) noexcept : m_Seconds(seconds) {}
    float seconds() const noexcept { return m_Seconds; }

private:
    float m_Seconds;
};

// Resumes once the predicate returns true; tested when yielded, then once per frame in the routine phase.
// Made from a std::function, a named callable, or a temporary one that owns nothing (detail::
// TakePredicate says why GCC builds refuse a temporary lambda with owning captures).
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    template <detail::PredicateCallable F>
    explicit WaitUntil(F&& predicate) : m_Predicate(detail::TakePredicate(std::forward<F>(predicate))) {}
    bool Test() const { return m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// Resumes once the predicate returns false; tested like WaitUntil.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : m_Predicate(std::move(predicate)) {}
    template <detail::PredicateCallable F>
    explicit WaitWhile(F&& predicate) : m_Predicate(detail::TakePredicate(std::forward<F>(predicate))) {}
    bool Test() const { return m_Predicate(); }

private:
    std::function<bool()> m_Predicate;
};

// The end of the current frame (after rendering), or of the next one when yielded at that point.
struct WaitForEndOfFrame {};

// The next physics step, after its FixedUpdate calls.
struct WaitForFixedUpdate {};

} // namespace engine
