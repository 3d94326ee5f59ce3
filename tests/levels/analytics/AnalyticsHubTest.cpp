/*
 * Sends level events through an AnalyticsManager and checks which sinks get them, in which form
 * and in which order. A static sender such as LevelStartedEvent::LevelStarted takes the manager,
 * whose sinks are then walked in list order: a sink with the event's ILogger gets the typed call,
 * another gets SendEventLog with a key and a record. The sinks write into the global g_Received,
 * so each test clears it before sending. The last test covers the rule that one manager serves at
 * a time.
 */
#include "levels/LevelsTypes.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/LevelEvents.h"

#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Corvane::Analytics::AnalyticsEventData;
using Corvane::Analytics::AnalyticsManager;
using Corvane::Analytics::AnalyticsService;
using Corvane::Analytics::LevelAchievedEvent;
using Corvane::Analytics::LevelFailedEvent;
using Corvane::Analytics::LevelStartedEvent;

namespace {

// What reached the sinks, in order: "<sink> <operation> <index>" for typed calls, "<sink> <key> <index>"
// for generic records.
std::vector<std::string> g_Received;

// A sink with no typed operation: every level event arrives as a record.
class GenericSink : public AnalyticsService {
public:
    // ASSERT_EQ returns from this void method on a wrong size, so a bad record adds nothing and
    // the comparison in the test fails as well.
    void SendEventLog(const std::string& key, const AnalyticsEventData& data) override {
        ASSERT_EQ(data.size(), 1u);
        g_Received.push_back(name() + " " + key + " " +
                             std::to_string(data.at("level_index").Get<int32_t>()));
    }
};

// Takes level achievements as typed calls only.
class AchievedSink : public GenericSink, public LevelAchievedEvent::ILogger {
public:
    // Starts and failures have no typed method here, so they fall back to the inherited
    // SendEventLog and show up under their key, such as level_failed.
    void LevelAchieved(int i) override {
        g_Received.push_back(name() + " LevelAchieved " + std::to_string(i));
    }
};

// Takes all three events typed but can still take records, so a wrong dispatch shows up as a
// lower-case key in place of a method name.
class FullSink : public GenericSink,
                 public LevelStartedEvent::ILogger,
                 public LevelAchievedEvent::ILogger,
                 public LevelFailedEvent::ILogger {
public:
    void LevelStarted(int i) override { g_Received.push_back(name() + " LevelStarted " + std::to_string(i)); }
    void LevelAchieved(int i) override {
        g_Received.push_back(name() + " LevelAchieved " + std::to_string(i));
    }
    void LevelFailed(int i) override { g_Received.push_back(name() + " LevelFailed " + std::to_string(i)); }
};

// Has no typed interface, so any level event ends in the throw. It records nothing, which leaves a
// failure visible only in the log.
class FailingSink : public AnalyticsService {
public:
    void SendEventLog(const std::string&, const AnalyticsEventData&) override {
        throw engine::InvalidOperationError("the service is down");
    }
};

// Disabled is a FullSink with logging switched off: it could take both forms, so silence proves
// that the flag was checked.
enum class Kind { Generic, Achieved, Full, Failing, Disabled };

struct SinkSpec {
    const char* name;
    Kind kind;
};

// Makes the sink on a child of the holder, named after the spec, since the sinks put name() in
// front of what they record. Every Kind has a case that adds a component, so the pointer is set
// before it is dereferenced.
AnalyticsService& MakeSink(engine::SceneObject& holder, const SinkSpec& spec) {
    engine::SceneObject& object = engine::SceneObject::Create(spec.name, &holder.transform());
    AnalyticsService* sink = nullptr;
    switch (spec.kind) {
    case Kind::Generic:
        sink = object.AddComponent<GenericSink>();
        break;
    case Kind::Disabled:
        sink = object.AddComponent<FullSink>();
        sink->EnableAnalyticsLogging = false;
        break;
    case Kind::Achieved:
        sink = object.AddComponent<AchievedSink>();
        break;
    case Kind::Full:
        sink = object.AddComponent<FullSink>();
        break;
    case Kind::Failing:
        sink = object.AddComponent<FailingSink>();
        break;
    }
    return *sink;
}

// A manager over the sinks, made inactive so that its list is set before it registers.
AnalyticsManager& MakeManager(const std::vector<SinkSpec>& sinks) {
    engine::SceneObject& object = engine::SceneObject::Create("Analytics");
    object.SetActive(false);
    auto* manager = object.AddComponent<AnalyticsManager>();
    std::vector<engine::Ref<AnalyticsService>> services;
    for (const SinkSpec& spec : sinks)
        services.emplace_back(&MakeSink(object, spec));
    manager->services(std::move(services));
    object.SetActive(true);
    return *manager;
}

// The defaults stand for nothing received and no failure, so a row names only what it expects to
// happen.
struct FanOutCase {
    const char* name;
    std::vector<SinkSpec> sinks;
    std::function<void(AnalyticsManager&)> send;
    std::vector<std::string> received = {};
    bool failureLogged = false;
};

TEST(AnalyticsHub, LevelEventsReachEachEnabledSinkTypedOrAsARecord) {
    const FanOutCase cases[] = {
        {.name = "an achievement: typed where the sink takes it, else a record",
         .sinks = {{"A", Kind::Full}, {"B", Kind::Achieved}, {"C", Kind::Generic}},
         .send = [](AnalyticsManager& m) { LevelAchievedEvent::LevelAchieved(m, 3); },
         .received = {"A LevelAchieved 3", "B LevelAchieved 3", "C level_achieved 3"}},
        {.name = "a failure reaches the achievement-only sink as a record",
         .sinks = {{"A", Kind::Full}, {"B", Kind::Achieved}, {"C", Kind::Generic}},
         .send = [](AnalyticsManager& m) { LevelFailedEvent::LevelFailed(m, -2); },
         .received = {"A LevelFailed -2", "B level_failed -2", "C level_failed -2"}},
        {.name = "a start",
         .sinks = {{"A", Kind::Generic}, {"B", Kind::Full}},
         .send = [](AnalyticsManager& m) { LevelStartedEvent::LevelStarted(m, 0); },
         .received = {"A level_started 0", "B LevelStarted 0"}},
        {.name = "a disabled sink gets neither form",
         .sinks = {{"A", Kind::Disabled}, {"B", Kind::Generic}},
         .send = [](AnalyticsManager& m) { LevelStartedEvent::LevelStarted(m, 5); },
         .received = {"B level_started 5"}},
        {.name = "a sink failing mid-list ends the walk",
         .sinks = {{"A", Kind::Generic}, {"F", Kind::Failing}, {"C", Kind::Full}},
         .send = [](AnalyticsManager& m) { LevelFailedEvent::LevelFailed(m, 1); },
         .received = {"A level_failed 1"},
         .failureLogged = true},
        {.name = "no sinks",
         .sinks = {},
         .send = [](AnalyticsManager& m) { LevelStartedEvent::LevelStarted(m, 1); }},
    };
    for (const FanOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per row removes the manager of the row before; while that one lived, a
        // second manager would destroy itself.
        engine::testing::World world;
        RegisterLevelsTypes();
        g_Received.clear();
        AnalyticsManager& manager = MakeManager(c.sinks);
        c.send(manager);
        EXPECT_EQ(g_Received, c.received);
        // Compares both ways: rows without a failing sink also check that the error is absent.
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "InvalidOperationError: the service is down"),
                  c.failureLogged);
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Info).empty())
            << "the manager's logger is off by default";
    }
}

