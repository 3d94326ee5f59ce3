/*
 * Tests a shop buy button against real currency assets and a live currency manager: what its
 * labels say, when it reports itself affordable, and what a click spends. The fixture wires
 * everything while the objects are inactive, and a test then adds its labels, calls Open and
 * changes price or balance. Results come back through the lists that the listeners fill and
 * through the label texts. Labels have to be attached before Open, because the button reads their
 * templates as it wakes. A changed product shows only after UpdateView, while a changed balance is
 * followed without it.
 */
#include "live/LiveTypes.h"
#include "tests/support/ContentTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/DataAsset.h"
#include "engine/localization/Localization.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyBuyButton.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencyProductSO.h"
#include "items/CurrencySO.h"
#include "items/EconomyEventCode.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "live/CurrencyProductPurchasingHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// Coins (Standard) and gems (Premium) behind a currency manager, a product sold for coins, and a currency
// buy button whose labels are made by the test before the button wakes.
class BuyButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLiveTypes();
        persistence_test::LoadContent({
            {"c/Coins.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "coins", "currencyType": "Standard",
                "spriteAssetID": "coin"}})"},
            {"c/Gems.asset.json",
             R"({"type": "CurrencySO", "fields": {"m_Key": "gems", "currencyType": "Premium",
                "spriteAssetID": "gem"}})"},
            {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
                "m_Keys": ["Standard", "Premium"], "m_Values": [{"$asset": "c/Coins"},
                {"$asset": "c/Gems"}]}}})"},
        });
        coins = &Asset<CurrencySO>("c/Coins");
        gems = &Asset<CurrencySO>("c/Gems");
        managerObject = &engine::SceneObject::Create("Currencies");
        // Kept inactive until the emitter has its dictionary and the manager has its emitter, so
        // that neither component wakes half wired.
        managerObject->SetActive(false);
        managerObject->AddComponent<engine::RectTransform>();
        auto* emitter = managerObject->AddComponent<CurrencyIconsEmitter>();
        emitter->dictionary(&Asset<CurrencyDictionarySO>("c/All"));
        managerObject->AddComponent<CurrencyManager>()->emitter(emitter);
        managerObject->SetActive(true);

        product = &engine::CreateAsset<CurrencyProductSO>();
        product->name("CoinPack");
        product->currencyType = CurrencyType::Standard;
        product->price = 100.0f;

        buttonObject = &engine::SceneObject::Create("BuyButton");
        // Stays inactive until Open, which leaves each test time to add labels and change the
        // product first.
        buttonObject->SetActive(false);
        target = buttonObject->AddComponent<engine::Button>();
        buyButton = buttonObject->AddComponent<CurrencyBuyButton>();
        buyButton->SetButton(target);
        // Attached before the button wakes, so the report made on opening is recorded too; the
        // affordability test counts it as its first entry.
        buyButton->OnInteractiveChanged.AddListener([this](bool value) { looks.push_back(value); });
        buyButton->OnPurchaseItem.AddListener(
            [this](bool paid) { outcomes.push_back(paid ? "paid" : "refused"); });
        for (const auto code :
             {EconomyEventCode::OnPurchaseItemCompleted, EconomyEventCode::OnPurchaseUnaffordableItem}) {
            // Both the global event and the button's own OnPurchaseItem write to the same list, so
            // its contents also fix their order: a sale reads "completed", "paid" and a refusal
            // "unaffordable", "refused".
            GameEventHandler::AddActionEvent(
                code, GameEventHandler::ParamAction([this, code](const Payload& p) {
                    EXPECT_EQ(p.size(), 1u);
                    EXPECT_EQ(p[0].Get<CurrencyBuyButton*>(), buyButton);
                    outcomes.push_back(code == EconomyEventCode::OnPurchaseItemCompleted ? "completed"
                                                                                         : "unaffordable");
                }));
        }
        GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource,
                                         GameEventHandler::ParamAction([this](const Payload& p) {
                                             // The payload carries the amount at index 1 and the
                                             // sink location at index 2. A refused purchase adds
                                             // no entry here.
                                             spent.push_back(p[1].Get<float>());
                                             locations.push_back(p[2].Get<ResourceLocation>());
                                         }));
    }

    // A label below the button with an authored text.
    engine::RichText* Label(const std::string& text, bool localized = false) {
        // Creates the label as a child of the button. The localized variant gets its LocalizedText
        // only after the text is set, so the authored text is already there when that component is
        // added.
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        object.transform().SetParent(&buttonObject->transform());
        auto* label = object.AddComponent<engine::RichText>();
        label->text(text);
        if (localized) {
            object.AddComponent<engine::LocalizedText>();
        }
        return label;
    }

    // The product is set before activation, so the button already has something to show and a
    // currency to follow when it wakes.
    void Open() {
        buyButton->SetProduct(product);
        buttonObject->SetActive(true);
    }

    // Fires the click event directly, with no pointer press involved.
    void Click() { target->onClick().Invoke(); }

    engine::testing::World world;
    CurrencySO* coins = nullptr;
    CurrencySO* gems = nullptr;
    engine::SceneObject* managerObject = nullptr;
    CurrencyProductSO* product = nullptr;
    engine::SceneObject* buttonObject = nullptr;
    engine::Button* target = nullptr;
    CurrencyBuyButton* buyButton = nullptr;
    // Each reported value in order, repeats included, so the length shows how often the button
    // reported as well as what.
    std::vector<bool> looks;
    std::vector<std::string> outcomes;
    std::vector<float> spent;
    std::vector<ResourceLocation> locations;
};

