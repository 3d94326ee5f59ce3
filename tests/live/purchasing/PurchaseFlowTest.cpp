/*
 * Follows purchases from a button press through the store and the event bus to the purchasing
 * handler, and checks the booked count, the remove-ads variable and the order of events.
 * StoreSimulatorTest joins the simulated store and the handler, and ProcessPurchaseTest sends the
 * process event directly to reach cases such as a restore. Further tests cover the base store, the
 * manager's forwarding and the lookup in the product containers. The fixture's log lists the bus
 * events in the order they were raised, so most checks compare it as a whole.
 */
#include "tests/support/PurchaseTestSupport.h"

#include "items/CurrencyProductSO.h"
#include "live/purchasing/EditorIAPService.h"
#include "live/purchasing/IAPProductSOContainer.h"
#include "live/purchasing/IAPPurchasingHandler.h"
#include "live/purchasing/RestorePurchasesButton.h"

#include <ostream>
#include <string>
#include <vector>

using Corvane::Monetization::AbstractIAPService;
using Corvane::Monetization::CurrencyProductSOContainer;
using Corvane::Monetization::CV_IAPButton;
using Corvane::Monetization::EditorIAPService;
using Corvane::Monetization::IAPProductSOContainer;
using Corvane::Monetization::IAPPurchasingHandler;
using Corvane::Monetization::PublisherIAPService;
using Corvane::Monetization::RestorePurchasesButton;
using Corvane::Monetization::StoreIAPService;
using live_test::GameEventHandler;
using live_test::Payload;
using live_test::RecordingIAPService;

namespace {

using PurchaseTest = live_test::PurchaseTest;

// The simulator (simulating, with its panel) as the store and a purchasing handler over the products.
class StoreSimulatorTest : public live_test::PurchaseTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the manager, the products and the remove-ads variable
        // used below belong to that fixture.
        PurchaseTest::SetUp();
        store = &MakeManager<EditorIAPService>();
        // With this flag a purchase waits for an answer on the panel; without it the purchase
        // completes within the press.
        store->isSimulateAdsBehaviour = true;
        engine::SceneObject& panel = live_test::UiObject("IAPPanel");
        // Starts hidden, so a test can tell that it was the purchase that opened it.
        panel.SetActive(false);
        store->IAPPanel = &panel;
        store->buyBtn = &live_test::MakeButton("Buy", &panel);
        store->cancelBtn = &live_test::MakeButton("Cancel", &panel);
        engine::SceneObject& object = engine::SceneObject::Create("Purchasing");
        // Kept inactive until the container and the variable are set, so the handler does not
        // start without them.
        object.SetActive(false);
        handler = object.AddComponent<IAPPurchasingHandler>();
        handler->container(&persistence_test::Asset<IAPProductSOContainer>("p/Products"));
        handler->removeAdsVariable(removeAds);
        object.SetActive(true);
    }

    // Both point at components of scene objects and do not own them; SetUp fills them for each
    // test.
    EditorIAPService* store = nullptr;
    IAPPurchasingHandler* handler = nullptr;
};

TEST_F(StoreSimulatorTest, BuyProcessesAndCompletesThenTheButtonOfAnOwnedProductTurnsOff) {
    CV_IAPButton& buy = MakeBuyButton(Product("NoAds"));
    EXPECT_TRUE(buy.IsInteractiable());
    Clicked(buy).Press();
    EXPECT_TRUE(store->IAPPanel->activeSelf());
    // Only the start is reported while the panel is open; nothing is booked until the player
    // answers.
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started"}));
    EXPECT_FALSE(Product("NoAds").IsPurchased());

    store->buyBtn->Press();
    EXPECT_FALSE(store->IAPPanel->activeSelf());
    // Processing comes before completion, so the product is already booked when completion is
    // announced.
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started", "process noads button",
                                             "purchase completed button"}));
    EXPECT_TRUE(Product("NoAds").IsPurchased());
    EXPECT_EQ(Product("NoAds").PurchasedTime(), 1);
    EXPECT_TRUE(removeAds->value());
    EXPECT_EQ(handler->lastButton(), &buy);
    EXPECT_FALSE(buy.IsInteractiable());

    // The panel's handlers left with the answer.
    log.clear();
    store->buyBtn->Press();
    store->cancelBtn->Press();
    EXPECT_TRUE(log.empty());
}

TEST_F(StoreSimulatorTest, CancelOnlyFails) {
    CV_IAPButton& buy = MakeBuyButton(Product("NoAds"));
    Clicked(buy).Press();
    store->cancelBtn->Press();
    EXPECT_FALSE(store->IAPPanel->activeSelf());
    // A cancel raises no process event, so the handler has nothing to book and the button stays
    // usable.
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started", "purchase failed"}));
    EXPECT_FALSE(Product("NoAds").IsPurchased());
    EXPECT_EQ(Product("NoAds").PurchasedTime(), 0);
    EXPECT_FALSE(removeAds->value());
    EXPECT_TRUE(buy.IsInteractiable());
}

