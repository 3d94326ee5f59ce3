/*
 * Raises level events on an AnalyticsManager and compares what each analytics sink logs with what
 * reaches the recording SDKs. The table test takes one sink at a time through AddSink, Manager and
 * Raise, then reads the log with Infos and the SDK calls with SdkEvents. Separate tests cover the
 * AppMetrica record, start-up, the Facebook SDK's initialisation and a Facebook SDK that throws.
 * The fixture's World holds the log and steps the frames, while the recording SDKs are reached
 * through static Installed() calls. An SDK double has to be installed before the sink that uses it
 * is added.
 */
#include "live/LiveTypes.h"
#include "live/analytics/AdjustAnalyticsService.h"
#include "live/analytics/AppMetricaAnalyticsService.h"
#include "live/analytics/FacebookAnalyticsService.h"
#include "live/analytics/GameAnalyticsService.h"

#include "core/runtime/InternalLogger.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonUtility.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/AdjustSdk.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/testing/World.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/LevelEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Corvane::Analytics;
using engine::LogLevel;

namespace {

// Lets a table row name a sink as plain data; AddSink(Sink) turns the value into the component
// type.
enum class Sink { GameAnalytics, Facebook, AppMetrica, Adjust };
enum class LevelEvent { Started, Achieved, Failed };

// "key=value" pairs of a record, in key order.
std::string RecordText(const AnalyticsEventData& data) {
    std::string text;
    for (const auto& [key, value] : data) {
        // The text is empty only before the first pair, so commas stand between pairs and not at
        // the ends: two pairs give "level_name=level_5,level_number=4".
        if (!text.empty()) text += ",";
        text += key + "=";
        if (const auto* i = value.GetIf<int32_t>()) {
            text += std::to_string(*i);
        } else if (const auto* s = value.GetIf<std::string>()) {
            text += *s;
        } else {
            // A value that is neither int32_t nor string shows as its type name, so a change of
            // type in a record makes the comparison fail instead of passing unnoticed.
            text += value.typeName();
        }
    }
    return text;
}

// What left the machine: GameAnalytics progression events and Facebook app events, in order.
std::vector<std::string> SdkEvents() {
    std::vector<std::string> out;
    // The GameAnalytics calls are gathered first and the Facebook calls after them, so order holds
    // within one SDK but says nothing about which SDK was called first.
    for (const engine::GameAnalyticsCall& call : engine::RecordingGameAnalyticsSdk::Installed()->calls()) {
        // Other kinds of call, such as initialisation, are left out, so the expected lists hold
        // level events only.
        if (call.kind == engine::GameAnalyticsCall::Kind::ProgressionEvent) {
            out.push_back("GA " + engine::EnumText(call.status) + " " + call.progression01);
        }
    }
    // A test may install a Facebook SDK that is not the recording one, as with FailingFacebookSdk;
    // a null pointer counts as no calls.
    const engine::RecordingFacebookSdk* fb = engine::RecordingFacebookSdk::Installed();
    // Both branches produce one vector value, which the range-for keeps alive until the loop ends.
    for (const engine::FacebookCall& call :
         fb != nullptr ? fb->calls() : std::vector<engine::FacebookCall>{}) {
        if (call.kind == engine::FacebookCall::Kind::LogAppEvent) {
            out.push_back("FB " + call.logEvent + " " + RecordText(call.parameters));
        }
    }
    return out;
}

// A manager with one sink of each kind wanted, each with its logger on, over log settings that print it.
class SinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types come first because the asset below names its type as text.
        RegisterLiveTypes();
        // The enabled tag "sinks" has to match the tag AddSink writes into each logger, or the
        // expected lines would not be printed.
        const auto report =
            engine::AssetDatabase::LoadFiles({{"resources/Corvane/InternalLoggerSetting.asset.json",
                                               R"({"type": "InternalLoggerSetting", "fields": {
                                                                   "EnabledTags": ["sinks"]}})"}});
        // The error text is read only when the assertion fails, so front() is not called on a
        // successful load.
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }

    // Builds the sink on an inactive object, switches its logger on and only then activates it, so
    // that what the sink does on activation already goes through the configured logger.
    template <class T> T& AddSink(const char* name = "Sink") {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        T* sink = object.template AddComponent<T>();
        // The logger is reached by reflection as a field of AnalyticsService. The cast to that
        // base matters: the field lookup belongs to the base type and needs a pointer to that part
        // of the sink.
        auto* logger =
            engine::TypeOf<AnalyticsService>().FindField("logger")->TryGet<Corvane::InternalLogger>(
                static_cast<AnalyticsService*>(sink));
        engine::JsonUtility::FromJsonOverwrite(R"({"enableLogger": true, "tag": "sinks"})", *logger);
        object.SetActive(true);
        return *sink;
    }

    // Takes the list by value and moves it into the manager. The sinks must have been added
    // before, since the references point at them.
    AnalyticsManager& Manager(std::vector<engine::Ref<AnalyticsService>> services) {
        engine::SceneObject& object = engine::SceneObject::Create("Analytics");
        auto* manager = object.AddComponent<AnalyticsManager>();
        manager->services(std::move(services));
        return *manager;
    }

    // Picks the template version at run time for the table test. There is no default case, so a
    // compiler can warn when a new Sink value is not handled.
    AnalyticsService& AddSink(Sink kind) {
        switch (kind) {
        case Sink::GameAnalytics:
            return AddSink<GameAnalyticsService>();
        case Sink::Facebook:
            return AddSink<FacebookAnalyticsService>();
        case Sink::AppMetrica:
            return AddSink<AppMetricaAnalyticsService>();
        case Sink::Adjust:
            return AddSink<AdjustAnalyticsService>();
        }
        // Reached only by a value outside the enumerators; it also spares the function a path that
        // ends without a return.
        throw std::logic_error("unknown sink");
    }

    // Maps a table value to the matching static event function. The index is passed on unchanged,
    // so differences in numbering come from the sinks.
    static void Raise(AnalyticsManager& manager, LevelEvent event, int index) {
        switch (event) {
        case LevelEvent::Started:
            LevelStartedEvent::LevelStarted(manager, index);
            break;
        case LevelEvent::Achieved:
            LevelAchievedEvent::LevelAchieved(manager, index);
            break;
        case LevelEvent::Failed:
            LevelFailedEvent::LevelFailed(manager, index);
            break;
        }
    }

    // Only Info lines are returned; a warning or an error does not show up in a comparison with
    // this list.
    std::vector<std::string> Infos() { return world.log().Texts(LogLevel::Info); }

    // GoogleTest builds a new fixture for each test, so each one gets its own world, and it exists
    // before SetUp registers types and loads the settings.
    engine::testing::World world;
};