TEST_F(BuyButtonTest, PriceTextsThroughTheirTemplates) {
    // Supplies the word shown in place of a number when the price is zero or below.
    engine::Localization::AddLanguage(
        "English", engine::TermTable::Parse("Key,Text\nRVButtonBehavior-Title-Free,FREE\n", "English.csv"));
    // 1250 gets a thousands separator, 12500 is shortened to 12.5K, and 999.4 loses its fraction.
    const struct {
        float price;
        const char* text;
    } cases[] = {
        {1250.0f, "1,250"}, {12500.0f, "12.5K"}, {999.4f, "999"}, {0.0f, "FREE"}, {-5.0f, "FREE"},
    };
    buyButton->PriceTexts().valueText = Label("Buy for {value}");
    buyButton->PriceTexts().originalValueText = Label("was"); // no placeholder: the number alone
    product->originalPrice = 2000.0f;
    Open();
    // After the first pass the label reads "Buy for 1,250" and no longer holds a placeholder. The
    // later passes work only because the button keeps the template apart from the label's current
    // text.
    for (const auto& c : cases) {
        product->price = c.price;
        buyButton->UpdateView();
        EXPECT_EQ(buyButton->PriceTexts().valueText->text(), std::string("Buy for ") + c.text) << c.price;
        EXPECT_EQ(buyButton->PriceTexts().originalValueText->text(), "2,000") << c.price;
    }
    // Templates are taken when the button is made; a label given later is written as it is.
    buyButton->PriceTexts().valueText = Label("Later {value}");
    product->price = 1250.0f;
    buyButton->UpdateView();
    EXPECT_EQ(buyButton->PriceTexts().valueText->text(), "1,250");
}

