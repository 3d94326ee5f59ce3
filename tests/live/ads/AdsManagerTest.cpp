/*
 * Covers the ads manager, the simulator service behind it, the stub services and the consent
 * manager. A request goes through the manager to its service, while show and close notices on the
 * bus make the manager pause and resume the game. Bus notices and callbacks are written to one
 * log, so the tests check their order relative to each other. The simulator tests press panel
 * buttons to end an ad, and the recording service shows which requests the manager lets through.
 * The remove-ads flag is shared by manager, service and tests, and its changes act on the banner.
 */
#include "tests/support/LiveTestSupport.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/NumberText.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "live/LiveTypes.h"
#include "live/ads/AbstractMobileAdsService.h"
#include "live/ads/AdsManager.h"
#include "live/ads/ConsentManager.h"
#include "live/ads/EditorAdsService.h"
#include "services/haptics/HapticManager.h"
#include "tests/support/ContentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using Corvane::Monetization::AbstractAdsService;
using Corvane::Monetization::AdsManager;
using Corvane::Monetization::ConsentManager;
using Corvane::Monetization::EditorAdsService;
using Corvane::Monetization::MediationAdsService;
using Corvane::Monetization::NetworkAdsService;
using Corvane::Monetization::PublisherAdsService;
using live_test::GameEventHandler;
using live_test::RecordingAdsService;

namespace {

// The pause of the game during an ad, as one line: "time 0 audio paused physics script haptics off
// watching".
std::string PauseState() {
    const HapticManager* haptics = HapticManager::Instance();
    const AdsManager* ads = AdsManager::Instance();
    std::string text = "time " + engine::FormatGeneral(engine::Time::timeScale(), 7);
    text += engine::AudioListener::pause() ? " audio paused" : " audio on";
    text += engine::Physics::simulationMode() == engine::SimulationMode::Script ? " physics script"
                                                                                : " physics steps";
    // A missing manager and one that isn't initialised both read as off, so a test that expects
    // "haptics on" needs the object created in SetUp.
    text += haptics != nullptr && haptics->isInitialized() ? " haptics on" : " haptics off";
    // Added only during an ad, so the text of a running game has no such word at its end.
    if (ads != nullptr && ads->isWatchingAd()) text += " watching";
    return text;
}

// An ads manager over a mobile service of type S on one object, the remove-ads flag under the key
// "IsRemoveAds", and a haptic manager; every ad notice of the bus goes to `log`.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLiveTypes();
        persistence_test::LoadContent(
            {{"live/RemoveAds.asset.json",
              R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "IsRemoveAds"}})"}});
        removeAds = &persistence_test::Asset<PPrefBoolVariable>("live/RemoveAds");
        engine::SceneObject::Create("Haptics").AddComponent<HapticManager>();
        // The bus writes to the same log as the callbacks, which lets one comparison prove, for
        // example, that "completed" comes before the close notice.
        live_test::RecordBus(log);
    }

    // `configure` sets the service up before the manager wakes.
    template <class S> S& MakeManager(bool useBanner = false, const std::function<void(S&)>& configure = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("AdsManager");
        // Components added to an inactive object don't wake yet. Activation at the end wakes them
        // with the service, the flag and the banner choice already set.
        object.SetActive(false);
        S* service = object.AddComponent<S>();
        if (configure) configure(*service);
        ads = object.AddComponent<AdsManager>();
        ads->mobileService(engine::Ref<AbstractAdsService>(service));
        ads->removeAdsVariable(engine::Ref<PPrefBoolVariable>(removeAds));
        ads->IsUseBannerAd(useBanner);
        object.SetActive(true);
        return *service;
    }

    // A callback that notes its name in the log.
    AdsManager::Callback Note(std::string name) {
        // The name is copied into the callback, but the log is reached through the fixture, so the
        // callback may run only while the fixture lives.
        return [this, name] { log.push_back(name); };
    }

    // As a member it exists before SetUp runs, which creates scene objects at once.
    engine::testing::World world;
    PPrefBoolVariable* removeAds = nullptr;
    // Null until MakeManager has run; the scene object holds the component, and this is only a way
    // to reach it.
    AdsManager* ads = nullptr;
    std::vector<std::string> log;
};

