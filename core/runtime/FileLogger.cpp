/*
 * Copies engine log messages into a buffered file from start-up to quit. The start-up hook checks
 * the configuration and opens the stream, and only then are the log callback and the pause and
 * quit handlers registered. From there each message is formatted into one shared string and
 * written under the lock, pause flushes the buffer, and quit unregisters the callback before it
 * closes the stream. The presence of the stream in the shared state is what tells the entry points
 * whether logging is active.
 */
#include "core/runtime/FileLogger.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/runtime/GlobalLogConfigSO.h"

#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/player/Application.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace Corvane::Logging {

namespace {

// Lets unique_ptr close the stream on paths that don't close it by hand. The result of fclose is
// lost here, which is why quit releases the stream and closes it itself.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

// Everything the logger shares between threads, under one lock.
struct LoggerState {
    std::mutex mutex;
    // The stream's buffer, of the configured size; declared first so it outlives the stream.
    std::unique_ptr<char[]> buffer;
    std::unique_ptr<std::FILE, FileCloser> s_StreamWriter; // none until opened and again after quit
    std::string s_StringBuilder;
    std::optional<std::filesystem::path> path;
    // Handed out by AddCallback and kept so that quit can unregister the same callback.
    engine::Log::CallbackId callback = 0;
    // Applies until Initialize copies the configured flags, since FormatLogMessage can be called
    // without an open file.
    StackTraceLogType saveStackTrace =
        StackTraceLogType::Error | StackTraceLogType::Warning | StackTraceLogType::Exception;
};

// Built on the first call, which C++ makes thread-safe, so it is ready however early a caller
// arrives.
LoggerState& State() {
    static LoggerState state;
    return state;
}

// Reads the clock at each call, so two calls can give different names; Initialize calls it once
// and stores the resulting path.
std::string FileName() {
    const std::string time = engine::DateTime::Now().ToString("ddMMyy_HHmmsstt");
    return engine::Application::productName() + " [" + engine::Application::version() + "]_" + time + ".log";
}

// Caller holds the lock.
void FormatInto(LoggerState& state, std::string_view logMessage, std::string_view stackTrace,
                engine::LogLevel type) {
    state.s_StringBuilder.clear();
    state.s_StringBuilder.append(engine::DateTime::Now().ToString("G"))
        .append(" - ")
        .append(SeverityName(type))
        .append(": ")
        .append(logMessage);
    // The last character of the trace is cut off, so a trace of one character would leave nothing
    // under the heading. For example, the five characters of "at A" plus a line end are appended
    // as the four of "at A".
    const bool withTrace = stackTrace.size() >= 2 && HasFlag(state.saveStackTrace, SeverityFlag(type));
    if (withTrace)
        state.s_StringBuilder.append("\nStackTrace:\n").append(stackTrace.substr(0, stackTrace.size() - 1));
}

// Reads the path from the shared state, so the caller holds the lock; unwinding releases it.
void ThrowIoError(const char* what, const LoggerState& state) {
    throw engine::Error(std::string(what) + " the log file " + (state.path ? state.path->string() : "") +
                        ": " + std::strerror(errno));
}

} // namespace

// isOpen takes the lock and gives it back before Initialize takes it again, which matters because
// std::mutex is not recursive.
void FileLogger::OnEngineInitialized() {
    const GlobalLogConfigSO* config = GlobalLogConfigSO::Instance();
    if (config != nullptr && GlobalLogConfigSO::isDevModeEnabled() && config->m_SaveLogToFile && !isOpen())
        Initialize();
}

