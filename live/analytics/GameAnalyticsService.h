#pragma once
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/LevelEvents.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Analytics {

// Level events as GameAnalytics progression events "Boss<index + 1>". Other events are only logged:
// GameAnalytics takes nothing in the generic form. Initialises the SDK at creation.
class GameAnalyticsService : public AnalyticsService,
                             public LevelStartedEvent::ILogger,
                             public LevelAchievedEvent::ILogger,
                             public LevelFailedEvent::ILogger {
public:
    void SendEventLog(const std::string& eventKey, const AnalyticsEventData& additionData) override;
    void LevelAchieved(int levelIndex) override;
    void LevelStarted(int levelIndex) override;
    void LevelFailed(int levelIndex) override;

    static void Reflect(engine::TypeBuilder<GameAnalyticsService>& t);

protected:
    void Awake() override;
};

} // namespace Corvane::Analytics