// The simulator with its three panels and their buttons.
class SimulatorTest : public AdsTest {
protected:
    // The manager is awake before the panels exist, so the service must look its containers and
    // buttons up when an ad is shown and not keep what it found on waking.
    void SetUp() override {
        AdsTest::SetUp();
        simulator = &MakeManager<EditorAdsService>();
        simulator->isSimulateAdsBehaviour = true;
        engine::SceneObject& canvas = live_test::UiObject("AdsCanvas");
        canvas.AddComponent<engine::Canvas>();
        const auto panel = [&canvas](const char* name) {
            engine::SceneObject& object = live_test::UiObject(name, &canvas);
            // Panels start hidden, so a visible one later can only come from a show.
            object.SetActive(false);
            return engine::Ref<engine::SceneObject>(&object);
        };
        simulator->bannerAdsContainer = panel("Banner");
        simulator->interstitialAdContainer = panel("Interstitial");
        simulator->rewardedAdContainer = panel("Rewarded");
        simulator->interstitialAdOkayBtn =
            &live_test::MakeButton("Okay", simulator->interstitialAdContainer.get());
        simulator->rewardedAdSuccessBtn =
            &live_test::MakeButton("Success", simulator->rewardedAdContainer.get());
        simulator->rewardedFailBtn = &live_test::MakeButton("Fail", simulator->rewardedAdContainer.get());
    }

    // Notes the callback and whether the panel of its ad was already hidden.
    AdsManager::Callback NotePanel(std::string name, const engine::Ref<engine::SceneObject>& panel) {
        // The suffix appears only if the callback runs while the panel is still up. The expected
        // logs hold the bare names, which fixes the order: hide the panel first, then call back.
        return [this, name, panel] { log.push_back(name + (panel->activeSelf() ? " (panel shown)" : "")); };
    }

    EditorAdsService* simulator = nullptr;
};

// Each value is one way for an ad to end. The test turns it into the simulator's two switches and
// the button to press.
enum class Path {
    RewardedSuccess,
    RewardedFail,
    RewardedWithoutSimulation,
    RewardedNotReady,
    InterstitialOkay,
    InterstitialWithoutSimulation
};