TEST_F(BuyButtonTest, DiscountTextsOfThePriceAndOfTheContents) {
    // The product's own rate is shown as given, while the rate of the coins it contains is worked
    // out from value and original: 80 of 100 gives 20%. A value above its original, 25000 of
    // 20000, gives 0% and not a negative rate.
    const struct {
        int productRate;
        float value;
        float original;
        const char* valueText;
        const char* discount;
    } cases[] = {
        {20, 80.0f, 100.0f, "80 <sprite name=coin>", "20%"},
        {0, 100.0f, 100.0f, "100 <sprite name=coin>", "0%"},
        {100, 0.0f, 100.0f, "0 <sprite name=coin>", "100%"},
        {0, 100.0f, 0.0f, "100 <sprite name=coin>", "0%"}, // no original amount: no discount, no garbage
        {0, 25000.0f, 20000.0f, "25K <sprite name=coin>", "0%"},
    };
    buyButton->PriceTexts().discountRateText = Label("");
    ShopBuyButton::CurrencyDiscountableValueText coinTexts;
    coinTexts.valueText = Label("{value}");
    coinTexts.originalValueText = Label("");
    coinTexts.discountRateText = Label("-{value}");
    // Puts the currency's sprite tag after the number; its name, coin, is the spriteAssetID of the
    // Coins asset.
    coinTexts.isShowCurrencyIcon = true;
    // The struct holds pointers to the labels, so the test can go on reading them through its
    // local coinTexts after this call.
    buyButton->CurrencyTexts().Add(CurrencyType::Standard, coinTexts);
    Open();
    for (const auto& c : cases) {
        product->discountRate = c.productRate;
        // Replaces the coin entry on each pass: the first number is what the buyer gets, the
        // second the original amount that the discount is measured against.
        product->currencyItems.Item(CurrencyType::Standard, {c.value, c.original});
        buyButton->UpdateView();
        EXPECT_EQ(buyButton->PriceTexts().discountRateText->text(), std::to_string(c.productRate) + "%");
        EXPECT_EQ(coinTexts.valueText->text(), c.valueText);
        EXPECT_EQ(coinTexts.discountRateText->text(), std::string("-") + c.discount)
            << c.value << " of " << c.original;
    }
}

TEST_F(BuyButtonTest, ALocalizedDiscountLabelGetsItsPercentParameter) {
    // The placeholder here is a localization parameter instead of {value}: the button sets PERCENT
    // to the bare number, and the percent sign belongs to the authored text.
    engine::RichText* label = Label("{[PERCENT]}% OFF", true);
    buyButton->PriceTexts().discountRateText = label;
    product->discountRate = 35;
    Open();
    EXPECT_EQ(label->text(), "35% OFF");
    EXPECT_EQ(label->sceneObject().GetComponent<engine::LocalizedText>()->GetParameterValue("PERCENT"), "35");
    product->discountRate = 5;
    // A second update has to start from the authored text again, because "35% OFF" has no
    // parameter left to fill.
    buyButton->UpdateView();
    EXPECT_EQ(label->text(), "5% OFF");
}

TEST_F(BuyButtonTest, ItemAndCounterTextsOnlyForWhatTheProductHolds) {
    auto& sword = engine::CreateAsset<ItemSO>();
    auto& shield = engine::CreateAsset<ItemSO>();
    auto& tickets = engine::CreateAsset<PPrefIntVariable>();
    ShopBuyButton::DiscountableValueText swordTexts;
    swordTexts.valueText = Label("x{value}");
    swordTexts.discountRateText = Label("");
    // The shield has a label but is not in the product, so its text must stay as authored; the gem
    // label below checks the same for currencies.
    ShopBuyButton::DiscountableValueText shieldTexts;
    shieldTexts.valueText = Label("untouched");
    ShopBuyButton::DiscountableValueText ticketTexts;
    ticketTexts.valueText = Label("{value} tickets");
    ticketTexts.originalValueText = Label("{value}");
    ShopBuyButton::CurrencyDiscountableValueText gemTexts;
    gemTexts.valueText = Label("no gems here");
    buyButton->GeneralTexts().Add(&sword, swordTexts);
    buyButton->GeneralTexts().Add(&shield, shieldTexts);
    buyButton->ConsumableTexts().Add(&tickets, ticketTexts);
    buyButton->CurrencyTexts().Add(CurrencyType::Premium, gemTexts);
    // 3 out of an original 4 is a discount of 25%. The sword's originalValueText is left
    // unassigned, so a group of labels may be incomplete.
    product->generalItems.Add(&sword, {3.0f, 4.0f});
    product->consumableItems.Add(&tickets, {1500.0f, 3000.0f});
    Open();
    EXPECT_EQ(swordTexts.valueText->text(), "x3");
    EXPECT_EQ(swordTexts.discountRateText->text(), "25%");
    EXPECT_EQ(shieldTexts.valueText->text(), "untouched");
    EXPECT_EQ(ticketTexts.valueText->text(), "1,500 tickets");
    EXPECT_EQ(ticketTexts.originalValueText->text(), "3,000");
    EXPECT_EQ(gemTexts.valueText->text(), "no gems here");
}

