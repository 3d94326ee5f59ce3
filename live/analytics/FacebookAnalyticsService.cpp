/*
 * Forwards game events to the Facebook SDK once it is initialised. Awake starts the initialisation
 * or, if that is done, activates the app. Level events and generic ones all pass through
 * LogEventAsync, which logs at once when the SDK is ready and otherwise starts a routine that
 * waits for it. Both ways end in LogAppEvent.
 */
#include "live/analytics/FacebookAnalyticsService.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/sdk/FacebookSdk.h"

#include <exception>
#include <optional>

using engine::FacebookSdk;

namespace Corvane::Analytics {

namespace {

// Init calling back does not by itself mean success, so the state is checked again before the app
// is activated.
void OnInitComplete() {
    if (FacebookSdk::Current().IsInitialized()) {
        FacebookSdk::Current().ActivateApp();
    } else {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void OnHideGame(bool isGameShown) {
    // Showing the game again sets the scale to 1, whatever it was before hiding.
    engine::Time::timeScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace

void FacebookAnalyticsService::Awake() {
    if (FacebookSdk::Current().IsInitialized()) {
        FacebookSdk::Current().ActivateApp();
    } else {
        FacebookSdk::Current().Init(OnInitComplete, OnHideGame);
    }
}

void FacebookAnalyticsService::SendEventLog(const std::string& eventKey,
                                            const AnalyticsEventData& additionData) {
    LogEventAsync(eventKey, additionData);
}

void FacebookAnalyticsService::LevelAchieved(int levelIndex) {
    m_Logger.Log("FB Log: level achieved " + std::to_string(levelIndex));
    LogEventAsync("fb_mobile_level_achieved", {{"fb_level", engine::Boxed(levelIndex)}});
}

void FacebookAnalyticsService::LevelStarted(int levelIndex) {
    m_Logger.Log("FB Log: level started " + std::to_string(levelIndex));
    LogEventAsync("level_started", {{"fb_level", engine::Boxed(levelIndex)}});
}

void FacebookAnalyticsService::LogEventAsync(const std::string& eventKey, const AnalyticsEventData& data) {
    m_Logger.Log("FB Log attempt: " + eventKey);
    if (FacebookSdk::Current().IsInitialized()) {
        LogAppEvent(eventKey, data); // nothing to wait for
        return;
    }
    StartRoutine(LogWhenInitialized(eventKey, data));
}

// Key and record are taken by value because the routine outlives the call that started it:
// references to temporaries, such as the record built in LevelStarted, would dangle after the
// first yield.
engine::Routine FacebookAnalyticsService::LogWhenInitialized(std::string eventKey, AnalyticsEventData data) {
    while (!FacebookSdk::Current().IsInitialized()) {
        co_yield engine::NextFrame{};
    }
    LogAppEvent(eventKey, data);
}

void FacebookAnalyticsService::LogAppEvent(const std::string& eventKey,
                                           const AnalyticsEventData& data) const {
    // Nobody waits for an event's outcome: a failing SDK loses that event and nothing else.
    try {
        m_Logger.Log("FB Log: " + eventKey);
        FacebookSdk::Current().LogAppEvent(eventKey, std::nullopt, data);
    } catch (const std::exception&) {
    }
}

void FacebookAnalyticsService::Reflect(engine::TypeBuilder<FacebookAnalyticsService>& t) {
    t.Base<AnalyticsService>();
}

} // namespace Corvane::Analytics
