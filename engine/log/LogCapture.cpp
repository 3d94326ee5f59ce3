/*
 * Collects log entries in memory by registering a callback for the object's lifetime; the queries
 * lock the same mutex and return copies or a plain answer.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace engine {

// The callback may run as soon as it is registered, so m_Id must stay declared after the mutex and
// the entries it uses. It copies both views into strings to keep them beyond the call.
LogCapture::LogCapture()
    : m_Id(Log::AddCallback([this](std::string_view text, std::string_view stack, LogLevel level) {
          std::lock_guard lock(m_Mutex);
          m_Entries.push_back({level, std::string(text), std::string(stack)});
      })) {}

LogCapture::~LogCapture() {
    Log::RemoveCallback(m_Id);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(m_Mutex);
    std::vector<std::string> texts;
    for (const LogEntry& entry : m_Entries) {
        if (entry.level == level) {
            texts.push_back(entry.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

} // namespace engine
