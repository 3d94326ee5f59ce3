#pragma once
#include "engine/runtime/Waits.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;
class Routine;

namespace detail {

enum class WaitKind : std::uint8_t {
    None, // ended, or not started
    NextFrame,
    Seconds,
    Realtime,
    Until,
    While,
    EndOfFrame,
    FixedStep,
    Async,
    Nested,
};

// What the routine's current step waits for. Yielded temporaries outlive the suspension (they live to
// the end of the co_yield expression), so plain pointers to them are safe; shared waits are kept.
struct WaitState {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;
    const WaitUntil* until = nullptr;
    const WaitWhile* whileWait = nullptr;
    std::shared_ptr<const void> keep;          // a shared wait object, kept while it is waited on
    std::shared_ptr<AsyncOperation> operation; // an async operation
};

} // namespace detail

// A resumable routine: a C++20 coroutine that yields what to wait for between its steps. Run it with
// Behaviour::StartRoutine; it is single-use and move-only. Yield:
//   NextFrame{} (or nullptr), WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile,
//   WaitForEndOfFrame, WaitForFixedUpdate (by value or by std::shared_ptr), another Routine (runs nested
//   to its end, its first step at once), or a std::shared_ptr<AsyncOperation> (resumes when it is done).
class Routine {
public:
    struct promise_type {
        detail::WaitState wait;
        std::coroutine_handle<promise_type> parent; // the routine this one runs nested in
        std::coroutine_handle<promise_type> child;  // the nested routine waited for; owned
        std::exception_ptr error;

        promise_type() noexcept = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() { DropChild(); }
        void DropChild() noexcept {
            if (child) {
                child.destroy();
                child = {};
            }
        }

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { wait = {}; }
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always yield_value(NextFrame) noexcept { return Set(detail::WaitKind::NextFrame); }
        std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(detail::WaitKind::NextFrame); }
        std::suspend_always yield_value(const WaitForSeconds& w) noexcept {
            return Set(detail::WaitKind::Seconds, w.seconds());
        }
        std::suspend_always yield_value(const WaitForSecondsRealtime& w) noexcept {
            return Set(detail::WaitKind::Realtime, w.seconds());
        }
        std::suspend_always yield_value(const WaitUntil& w) noexcept {
            Set(detail::WaitKind::Until);
            wait.until = &w;
            return {};
        }
        std::suspend_always yield_value(const WaitWhile& w) noexcept {
            Set(detail::WaitKind::While);
            wait.whileWait = &w;
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame) noexcept {
            return Set(detail::WaitKind::EndOfFrame);
        }
        std::suspend_always yield_value(WaitForFixedUpdate) noexcept {
            return Set(detail::WaitKind::FixedStep);
        }

        template <class W> std::suspend_always yield_value(const std::shared_ptr<W>& shared) noexcept {
            if constexpr (std::is_base_of_v<AsyncOperation, W>) {
                Set(shared ? detail::WaitKind::Async : detail::WaitKind::NextFrame);
                wait.operation = shared;
            } else if (shared == nullptr) {
                Set(detail::WaitKind::NextFrame);
            } else {
                yield_value(static_cast<const W&>(*shared));
                wait.keep = shared;
            }
            return {};
        }

        // A nested routine: it runs to its end (its first step at once) before this one resumes.
        std::suspend_always yield_value(Routine&& nested) noexcept;
        std::suspend_always yield_value(Routine& nested) noexcept { return yield_value(std::move(nested)); }

    private:
        std::suspend_always Set(detail::WaitKind kind, float seconds = 0.0f) noexcept {
            wait.kind = kind;
            wait.seconds = seconds;
            wait.until = nullptr;
            wait.whileWait = nullptr;
            if (wait.keep) {
                wait.keep.reset();
            }
            if (wait.operation) {
                wait.operation.reset();
            }
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for an empty routine (default-made or moved from).
    explicit operator bool() const noexcept { return static_cast<bool>(m_Handle); }
    bool done() const noexcept { return !m_Handle || m_Handle.done(); }

    Handle handle() const noexcept { return m_Handle; }

private:
    explicit Routine(Handle handle) noexcept : m_Handle(handle) {}
    void Reset() noexcept {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }

    Handle m_Handle;
};

inline Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(Handle::from_promise(*this));
}

// The yielding routine's promise takes the nested one over, so stopping the outer destroys the inner.
// An empty routine waits for nothing: the outer resumes in the next frame.
inline std::suspend_always Routine::promise_type::yield_value(Routine&& nested) noexcept {
    DropChild();
    child = std::exchange(nested.m_Handle, {});
    Set(child ? detail::WaitKind::Nested : detail::WaitKind::NextFrame);
    return {};
}

// Names a routine started on a behaviour; empty when the start failed. Stopping a routine that has
// ended, or through an empty handle, does nothing.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;
    explicit RoutineHandle(std::uint64_t id) noexcept : m_Id(id) {}
    explicit operator bool() const noexcept { return m_Id != 0; }
    std::uint64_t id() const noexcept { return m_Id; }
    bool operator==(const RoutineHandle&) const noexcept = default;

private:
    std::uint64_t m_Id = 0;
};

} // namespace engine
