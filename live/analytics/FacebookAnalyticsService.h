#pragma once
#include "engine/runtime/Routine.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/LevelEvents.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Analytics {

// Level achievements and starts as the social SDK's app events ("fb_mobile_level_achieved" and
// "level_started", {"fb_level": index}); every other event under its own key with its record. An
// event waits, checking once a frame, until the SDK is initialised and is then logged; a failure on
// the way drops that event silently. At creation the SDK is initialised (or, when it already is, the
// app activated); while the SDK hides the game the time scale is 0.
class FacebookAnalyticsService : public AnalyticsService,
                                 public LevelAchievedEvent::ILogger,
                                 public LevelStartedEvent::ILogger {
public:
    void SendEventLog(const std::string& eventKey, const AnalyticsEventData& additionData) override;
    void LevelAchieved(int levelIndex) override;
    void LevelStarted(int levelIndex) override;

    static void Reflect(engine::TypeBuilder<FacebookAnalyticsService>& t);

protected:
    void Awake() override;

private:
    void LogEventAsync(const std::string& eventKey, const AnalyticsEventData& data);
    engine::Routine LogWhenInitialized(std::string eventKey, AnalyticsEventData data);
    void LogAppEvent(const std::string& eventKey, const AnalyticsEventData& data) const;
};

} // namespace Corvane::Analytics