// One row of the table: the starting time scale, the path, the number of shows and the log
// expected before and after the press.
struct PauseCase {
    const char* name;
    float timeScale;
    Path path;
    // Requests made before any button is pressed; above 1, the later ones arrive while the earlier
    // ad may still be open.
    int showsInARow;
    // The log of the requests, up to the press of the panel's button when there is a panel.
    std::vector<std::string> untilPress;
    // The log from the press on; empty when the ad ends without a panel.
    std::vector<std::string> afterPress;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PauseCase; failures then print the case's name and not its bytes.
void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from Test, so only the parameter interface is added here.
class AdPauseTest : public SimulatorTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(AdPauseTest, TheGameStandsStillFromTheShowToTheCloseAndEveryPathEnds) {
    const PauseCase& c = GetParam();
    engine::Time::timeScale(c.timeScale);
    // Taken after the case's time scale is set and before the first show, so the later comparison
    // demands that exact scale back: a case at 1.5 fails if the close simply sets 1.
    const std::string running = PauseState();
    const bool rewarded = c.path != Path::InterstitialOkay && c.path != Path::InterstitialWithoutSimulation;
    // Switching the simulation off makes an ad end inside the show call, without a panel.
    simulator->isSimulateAdsBehaviour =
        c.path != Path::RewardedWithoutSimulation && c.path != Path::InterstitialWithoutSimulation;
    // Has an effect only on the rewarded paths; the interstitial ones leave it true.
    simulator->rewardedAdsIsReady = c.path != Path::RewardedNotReady;
    const engine::Ref<engine::SceneObject> panel =
        rewarded ? simulator->rewardedAdContainer : simulator->interstitialAdContainer;
    for (int show = 0; show < c.showsInARow; ++show) {
        if (rewarded) {
            // Two parameters are passed so that the notices can be checked to carry the list in
            // order, as [x y], in both show and close.
            ads->ShowRewardedAd(AdsLocation::RVFreeBoxIAPShop, NotePanel("completed", panel),
                                NotePanel("failed", panel),
                                [this](bool available) {
                                    log.push_back(std::string("available ") + (available ? "true" : "false"));
                                },
                                {"x", "y"});
        } else {
            // The parameter is passed to show that it goes nowhere: the interstitial notices
            // expected in the table carry no list.
            ads->ShowInterstitialAd(AdsLocation::None, NotePanel("completed", panel), {"ignored"});
        }
    }
    EXPECT_EQ(log, c.untilPress);
    log.clear();
    // An empty second log marks an ad that was over before the show call returned, so the panel
    // must be hidden and the game running with nothing pressed.
    if (c.afterPress.empty()) {
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(PauseState(), running);
        return;
    }
    EXPECT_TRUE(panel->activeSelf());
    // Everything stops together: time, audio, automatic physics and haptics, whatever the scale
    // was before.
    EXPECT_EQ(PauseState(), "time 0 audio paused physics script haptics off watching");
    // Any path that reaches this point and isn't rewarded is the interstitial one, whose panel has
    // the single okay button.
    engine::Button* pressed = c.path == Path::RewardedSuccess ? simulator->rewardedAdSuccessBtn.get()
                              : c.path == Path::RewardedFail  ? simulator->rewardedFailBtn.get()
                                                              : simulator->interstitialAdOkayBtn.get();
    // One press ends all open shows of the panel. After two rewarded shows the log gets
    // "completed" and a close notice twice, in that alternating order.
    pressed->Press();
    EXPECT_EQ(log, c.afterPress);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(PauseState(), running);
    // The handlers left the buttons with the close.
    log.clear();
    // The buttons are pressed although their panels are hidden; a handler left behind would call
    // back a second time and write to the log.
    simulator->rewardedAdSuccessBtn->Press();
    simulator->rewardedFailBtn->Press();
    simulator->interstitialAdOkayBtn->Press();
    EXPECT_TRUE(log.empty());
}

// The show notice that starts each rewarded case: kind, location and the parameters joined by a
// space.
const std::string k_ShowRewarded = "show Rewarded RVFreeBoxIAPShop [x y]";
const std::string k_ShowInterstitial = "show Interstitial None";

// The rows cover paths with a panel and paths without one. Without simulation a rewarded ad fails
// and never reports its availability, whereas one that isn't ready reports false first and then
// fails. An interstitial without simulation still calls "completed", but its close notice says
// false. In the not-ready row both shows run through completely one after the other, so the second
// starts from a running game. The function at the end names the tests after the rows, so row names
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, AdPauseTest,
    ::testing::Values(PauseCase{"RewardedSuccess",
                                1.0f,
                                Path::RewardedSuccess,
                                1,
                                {k_ShowRewarded, "available true"},
                                {"completed", "close Rewarded RVFreeBoxIAPShop true [x y]"}},
                      PauseCase{"RewardedSuccessAtOneAndAHalf",
                                1.5f,
                                Path::RewardedSuccess,
                                1,
                                {k_ShowRewarded, "available true"},
                                {"completed", "close Rewarded RVFreeBoxIAPShop true [x y]"}},
                      PauseCase{"RewardedFail",
                                1.5f,
                                Path::RewardedFail,
                                1,
                                {k_ShowRewarded, "available true"},
                                {"failed", "close Rewarded RVFreeBoxIAPShop false [x y]"}},
                      // The second show finds time stopped; the close still restores the running scale.
                      PauseCase{"TwoRewardedInARow",
                                1.5f,
                                Path::RewardedSuccess,
                                2,
                                {k_ShowRewarded, "available true", k_ShowRewarded, "available true"},
                                {"completed", "close Rewarded RVFreeBoxIAPShop true [x y]", "completed",
                                 "close Rewarded RVFreeBoxIAPShop true [x y]"}},
                      PauseCase{"RewardedWithoutSimulationFails",
                                1.5f,
                                Path::RewardedWithoutSimulation,
                                1,
                                {k_ShowRewarded, "failed", "close Rewarded RVFreeBoxIAPShop false [x y]"},
                                {}},
                      PauseCase{"RewardedNotReadyFails",
                                1.5f,
                                Path::RewardedNotReady,
                                2,
                                {k_ShowRewarded, "available false", "failed",
                                 "close Rewarded RVFreeBoxIAPShop false [x y]", k_ShowRewarded,
                                 "available false", "failed", "close Rewarded RVFreeBoxIAPShop false [x y]"},
                                {}},
                      PauseCase{"InterstitialOkay",
                                1.5f,
                                Path::InterstitialOkay,
                                1,
                                {k_ShowInterstitial},
                                {"completed", "close Interstitial None true"}},
                      PauseCase{"TwoInterstitialsInARow",
                                1.0f,
                                Path::InterstitialOkay,
                                2,
                                {k_ShowInterstitial, k_ShowInterstitial},
                                {"completed", "close Interstitial None true", "completed",
                                 "close Interstitial None true"}},
                      PauseCase{"InterstitialWithoutSimulationCompletesUnwatched",
                                1.5f,
                                Path::InterstitialWithoutSimulation,
                                1,
                                {k_ShowInterstitial, "completed", "close Interstitial None false"},
                                {}}),
    [](const ::testing::TestParamInfo<PauseCase>& tested) { return std::string(tested.param.name); });

