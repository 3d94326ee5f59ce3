/*
 * Sends the framework's level events through one shared template. Each public method supplies its
 * log text, event key and typed method, and Send writes the log line and lets the hub choose
 * between the typed call and the generic record.
 */
#include "levels/analytics/LevelEvents.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "levels/analytics/AnalyticsManager.h"

#include <exception>
#include <string>

namespace Corvane::Analytics {

namespace {

// TLogger selects both the cast and the method, so each event finds its own ILogger although the
// three share a name.
template <class TLogger>
void Send(AnalyticsManager& manager, const std::string& logText, const char* key, int levelIndex,
          void (TLogger::*typed)(int)) {
    manager.logger().Log(logText + std::to_string(levelIndex));
    try {
        manager.LogEvent<TLogger>([](AnalyticsService& s) { return dynamic_cast<TLogger*>(&s); },
                                  [&](TLogger& sink) { (sink.*typed)(levelIndex); },
                                  [&](AnalyticsService& sink) {
                                      // The index is sent as given, so 3 becomes {"level_index":
                                      // 3}.
                                      sink.SendEventLog(key, {{"level_index", engine::Boxed(levelIndex)}});
                                  });
    } catch (const std::exception& e) {
        engine::Log::Error(engine::ErrorKind(e) + ": " + e.what());
    }
}

} // namespace

void LevelStartedEvent::LevelStarted(AnalyticsManager& manager, int levelIndex) {
    Send<ILogger>(manager, "Send started level ", "level_started", levelIndex, &ILogger::LevelStarted);
}

void LevelAchievedEvent::LevelAchieved(AnalyticsManager& manager, int levelIndex) {
    Send<ILogger>(manager, "Send ended level ", "level_achieved", levelIndex, &ILogger::LevelAchieved);
}

void LevelFailedEvent::LevelFailed(AnalyticsManager& manager, int levelIndex) {
    Send<ILogger>(manager, "Send failed level ", "level_failed", levelIndex, &ILogger::LevelFailed);
}

} // namespace Corvane::Analytics