TEST(AnalyticsHub, AfterAFailingSinkTheNextEventStartsAgainFromTheFirst) {
    engine::testing::World world;
    g_Received.clear();
    AnalyticsManager& manager = MakeManager({{"A", Kind::Full}, {"F", Kind::Failing}, {"C", Kind::Generic}});
    LevelFailedEvent::LevelFailed(manager, 1);
    LevelStartedEvent::LevelStarted(manager, 2);
    // F throws on both events, so C gets neither, while A, ahead of F, gets both; each throw
    // leaves one error in the log.
    EXPECT_EQ(g_Received, (std::vector<std::string>{"A LevelFailed 1", "A LevelStarted 2"}));
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 2u);
}

TEST(AnalyticsHub, ASecondManagerDestroysItsOwnObjectAtOnceAndTheFirstKeepsServing) {
    engine::testing::World world;
    g_Received.clear();
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    AnalyticsManager& first = MakeManager({{"A", Kind::Full}});
    EXPECT_EQ(AnalyticsManager::Instance(), &first);
    EXPECT_TRUE(first.sceneObject().scene().isKeepAlive()) << "kept across scene loads";

    engine::SceneObject& later = engine::SceneObject::Create("LaterAnalytics");
    // The Ref turns false once its object is destroyed. After AddComponent below, later refers to
    // a dead object and must not be used.
    const engine::Ref<engine::SceneObject> laterRef(&later);
    later.AddComponent<AnalyticsManager>();
    EXPECT_FALSE(laterRef) << "destroyed inside its creation, not at the end of the frame";
    EXPECT_EQ(AnalyticsManager::Instance(), &first);
    LevelStartedEvent::LevelStarted(*AnalyticsManager::Instance(), 4);
    EXPECT_EQ(g_Received, (std::vector<std::string>{"A LevelStarted 4"}));

    // A destroyed manager counts as absent: the next one registers.
    engine::DestroyImmediate(first.sceneObject());
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
    // No sinks are needed: registering does not depend on the list.
    AnalyticsManager& next = MakeManager({});
    EXPECT_EQ(AnalyticsManager::Instance(), &next);
}

} // namespace