// One row of the table: an event for one sink and the full output expected from it.
struct SinkCase {
    const char* name;
    Sink sink;
    LevelEvent event;
    // Level index counted from zero. GameAnalytics reports index 0 as Boss1, while Facebook sends
    // the index as it is.
    int index;
    std::vector<std::string> logs;   // the sink's lines
    std::vector<std::string> events; // what reached an SDK
};

class SinkTable : public SinkTest, public ::testing::WithParamInterface<SinkCase> {};

TEST_P(SinkTable, ALevelEventReachesTheSinkInItsOwnForm) {
    const SinkCase& c = GetParam();
    AnalyticsService& sink = AddSink(c.sink);
    AnalyticsManager& manager = Manager({engine::Ref<AnalyticsService>(&sink)});
    // Drops the lines written while the sink and the manager were created, so the comparison sees
    // only those of the event.
    world.log().Clear();
    Raise(manager, c.event, c.index);
    // Gives a sink that finishes its work in a later frame the chance to do so before the results
    // are read.
    world.Step();
    // The whole lists are compared, so an extra, missing or reordered line fails, and an empty
    // expected list means that no event may arrive.
    EXPECT_EQ(Infos(), c.logs);
    EXPECT_EQ(SdkEvents(), c.events);
}

// GameAnalytics logs the index but sends index plus one: index 4 is logged as lv4 and sent as
// Boss5. Facebook keeps the index under fb_level, except for a failure, which uses level_index and
// has no line of its own before the attempt. SdkEvents reads only GameAnalytics and Facebook, so
// the empty lists of AppMetrica and Adjust mean that neither of those two received anything. The
// names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Sinks, SinkTable,
    ::testing::Values(SinkCase{.name = "GameAnalyticsStartAtIndexZeroIsBossOne",
                               .sink = Sink::GameAnalytics,
                               .event = LevelEvent::Started,
                               .index = 0,
                               .logs = {"Send level started event lv0 to GA"},
                               .events = {"GA Start Boss1"}},
                      SinkCase{.name = "GameAnalyticsAchieved",
                               .sink = Sink::GameAnalytics,
                               .event = LevelEvent::Achieved,
                               .index = 4,
                               .logs = {"Send level achieved event lv4 to GA"},
                               .events = {"GA Complete Boss5"}},
                      SinkCase{.name = "GameAnalyticsFailed",
                               .sink = Sink::GameAnalytics,
                               .event = LevelEvent::Failed,
                               .index = 2,
                               .logs = {"Send level failed event lv2 to GA"},
                               .events = {"GA Fail Boss3"}},
                      SinkCase{.name = "FacebookStartedKeepsTheIndex",
                               .sink = Sink::Facebook,
                               .event = LevelEvent::Started,
                               .index = 3,
                               .logs = {"FB Log: level started 3", "FB Log attempt: level_started",
                                        "FB Log: level_started"},
                               .events = {"FB level_started fb_level=3"}},
                      SinkCase{.name = "FacebookAchieved",
                               .sink = Sink::Facebook,
                               .event = LevelEvent::Achieved,
                               .index = 0,
                               .logs = {"FB Log: level achieved 0",
                                        "FB Log attempt: fb_mobile_level_achieved",
                                        "FB Log: fb_mobile_level_achieved"},
                               .events = {"FB fb_mobile_level_achieved fb_level=0"}},
                      SinkCase{.name = "FacebookFailureArrivesInTheGenericForm",
                               .sink = Sink::Facebook,
                               .event = LevelEvent::Failed,
                               .index = 5,
                               .logs = {"FB Log attempt: level_failed", "FB Log: level_failed"},
                               .events = {"FB level_failed level_index=5"}},
                      SinkCase{.name = "AppMetricaStartedOnlyLogs",
                               .sink = Sink::AppMetrica,
                               .event = LevelEvent::Started,
                               .index = 4,
                               .logs = {"Appmetric level started 4", "Appmetric custom event level_start"},
                               .events = {}},
                      SinkCase{.name = "AppMetricaAchievedOnlyLogs",
                               .sink = Sink::AppMetrica,
                               .event = LevelEvent::Achieved,
                               .index = 1,
                               .logs = {"Appmetric level achieved 1", "Appmetric custom event level_finish"},
                               .events = {}},
                      SinkCase{.name = "AppMetricaFailureIsOnlyLogged",
                               .sink = Sink::AppMetrica,
                               .event = LevelEvent::Failed,
                               .index = 1,
                               .logs = {"Appmetric custom event level_failed"},
                               .events = {}},
                      SinkCase{.name = "AdjustSendsNothing",
                               .sink = Sink::Adjust,
                               .event = LevelEvent::Achieved,
                               .index = 0,
                               .logs = {"Not actually logging since log event required setup on dashboard"},
                               .events = {}}),
    [](const ::testing::TestParamInfo<SinkCase>& testInfo) { return std::string(testInfo.param.name); });

