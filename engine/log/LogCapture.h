#pragma once
#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string stack;
};

// Records every log entry written while it lives (from any thread).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Texts of the entries of one level, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, const std::string& text) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<LogEntry> m_Entries;
    Log::CallbackId m_Id;
};

} // namespace engine
