/*
 * Tests the small components that sit on ad buttons, with a recording ads service standing where a
 * real one would be. The fixture wires a ticket currency and an ads manager to loaded assets, and
 * the tests then change the service's readiness or the ticket balance and step the world. What
 * comes out is read from two records: the events of the ready-state handle in the fixture's log,
 * and the requests that reached the service. The ticket view and the ready-state handle share one
 * button, so their order of waking and the switching of one by the other are checked together.
 */
#include "tests/support/EconomyTestSupport.h"
#include "tests/support/LiveTestSupport.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/ui/Sprite.h"
#include "live/AdButtons.h"
#include "live/LiveTypes.h"
#include "live/RVReadyStateHandle.h"
#include "live/RVTicketStateHandle.h"
#include "live/ads/AdsManager.h"

#include <string>
#include <vector>

using Corvane::Monetization::AbstractAdsService;
using Corvane::Monetization::AdsManager;
using Corvane::Monetization::InterstitialAdButton;
using Corvane::Monetization::RemoveAdButton;
using Corvane::Monetization::RVReadyStateHandle;
using Corvane::Monetization::RVTicketStateHandle;
using economy_test::EconomyTest;
using live_test::RecordingAdsService;
using persistence_test::Asset;

namespace {

// An ads manager over a recording service, the RVTicket currency and two sprites.
class RVWidgetsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterLiveTypes();
        persistence_test::LoadContent(
            {{"t/Tickets.asset.json",
              R"({"type": "CurrencySO", "fields": {"m_Key": "tickets", "currencyType": "RVTicket"}})"},
             {"t/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["RVTicket"], "m_Values": [{"$asset": "t/Tickets"}]}}})"},
             {"t/Ad.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
             {"t/Ticket.asset.json", R"({"type": "engine::Sprite", "fields": {}})"},
             {"t/RemoveAds.asset.json",
              R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "IsRemoveAds"}})"}});
        engine::SceneObject& currencies = engine::SceneObject::Create("Currencies");
        // The object is inactive while its components are added and wired, so they wake only on
        // reactivation, when the dictionary and the emitter are already in place.
        currencies.SetActive(false);
        currencies.AddComponent<engine::RectTransform>();
        auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
        emitter->dictionary(&Asset<CurrencyDictionarySO>("t/All"));
        currencies.AddComponent<CurrencyManager>()->emitter(emitter);
        currencies.SetActive(true);
        tickets = &Asset<CurrencySO>("t/Tickets");

        engine::SceneObject& ads = engine::SceneObject::Create("Ads");
        // Same order for the ads: service and flag must be assigned before the manager wakes.
        ads.SetActive(false);
        service = ads.AddComponent<RecordingAdsService>();
        manager = ads.AddComponent<AdsManager>();
        manager->mobileService(engine::Ref<AbstractAdsService>(service));
        manager->removeAdsVariable(&Asset<PPrefBoolVariable>("t/RemoveAds"));
        ads.SetActive(true);
    }

    // A ready-state handle whose events go to `log`.
    RVReadyStateHandle& MakeReadyState(engine::SceneObject& object) {
        // Listeners are attached straight after creation; callers pass an inactive object, so the
        // notice sent on waking is logged too.
        auto* handle = object.AddComponent<RVReadyStateHandle>();
        handle->OnRVReady.AddListener([this] { log.push_back("ready"); });
        handle->OnRVNotReady.AddListener([this] { log.push_back("not ready"); });
        return *handle;
    }