// Dereferences the configuration without a test, so the caller must have found it to be non-null.
void FileLogger::Initialize() {
    const GlobalLogConfigSO& config = *GlobalLogConfigSO::Instance();
    const std::filesystem::path folder =
        std::filesystem::path(engine::Application::persistentDataPath()) / "Log";
    const std::filesystem::path path = folder / FileName();
    std::filesystem::create_directories(folder);

    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.s_StreamWriter) return; // already open: its buffer is in use
        // Appending: a second start within the same second adds to that file instead of overwriting it.
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "ab"));
        if (!file) {
            // Logging with the lock held does not come back into this class, because its callback
            // is not registered at this point. Returning here also leaves the pause and quit
            // handlers unregistered.
            engine::Log::Error("FileLogger: cannot open " + path.string() + ": " + std::strerror(errno));
            return;
        }
        // A zero or negative size falls back to k_OneKb: -5 gives 1024, while 16384 is used as it
        // is.
        const std::size_t bufferSize = config.m_MaxBufferSize > 0
                                           ? static_cast<std::size_t>(config.m_MaxBufferSize)
                                           : static_cast<std::size_t>(k_OneKb);
        // The C library ignores the size when it picks the buffer itself, so the stream gets its own.
        auto buffer = std::make_unique<char[]>(bufferSize);
        // setvbuf has to come before any other operation on the stream. If it refuses, the new
        // array is freed at the end of the block and the stream keeps its own buffering.
        if (std::setvbuf(file.get(), buffer.get(), _IOFBF, bufferSize) == 0) state.buffer = std::move(buffer);
        state.s_StreamWriter = std::move(file);
        state.s_StringBuilder.clear();
        state.s_StringBuilder.reserve(k_OneKb);
        state.path = path;
        state.saveStackTrace = config.m_SaveStackTraceLogType;
    }
    // Registered once the stream is in place, so messages logged earlier are not in the file.
    state.callback = engine::Log::AddCallback(&FileLogger::OnLogMessageReceived);
    using Tessarine::Events::GameEventHandler;
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause,
                                     GameEventHandler::Action(&FileLogger::OnApplicationPause));
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit,
                                     GameEventHandler::Action(&FileLogger::OnApplicationQuit));
}

bool FileLogger::isOpen() {
    std::lock_guard lock(State().mutex);
    return State().s_StreamWriter != nullptr;
}

// Quit leaves the path set, so it can still be read when isOpen has become false.
std::optional<std::filesystem::path> FileLogger::filePath() {
    std::lock_guard lock(State().mutex);
    return State().path;
}

// Uses the same builder as the file writes; the returned copy is made before the lock is released.
std::string FileLogger::FormatLogMessage(std::string_view logMessage, std::string_view stackTrace,
                                         engine::LogLevel type) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    FormatInto(state, logMessage, stackTrace, type);
    return state.s_StringBuilder;
}

// The same test FormatInto applies before it appends a trace.
bool FileLogger::IsAbleToSaveStackTrace(std::string_view stackTrace, engine::LogLevel type) {
    if (stackTrace.size() < 2) return false;
    std::lock_guard lock(State().mutex);
    return HasFlag(State().saveStackTrace, SeverityFlag(type));
}

void FileLogger::OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                                      engine::LogLevel type) {
    // An empty message is skipped together with its stack trace.
    if (logMessage.empty()) return;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.s_StreamWriter) return; // closed by quit: a late message is dropped
    FormatInto(state, logMessage, stackTrace, type);
    // The line end joins the text before the single write, so messages from different threads do
    // not mix within a line.
    state.s_StringBuilder.push_back('\n');
    // A failed write cannot be reported through the log it is writing; the next flush reports it.
    std::fwrite(state.s_StringBuilder.data(), 1, state.s_StringBuilder.size(), state.s_StreamWriter.get());
}

void FileLogger::OnApplicationPause() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.s_StreamWriter) return;
    // The stream's error flag stays set after a failed fwrite, so ferror reveals an earlier loss
    // even when this flush succeeds.
    if (std::fflush(state.s_StreamWriter.get()) != 0 || std::ferror(state.s_StreamWriter.get()))
        ThrowIoError("Cannot flush", state);
}

void FileLogger::OnApplicationQuit() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.s_StreamWriter) return;
    }
    // Called with the lock released, so a message being handled on another thread can still take
    // the lock and finish.
    engine::Log::RemoveCallback(state.callback);
    std::lock_guard lock(state.mutex);
    // Ownership is given up before anything can throw, so the stream is closed exactly once and
    // later messages find none.
    std::FILE* file = state.s_StreamWriter.release();
    const bool failed = std::fflush(file) != 0 || std::ferror(file);
    // Runs even when the flush failed, so the file handle is given back before the error is
    // thrown.
    const bool closeFailed = std::fclose(file) != 0;
    if (failed || closeFailed) ThrowIoError("Cannot close", state);
}

} // namespace Corvane::Logging
