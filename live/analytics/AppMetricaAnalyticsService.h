#pragma once
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/LevelEvents.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Analytics {

// Writes log lines only: the AppMetrica SDK is not part of this game. Level starts and achievements
// become "level_start" and "level_finish" records {"level_number": i, "level_name": "level_<i + 1>"}
// passed to its own SendEventLog.
class AppMetricaAnalyticsService : public AnalyticsService,
                                   public LevelStartedEvent::ILogger,
                                   public LevelAchievedEvent::ILogger {
public:
    void SendEventLog(const std::string& eventKey, const AnalyticsEventData& additionData) override;
    void LevelStarted(int levelIndex) override;
    void LevelAchieved(int levelIndex) override;

    static AnalyticsEventData LevelRecord(int levelIndex);

    static void Reflect(engine::TypeBuilder<AppMetricaAnalyticsService>& t);
};

} // namespace Corvane::Analytics