    CurrencySO* tickets = nullptr;
    RecordingAdsService* service = nullptr;
    AdsManager* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(RVWidgetsTest, TheReadyStateFollowsTheAdsOncePerChangeWhileEnabled) {
    service->rewardedReady = false;
    engine::SceneObject& object = engine::SceneObject::Create("Handle");
    object.SetActive(false);
    RVReadyStateHandle& handle = MakeReadyState(object);
    object.SetActive(true);
    // Two frames with the same readiness give one entry, since the handle reports changes and not
    // frames.
    world.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"not ready"}));

    service->rewardedReady = true;
    world.Step(2);
    service->rewardedReady = false;
    // A single frame is enough for the handle to notice the change.
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"not ready", "ready", "not ready"}));

    // Disabled it stops; enabled again it starts over from the current state.
    handle.enabled(false);
    service->rewardedReady = true;
    world.Step(2);
    EXPECT_EQ(log.size(), 3u);
    handle.enabled(true);
    // The notice comes from the enabling itself, as no frame is stepped in between; the size of 4
    // below shows that it came once.
    EXPECT_EQ(log.back(), "ready");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(RVWidgetsTest, TheTicketViewWaitsAFrameThenFollowsTheTicketBalance) {
    service->rewardedReady = false;
    // A balance above zero before activation puts the view in its ticket state from the start.
    tickets->value(1.0f);
    engine::SceneObject& button = live_test::UiObject("Button");
    button.SetActive(false);
    engine::SceneObject& iconObject = live_test::UiObject("Icon", &button);
    iconObject.GetComponent<engine::RectTransform>()->anchoredPosition({10.0f, 20.0f});
    auto* icon = iconObject.AddComponent<engine::Image>();
    RVReadyStateHandle& readyState = MakeReadyState(button);
    auto* view = button.AddComponent<RVTicketStateHandle>();
    view->iconImg = icon;
    view->adsSprite = &Asset<engine::Sprite>("t/Ad");
    view->ticketSprite = &Asset<engine::Sprite>("t/Ticket");
    // Added to the icon's recorded place while tickets are held: (10, 20) plus (5, -3) gives the
    // (15, 17) expected below.
    view->rvTicketIconImgOffset = {5.0f, -3.0f};
    view->m_RVReadyStateHandle = &readyState;
    button.SetActive(true);
    EXPECT_EQ(view->rvTicketCurrencySO(), tickets);

    // A change before the place is recorded leaves the icon alone.
    tickets->value(2.0f);
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    world.Step(2);
    EXPECT_EQ(view->originalAnchoredPos(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), engine::Vector2(15.0f, 17.0f));
    EXPECT_EQ(icon->sprite().get(), &Asset<engine::Sprite>("t/Ticket"));
    // With a ticket in hand the button is ready whatever the ads say, so the view switches the
    // ads-driven handle off.
    EXPECT_FALSE(readyState.enabled());
    // The loop said "not ready" when it woke; the ticket then made the button ready.
    EXPECT_EQ(log, (std::vector<std::string>{"not ready", "ready"}));

    log.clear();
    tickets->value(1.0f);
    // The last ticket is gone: the icon returns to its recorded place, and the handle is enabled
    // again and reports the service's state at once, which is still not ready.
    tickets->value(0.0f);
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(icon->sprite().get(), &Asset<engine::Sprite>("t/Ad"));
    EXPECT_TRUE(readyState.enabled());
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "not ready"}));
    // The handle follows the service again, so one frame turns the button ready without a ticket.
    service->rewardedReady = true;
    world.Step();
    EXPECT_EQ(log.back(), "ready");
}

TEST_F(RVWidgetsTest, TheInterstitialAndRemoveAdsButtonsGoThroughTheManager) {
    engine::Button& interstitial = live_test::MakeButton("Interstitial");
    interstitial.sceneObject().AddComponent<InterstitialAdButton>();
    engine::Button& removal = live_test::MakeButton("RemoveAds");
    removal.sceneObject().AddComponent<RemoveAdButton>();
    world.Step();
    interstitial.Press();
    // The record reads as kind, location and parameters; the button asks with location None and an
    // empty list.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"interstitial None []"}));
    removal.Press();
    EXPECT_TRUE(manager->removeAdsVariable()->value());
    // A change of the flag can itself reach the service as a banner call, so the record is emptied
    // to leave only what the second press causes.
    service->calls.clear();
    interstitial.Press();
    EXPECT_TRUE(service->calls.empty());
}

} // namespace
