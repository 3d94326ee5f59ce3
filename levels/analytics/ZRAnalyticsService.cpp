/*
 * Turns design events into calls to the GameAnalytics and publisher SDKs. Chapter start and level
 * start store the current indices and start time, which the later events read to build their names
 * and values, so they must come first. Attempt counts and completed chapters are kept in Prefs
 * under keys made from those indices. Indices are zero-based in the keys but one-based in what is
 * sent.
 */
#include "levels/analytics/ZRAnalyticsService.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/Prefs.h"

#include <cmath>

using engine::GameAnalyticsSdk;
using engine::Prefs;
using engine::PublisherSdk;

std::string ZRAnalyticsService::AttemptKey(int chapterIndex, int levelIndex) {
    // Chapter 0, level 2 gives "Analytics_Attempt_0_2".
    return "Analytics_Attempt_" + std::to_string(chapterIndex) + "_" + std::to_string(levelIndex);
}

std::string ZRAnalyticsService::EverCompleteKey(int chapterIndex) {
    return "Analytics_EverComplete_" + std::to_string(chapterIndex);
}

void ZRAnalyticsService::Awake() {
    GameAnalyticsSdk::Current().Initialize();
}

void ZRAnalyticsService::OnApplicationFocus(bool /*hasFocus*/) {
    // Saves on both gaining and losing focus.
    Prefs::Save();
}

// Generic records are dropped; this sink reports only through its typed methods.
void ZRAnalyticsService::SendEventLog(const std::string& /*eventKey*/,
                                      const Corvane::Analytics::AnalyticsEventData& /*data*/) {}

int ZRAnalyticsService::attempt() const {
    return Prefs::GetInt(AttemptKey(_chapterIndex, _levelIndex), 0);
}

bool ZRAnalyticsService::isEverCompleteChapter() const {
    return Prefs::GetInt(EverCompleteKey(_chapterIndex), 0) != 0;
}

std::string ZRAnalyticsService::ChapterLevelText() const {
    // Chapter 0, level 2 gives ":Chapter_1:Level_3:". The colons at both ends let callers join a
    // prefix and a suffix directly.
    return ":Chapter_" + std::to_string(_chapterIndex + 1) + ":Level_" + std::to_string(_levelIndex + 1) +
           ":";
}

float ZRAnalyticsService::Elapsed() const {
    // Whole time units since the level start, with the fraction cut off: 12.9 becomes 12.
    return std::trunc(engine::Time::time() - _startLevelTime);
}

void ZRAnalyticsService::Design_ChapterStart(int chapterIndex) {
    _chapterIndex = chapterIndex;
    _levelIndex = 0;
    PublisherSdk::Current().GameStarted(chapterIndex + 1);
}

void ZRAnalyticsService::Design_ChapterComplete() {
    // Stored for good, so events of later replays of this chapter carry the completed marker.
    Prefs::SetInt(EverCompleteKey(_chapterIndex), 1);
    PublisherSdk::Current().GameFinished(true, static_cast<float>(_levelIndex + 1), _chapterIndex + 1);
}

void ZRAnalyticsService::Design_ChapterFail() {
    PublisherSdk::Current().GameFinished(false, static_cast<float>(_levelIndex + 1), _chapterIndex + 1);
}

void ZRAnalyticsService::Design_LevelStart(int levelIndex) {
    _startLevelTime = engine::Time::time();
    // Must be set before attempt() is called, because the Prefs key is built from it.
    _levelIndex = levelIndex;
    // A stored count of 1 becomes 2, and the name then contains "Attempt_2".
    const int newAttempt = attempt() + 1;
    Prefs::SetInt(AttemptKey(_chapterIndex, _levelIndex), newAttempt);
    GameAnalyticsSdk::Current().NewDesignEvent("Start" + ChapterLevelText() + "Attempt_" +
                                                   std::to_string(newAttempt) + ":" +
                                                   isEverCompleteChapterStr(),
                                               Elapsed());
}

void ZRAnalyticsService::Design_LevelComplete() {
    GameAnalyticsSdk::Current().NewDesignEvent("Complete" + ChapterLevelText() + "Attempt_" +
                                                   std::to_string(attempt()) + ":" +
                                                   isEverCompleteChapterStr(),
                                               Elapsed());
}

void ZRAnalyticsService::Design_LevelFail() {
    GameAnalyticsSdk::Current().NewDesignEvent("Fail" + ChapterLevelText() + "Attempt_" +
                                                   std::to_string(attempt()) + ":" +
                                                   isEverCompleteChapterStr(),
                                               Elapsed());
}

void ZRAnalyticsService::Design_LevelTileCollect(const std::string& runnerName, int tileCollectedCount) {
    // The value is the tile count instead of the elapsed time, and the name has the runner in
    // place of the attempt.
    GameAnalyticsSdk::Current().NewDesignEvent("Tiles" + ChapterLevelText() + runnerName + ":" +
                                                   isEverCompleteChapterStr(),
                                               static_cast<float>(tileCollectedCount));
}

void ZRAnalyticsService::Design_SkillTreeUpgrade(int highestChapter) {
    // Used as it is when no counter is assigned, so every upgrade is then reported as number 1.
    int count = 1;
    if (PPrefIntVariable* counter = _skillTreeUpgradeCount.get()) {
        count = counter->value() + 1;
        counter->value(count);
    }
    // With a stored count of 4 and highestChapter 1, this sends
    // "UpgradedSkillTree:Skill_5:Chapter_2".
    GameAnalyticsSdk::Current().NewDesignEvent("UpgradedSkillTree:Skill_" + std::to_string(count) +
                                               ":Chapter_" + std::to_string(highestChapter + 1));
}

void ZRAnalyticsService::skillTreeUpgradeCount(engine::Ref<PPrefIntVariable> counter) {
    _skillTreeUpgradeCount = std::move(counter);
}

void ZRAnalyticsService::Reflect(engine::TypeBuilder<ZRAnalyticsService>& t) {
    t.Base<Corvane::Analytics::AnalyticsService>();
    t.Field("_skillTreeUpgradeCount", &ZRAnalyticsService::_skillTreeUpgradeCount).Private();
}
