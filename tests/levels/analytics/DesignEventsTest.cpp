/*
 * Drives design events from the static DesignEvent senders through an AnalyticsManager into
 * ZRAnalyticsService, and checks what comes out: GameAnalytics design events, publisher calls and
 * counters in the preferences. The recording SDKs keep the calls, which the fixture copies into
 * small comparable structs. Restart rebuilds the world, the content and the sinks, so that stored
 * attempts and completions of one case do not reach the next. Single tests cover the time values,
 * initialisation and saving, and a sink that throws.
 */
#include "levels/LevelsTypes.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/analytics/ZRAnalyticsService.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using Corvane::Analytics::AnalyticsEventData;
using Corvane::Analytics::AnalyticsManager;
using Corvane::Analytics::AnalyticsService;
using engine::GameAnalyticsCall;
using engine::PublisherCall;
using Manager = AnalyticsManager;

namespace {

// An expected or recorded design event. An empty value means the event was sent without one, which
// differs from a value of 0: skill upgrades carry none, a level start carries 0.
struct Design {
    std::string eventId;
    std::optional<float> value;
    bool operator==(const Design&) const = default;
};
// Used by GoogleTest in failure messages; the value is left out when absent, so "X" and "X = 0"
// stay apart.
std::ostream& operator<<(std::ostream& out, const Design& d) {
    out << d.eventId;
    if (d.value) out << " = " << *d.value;
    return out;
}

// completed and score default to what a start call must carry, so the rows for starts give just
// the kind and the number; the comparison still covers all four fields.
struct Publisher {
    PublisherCall::Kind kind;
    int levelNumber;
    bool completed = false;
    float score = 0.0f;
    bool operator==(const Publisher&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Publisher& p) {
    return out << (p.kind == PublisherCall::Kind::GameStarted ? "started " : "finished ") << p.levelNumber
               << " " << p.completed << " " << p.score;
}

// A sink without the design interface: design events never reach it.
class PlainSink : public AnalyticsService {
public:
    void SendEventLog(const std::string&, const AnalyticsEventData&) override { ++received; }
    int received = 0;
};

// The game's sink behind a manager, with a plain sink beside it, over a fresh preference store.
class DesignEventsTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(false); }

    // A fresh engine (an empty preference store) with the sinks.
    void Restart(bool devMode) {
        // The old world goes first, then its assets, and only then does the new world start; the
        // order keeps content of the old engine out of the new one.
        world.reset();
        engine::AssetDatabase::UnloadAll(); // the content of the engine before
        world.emplace();
        RegisterLevelsTypes();
        LoadContent(devMode);
    }

