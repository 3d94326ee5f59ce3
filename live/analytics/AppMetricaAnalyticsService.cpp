/*
 * Turns level starts and achievements into a keyed record and hands it to the class's own
 * SendEventLog, which logs the key and ignores the record.
 */
#include "live/analytics/AppMetricaAnalyticsService.h"

#include "engine/assets/TypeBuilder.h"

namespace Corvane::Analytics {

// The number is the index as passed, the name counts one higher: index 4 gives level_number 4 and
// level_name "level_5".
AnalyticsEventData AppMetricaAnalyticsService::LevelRecord(int levelIndex) {
    return {{"level_number", engine::Boxed(levelIndex)},
            {"level_name", engine::Boxed("level_" + std::to_string(levelIndex + 1))}};
}

void AppMetricaAnalyticsService::SendEventLog(const std::string& eventKey,
                                              const AnalyticsEventData& /*additionData*/) {
    m_Logger.Log("Appmetric custom event " + eventKey);
}

void AppMetricaAnalyticsService::LevelStarted(int levelIndex) {
    m_Logger.Log("Appmetric level started " + std::to_string(levelIndex));
    SendEventLog("level_start", LevelRecord(levelIndex));
}

void AppMetricaAnalyticsService::LevelAchieved(int levelIndex) {
    m_Logger.Log("Appmetric level achieved " + std::to_string(levelIndex));
    SendEventLog("level_finish", LevelRecord(levelIndex));
}

void AppMetricaAnalyticsService::Reflect(engine::TypeBuilder<AppMetricaAnalyticsService>& t) {
    t.Base<AnalyticsService>();
}

} // namespace Corvane::Analytics
