#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace Corvane::RPG {

// A lazy sequence written as a coroutine with co_yield: each value is made when the reader steps to
// it, so it sees the state of that moment. Single pass, move-only; an empty Generator yields nothing.
// An exception thrown inside reaches the reader at the step that ran into it.
template <class T> class Generator {
public:
    struct promise_type {
        const T* m_Current = nullptr;
        std::exception_ptr m_Error;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // The yielded value lives in the coroutine frame until the next step.
        std::suspend_always yield_value(const T& value) noexcept {
            m_Current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { m_Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(Handle handle) : m_Handle(handle) {}
        const T& operator*() const { return *m_Handle.promise().m_Current; }
        const T* operator->() const { return m_Handle.promise().m_Current; }
        iterator& operator++() {
            Step(m_Handle);
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_Handle || m_Handle.done(); }

    private:
        Handle m_Handle;
    };

    Generator() = default;
    Generator(Generator&& other) noexcept
        : m_Handle(std::exchange(other.m_Handle, {})), m_Started(std::exchange(other.m_Started, false)) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
            m_Started = std::exchange(other.m_Started, false);
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    iterator begin() {
        if (m_Handle && !m_Started) {
            m_Started = true;
            Step(m_Handle);
        }
        return iterator(m_Handle);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit Generator(Handle handle) : m_Handle(handle) {}

    static void Step(Handle handle) {
        handle.resume();
        if (handle.promise().m_Error)
            std::rethrow_exception(std::exchange(handle.promise().m_Error, nullptr));
    }
    void Destroy() noexcept {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }

    Handle m_Handle;
    bool m_Started = false;
};

} // namespace Corvane::RPG
