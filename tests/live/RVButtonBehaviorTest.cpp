/*
 * Checks how a click on a rewarded-video button is paid for: with a ticket, or with a video that
 * needs the network. The base fixture sets up a ticket currency and the button, and records the
 * button's events in a list. The derived fixture adds a simulated ad service, a message box and a
 * developer-mode switch, and puts the bus notices into the same list so their order can be
 * compared. A table of click cases runs on it, followed by a test of a button destroyed during its
 * video. A last, independent test covers a handler that remembers the buy button of a completed
 * purchase.
 */
#include "live/LiveTypes.h"
#include "tests/support/EconomyTestSupport.h"
#include "tests/support/LiveTestSupport.h"

#include "core/helpers/LocalizationHelper.h"
#include "core/helpers/LocalizationTerm.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "items/EconomyEventCode.h"
#include "live/AdsLocation.h"
#include "live/CurrencyProductPurchasingHandler.h"
#include "live/LiveTypes.h"
#include "live/RVButtonBehavior.h"
#include "live/ads/AdsManager.h"
#include "live/ads/EditorAdsService.h"
#include "services/GlobalGameConfigSO.h"
#include "ui/UiToolkitTypes.h"
#include "ui/message/MessageManager.h"

#include <ostream>
#include <string>
#include <vector>

using Corvane::Monetization::CurrencyProductPurchasingHandler;
using Corvane::Monetization::RVButtonBehavior;
using economy_test::EconomyTest;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// Provides the button and its tickets but adds no ads manager, so its tests cover the paths that
// end before a video plays.
class RVButtonBehaviorTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // m_Keys and m_Values are paired by position, so the RVTicket key leads to the t/Tickets
        // asset that the tests fill and read.
        persistence_test::LoadContent(
            {{"t/Tickets.asset.json",
              R"({"type": "CurrencySO", "fields": {"m_Key": "tickets", "currencyType": "RVTicket"}})"},
             {"t/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["RVTicket"], "m_Values": [{"$asset": "t/Tickets"}]}}})"}});
        engine::SceneObject& currencies = engine::SceneObject::Create("Currencies");
        // Inactive until the emitter has its dictionary and the manager has its emitter, so both
        // are wired before they are activated.
        currencies.SetActive(false);
        currencies.AddComponent<engine::RectTransform>();
        auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
        emitter->dictionary(&Asset<CurrencyDictionarySO>("t/All"));
        currencies.AddComponent<CurrencyManager>()->emitter(emitter);
        currencies.SetActive(true);
        // Starts recording currency notices in changes, which the tests count as logged spends.
        WatchChanges();
        tickets = &Asset<CurrencySO>("t/Tickets");
        engine::SceneObject& object = engine::SceneObject::Create("Offer");
        // The behaviour is given its button while the object is inactive, so the reference is
        // there when the object is activated.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        button = object.AddComponent<engine::Button>();
        rv = object.AddComponent<RVButtonBehavior>();
        rv->Button(engine::Ref<engine::Button>(button));
        object.SetActive(true);
        // Both handlers write to one list, so a comparison also checks that the start comes before
        // the reward.
        rv->OnStartWatchAds.Add([this] { calls.push_back("start"); });
        rv->OnRewardGranted.Add(
            [this](const RVButtonBehavior::RewardGrantedEventData&) { calls.push_back("reward"); });
    }

    CurrencySO* tickets = nullptr;
    engine::Button* button = nullptr;
    RVButtonBehavior* rv = nullptr;
    std::vector<std::string> calls;
};

// Pins the number behind the location as well as its name, and checks that the interactable flag
// is written to the real button and read back through the behaviour.
TEST_F(RVButtonBehaviorTest, EditorDataAndInteractableFlagGoThroughTheButton) {
    EXPECT_EQ(rv->Location(), AdsLocation::None);
    rv->Location(AdsLocation::RVFreeMoneyMainScreen);
    EXPECT_EQ(static_cast<int>(rv->Location()), 3);
    rv->interactable(false);
    EXPECT_FALSE(button->interactable());
    rv->interactable(true);
    EXPECT_TRUE(rv->interactable());
}

// One row of the ticket table: the balance and the sink before the click, then the balance, the
// number of logged spends and whether a reward is due after it.
struct TicketCase {
    const char* name;
    float tickets;
    ResourceLocation sink;
    const char* itemId;
    float ticketsAfter;
    size_t loggedSpends;
    bool rewarded;
};