// Keeps what its own SendEventLog receives.
class RecordingAppMetrica : public AppMetricaAnalyticsService {
public:
    void SendEventLog(const std::string& key, const AnalyticsEventData& data) override {
        received.push_back(key + " " + RecordText(data));
        // The base version still runs after the recording, so the sink behaves as it does without
        // this subclass.
        AppMetricaAnalyticsService::SendEventLog(key, data);
    }
    std::vector<std::string> received;
};

TEST_F(SinkTest, AppMetricaBuildsTheLevelRecordWithTheNumberAndTheNameOfTheNextIndex) {
    auto& sink = AddSink<RecordingAppMetrica>();
    AnalyticsManager& manager = Manager({engine::Ref<AnalyticsService>(&sink)});
    LevelStartedEvent::LevelStarted(manager, 4);
    LevelAchievedEvent::LevelAchieved(manager, 0);
    // The number is the index and the name uses the index plus one: index 4 gives level_number=4
    // and level_name=level_5. The name stands first because RecordText follows key order.
    EXPECT_EQ(sink.received, (std::vector<std::string>{"level_start level_name=level_5,level_number=4",
                                                       "level_finish level_name=level_1,level_number=0"}));
}

TEST_F(SinkTest, AtCreationGameAnalyticsIsInitialisedAndAdjustAsksForTrackingOnce) {
    // No manager is made here, because both effects must come from creating the sinks alone.
    AddSink<GameAnalyticsService>();
    AddSink<AdjustAnalyticsService>();
    EXPECT_TRUE(engine::RecordingGameAnalyticsSdk::Installed()->isInitialized());
    auto* adjust = engine::RecordingAdjustSdk::Installed();
    // An ASSERT, since the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(adjust->calls().size(), 1u);
    EXPECT_EQ(adjust->calls()[0].callbackObjectName, "Adjust");
    adjust->AnswerTrackingAuthorization(3); // the answer changes nothing
    EXPECT_TRUE(world.log().Texts(LogLevel::Error).empty());
}

// Puts the test in charge of when Facebook initialisation ends: the installed SDK stays
// uninitialised until CompleteInit is called.
class FacebookSinkTest : public SinkTest {
protected:
    void SetUp() override {
        SinkTest::SetUp();
        // Runs before any sink is added, so the sink meets this SDK from the start. The fixture
        // keeps a shared pointer to it in order to answer the sink's calls later.
        engine::FacebookSdk::Install(fb);
    }

