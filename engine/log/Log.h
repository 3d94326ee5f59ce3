#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Ordered by severity for the console filter. Assert is a failed check: reported like an error, and
// kept apart so the file log can name it.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

const char* ToString(LogLevel level);

// The engine log. Every message goes to the console (filtered by the console level) and to
// every registered callback. Messages may be written from any thread; callbacks run on the
// writing thread, so a callback that keeps shared state must synchronise it.
class Log {
public:
    using Callback = std::function<void(std::string_view text, std::string_view stack, LogLevel level)>;
    using CallbackId = std::uint64_t;

    static void Write(LogLevel level, std::string_view text, std::string_view stack = {});
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    // A failed check: an Assert entry.
    static void Assert(std::string_view text) { Write(LogLevel::Assert, text); }
    // An exception entry: "<kind>: <message>".
    static void Exception(const std::exception& e);
    static void Exception(const std::exception_ptr& e);

    // Thread-safe; a callback added or removed during a write takes effect from the next write.
    static CallbackId AddCallback(Callback callback);
    static void RemoveCallback(CallbackId id);

    static void SetConsoleLevel(LogLevel minimum);
    static LogLevel ConsoleLevel();
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