// A ticket costs 1, so 3.0 becomes 2.0, while 0.5 is not enough and stays. A spend is logged when
// the provider has a location but no item id: Box with "" gives one notice, Box with "chest" gives
// none.
TEST_F(RVButtonBehaviorTest, AClickPaidWithATicketGrantsAtOnce) {
    const TicketCase cases[] = {
        {"no sink: silent", 3.0f, ResourceLocation::None, "", 2.0f, 0, true},
        {"sink without item: logged", 1.0f, ResourceLocation::Box, "", 0.0f, 1, true},
        {"sink with item: silent", 2.0f, ResourceLocation::Box, "chest", 1.0f, 0, true},
        {"no ticket, offline: nothing", 0.5f, ResourceLocation::Box, "", 0.5f, 0, false},
    };
    // Offline for every row, which shows that a ticket needs no network and leaves the last row
    // with no other way to pay.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (const TicketCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The balance is set before the lists are cleared, so a notice caused by this assignment
        // is not counted as a spend.
        tickets->value(c.tickets);
        changes.clear();
        calls.clear();
        rv->TicketSinkLocationProvider(ResourceLocationProvider(c.sink, c.itemId));
        button->Press();
        EXPECT_FLOAT_EQ(tickets->value(), c.ticketsAfter);
        EXPECT_EQ(changes.size(), c.loggedSpends);
        const std::vector<std::string> expected =
            c.rewarded ? std::vector<std::string>{"start", "reward"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
    }
}

// Covers an empty balance in both network states, telling a shown box from an untouched one by its
// title.
TEST_F(RVButtonBehaviorTest, WithoutTicketsAndOfflineTheClickShowsTheNoConnectionNoticeOnly) {
    using Corvane::UI::MessageManager;
    MessageManager& box = live_test::MakeMessageBox();
    world.Step();
    // A marker title: if it is still there after a click, no new message was put in the box.
    MessageManager::Title("before");
    tickets->value(0.0f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button->Press();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MessageManager::Title(),
              LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_NoConnection));
    EXPECT_EQ(MessageManager::Message(),
              LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Desc_NoConnection));
    // The notice has nothing to choose, so it shows the positive button alone.
    EXPECT_TRUE(box.positiveBtn->sceneObject().activeSelf());
    EXPECT_FALSE(box.negativeBtn->sceneObject().activeSelf());

    // Online, the notice is not shown again (the video itself comes from the ad service).
    MessageManager::Title("before");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    button->Press();
    EXPECT_EQ(MessageManager::Title(), "before");
    EXPECT_TRUE(calls.empty());
}

// How the video of a case goes: the test presses the success button, presses the fail button, or
// marks the ad as not ready so that no panel opens.
enum class Video { Completed, Failed, Unavailable };

// The defaults describe an online click without tickets whose video completes, so a case names
// just what differs. Designated initialisers must follow the order of these fields.
struct ClickCase {
    const char* name;
    float tickets = 0.0f;
    bool online = true;
    Video video = Video::Completed;
    // Whether R is held during the click; this can replace the video with an immediate reward.
    bool holdR = false;
    bool devMode = false;
    float ticketsAfter = 0.0f;
    size_t spendNotices = 0;
    // The button's events and the ad notices of the bus, in order, the panel's button pressed between.
    std::vector<std::string> log;
    // "NoConnection", "Oops" or "" (the box is not shown).
    const char* box = "";
};

// GoogleTest finds this by the argument's namespace and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// A reward without a video: the absence of show and close entries proves that no ad was requested.
const std::vector<std::string> k_Granted = {"start", "reward"};
// The whole course of a watched video. The bus announces it before the button's start event and
// closes it after the reward; "true" marks success and "[double]" is the parameter set in SetUp.
const std::vector<std::string> k_Watched = {"show Rewarded RVFreeMoneyMainScreen [double]", "start", "reward",
                                            "close Rewarded RVFreeMoneyMainScreen true [double]"};

