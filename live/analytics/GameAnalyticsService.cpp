/*
 * Initialises the GameAnalytics SDK on awake and reports level start, achievement and failure as
 * progression events. The three level methods share one name builder, so a level's start and its
 * outcome carry the same progression name and differ only in status. Generic events end in the
 * log.
 */
#include "live/analytics/GameAnalyticsService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/sdk/GameAnalyticsSdk.h"

namespace Corvane::Analytics {

namespace {

// Counts one higher than the index: 0 becomes "Boss1" and 9 becomes "Boss10". The log lines of the
// level methods print the raw index, so they read one lower than the name sent.
std::string Progression(int levelIndex) {
    return "Boss" + std::to_string(levelIndex + 1);
}

} // namespace

void GameAnalyticsService::Awake() {
    engine::GameAnalyticsSdk::Current().Initialize();
}

void GameAnalyticsService::SendEventLog(const std::string& eventKey,
                                        const AnalyticsEventData& /*additionData*/) {
    m_Logger.Log("sending custom event log " + eventKey + " to GA");
}

void GameAnalyticsService::LevelAchieved(int levelIndex) {
    m_Logger.Log("Send level achieved event lv" + std::to_string(levelIndex) + " to GA");
    engine::GameAnalyticsSdk::Current().NewProgressionEvent(engine::ProgressionStatus::Complete,
                                                            Progression(levelIndex));
}

void GameAnalyticsService::LevelStarted(int levelIndex) {
    m_Logger.Log("Send level started event lv" + std::to_string(levelIndex) + " to GA");
    engine::GameAnalyticsSdk::Current().NewProgressionEvent(engine::ProgressionStatus::Start,
                                                            Progression(levelIndex));
}

void GameAnalyticsService::LevelFailed(int levelIndex) {
    m_Logger.Log("Send level failed event lv" + std::to_string(levelIndex) + " to GA");
    engine::GameAnalyticsSdk::Current().NewProgressionEvent(engine::ProgressionStatus::Fail,
                                                            Progression(levelIndex));
}

void GameAnalyticsService::Reflect(engine::TypeBuilder<GameAnalyticsService>& t) {
    t.Base<AnalyticsService>();
}

} // namespace Corvane::Analytics