TEST_F(StoreSimulatorTest, WithoutSimulationAPurchaseGoesThroughAtOnceAndAConsumableStaysOnSale) {
    store->isSimulateAdsBehaviour = false;
    CV_IAPButton& buy = MakeBuyButton(Product("Gems"));
    Clicked(buy).Press();
    // The second press works because a consumable does not count as owned afterwards; each press
    // books once, which gives the count of 2.
    Clicked(buy).Press();
    EXPECT_FALSE(store->IAPPanel->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started", "process gems button",
                                             "purchase completed button", "purchase started",
                                             "process gems button", "purchase completed button"}));
    EXPECT_EQ(Product("Gems").PurchasedTime(), 2);
    EXPECT_TRUE(buy.IsInteractiable());
    EXPECT_FALSE(removeAds->value());
}

struct ProcessCase {
    const char* name;
    const char* productID;
    // Tells a purchase from a restore: the event carries the button when bought and an empty value
    // when restored.
    bool withButton;
    bool purchasedBefore;
    // Expected PurchasedTime; it is not checked for a row marked unknown, which has no product to
    // ask.
    int purchasesAfter;
    bool removeAdsAfter;
    bool unknown;
};

void PrintTo(const ProcessCase& c, std::ostream* os) {
    *os << c.name;
}

class ProcessPurchaseTest : public StoreSimulatorTest, public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(ProcessPurchaseTest, TheHandlerBooksEachPurchaseOnceAndRemovesAdsUnlessAConsumableIsRestored) {
    const ProcessCase& c = GetParam();
    CV_IAPButton& buy = MakeBuyButton(Product("Gems"));
    if (c.purchasedBefore) {
        Product("NoAds").IsPurchased(true);
        // Set back to false after the product is marked as owned, so a true value at the end could
        // only come from the event.
        removeAds->value(false);
    }
    const engine::Boxed button = c.withButton ? engine::Boxed(&buy) : engine::Boxed();
    GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase,
                             Payload{engine::Boxed(std::string(c.productID)), button});
    if (!c.unknown) {
        // Turning one side into std::string makes this compare the characters and not the two
        // pointers.
        EXPECT_EQ(Product(c.productID == std::string("noads") ? "NoAds" : "NoAdsPack").PurchasedTime(),
                  c.purchasesAfter);
    }
    EXPECT_EQ(removeAds->value(), c.removeAdsAfter);
    // The last button follows the event even when the product is not found, and becomes null for a
    // restore.
    EXPECT_EQ(handler->lastButton(), c.withButton ? &buy : nullptr);
    // Compared with the flag, so the error must appear for an unknown product and must be absent
    // for the others.
    EXPECT_EQ(world.log().Contains(engine::LogLevel::Error,
                                   "Can't get product SO (please check the using IAPProductSOContainer)"),
              c.unknown);
}

// Buying sets the remove-ads variable for both products. On a restore only the non-consumable
// noads sets it; noadspack is still counted once but leaves it false. A second purchase of an
// owned product ends with the count at 1 and does not touch the variable.
INSTANTIATE_TEST_SUITE_P(
    Purchases, ProcessPurchaseTest,
    ::testing::Values(ProcessCase{"Bought", "noads", true, false, 1, true, false},
                      ProcessCase{"NotConsumableRestored", "noads", false, false, 1, true, false},
                      ProcessCase{"ConsumableBought", "noadspack", true, false, 1, true, false},
                      ProcessCase{"ConsumableRestored", "noadspack", false, false, 1, false, false},
                      ProcessCase{"SecondPurchaseOfAnOwnedProduct", "noads", true, true, 1, false, false},
                      ProcessCase{"UnknownProduct", "sword", true, false, 0, false, true}),
    [](const ::testing::TestParamInfo<ProcessCase>& tested) { return std::string(tested.param.name); });

TEST_F(StoreSimulatorTest, ADisabledHandlerBooksNothing) {
    // The event is sent directly, without a store, so a disabled handler is the only reason why
    // nothing is booked.
    handler->enabled(false);
    GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase,
                             Payload{engine::Boxed(std::string("noads")), engine::Boxed()});
    EXPECT_FALSE(Product("NoAds").IsPurchased());
    EXPECT_FALSE(removeAds->value());
}