// The button on the ads manager with the simulator (simulating) as its service, a message box and the
// game configuration's developer mode.
class RVClickTest : public RVButtonBehaviorTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    void SetUp() override {
        // Runs first because the button it creates is configured further down.
        RVButtonBehaviorTest::SetUp();
        RegisterLiveTypes();
        // DevMode() writes to the configuration instance, so the asset has to be loaded before a
        // test calls it.
        persistence_test::LoadContent(
            {{"resources/Corvane/GlobalGameConfig.asset.json",
              R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {}})"}});
        live_test::MakeMessageBox();
        engine::SceneObject& object = engine::SceneObject::Create("Ads");
        // The simulator, its panel and the manager are joined while inactive, so the service is
        // complete when they are activated.
        object.SetActive(false);
        simulator = object.AddComponent<Corvane::Monetization::EditorAdsService>();
        simulator->isSimulateAdsBehaviour = true;
        engine::SceneObject& panel = live_test::UiObject("Rewarded");
        // Starts closed, because the tests take an active panel as the sign that a video is
        // running.
        panel.SetActive(false);
        simulator->rewardedAdContainer = &panel;
        simulator->rewardedAdSuccessBtn = &live_test::MakeButton("Success", &panel);
        simulator->rewardedFailBtn = &live_test::MakeButton("Fail", &panel);
        object.AddComponent<Corvane::Monetization::AdsManager>()->mobileService(
            engine::Ref<Corvane::Monetization::AbstractAdsService>(simulator));
        object.SetActive(true);
        world.Step();
        rv->Location(AdsLocation::RVFreeMoneyMainScreen);
        rv->Params({"double"});
        rv->TicketSinkLocationProvider(ResourceLocationProvider(ResourceLocation::Box, ""));
        rv->OnFailedWatchAds.Add([this] { calls.push_back("failed"); });
        // Bus notices go into the same list as the button's events, which makes the order between
        // the two visible.
        live_test::RecordBus(calls);
    }

    // Sets the flag through reflection, by its registered field name. The returned pointers are
    // not checked, so the configuration must be loaded and the name must match.
    static void DevMode(bool on) {
        auto* config = Corvane::GameManagement::GlobalGameConfigSO::Instance();
        *engine::TypeOf<Corvane::GameManagement::GlobalGameConfigSO>()
             .FindField("m_IsDevModeEnabled")
             ->TryGet<bool>(config) = on;
    }

    Corvane::Monetization::EditorAdsService* simulator = nullptr;
};

// Sets up the inputs of the case, clicks once, answers the video if one opened, then compares the
// balance, the notices, the event order and the box.
TEST_P(RVClickTest, AClickSpendsATicketOrNeedsTheNetworkAndAVideo) {
    using Corvane::UI::MessageManager;
    const ClickCase& c = GetParam();
    tickets->value(c.tickets);
    engine::Application::SetInternetReachability(
        c.online ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                 : engine::NetworkReachability::NotReachable);
    DevMode(c.devMode);
    simulator->rewardedAdsIsReady = c.video != Video::Unavailable;
    // The key state is fed before the step so that it is current when the button is pressed. It is
    // written for released as well as held, so each case sets it explicitly.
    engine::Input::FeedKey(engine::KeyCode::R, c.holdR);
    world.Step();
    MessageManager::Title("before");
    // Cleared after the step and the balance change, so the lists hold just what the click causes.
    changes.clear();
    calls.clear();

    button->Press();
    // The panel stays closed when a ticket pays, the network is missing, the ad is not ready or
    // the R shortcut applies; there is then no button to press.
    if (simulator->rewardedAdContainer->activeSelf())
        (c.video == Video::Completed ? simulator->rewardedAdSuccessBtn : simulator->rewardedFailBtn)->Press();

    EXPECT_FLOAT_EQ(tickets->value(), c.ticketsAfter);
    EXPECT_EQ(changes.size(), c.spendNotices);
    EXPECT_EQ(calls, c.log);
    // Copied into a string so that the comparisons below look at the text and not at pointers.
    const std::string box = c.box;
    const std::string expectedTitle =
        box.empty()
            ? "before"
            : LocalizationHelper::TranslateTerm(box == "Oops"
                                                    ? LocalizationTerm::RVButtonBehavior_Title_Oops
                                                    : LocalizationTerm::RVButtonBehavior_Title_NoConnection);
    EXPECT_EQ(MessageManager::Title(), expectedTitle);
    if (box == "Oops") {
        EXPECT_EQ(MessageManager::Message(),
                  LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Desc_Oops));
    }
}

