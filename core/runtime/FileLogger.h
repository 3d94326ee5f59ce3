#pragma once
#include "engine/log/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Logging {

// In development mode with saving to file switched on, copies every engine log message into
// "<data folder>/Log/<product> [<version>]_<ddMMyy_HHmmsstt>.log" as "{time} - {severity}: {message}"
// lines (with the stack trace for the configured severities). Decided once, at start-up (the earliest
// start-up hook); flushed on every pause and resume, closed on quit.
//
// Messages arrive on any thread: one lock guards the shared builder and the file from formatting to
// closing, and once quit has closed the file every later message and pause is ignored. The file is
// opened for appending, so an existing file is never overwritten.
class FileLogger {
public:
    static constexpr int32_t k_OneKb = 1024;

    FileLogger() = delete;

    // The start-up hook (registered by RegisterCoreTypes).
    static void OnEngineInitialized();

    // Whether the log file is open now, and its path when it was opened in this run.
    static bool isOpen();
    static std::optional<std::filesystem::path> filePath();

    // The line text of one message (without the line end).
    static std::string FormatLogMessage(std::string_view logMessage, std::string_view stackTrace,
                                        engine::LogLevel type);
    static bool IsAbleToSaveStackTrace(std::string_view stackTrace, engine::LogLevel type);

private:
    static void Initialize();
    static void OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                                     engine::LogLevel type);
    static void OnApplicationPause();
    static void OnApplicationQuit();
};

} // namespace Corvane::Logging
