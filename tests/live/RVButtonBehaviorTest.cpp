#include "live/LiveTypes.h"
#include "tests/support/EconomyTestSupport.h"

#include "core/helpers/LocalizationHelper.h"
#include "core/helpers/LocalizationTerm.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/player/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "items/EconomyEventCode.h"
#include "live/AdsLocation.h"
#include "live/CurrencyProductPurchasingHandler.h"
#include "live/RVButtonBehavior.h"
#include "ui/UiToolkitTypes.h"
#include "ui/message/MessageManager.h"

#include <string>
#include <vector>

using Corvane::Monetization::CurrencyProductPurchasingHandler;
using Corvane::Monetization::RVButtonBehavior;
using economy_test::EconomyTest;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

class RVButtonBehaviorTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        persistence_test::LoadContent(
            {{"t/Tickets.asset.json",
              R"({"type": "CurrencySO", "fields": {"m_Key": "tickets", "currencyType": "RVTicket"}})"},
             {"t/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["RVTicket"], "m_Values": [{"$asset": "t/Tickets"}]}}})"}});
        engine::SceneObject& currencies = engine::SceneObject::Create("Currencies");
        currencies.SetActive(false);
        currencies.AddComponent<engine::RectTransform>();
        auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
        emitter->dictionary(&Asset<CurrencyDictionarySO>("t/All"));
        currencies.AddComponent<CurrencyManager>()->emitter(emitter);
        currencies.SetActive(true);
        WatchChanges();
        tickets = &Asset<CurrencySO>("t/Tickets");
        engine::SceneObject& object = engine::SceneObject::Create("Offer");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        button = object.AddComponent<engine::Button>();
        rv = object.AddComponent<RVButtonBehavior>();
        rv->Button(engine::Ref<engine::Button>(button));
        object.SetActive(true);
        rv->OnStartWatchAds.Add([this] { calls.push_back("start"); });
        rv->OnRewardGranted.Add(
            [this](const RVButtonBehavior::RewardGrantedEventData&) { calls.push_back("reward"); });
    }

    CurrencySO* tickets = nullptr;
    engine::Button* button = nullptr;
    RVButtonBehavior* rv = nullptr;
    std::vector<std::string> calls;
};

TEST_F(RVButtonBehaviorTest, EditorDataAndInteractableFlagGoThroughTheButton) {
    EXPECT_EQ(rv->Location(), AdsLocation::None);
    rv->Location(AdsLocation::RVFreeMoneyMainScreen);
    EXPECT_EQ(static_cast<int>(rv->Location()), 3);
    rv->interactable(false);
    EXPECT_FALSE(button->interactable());
    rv->interactable(true);
    EXPECT_TRUE(rv->interactable());
}

struct TicketCase {
    const char* name;
    float tickets;
    ResourceLocation sink;
    const char* itemId;
    float ticketsAfter;
    size_t loggedSpends;
    bool rewarded;
};

TEST_F(RVButtonBehaviorTest, AClickPaidWithATicketGrantsAtOnce) {
    const TicketCase cases[] = {
        {"no sink: silent", 3.0f, ResourceLocation::None, "", 2.0f, 0, true},
        {"sink without item: logged", 1.0f, ResourceLocation::Box, "", 0.0f, 1, true},
        {"sink with item: silent", 2.0f, ResourceLocation::Box, "chest", 1.0f, 0, true},
        {"no ticket, offline: nothing", 0.5f, ResourceLocation::Box, "", 0.5f, 0, false},
    };
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (const TicketCase& c : cases) {
        SCOPED_TRACE(c.name);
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

// A message box: a canvas with the manager, a group with the texts and the two buttons.
Corvane::UI::MessageManager& MakeMessageBox() {
    RegisterUiToolkitTypes();
    RegisterLiveTypes();
    engine::SceneObject& root = engine::SceneObject::Create("MessageBox");
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>();
    auto* canvas = root.AddComponent<engine::Canvas>();
    engine::SceneObject& group = engine::SceneObject::Create("Group");
    group.AddComponent<engine::RectTransform>()->SetParent(&root.transform(), false);
    auto* manager = root.AddComponent<Corvane::UI::MessageManager>();
    manager->canvas = canvas;
    manager->canvasGroup = group.AddComponent<engine::CanvasGroup>();
    const auto child = [&group](const char* name) -> engine::SceneObject& {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::RectTransform>()->SetParent(&group.transform(), false);
        return object;
    };
    manager->titleText = child("Title").AddComponent<engine::RichText>();
    manager->messageText = child("Message").AddComponent<engine::RichText>();
    manager->positiveBtn = child("Yes").AddComponent<engine::Button>();
    manager->positiveText = child("YesLabel").AddComponent<engine::RichText>();
    manager->negativeBtn = child("No").AddComponent<engine::Button>();
    manager->negativeText = child("NoLabel").AddComponent<engine::RichText>();
    root.SetActive(true);
    return *manager;
}

TEST_F(RVButtonBehaviorTest, WithoutTicketsAndOfflineTheClickShowsTheNoConnectionNoticeOnly) {
    using Corvane::UI::MessageManager;
    MessageManager& box = MakeMessageBox();
    world.Step();
    MessageManager::Title("before");
    tickets->value(0.0f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    button->Press();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MessageManager::Title(),
              LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_NoConnection));
    EXPECT_EQ(MessageManager::Message(),
              LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Desc_NoConnection));
    EXPECT_TRUE(box.positiveBtn->sceneObject().activeSelf());
    EXPECT_FALSE(box.negativeBtn->sceneObject().activeSelf());

    // Online, the notice is not shown again (the video itself comes from the ad service).
    MessageManager::Title("before");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    button->Press();
    EXPECT_EQ(MessageManager::Title(), "before");
    EXPECT_TRUE(calls.empty());
}

TEST(CurrencyProductPurchasingHandlerTest, RecordsTheBuyButtonOfACompletedPurchaseOnlyWhileEnabled) {
    engine::testing::World world;
    RegisterLiveTypes();
    engine::SceneObject& object = engine::SceneObject::Create("Purchasing");
    auto* handler = object.AddComponent<CurrencyProductPurchasingHandler>();
    EXPECT_TRUE(handler->currencyBuyButton().IsNone());

    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("first"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "first");

    object.SetActive(false);
    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("second"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "first");

    object.SetActive(true);
    GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted,
                             Payload{engine::Boxed(std::string("third"))});
    EXPECT_EQ(handler->currencyBuyButton().Get<std::string>(), "third");
}

} // namespace
