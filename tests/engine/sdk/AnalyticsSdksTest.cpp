/*
 * Sends calls to the analytics and publisher services and reads back what their recorders stored.
 * Calls go in through Current, as a game would make them, while Installed gives access to the
 * recorder and its list of calls. A new world begins with empty recorders, installing a service
 * replaces the current one, and installing null brings a fresh recorder back. Recorders that are
 * given a call log also append each call to a file as one line of JSON.
 */
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkCallLog.h"

#include "engine/storage/AtomicFile.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using engine::GameAnalyticsCall;
using engine::GameAnalyticsSdk;
using engine::ProgressionStatus;
using engine::PublisherCall;
using engine::PublisherSdk;
using engine::RecordingGameAnalyticsSdk;
using engine::RecordingPublisherSdk;

TEST(AnalyticsSdks, TheRecordersKeepEveryCallAndInitialiseOnce) {
    engine::testing::World world;
    RecordingGameAnalyticsSdk* ga = RecordingGameAnalyticsSdk::Installed();
    ASSERT_NE(ga, nullptr) << "a recorder until another service is installed";
    EXPECT_FALSE(ga->isInitialized());
    GameAnalyticsSdk::Current().Initialize();
    // The repeat leaves no record, so the five calls made here give a list of four.
    GameAnalyticsSdk::Current().Initialize();
    GameAnalyticsSdk::Current().NewDesignEvent("Plain");
    GameAnalyticsSdk::Current().NewDesignEvent("Valued", 2.5f);
    GameAnalyticsSdk::Current().NewProgressionEvent(ProgressionStatus::Complete, "Boss1", "", "", 7);
    ASSERT_EQ(ga->calls().size(), 4u);
    EXPECT_TRUE(ga->isInitialized());
    EXPECT_EQ(ga->calls()[0].kind, GameAnalyticsCall::Kind::Initialize);
    EXPECT_EQ(ga->calls()[1].eventId, "Plain");
    // An event sent without a value is kept as having none, which differs from a value of 0.
    EXPECT_FALSE(ga->calls()[1].value.has_value());
    EXPECT_EQ(ga->calls()[2].value, 2.5f);
    EXPECT_EQ(ga->calls()[3].status, ProgressionStatus::Complete);
    EXPECT_EQ(ga->calls()[3].progression01, "Boss1");
    EXPECT_EQ(ga->calls()[3].score, 7);

    // Ready from the start but holding no values, so a lookup falls back to the caller's default.
    EXPECT_TRUE(ga->IsRemoteConfigsReady());
    EXPECT_EQ(ga->GetRemoteConfigsValueAsString("speed", "1"), "1");
    ga->SetRemoteConfigs(true, {{"speed", "2"}});
    EXPECT_EQ(ga->GetRemoteConfigsValueAsString("speed", "1"), "2");
    // The value is still supplied, but with the ready flag off the lookup ignores it.
    ga->SetRemoteConfigs(false, {{"speed", "2"}});
    EXPECT_EQ(ga->GetRemoteConfigsValueAsString("speed", "1"), "1") << "not ready: the default";

    PublisherSdk::Current().GameStarted(3);
    PublisherSdk::Current().GameFinished(false, 2.0f, 3);
    const auto& publisher = RecordingPublisherSdk::Installed()->calls();
    ASSERT_EQ(publisher.size(), 2u);
    EXPECT_EQ(publisher[0].kind, PublisherCall::Kind::GameStarted);
    EXPECT_EQ(publisher[1].kind, PublisherCall::Kind::GameFinished);
    EXPECT_FALSE(publisher[1].completed);
    EXPECT_EQ(publisher[1].score, 2.0f);
    EXPECT_EQ(publisher[1].levelNumber, 3);
}

TEST(AnalyticsSdks, AFreshEngineGivesFreshRecordersAndAnInstalledServiceReplacesThem) {
    {
        // The inner scope destroys the first world before the second is built, so the checks after
        // it see a new engine.
        engine::testing::World world;
        GameAnalyticsSdk::Current().NewDesignEvent("Old");
        // This shared_ptr keeps the recorder alive after it is replaced, so its address cannot be
        // reused and the pointer comparison below stays meaningful.
        auto mine = std::make_shared<RecordingGameAnalyticsSdk>();
        GameAnalyticsSdk::Install(mine);
        EXPECT_EQ(RecordingGameAnalyticsSdk::Installed(), mine.get());
        GameAnalyticsSdk::Install(nullptr);
        EXPECT_NE(RecordingGameAnalyticsSdk::Installed(), mine.get());
        // Empty although "Old" was recorded in this same world: null installs a new recorder and
        // does not bring back the earlier one.
        EXPECT_TRUE(RecordingGameAnalyticsSdk::Installed()->calls().empty());
    }
    engine::testing::World world;
    EXPECT_TRUE(RecordingGameAnalyticsSdk::Installed()->calls().empty());
    EXPECT_TRUE(RecordingPublisherSdk::Installed()->calls().empty());
}

TEST(AnalyticsSdks, ACallLogGetsOneJsonObjectALine) {
    engine::testing::World world;
    const auto path = world.dataPath() / "sdk" / "calls.jsonl";
    // One log is shared by both recorders, so their lines land in a single file in the order of
    // the calls.
    auto log = std::make_shared<engine::SdkCallLog>(path);
    GameAnalyticsSdk::Install(std::make_shared<RecordingGameAnalyticsSdk>(log));
    PublisherSdk::Install(std::make_shared<RecordingPublisherSdk>(log));
    GameAnalyticsSdk::Current().Initialize();
    GameAnalyticsSdk::Current().NewDesignEvent("Start:Chapter_1:Level_1:Attempt_1:Incomplete", 0.0f);
    PublisherSdk::Current().GameFinished(true, 2.0f, 1);
    // The log object is still alive here, so each call must have reached the file by the time it
    // returns.
    const auto text = engine::AtomicFile::Read(path);
    ASSERT_TRUE(text.has_value());
    // A line holds only the fields of its own call. Floats keep a decimal part, 0.0f as 0.0, while
    // the int level number is written as 1.
    EXPECT_EQ(*text, "{\"sdk\":\"GameAnalytics\",\"call\":\"Initialize\"}\n"
                     "{\"sdk\":\"GameAnalytics\",\"call\":\"NewDesignEvent\","
                     "\"eventId\":\"Start:Chapter_1:Level_1:Attempt_1:Incomplete\",\"value\":0.0}\n"
                     "{\"sdk\":\"Publisher\",\"call\":\"GameFinished\",\"completed\":true,\"score\":2.0,"
                     "\"levelNumber\":1}\n");
    EXPECT_EQ(RecordingPublisherSdk::Installed()->calls().size(), 1u) << "kept in memory too";
}