TEST_F(BuyButtonTest, AffordabilityFollowsTheBalanceButLeavesTheButtonClickable) {
    Open();
    // Opening reports once, and the price of 100 is not covered yet.
    EXPECT_EQ(looks, (std::vector<bool>{false}));
    // A balance equal to the price is enough. The rise to 150 reports true again, so a listener
    // must expect repeats and not only changes.
    coins->value(100.0f);
    coins->value(150.0f);
    coins->value(99.5f);
    EXPECT_EQ(looks, (std::vector<bool>{false, true, true, false}));
    // The last report was false, yet the engine button still takes clicks; that is how a player
    // without enough coins can reach the unaffordable event.
    EXPECT_TRUE(target->interactable());
    buyButton->IsLockBtn(true);
    coins->value(500.0f);
    EXPECT_EQ(looks.size(), 4u); // a locked button reports nothing
    buyButton->IsLockBtn(false);
    EXPECT_EQ(looks.back(), true); // unlocking an interactable button reports it again
    buttonObject->SetActive(false);
    const std::size_t reported = looks.size();
    coins->value(0.0f);
    EXPECT_EQ(looks.size(), reported); // not listened to while disabled
}

// Unlike the currency button, the base class passes the flag on to the engine button and stays
// silent when the value does not change. The first true and the second false add nothing, the true
// given under the lock is ignored, and unlocking a button that is not interactable reports
// nothing, which leaves exactly false and true.
TEST_F(BuyButtonTest, TheBaseButtonSetsTheFlagAndReportsOnlyChanges) {
    engine::SceneObject& object = engine::SceneObject::Create("Plain");
    auto* button = object.AddComponent<engine::Button>();
    auto* plain = object.AddComponent<ShopBuyButton>();
    plain->SetButton(button);
    std::vector<bool> changes;
    plain->OnInteractiveChanged.AddListener([&](bool value) { changes.push_back(value); });
    plain->IsInteractiable(true);
    plain->IsInteractiable(false);
    plain->IsInteractiable(false);
    EXPECT_FALSE(button->interactable());
    plain->IsLockBtn(true);
    plain->IsInteractiable(true);
    EXPECT_FALSE(button->interactable());
    plain->IsLockBtn(false);
    plain->IsInteractiable(true);
    EXPECT_TRUE(plain->IsInteractiable());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(BuyButtonTest, TheAffordabilityTestUsesThePriceAndTheSpendItsRoundedValue) {
    // The amount due is the price rounded with halves going to the even number: 2.5 becomes 2 and
    // 3.5 becomes 4. With a balance of 3.5 and a price of 3.5 the button therefore looks
    // affordable, but the click is refused because 4 is due.
    const struct {
        float balance;
        float price;
        bool affordable;
        const char* outcome;
        float left;
    } cases[] = {
        {2.5f, 2.5f, true, "completed", 0.5f},    // spends 2
        {3.5f, 3.5f, true, "unaffordable", 3.5f}, // shown as affordable, but 4 is due
        {4.0f, 3.5f, true, "completed", 0.0f},
        {10.0f, 0.0f, true, "completed", 10.0f}, // free: spends 0 and succeeds
        {99.0f, 100.0f, false, "unaffordable", 99.0f},
    };
    buyButton->SetSinkLocationProvider(ResourceLocationProvider(ResourceLocation::Upgrade, "pack"));
    Open();
    for (const auto& c : cases) {
        product->price = c.price;
        coins->value(c.balance);
        // Cleared after the balance is set, since that also reports; the first entry then comes
        // from UpdateView with the new price. It is read before the click, because a purchase
        // changes the balance and reports again.
        looks.clear();
        outcomes.clear();
        buyButton->UpdateView();
        EXPECT_EQ(looks.front(), c.affordable) << c.price;
        Click();
        const bool paid = std::string(c.outcome) == "completed";
        EXPECT_EQ(outcomes, (std::vector<std::string>{c.outcome, paid ? "paid" : "refused"})) << c.price;
        EXPECT_EQ(coins->value(), c.left) << c.price;
    }
    // Three of the five clicks go through, the free one with an amount of 0; the two refusals
    // leave no trace here.
    EXPECT_EQ(spent, (std::vector<float>{2.0f, 4.0f, 0.0f}));
    EXPECT_EQ(locations, (std::vector<ResourceLocation>(3, ResourceLocation::Upgrade)));
}

TEST_F(BuyButtonTest, OverrideSetupMovesToTheNewProductAndItsCurrency) {
    Open();
    auto& gemPack = engine::CreateAsset<CurrencyProductSO>();
    gemPack.currencyType = CurrencyType::Premium;
    gemPack.price = 10.0f;
    gems->value(10.0f);
    looks.clear();
    // Called while the button is active, so it has to leave the coins and follow the gems at once.
    // It reports a single time, true, as 10 gems just cover the price of 10.
    buyButton->OverrideSetup(&gemPack);
    EXPECT_TRUE(buyButton->HasSetup());
    EXPECT_EQ(looks, (std::vector<bool>{true}));
    coins->value(1000.0f); // the old currency is no longer followed
    EXPECT_EQ(looks.size(), 1u);
    gems->value(5.0f);
    EXPECT_EQ(looks.back(), false);
    gems->value(20.0f);
    Click(); // one click listener however often it was set up
    // 20 - 10 = 10; a second click listener left over from the first setup would have taken the
    // other 10 as well.
    EXPECT_EQ(gems->value(), 10.0f);
    EXPECT_EQ(coins->value(), 1000.0f);
    buttonObject->SetActive(false);
    EXPECT_FALSE(buyButton->HasSetup());
    // Waking again restores the setup with the gem pack, without another OverrideSetup: the next
    // click takes the last 10 gems.
    buttonObject->SetActive(true);
    Click();
    EXPECT_EQ(gems->value(), 0.0f);
}

TEST_F(BuyButtonTest, AButtonOutlivingTheManagerStillLeavesItsCurrency) {
    Open();
    // Shows that a handler was there to begin with, without which the final check would pass for
    // nothing.
    EXPECT_TRUE(coins->onValueChanged.HasHandlers());
    engine::DestroyImmediate(*managerObject);
    ASSERT_EQ(CurrencyManager::Instance(), nullptr);
    // The manager is already gone, so the button cannot look its currency up through Instance()
    // and must still know by itself which one to leave.
    engine::DestroyImmediate(*buttonObject);
    EXPECT_FALSE(coins->onValueChanged.HasHandlers());
    coins->value(42.0f); // nothing is left to call
}

TEST_F(BuyButtonTest, WithoutAManagerNothingIsSpent) {
    // Has to happen before Open, so that the button finds no manager when it wakes and its
    // currency stays null.
    engine::DestroyImmediate(*managerObject);
    Open();
    EXPECT_EQ(buyButton->currencySO(), nullptr);
    Click();
    // Neither the global events nor OnPurchaseItem fire: a missing manager is logged as an error
    // and not reported as a refused purchase.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "CurrencyBuyButton on \"BuyButton\": no CurrencyManager to pay with"));
}

TEST_F(BuyButtonTest, ThePurchaseHandlerBooksTheButtonsProduct) {
    engine::SceneObject& object = engine::SceneObject::Create("Purchases");
    auto* handler = object.AddComponent<Corvane::Monetization::CurrencyProductPurchasingHandler>();
    // Exactly the price of the product, so the click succeeds and there is a sale to book.
    coins->value(100.0f);
    Open();
    // Compared as a difference, so the test does not depend on the count starting at zero.
    const int32_t before = product->PurchasedTime();
    Click();
    EXPECT_EQ(product->PurchasedTime(), before + 1);
    // The test never hands the button to the handler, which still knows it after the click and can
    // reach the sold product through it.
    EXPECT_EQ(handler->currencyBuyButton().Get<CurrencyBuyButton*>(), buyButton);
    EXPECT_EQ(handler->currencyBuyButton().Get<CurrencyBuyButton*>()->currencyProductSO(), product);
}

} // namespace
