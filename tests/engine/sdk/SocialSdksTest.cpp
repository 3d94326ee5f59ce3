/*
 * Checks the recorders for the Facebook and Adjust services: when their callbacks fire, what they
 * store and write to a log, and that a new world starts with empty ones. Answers that arrive later
 * in a real app are given by the test itself, which lets it look at the state both before and
 * after each answer.
 */
#include "engine/sdk/AdjustSdk.h"
#include "engine/sdk/FacebookSdk.h"
#include "engine/sdk/SdkCallLog.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using engine::FacebookCall;
using engine::FacebookSdk;
using engine::RecordingAdjustSdk;
using engine::RecordingFacebookSdk;

TEST(SocialSdks, TheFacebookRecorderCompletesInitAtOnceUnlessToldToWait) {
    engine::testing::World world;
    // A plain pointer that does not keep the recorder alive, so it is used only up to the next
    // Install.
    RecordingFacebookSdk* fb = RecordingFacebookSdk::Installed();
    ASSERT_NE(fb, nullptr) << "a recorder until another SDK is installed";
    int completed = 0;
    FacebookSdk::Current().Init([&] { ++completed; }, nullptr);
    EXPECT_TRUE(fb->IsInitialized());
    EXPECT_EQ(completed, 1);

    auto waiting =
        std::make_shared<RecordingFacebookSdk>(RecordingFacebookSdk::InitMode::WaitsForCompleteInit);
    FacebookSdk::Install(waiting);
    std::vector<bool> shown;
    // The counter carries over from the first recorder, so 1 still means that this Init has not
    // called back, and 2 means that it has called back once.
    FacebookSdk::Current().Init([&] { ++completed; }, [&](bool isShown) { shown.push_back(isShown); });
    EXPECT_FALSE(waiting->IsInitialized());
    EXPECT_EQ(completed, 1) << "nothing before CompleteInit";
    // The visibility callback does not depend on a successful initialisation: this false, given
    // before CompleteInit, is the first entry in shown.
    waiting->SetGameShown(false);
    // A failure calls the completion callback as well, so the callback alone does not tell whether
    // the SDK is ready; IsInitialized does.
    waiting->CompleteInit(false);
    EXPECT_FALSE(waiting->IsInitialized()) << "a failed initialisation";
    EXPECT_EQ(completed, 2);
    waiting->CompleteInit(true);
    EXPECT_EQ(completed, 2) << "the callback comes once";
    waiting->SetGameShown(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(SocialSdks, TheRecordersKeepTheirCallsAndWriteThemToTheLog) {
    engine::testing::World world;
    const auto path = world.dataPath() / "sdk.jsonl";
    auto log = std::make_shared<engine::SdkCallLog>(path);
    auto fb = std::make_shared<RecordingFacebookSdk>(RecordingFacebookSdk::InitMode::CompletesAtOnce, log);
    FacebookSdk::Install(fb);
    auto adjust = std::make_shared<RecordingAdjustSdk>(log);
    engine::AdjustSdk::Install(adjust);

    FacebookSdk::Current().ActivateApp();
    // Without a value to sum, the log line has no field for it, and the event's parameters become
    // fields of the same JSON object, as "fb_level" does.
    FacebookSdk::Current().LogAppEvent("level_started", std::nullopt, {{"fb_level", engine::Boxed(3)}});
    std::vector<int> answers;
    // The handler is kept until an answer is given. The lambda refers to answers, which therefore
    // has to live as long as the request is open.
    engine::AdjustSdk::Current().RequestTrackingAuthorizationWithCompletionHandler(
        [&](int status) { answers.push_back(status); }, "Adjust");

    ASSERT_EQ(fb->calls().size(), 2u);
    EXPECT_EQ(fb->calls()[0].kind, FacebookCall::Kind::ActivateApp);
    EXPECT_EQ(fb->calls()[1].logEvent, "level_started");
    EXPECT_EQ(fb->calls()[1].parameters.at("fb_level").Get<int32_t>(), 3);
    EXPECT_FALSE(fb->calls()[1].valueToSum.has_value());
    ASSERT_EQ(adjust->calls().size(), 1u);
    EXPECT_EQ(adjust->calls()[0].callbackObjectName, "Adjust");
    EXPECT_TRUE(answers.empty()) << "unanswered until the test answers";
    adjust->AnswerTrackingAuthorization(3);
    // The first answer used up the only open request, so this one finds no handler to call and 0
    // is not added.
    adjust->AnswerTrackingAuthorization(0);
    EXPECT_EQ(answers, std::vector<int>{3}) << "each request is answered once";

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // Three lines for three calls: the answers given by the test are not logged.
    EXPECT_EQ(
        text.str(),
        "{\"sdk\":\"Facebook\",\"call\":\"ActivateApp\"}\n"
        "{\"sdk\":\"Facebook\",\"call\":\"LogAppEvent\",\"logEvent\":\"level_started\",\"fb_level\":3}\n"
        "{\"sdk\":\"Adjust\",\"call\":\"RequestTrackingAuthorizationWithCompletionHandler\","
        "\"callbackObjectName\":\"Adjust\"}\n");
}

TEST(SocialSdks, AFreshEngineGivesFreshRecorders) {
    {
        // Each recorder gets a call in the first world, so the empty lists in the second show that
        // nothing carries over.
        engine::testing::World world;
        FacebookSdk::Current().ActivateApp();
        engine::AdjustSdk::Current().RequestTrackingAuthorizationWithCompletionHandler(nullptr, "Adjust");
    }
    engine::testing::World world;
    EXPECT_TRUE(RecordingFacebookSdk::Installed()->calls().empty());
    EXPECT_TRUE(RecordingAdjustSdk::Installed()->calls().empty());
}