    // Loads the developer-mode flag and the skill counter as asset text, then builds the manager
    // with its sinks. Needs a fresh world and registered types, so it runs last in Restart.
    void LoadContent(bool devMode) {
        const auto report = engine::AssetDatabase::LoadFiles({
            {"resources/Corvane/GlobalGameConfig.asset.json",
             std::string(
                 R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {"m_IsDevModeEnabled": )") +
                 (devMode ? "true" : "false") + "}}"},
            {"a/SkillCount.asset.json",
             R"({"type": "PPrefIntVariable", "fields": {"m_Key": "SkillUpgrades"}})"},
        });
        ASSERT_TRUE(report.ok()) << report.errors.front();
        engine::SceneObject& object = engine::SceneObject::Create("Analytics");
        // Inactive while the parts are wired, so the components start with the counter and the
        // sink list already set.
        object.SetActive(false);
        manager = object.AddComponent<AnalyticsManager>();
        plain = object.AddComponent<PlainSink>();
        service = object.AddComponent<ZRAnalyticsService>();
        service->skillTreeUpgradeCount(
            engine::Ref<PPrefIntVariable>(engine::AssetDatabase::Load<PPrefIntVariable>("a/SkillCount")));
        // The plain sink stands first, so each design event has to pass over it to reach the
        // service.
        manager->services({engine::Ref<AnalyticsService>(plain), engine::Ref<AnalyticsService>(service)});
        object.SetActive(true);
    }

    // Keeps the order of the calls and drops other kinds, such as the Initialize call made at
    // start-up.
    static std::vector<Design> DesignEvents() {
        std::vector<Design> out;
        for (const GameAnalyticsCall& call : engine::RecordingGameAnalyticsSdk::Installed()->calls()) {
            if (call.kind == GameAnalyticsCall::Kind::DesignEvent) out.push_back({call.eventId, call.value});
        }
        return out;
    }
    static std::vector<Publisher> PublisherCalls() {
        std::vector<Publisher> out;
        for (const PublisherCall& call : engine::RecordingPublisherSdk::Installed()->calls()) {
            out.push_back({call.kind, call.levelNumber, call.completed, call.score});
        }
        return out;
    }

    std::optional<engine::testing::World> world;
    // These point into the world and are valid until the next Restart, which sets them again.
    AnalyticsManager* manager = nullptr;
    PlainSink* plain = nullptr;
    ZRAnalyticsService* service = nullptr;
};

using Step = std::function<void(Manager&)>;
// Captures the index by value, because the step runs after this function has returned. The manager
// comes in as an argument since each row gets a new one.
Step ChapterStart(int c) {
    return [c](Manager& m) { DesignEvent::Design_ChapterStart(m, c); };
}
Step LevelStart(int l) {
    return [l](Manager& m) { DesignEvent::Design_LevelStart(m, l); };
}
const Step k_LevelComplete = [](Manager& m) { DesignEvent::Design_LevelComplete(m); };
const Step k_LevelFail = [](Manager& m) { DesignEvent::Design_LevelFail(m); };
const Step k_ChapterComplete = [](Manager& m) { DesignEvent::Design_ChapterComplete(m); };
const Step k_ChapterFail = [](Manager& m) { DesignEvent::Design_ChapterFail(m); };

// One row: the steps to run in order, then all the events, all the publisher calls and some stored
// integers they must leave. An empty design or publisher list demands that nothing was sent.
struct DesignCase {
    const char* name;
    bool devMode = false;
    std::vector<Step> steps;
    std::vector<Design> design = {};
    std::vector<Publisher> publisher = {};
    std::vector<std::pair<std::string, int>> stored = {}; // -1: absent
};

// Indices count from 0 in the senders and the stored keys but from 1 in what is sent: chapter 0,
// level 2 gives Chapter_1:Level_3, publisher level 1 and the key Analytics_Attempt_0_2.
TEST_F(DesignEventsTest, SendersBecomeGameAnalyticsEventsAndPublisherCalls) {
    using K = PublisherCall::Kind;
    // A finished chapter scores its current level counted from 1: level 1 gives 2, and a chapter
    // start puts the level back to 0, which gives 1. No frames run between steps, so complete and
    // fail carry 0 seconds. Tile events put the phase name where the attempt stands and send the
    // count as the value; skill upgrades put the running total in Skill_n.
    const DesignCase cases[] = {
        {.name = "the first start of chapter 0, level 2",
         .steps = {ChapterStart(0), LevelStart(2)},
         .design = {{"Start:Chapter_1:Level_3:Attempt_1:Incomplete", 0.0f}},
         .publisher = {{K::GameStarted, 1}},
         .stored = {{"Analytics_Attempt_0_2", 1}, {"Analytics_EverComplete_0", -1}}},
        {.name = "only a start counts an attempt",
         .steps = {ChapterStart(1), LevelStart(0), LevelStart(0), k_LevelComplete, k_LevelFail},
         .design = {{"Start:Chapter_2:Level_1:Attempt_1:Incomplete", 0.0f},
                    {"Start:Chapter_2:Level_1:Attempt_2:Incomplete", 0.0f},
                    {"Complete:Chapter_2:Level_1:Attempt_2:Incomplete", 0.0f},
                    {"Fail:Chapter_2:Level_1:Attempt_2:Incomplete", 0.0f}},
         .publisher = {{K::GameStarted, 2}},
         .stored = {{"Analytics_Attempt_1_0", 2}}},
        {.name = "a chapter start resets the level, so a failure right after scores 1",
         .steps = {ChapterStart(0), LevelStart(3), ChapterStart(2), k_ChapterFail},
         .design = {{"Start:Chapter_1:Level_4:Attempt_1:Incomplete", 0.0f}},
         .publisher = {{K::GameStarted, 1}, {K::GameStarted, 3}, {K::GameFinished, 3, false, 1.0f}}},
        {.name = "a completed chapter stays completed; other chapters do not",
         .steps = {ChapterStart(4), LevelStart(1), k_ChapterComplete, LevelStart(1), ChapterStart(3),
                   LevelStart(1)},
         .design = {{"Start:Chapter_5:Level_2:Attempt_1:Incomplete", 0.0f},
                    {"Start:Chapter_5:Level_2:Attempt_2:Completed", 0.0f},
                    {"Start:Chapter_4:Level_2:Attempt_1:Incomplete", 0.0f}},
         .publisher = {{K::GameStarted, 5}, {K::GameFinished, 5, true, 2.0f}, {K::GameStarted, 4}},
         .stored = {{"Analytics_EverComplete_4", 1}, {"Analytics_EverComplete_3", -1}}},
        {.name = "tiles of a runner phase",
         .steps = {ChapterStart(0), LevelStart(1),
                   [](Manager& m) { DesignEvent::Design_LevelTileCollect(m, "RunnerA", 0); },
                   [](Manager& m) { DesignEvent::Design_LevelTileCollect(m, "RunnerB", 7); }},
         .design = {{"Start:Chapter_1:Level_2:Attempt_1:Incomplete", 0.0f},
                    {"Tiles:Chapter_1:Level_2:RunnerA:Incomplete", 0.0f},
                    {"Tiles:Chapter_1:Level_2:RunnerB:Incomplete", 7.0f}},
         .publisher = {{K::GameStarted, 1}}},
        {.name = "skill-tree upgrades count on",
         .steps = {[](Manager& m) { DesignEvent::Design_SkillTreeUpgrade(m, 2); },
                   [](Manager& m) { DesignEvent::Design_SkillTreeUpgrade(m, 0); }},
         .design = {{"UpgradedSkillTree:Skill_1:Chapter_3", std::nullopt},
                    {"UpgradedSkillTree:Skill_2:Chapter_1", std::nullopt}},
         .stored = {{"SkillUpgrades", 2}}},
        {.name = "developer mode sends and stores nothing",
         .devMode = true,
         .steps = {ChapterStart(0), LevelStart(2), k_LevelComplete, k_ChapterComplete,
                   [](Manager& m) { DesignEvent::Design_SkillTreeUpgrade(m, 0); }},
         .stored = {{"Analytics_Attempt_0_2", -1}, {"Analytics_EverComplete_0", -1}, {"SkillUpgrades", -1}}},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(c.devMode);
        for (const Step& step : c.steps)
            step(*manager);
        EXPECT_EQ(DesignEvents(), c.design);
        EXPECT_EQ(PublisherCalls(), c.publisher);
        for (const auto& [key, value] : c.stored) {
            if (value < 0) {
                EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
            } else {
                // The fallback of -1 makes a missing key differ from the expected value, which is
                // not negative here.
                EXPECT_EQ(engine::Prefs::GetInt(key, -1), value) << key;
            }
        }
        EXPECT_EQ(plain->received, 0) << "design events have no generic form";
    }
}

TEST_F(DesignEventsTest, CompleteAndFailSendTheWholeSecondsOfScaledTimeSinceTheStart) {
    DesignEvent::Design_ChapterStart(*manager, 0);
    DesignEvent::Design_LevelStart(*manager, 0);
    world->StepSeconds(12.9);
    DesignEvent::Design_LevelComplete(*manager);
    // 12.9 + 0.5 = 13.4 seconds since the level start. The clock runs on after a completion, and
    // the fraction is cut: rounding would turn the first 12.9 into 13.
    world->StepSeconds(0.5);
    DesignEvent::Design_LevelFail(*manager);
    const std::vector<Design> events = DesignEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].value, 12.0f);
    EXPECT_EQ(events[2].value, 13.0f) << "13.4 s";
}