    // Gives the kinds of all calls in order, including Init and ActivateApp, which SdkEvents
    // leaves out.
    std::vector<engine::FacebookCall::Kind> Kinds() const {
        std::vector<engine::FacebookCall::Kind> out;
        for (const auto& call : fb->calls())
            out.push_back(call.kind);
        return out;
    }

    std::shared_ptr<engine::RecordingFacebookSdk> fb = std::make_shared<engine::RecordingFacebookSdk>(
        engine::RecordingFacebookSdk::InitMode::WaitsForCompleteInit);
};

TEST_F(FacebookSinkTest, AnEventBeforeTheSdkIsInitialisedIsLoggedOnceInitialisationHasCompleted) {
    using Kind = engine::FacebookCall::Kind;
    auto& sink = AddSink<FacebookAnalyticsService>();
    AnalyticsManager& manager = Manager({engine::Ref<AnalyticsService>(&sink)});
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Init});
    world.log().Clear();

    LevelStartedEvent::LevelStarted(manager, 2);
    // Three frames pass without an answer from the SDK, which shows that the event waits for
    // initialisation and not for a number of frames.
    world.Step(3);
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Init}) << "nothing is logged before the SDK is initialised";
    // The attempt is logged at once, but the closing "FB Log: level_started" is still absent
    // because the event has not been sent.
    EXPECT_EQ(Infos(),
              (std::vector<std::string>{"FB Log: level started 2", "FB Log attempt: level_started"}));

    fb->CompleteInit(true);
    // The app is activated inside CompleteInit, before any frame passes; the waiting event needs
    // the next step.
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Init, Kind::ActivateApp}));
    world.Step();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Init, Kind::ActivateApp, Kind::LogAppEvent}));
    EXPECT_EQ(SdkEvents(), std::vector<std::string>{"FB level_started fb_level=2"});
    EXPECT_EQ(Infos().back(), "FB Log: level_started");

    LevelAchievedEvent::LevelAchieved(manager, 2);
    // There is no step between the event and this check, so the event must have been sent within
    // the call.
    EXPECT_EQ(SdkEvents().back(), "FB fb_mobile_level_achieved fb_level=2") << "no wait once initialised";
}

TEST_F(FacebookSinkTest, AFailedInitialisationIsLoggedAndTheAppIsNotActivated) {
    using Kind = engine::FacebookCall::Kind;
    AddSink<FacebookAnalyticsService>();
    fb->CompleteInit(false);
    // Init stays the only call, so the failed answer led neither to an activation nor to a second
    // attempt.
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Init});
    EXPECT_TRUE(world.log().Contains(LogLevel::Info, "Failed to Initialize the Facebook SDK"));
}

TEST_F(FacebookSinkTest, AnSdkInitialisedAlreadyIsOnlyActivated) {
    using Kind = engine::FacebookCall::Kind;
    // Initialises the SDK before any sink exists, with empty callbacks, and then clears the calls
    // so that only those made by the sink are counted.
    fb->Init(nullptr, nullptr);
    fb->CompleteInit(true);
    fb->ClearCalls();
    AddSink<FacebookAnalyticsService>();
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::ActivateApp});
}

TEST_F(FacebookSinkTest, TheGameStopsWhileTheSdkHidesIt) {
    AddSink<FacebookAnalyticsService>();
    // Initialisation has not been completed here, so the sink must react to being hidden from the
    // moment it calls Init.
    fb->SetGameShown(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    fb->SetGameShown(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// An SDK that is initialised but fails every app event.
class FailingFacebookSdk final : public engine::FacebookSdk {
public:
    // Reporting true keeps the sink from waiting for an initialisation that Init below would not
    // complete, so the event goes straight to the throwing LogAppEvent.
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>,
                     const engine::FacebookEventParameters&) override {
        throw engine::InvalidOperationError("the SDK is down");
    }
};

TEST_F(SinkTest, AFailingAppEventIsDroppedSilentlyAndTheNextSinkStillGetsTheEvent) {
    engine::FacebookSdk::Install(std::make_shared<FailingFacebookSdk>());
    auto& facebook = AddSink<FacebookAnalyticsService>("Facebook");
    auto& ga = AddSink<GameAnalyticsService>("GameAnalytics");
    AnalyticsManager& manager =
        Manager({engine::Ref<AnalyticsService>(&facebook), engine::Ref<AnalyticsService>(&ga)});
    LevelStartedEvent::LevelStarted(manager, 0);
    world.Step();
    EXPECT_TRUE(world.log().Texts(LogLevel::Error).empty());
    // Exceptions have a log level of their own, so both levels must be empty for the failure to
    // count as silent.
    EXPECT_TRUE(world.log().Texts(LogLevel::Exception).empty());
    EXPECT_EQ(SdkEvents(), std::vector<std::string>{"GA Start Boss1"});
}

} // namespace
