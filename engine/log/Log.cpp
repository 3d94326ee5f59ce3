/*
 * Sends each message first to the console, if its level passes the filter, and then to the
 * registered callbacks. The callbacks live in an immutable list behind a shared pointer: adding or
 * removing one builds a new list and swaps it in, while a write keeps the list it started with. A
 * per-thread depth counter stops callbacks that log from being called again.
 */
#include "engine/log/Log.h"

#include "engine/base/Error.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registration {
    Log::CallbackId id;
    Log::Callback callback;
};
using CallbackList = std::vector<Registration>;

// The mutex guards callbacks and nextId, while consoleMutex only keeps console lines from mixing.
// The two console settings are atomic, so a write reads them without a lock.
struct LogState {
    std::mutex mutex;
    // Replaced on change, so a write reads a stable snapshot without holding the lock while calling.
    std::shared_ptr<const CallbackList> callbacks = std::make_shared<CallbackList>();
    Log::CallbackId nextId = 1;
    std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
    std::atomic<bool> consoleEnabled{true};
    std::mutex consoleMutex;
};

LogState& State() {
    static LogState state;
    return state;
}

// A callback that logs would recurse forever; nested writes on the same thread reach the console only.
thread_local int t_writeDepth = 0;

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Assert:
        return "Assert";
    case LogLevel::Exception:
        return "Exception";
    }
    // Reached only for a value cast from outside the enumerators.
    return "Unknown";
}

void Log::Write(LogLevel level, std::string_view text, std::string_view stack) {
    LogState& state = State();
    // The filter applies to the console alone; callbacks receive every level. With the minimum at
    // Warning (1), Info (0) is left out and Error (2) is printed.
    if (state.consoleEnabled.load() && static_cast<int>(level) >= state.consoleLevel.load()) {
        std::lock_guard lock(state.consoleMutex);
        std::FILE* out = level == LogLevel::Info ? stdout : stderr;
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(out, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
        std::fflush(out);
    }
    if (t_writeDepth > 0) {
        return;
    }
    std::shared_ptr<const CallbackList> callbacks;
    {
        std::lock_guard lock(state.mutex);
        callbacks = state.callbacks;
    }
    // Every exception is caught inside the loop, so the matching decrement is always reached.
    // Otherwise this thread's later messages would stop reaching callbacks.
    ++t_writeDepth;
    for (const Registration& registration : *callbacks) {
        try {
            registration.callback(text, stack, level);
        } catch (...) {
            // A failing receiver must not take the writer down with it.
        }
    }
    --t_writeDepth;
}

void Log::Exception(const std::exception& e) {
    Write(LogLevel::Exception, ErrorKind(e) + ": " + e.what());
}

void Log::Exception(const std::exception_ptr& e) {
    // A null pointer is ignored because std::rethrow_exception requires a non-null one.
    if (!e) {
        return;
    }
    try {
        // Rethrowing is how the stored exception's type is recovered, so that a std::exception can
        // be logged with its kind and message.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Exception(ex);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

Log::CallbackId Log::AddCallback(Callback callback) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Copies the list instead of changing it, since a write on another thread may be iterating
    // over the current one.
    auto next = std::make_shared<CallbackList>(*state.callbacks);
    const CallbackId id = state.nextId++;
    next->push_back({id, std::move(callback)});
    state.callbacks = std::move(next);
    return id;
}

void Log::RemoveCallback(CallbackId id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<CallbackList>(*state.callbacks);
    // An id that is not registered removes nothing. Ids come from a rising counter, so an old id
    // does not match a later callback.
    std::erase_if(*next, [id](const Registration& r) { return r.id == id; });
    state.callbacks = std::move(next);
}

void Log::SetConsoleLevel(LogLevel minimum) {
    State().consoleLevel = static_cast<int>(minimum);
}
LogLevel Log::ConsoleLevel() {
    return static_cast<LogLevel>(State().consoleLevel.load());
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

} // namespace engine