// The cases also fix the order of the checks. TicketWithRHeld still goes from 1 to 0, so a ticket
// is used before the shortcut. NoTicketOfflineRHeldInDeveloperMode still gets the NoConnection
// box, so the network is checked before it too.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RVClickTest,
    ::testing::Values(
        ClickCase{
            .name = "TicketOnline", .tickets = 1, .ticketsAfter = 0, .spendNotices = 1, .log = k_Granted},
        ClickCase{.name = "TicketOffline",
                  .tickets = 2,
                  .online = false,
                  .ticketsAfter = 1,
                  .spendNotices = 1,
                  .log = k_Granted},
        ClickCase{.name = "TicketWithRHeld",
                  .tickets = 1,
                  .holdR = true,
                  .devMode = true,
                  .ticketsAfter = 0,
                  .spendNotices = 1,
                  .log = k_Granted},
        ClickCase{.name = "NoTicketOffline",
                  .tickets = 0.5f,
                  .online = false,
                  .ticketsAfter = 0.5f,
                  .log = {},
                  .box = "NoConnection"},
        ClickCase{.name = "NoTicketOfflineRHeldInDeveloperMode",
                  .online = false,
                  .holdR = true,
                  .devMode = true,
                  .log = {},
                  .box = "NoConnection"},
        ClickCase{.name = "NoTicketVideoCompleted", .log = k_Watched},
        ClickCase{.name = "NoTicketVideoFailed",
                  .video = Video::Failed,
                  .log = {"show Rewarded RVFreeMoneyMainScreen [double]", "start", "failed",
                          "close Rewarded RVFreeMoneyMainScreen false [double]"}},
        ClickCase{.name = "NoTicketNoVideo",
                  .video = Video::Unavailable,
                  .log = {"show Rewarded RVFreeMoneyMainScreen [double]", "not available", "failed",
                          "close Rewarded RVFreeMoneyMainScreen false [double]"},
                  .box = "Oops"},
        ClickCase{.name = "NoTicketRHeldInDeveloperMode", .holdR = true, .devMode = true, .log = k_Granted},
        // A development build (CORVANE_DEBUG) keeps the shortcut; a release build plays the video.
        ClickCase{.name = "NoTicketRHeldOutsideDeveloperMode",
                  .holdR = true,
                  .log = RVButtonBehavior::k_IsDevelopmentBuild ? k_Granted : k_Watched}),
    [](const ::testing::TestParamInfo<ClickCase>& tested) { return std::string(tested.param.name); });

// The button disappears while its video is open. The ad service still announces the close on the
// bus, but no start, reward or failure may come from the destroyed behaviour.
TEST_F(RVClickTest, AnAdThatEndsAfterTheButtonIsGoneTellsNobody) {
    tickets->value(0.0f);
    button->Press();
    // Stops here if no video opened, since the rest would then prove nothing.
    ASSERT_TRUE(simulator->rewardedAdContainer->activeSelf());
    engine::Destroy(rv->sceneObject());
    // Lets the destruction take effect before the video is answered.
    world.Step();
    // Drops the entries from opening the video, leaving the list to what follows the button's
    // removal.
    calls.clear();
    simulator->rewardedAdSuccessBtn->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"close Rewarded RVFreeMoneyMainScreen true [double]"}));
}

// Sends three purchases, with the handler active, inactive and active again, and expects the
// second to be missed.
TEST(CurrencyProductPurchasingHandlerTest, RecordsTheBuyButtonOfACompletedPurchaseOnlyWhileEnabled) {
    engine::testing::World world;
    RegisterLiveTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Purchasing");
    auto* handler = object.AddComponent<CurrencyProductPurchasingHandler>();
    // Before the first purchase the stored value is empty, which IsNone() reports; reading a
    // string from it makes sense only afterwards.
    EXPECT_TRUE(handler->currencyBuyButton().IsNone());

    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("first"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "first");

    // Deactivating the object stops the recording but keeps the last value, so "first" is still
    // there after the second event.
    object.SetActive(false);
    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("second"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "first");

    // Activating it again resumes listening: the third purchase replaces "first", and the missed
    // one is not delivered late.
    object.SetActive(true);
    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("third"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "third");
}

} // namespace