TEST_F(DesignEventsTest, GameAnalyticsIsInitialisedOnceAndTheStoreIsWrittenAtEveryFocusChange) {
    const auto& calls = engine::RecordingGameAnalyticsSdk::Installed()->calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, GameAnalyticsCall::Kind::Initialize);
    // A second service starts up in the same world; the count of Initialize calls must stay at 1.
    engine::SceneObject::Create("Second").AddComponent<ZRAnalyticsService>();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const GameAnalyticsCall& call) {
                                return call.kind == GameAnalyticsCall::Kind::Initialize;
                            }),
              1);

    // Without a chapter start the chapter is 0, hence the key Analytics_Attempt_0_0 looked for
    // below.
    DesignEvent::Design_LevelStart(*manager, 0);
    const auto file = world->dataPath() / "prefs.json";
    // The attempt is counted but not yet on disk; losing focus writes the file.
    EXPECT_FALSE(engine::AtomicFile::Read(file).has_value());
    engine::Application::NotifyFocus(false);
    const auto saved = engine::AtomicFile::Read(file);
    ASSERT_TRUE(saved.has_value());
    EXPECT_NE(saved->find("Analytics_Attempt_0_0"), std::string::npos);
}

TEST_F(DesignEventsTest, AFailingSinkIsLoggedAsAnExceptionAndEndsTheWalk) {
    // Throws on a chapter start and ignores the rest, so the same sink can break one walk and let
    // the next pass.
    class Failing : public AnalyticsService, public DesignEvent::ILogger {
    public:
        void SendEventLog(const std::string&, const AnalyticsEventData&) override {}
        void Design_ChapterStart(int) override { throw std::runtime_error("no network"); }
        void Design_ChapterComplete() override {}
        void Design_ChapterFail() override {}
        void Design_LevelStart(int) override {}
        void Design_LevelComplete() override {}
        void Design_LevelFail() override {}
        void Design_LevelTileCollect(const std::string&, int) override {}
        void Design_ChapterAppSuspend() override {}
        void Design_ChapterAppContinue() override {}
        void Design_SkillTreeUpgrade(int) override {}
    };
    auto* failing = engine::SceneObject::Create("Failing").AddComponent<Failing>();
    manager->services({engine::Ref<AnalyticsService>(failing), engine::Ref<AnalyticsService>(service)});
    DesignEvent::Design_ChapterStart(*manager, 1);
    EXPECT_TRUE(PublisherCalls().empty()) << "the game's sink came after the failing one";
    EXPECT_EQ(world->log().Texts(engine::LogLevel::Exception).size(), 1u);
    DesignEvent::Design_LevelStart(*manager, 0);
    EXPECT_EQ(DesignEvents().size(), 1u) << "the next event walks again";
}

} // namespace