TEST_F(SimulatorTest, ReadinessBannerAndACloseWithoutAShow) {
    EXPECT_TRUE(ads->HasInitialized());
    EXPECT_TRUE(ads->IsReadyInterstitial());
    EXPECT_TRUE(ads->IsReadyBanner());
    // While simulating, this switch decides the readiness; with the simulation off the answer is
    // true even though the switch is still false.
    simulator->rewardedAdsIsReady = false;
    EXPECT_FALSE(ads->IsReadyRewarded());
    simulator->isSimulateAdsBehaviour = false;
    EXPECT_TRUE(ads->IsReadyRewarded());

    // The banner shows only while simulating, and only when the manager uses banners.
    simulator->isSimulateAdsBehaviour = true;
    ads->ShowBanner();
    // The manager was made without banners, so the request stops there although the service is
    // ready.
    EXPECT_FALSE(simulator->bannerAdsContainer->activeSelf());
    ads->IsUseBannerAd(true);
    ads->ShowBanner();
    EXPECT_TRUE(simulator->bannerAdsContainer->activeSelf());
    ads->HideBanner();
    EXPECT_FALSE(simulator->bannerAdsContainer->activeSelf());

    // A close that no show began restores the default scale of 1.
    engine::Time::timeScale(2.0f);
    // Sent straight on the bus, so the manager has no scale remembered from a show: 2 becomes 1
    // and not 2 again.
    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd);
    EXPECT_EQ(PauseState(), "time 1 audio on physics steps haptics on");
}

