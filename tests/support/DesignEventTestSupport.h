/*
 * Turns the chapter and level events of the level loop into short text lines, so a test can
 * compare a whole run in order. AddRecordingAnalytics puts a manager and a sink on one object,
 * lists the sink as a service before the object is activated, and returns the sink whose events
 * the test reads.
 */
#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/DesignEvent.h"

#include <string>
#include <vector>

namespace design_event_test {

// Writes down the design events the level loop sends (register it with engine::Register<RecordingSink>()).
class RecordingSink : public Corvane::Analytics::AnalyticsService, public DesignEvent::ILogger {
public:
    // General log events are accepted but leave no entry, as are the tile, suspend, continue and
    // skill tree events below, so they do not disturb a compared sequence.
    void SendEventLog(const std::string&, const Corvane::Analytics::AnalyticsEventData&) override {}
    // Starts carry their number, so a call with 2 adds "ChapterStart 2"; completes and fails are
    // bare words.
    void Design_ChapterStart(int c) override { events.push_back("ChapterStart " + std::to_string(c)); }
    void Design_ChapterComplete() override { events.push_back("ChapterComplete"); }
    void Design_ChapterFail() override { events.push_back("ChapterFail"); }
    void Design_LevelStart(int l) override { events.push_back("LevelStart " + std::to_string(l)); }
    void Design_LevelComplete() override { events.push_back("LevelComplete"); }
    void Design_LevelFail() override { events.push_back("LevelFail"); }
    void Design_LevelTileCollect(const std::string&, int) override {}
    void Design_ChapterAppSuspend() override {}
    void Design_ChapterAppContinue() override {}
    void Design_SkillTreeUpgrade(int) override {}

    std::vector<std::string> events;

    static void Reflect(engine::TypeBuilder<RecordingSink>& t) {
        t.Base<Corvane::Analytics::AnalyticsService>();
    }
};

// An analytics hub whose one service is a recording sink.
inline RecordingSink& AddRecordingAnalytics() {
    engine::SceneObject& object = engine::SceneObject::Create("Analytics");
    object.SetActive(false);
    auto* manager = object.AddComponent<Corvane::Analytics::AnalyticsManager>();
    auto* sink = object.AddComponent<RecordingSink>();
    manager->services({engine::Ref<Corvane::Analytics::AnalyticsService>(sink)});
    object.SetActive(true);
    // The sink belongs to the scene object, so the reference must not be used after that object is
    // destroyed.
    return *sink;
}

} // namespace design_event_test
