#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/DesignEvent.h"

#include <string>

class PPrefIntVariable;

// The game's analytics sink: turns design events into GameAnalytics design events and tells the
// publisher's SDK when a chapter playthrough starts and ends. A "chapter" here is one playthrough of a
// chapter's level and a "level" one wave of it. Per chapter and wave, the attempts are counted in the
// preference store ("Analytics_Attempt_<c>_<l>", raised at each wave start), and whether the chapter was
// ever completed ("Analytics_EverComplete_<c>", any non-zero value is true). GameAnalytics is
// initialised at creation; the preference store is written to disk at every focus change.
class ZRAnalyticsService : public Corvane::Analytics::AnalyticsService, public DesignEvent::ILogger {
public:
    // Level events in their generic form are not for this sink.
    void SendEventLog(const std::string& eventKey,
                      const Corvane::Analytics::AnalyticsEventData& data) override;

    void Design_ChapterStart(int chapterIndex) override;
    void Design_ChapterComplete() override;
    void Design_ChapterFail() override;
    void Design_LevelStart(int levelIndex) override;
    void Design_LevelComplete() override;
    void Design_LevelFail() override;
    void Design_LevelTileCollect(const std::string& runnerName, int tileCollectedCount) override;
    void Design_ChapterAppSuspend() override {}
    void Design_ChapterAppContinue() override {}
    void Design_SkillTreeUpgrade(int highestChapter) override;

    int chapterIndex() const noexcept { return _chapterIndex; }
    int levelIndex() const noexcept { return _levelIndex; }
    void skillTreeUpgradeCount(engine::Ref<PPrefIntVariable> counter);

    static std::string AttemptKey(int chapterIndex, int levelIndex);
    static std::string EverCompleteKey(int chapterIndex);

    static void Reflect(engine::TypeBuilder<ZRAnalyticsService>& t);

protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    int attempt() const;
    bool isEverCompleteChapter() const;
    const char* isEverCompleteChapterStr() const {
        return isEverCompleteChapter() ? "Completed" : "Incomplete";
    }
    // ":Chapter_<c + 1>:Level_<l + 1>:"
    std::string ChapterLevelText() const;
    // Whole seconds of scaled time since the wave started, truncated.
    float Elapsed() const;

    engine::Ref<PPrefIntVariable> _skillTreeUpgradeCount;
    float _startLevelTime = 0.0f;
    int _chapterIndex = 0;
    int _levelIndex = 0;
};