TEST_F(AdsTest, RemovedAdsStopInterstitialsAndBannersButNotRewardedVideos) {
    RecordingAdsService& service = MakeManager<RecordingAdsService>(true);
    // The banner isn't shown on waking but once a frame has run.
    world.Step();
    // The manager hands its own flag to the service, so both read the same variable.
    EXPECT_EQ(service.IsRemoveAds(), removeAds);
    EXPECT_EQ(service.calls, (std::vector<std::string>{"show banner"}));

    service.calls.clear();
    removeAds->value(true);
    // Setting the value also writes it to the preferences as an integer under the variable's key.
    EXPECT_EQ(engine::Prefs::GetInt("IsRemoveAds", 0), 1);
    // The flag's change hides the banner at once.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"hide banner"}));

    service.calls.clear();
    ads->ShowInterstitialAd(AdsLocation::None, Note("completed"), {});
    ads->ShowBanner();
    ads->ShowRewardedAd(AdsLocation::RVFreeMoneyMainScreen, Note("rewarded"), Note("failed"), {}, {"p"});
    // Of the three requests only the rewarded one gets through; the refused interstitial leaves no
    // callback in the log either.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"rewarded RVFreeMoneyMainScreen [p]"}));
    // Runs the completion callback of the last request, which proves that the manager passed it on
    // and not just the request.
    service.lastCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"rewarded"}));

    // From true to true nothing is removed again.
    service.calls.clear();
    removeAds->value(true);
    EXPECT_TRUE(service.calls.empty());
}

TEST_F(AdsTest, TheManagerForwardsToTheMobileServiceAndFollowsTheFlagOnlyWhileEnabled) {
    RecordingAdsService& service = MakeManager<RecordingAdsService>();
    service.rewardedReady = false;
    EXPECT_TRUE(ads->HasInitialized());
    EXPECT_FALSE(ads->IsReadyRewarded());
    // The answers are changed after the manager has woken, so it must ask the service each time
    // and not remember the first reply.
    service.initialized = false;
    service.interstitialReady = false;
    EXPECT_FALSE(ads->HasInitialized());
    EXPECT_FALSE(ads->IsReadyInterstitial());
    EXPECT_EQ(ads->adsService(), &service);

    ads->ShowInterstitialAd(AdsLocation::RVFreeBoxMainScreen, Note("completed"), {"a"});
    ads->ShowBanner(); // banners are not used
    ads->HideBanner();
    // Hiding is forwarded even when banners aren't in use, while showing is not.
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"interstitial RVFreeBoxMainScreen [a]", "hide banner"}));
    service.lastCompleted();
    EXPECT_EQ(log, (std::vector<std::string>{"completed"}));

    // A disabled manager neither pauses for ads nor follows the flag.
    service.calls.clear();
    ads->enabled(false);
    removeAds->value(true);
    EXPECT_TRUE(service.calls.empty());
    // The notice has no listener in a disabled manager, so the time scale stays 1 and "watching"
    // is absent from the state.
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd);
    EXPECT_EQ(PauseState(), "time 1 audio on physics steps haptics on");

    ads->enabled(true);
    // Neither enabling with the flag already true nor setting it back to false calls the service;
    // only a change to true does.
    removeAds->value(false);
    EXPECT_TRUE(service.calls.empty());
    // The removal stores the flag, whose change removes (and hides) once more.
    ads->RemoveAds();
    EXPECT_TRUE(removeAds->value());
    // One hide comes from the removal itself and one from the change of the flag that it stores.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"hide banner", "hide banner"}));
}

TEST_F(AdsTest, TheBannerWaitsForItsServiceToBeReady) {
    // Readiness has to be cleared before the manager wakes, or the banner could be shown before
    // the test gets to change it.
    RecordingAdsService& service =
        MakeManager<RecordingAdsService>(true, [](RecordingAdsService& s) { s.bannerReady = false; });
    world.Step(3);
    EXPECT_TRUE(service.calls.empty());
    service.bannerReady = true;
    world.Step(3);
    // Exactly one call after three ready frames: the wait ends with the first show and doesn't
    // repeat.
    EXPECT_EQ(service.calls, (std::vector<std::string>{"show banner"}));
}

