/*
 * Passes each design event to the analytics hub. Every public method wraps its typed sink call in
 * a lambda and hands it to Send, which applies the developer mode switch, picks the sinks by cast
 * and catches their errors in one place.
 */
#include "levels/analytics/DesignEvent.h"

#include "engine/log/Log.h"
#include "levels/analytics/AnalyticsManager.h"
#include "services/GlobalGameConfigSO.h"

#include <exception>
#include <functional>

using Corvane::Analytics::AnalyticsService;

namespace {

bool IsDevMode() {
    // Without a config the game counts as not in developer mode, and events are sent.
    const auto* config = Corvane::GameManagement::GlobalGameConfigSO::Instance();
    return config != nullptr && config->isDevModeEnabled();
}

void Send(DesignEvent::Manager& manager, const std::function<void(DesignEvent::ILogger&)>& call) {
    if (IsDevMode()) return;
    try {
        // The null last argument makes the hub pass over sinks that are not an ILogger.
        manager.LogEvent<DesignEvent::ILogger>(
            [](AnalyticsService& s) { return dynamic_cast<DesignEvent::ILogger*>(&s); }, call, nullptr);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

} // namespace

void DesignEvent::Design_ChapterStart(Manager& manager, int chapterIndex) {
    // Capturing by reference works because Send runs the lambda before it returns; a deferred call
    // would need copies.
    Send(manager, [&](ILogger& sink) { sink.Design_ChapterStart(chapterIndex); });
}

void DesignEvent::Design_ChapterComplete(Manager& manager) {
    Send(manager, [](ILogger& sink) { sink.Design_ChapterComplete(); });
}

void DesignEvent::Design_ChapterFail(Manager& manager) {
    Send(manager, [](ILogger& sink) { sink.Design_ChapterFail(); });
}

void DesignEvent::Design_LevelStart(Manager& manager, int levelIndex) {
    Send(manager, [&](ILogger& sink) { sink.Design_LevelStart(levelIndex); });
}

void DesignEvent::Design_LevelComplete(Manager& manager) {
    Send(manager, [](ILogger& sink) { sink.Design_LevelComplete(); });
}

void DesignEvent::Design_LevelFail(Manager& manager) {
    Send(manager, [](ILogger& sink) { sink.Design_LevelFail(); });
}

void DesignEvent::Design_LevelTileCollect(Manager& manager, const std::string& runnerName,
                                          int tileCollectedCount) {
    Send(manager, [&](ILogger& sink) { sink.Design_LevelTileCollect(runnerName, tileCollectedCount); });
}

void DesignEvent::Design_SkillTreeUpgrade(Manager& manager, int highestChapter) {
    Send(manager, [&](ILogger& sink) { sink.Design_SkillTreeUpgrade(highestChapter); });
}
