#pragma once
#include "engine/base/Enum.h"
#include "engine/log/Log.h"

#include <string_view>

namespace Corvane::Logging {

// Severities whose stack trace the log file keeps. Severity n (Error 0, Assert 1, Warning 2, Log 3,
// Exception 4) has the flag 2^n.
enum class StackTraceLogType { Error = 1, Assert = 2, Warning = 4, Log = 8, Exception = 16 };
ZR_ENUM(StackTraceLogType, "Corvane::Logging::StackTraceLogType", Error, Assert, Warning, Log, Exception)

constexpr StackTraceLogType operator|(StackTraceLogType a, StackTraceLogType b) {
    return static_cast<StackTraceLogType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(StackTraceLogType flags, StackTraceLogType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The severity flag and name of an engine log level.
constexpr StackTraceLogType SeverityFlag(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error:
        return StackTraceLogType::Error;
    case engine::LogLevel::Assert:
        return StackTraceLogType::Assert;
    case engine::LogLevel::Warning:
        return StackTraceLogType::Warning;
    case engine::LogLevel::Info:
        return StackTraceLogType::Log;
    case engine::LogLevel::Exception:
        return StackTraceLogType::Exception;
    }
    return static_cast<StackTraceLogType>(0);
}
constexpr std::string_view SeverityName(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error:
        return "Error";
    case engine::LogLevel::Assert:
        return "Assert";
    case engine::LogLevel::Warning:
        return "Warning";
    case engine::LogLevel::Info:
        return "Log";
    case engine::LogLevel::Exception:
        return "Exception";
    }
    return "";
}

} // namespace Corvane::Logging