TEST_F(AdsTest, NetworkStubsAndTheAbstractServiceOnlyLog) {
    // Banners are on, but this service never reports ready, so the three frames below must not
    // produce a banner line of their own.
    MakeManager<NetworkAdsService>(true);
    engine::SceneObject& others = engine::SceneObject::Create("Others");
    // The other two stubs are only created and left to run; the exact list of messages at the end
    // shows that they write no information lines.
    others.AddComponent<MediationAdsService>();
    others.AddComponent<PublisherAdsService>();
    world.Step(3);
    EXPECT_FALSE(ads->HasInitialized());
    EXPECT_FALSE(ads->IsReadyInterstitial());
    EXPECT_FALSE(ads->IsReadyRewarded());
    EXPECT_FALSE(ads->IsReadyBanner());

    ads->ShowRewardedAd(AdsLocation::None, Note("completed"), Note("failed"),
                        [this](bool) { log.push_back("available"); }, {});
    ads->ShowInterstitialAd(AdsLocation::None, Note("completed"), {});
    ads->IsUseBannerAd(true);
    ads->ShowBanner();
    ads->HideBanner();
    // No callback runs and no bus notice is sent: a default show neither succeeds nor fails, so a
    // caller waiting for either gets no answer.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Show Rewarded Ad (default)", "Show Interstitial Ad (default)",
                                        "Show Banner (default)", "Hide Banner (default)"}));
}

// A network service that counts its initialisations.
class CountingNetworkService : public Corvane::Monetization::AbstractMobileAdsService {
public:
    // Replaces the network's own start-up, so the count shows how often the base class calls it.
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

TEST(MobileAdsServiceTest, InitialisesAtCreationAndReadsAndroidsSettings) {
    engine::testing::World world;
    RegisterLiveTypes();
    // The two platforms get different values so that the test can tell which set is read.
    // LoadInterstitial is left out on purpose of the check below, which expects its default.
    persistence_test::LoadContent({{"t/Ads.template.json", R"({"object": {"name": "Ads", "components": [
        {"type": "Corvane::Monetization::NetworkAdsService", "fields": {"AndroidKey": "android-app",
         "IOSKey": "ios-app", "AndroidPlacements": {"Rewarded": "rv-android", "LoadBanner": false},
         "IOSPlacements": {"Rewarded": "rv-ios"}}}]}})"}});
    engine::SceneObject& object = engine::SceneObject::Create("Counting");
    auto* counting = object.AddComponent<CountingNetworkService>();
    // The object is active, so adding the component wakes it at once and no frame is needed for
    // the initialisation.
    EXPECT_EQ(counting->initializations, 1);
    const auto* network = engine::Instantiate(persistence_test::Asset<engine::ObjectTemplate>("t/Ads"))
                              .GetComponent<NetworkAdsService>();
    ASSERT_NE(network, nullptr);
    // The Android values are chosen here, for the key as well as for the placements.
    EXPECT_EQ(network->Key(), "android-app");
    EXPECT_EQ(network->Placements().Rewarded, "rv-android");
    EXPECT_FALSE(network->Placements().LoadBanner);
    // A field absent from the content keeps its default of true, unlike LoadBanner, which the
    // content sets to false.
    EXPECT_TRUE(network->Placements().LoadInterstitial);
}

TEST(ConsentManagerTest, AnnouncesAnEmptyResultAtItsFirstFrame) {
    engine::testing::World world;
    RegisterLiveTypes();
    int results = 0;
    // The event belongs to the class and not to an instance, so the listener can be added before
    // any manager exists and can't miss the announcement.
    ConsentManager::OnResultReturned.Add(
        [&results](const ConsentManager::ResultReturnedEventData&) { ++results; });
    engine::SceneObject::Create("Consent").AddComponent<ConsentManager>();
    // Creation alone announces nothing, which leaves other objects time to subscribe before the
    // first frame.
    EXPECT_EQ(results, 0);
    world.Step();
    EXPECT_EQ(results, 1);
    // Ads may be requested once the result is out, even though it is empty.
    EXPECT_TRUE(ConsentManager::CanRequestAds());
}

} // namespace