TEST_F(PurchaseTest, TheBaseStoreCompletesAtOnceButNeverInitialisesAndOnlyLogsARestore) {
    StoreIAPService& store = MakeManager<StoreIAPService>();
    engine::SceneObject::Create("Other").AddComponent<PublisherIAPService>();
    const Corvane::Monetization::IAPProductSO& noAds = Product("NoAds");
    EXPECT_FALSE(manager->HasInitialized());
    EXPECT_FALSE(manager->IsConsumable(noAds));
    EXPECT_TRUE(manager->IsConsumable(Product("Gems")));
    // The base store answers false even for the NoAds product, although it does tell consumables
    // apart.
    EXPECT_FALSE(manager->IsNoAdsItem(noAds));
    EXPECT_FALSE(manager->IsPurchased(noAds));
    // With no store text, the price is put together from the product's own value and a "$".
    EXPECT_EQ(manager->GetLocalizedPriceString(noAds), "$4.99");
    EXPECT_EQ(manager->GetISOCurrencySymbol(noAds), "$");
    EXPECT_DOUBLE_EQ(manager->GetPriceInLocalCurrency(noAds), 4.99);
    bool restored = false;
    manager->RestorePurchases([&restored](bool) { restored = true; });
    // The callback is not called at all, not even with false, so code that waits for it gets no
    // answer from this store.
    EXPECT_FALSE(restored);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "IAP_Debug:: RestorePurchases"));

    // A button of this store waits for it and never buys; the store itself completes at once.
    CV_IAPButton& buy = MakeBuyButton(Product("NoAds"));
    world.Step(3);
    EXPECT_FALSE(buy.HasSetup());
    Clicked(buy).Press();
    EXPECT_TRUE(log.empty());
    // Calling the store directly skips the button's wait for initialisation, so the full chain of
    // events runs within this call.
    store.PurchaseItem(&buy);
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started", "process noads button",
                                             "purchase completed button"}));
}

TEST_F(PurchaseTest, TheManagerForwardsAndTheRestoreButtonHidesItself) {
    RecordingIAPService& store = MakeManager<RecordingIAPService>();
    store.localizedPrice = "4,99 kr";
    CV_IAPButton& buy = MakeBuyButton(Product("Gems"));
    manager->PurchaseItem(&buy);
    manager->RestorePurchases([](bool) {});
    EXPECT_EQ(manager->GetLocalizedPriceString(Product("Gems")), "4,99 kr");
    // Invariant culture: "," groups, so the number is 499.
    EXPECT_DOUBLE_EQ(manager->GetPriceInLocalCurrency(Product("Gems")), 499.0);

    engine::SceneObject& restoreObject = live_test::UiObject("Restore");
    // Inactive while the listener is added, because the button hides itself on activation and the
    // count would otherwise miss it.
    restoreObject.SetActive(false);
    auto* restore = restoreObject.AddComponent<RestorePurchasesButton>();
    int hidden = 0;
    restore->OnHide.AddListener([&hidden] { ++hidden; });
    restoreObject.SetActive(true);
    EXPECT_FALSE(restoreObject.activeSelf());
    EXPECT_EQ(hidden, 1);
    // Called directly, since the object is hidden by now; the restore still reaches the store.
    restore->HandleButtonClicked();
    // The manager passes its callback on, whereas the restore button uses the form without one, so
    // the two restores are recorded differently.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"purchase", "restore with callback", "restore"}));
}

TEST(ProductContainersTest, LookUpByStoreIdAndByName) {
    // This test has no fixture, so it makes its own world before types are registered and content
    // is loaded.
    engine::testing::World world;
    RegisterLiveTypes();
    persistence_test::LoadContent({
        {"p/A.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {"itemID": "a"}})"},
        {"p/B.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {"itemID": "b"}})"},
        {"p/B2.asset.json", R"({"type": "Corvane::Monetization::IAPProductSO", "fields": {"itemID": "b"}})"},
        {"p/All.asset.json", R"({"type": "Corvane::Monetization::IAPProductSOContainer", "fields": {
            "list": [{"$asset": "p/A"}, {"$asset": "p/B"}, {"$asset": "p/B2"}]}})"},
        {"c/Coins.asset.json", R"({"type": "CurrencyProductSO", "fields": {"productName": "Coins"}})"},
        {"c/All.asset.json", R"({"type": "Corvane::Monetization::CurrencyProductSOContainer", "fields": {
            "list": [{"$asset": "c/Coins"}]}})"},
    });
    const auto& products = persistence_test::Asset<IAPProductSOContainer>("p/All");
    // B and B2 share the id "b"; the first one in the container's list is returned.
    EXPECT_EQ(products.GetIAPProductSO("b"),
              &persistence_test::Asset<Corvane::Monetization::IAPProductSO>("p/B"));
    EXPECT_EQ(products.GetIAPProductSO("c"), nullptr);
    const auto& currencyProducts = persistence_test::Asset<CurrencyProductSOContainer>("c/All");
    EXPECT_EQ(currencyProducts.GetProductSO("Coins"), &persistence_test::Asset<CurrencyProductSO>("c/Coins"));
    EXPECT_EQ(currencyProducts.GetProductSO("Gems"), nullptr);
    // Only the miss on "c" is reported as an error. The currency container's miss on "Gems"
    // returns null without one, which is why the list holds a single line.
    EXPECT_EQ(
        world.log().Texts(engine::LogLevel::Error),
        (std::vector<std::string>{"Can't get product SO (please check the using IAPProductSOContainer)"}));
}

} // namespace
