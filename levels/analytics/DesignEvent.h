#pragma once
#include <string>

namespace Corvane::Analytics {
class AnalyticsManager;
}

// The game's own design events: chapter and level (wave) progress, tiles collected in a runner phase
// and skill-tree upgrades. They reach only the sinks implementing ILogger (there is no generic form),
// and nothing at all while developer mode is on. A failing sink ends that event's walk and is logged
// as an exception; the sender returns normally.
class DesignEvent {
public:
    class ILogger {
    public:
        virtual ~ILogger() = default;
        virtual void Design_ChapterStart(int chapterIndex) = 0;
        virtual void Design_ChapterComplete() = 0;
        virtual void Design_ChapterFail() = 0;
        virtual void Design_LevelStart(int levelIndex) = 0;
        virtual void Design_LevelComplete() = 0;
        virtual void Design_LevelFail() = 0;
        virtual void Design_LevelTileCollect(const std::string& runnerName, int tileCollectedCount) = 0;
        virtual void Design_ChapterAppSuspend() = 0;
        virtual void Design_ChapterAppContinue() = 0;
        virtual void Design_SkillTreeUpgrade(int highestChapter) = 0;
    };

    DesignEvent() = delete;

    using Manager = Corvane::Analytics::AnalyticsManager;
    static void Design_ChapterStart(Manager& manager, int chapterIndex);
    static void Design_ChapterComplete(Manager& manager);
    static void Design_ChapterFail(Manager& manager);
    static void Design_LevelStart(Manager& manager, int levelIndex);
    static void Design_LevelComplete(Manager& manager);
    static void Design_LevelFail(Manager& manager);
    static void Design_LevelTileCollect(Manager& manager, const std::string& runnerName,
                                        int tileCollectedCount);
    static void Design_SkillTreeUpgrade(Manager& manager, int highestChapter);
};
