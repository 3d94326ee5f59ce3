/*
 * Checks that a counter's label follows a currency's balance minus its hidden part, and that an
 * icon's position can be looked up by currency type. The fixture wires label, counter and currency
 * together on an inactive object, and each test switches it on when its starting state is ready.
 * From then on, changes made on the currency asset are expected to reach the label without a call
 * to the counter.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencySO.h"
#include "items/CurrencyUI.h"
#include "items/ItemsTypes.h"
#include "items/MainCurrencyUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using persistence_test::Asset;
using persistence_test::LoadContent;

namespace {

class CurrencyUITest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemsTypes();
        // No initial value is given, so the tests set the balances they need. The button test
        // expects Medal back.
        LoadContent({{"c/Coins.asset.json", R"({"type": "CurrencySO", "fields": {"m_Key": "coins",
            "currencyType": "Medal", "spriteAssetID": "medal"}})"}});
        coins = &Asset<CurrencySO>("c/Coins");
        object = &engine::SceneObject::Create("Counter");
        // Switched off before the counter is added, so that its first activation finds the
        // currency and the label already set.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        label = object->AddComponent<engine::RichText>();
        counter = object->AddComponent<CurrencyUI>();
        counter->currency(coins);
        counter->text(label);
    }

    std::string Shown() const { return label->text(); }

    engine::testing::World world;
    CurrencySO* coins = nullptr;
    engine::SceneObject* object = nullptr;
    engine::RichText* label = nullptr;
    CurrencyUI* counter = nullptr;
};

TEST_F(CurrencyUITest, TextOfTheShownAmount) {
    // Large amounts are cut, not rounded: 12,345.6 is 12.3456K and reads 12.34K, where rounding
    // would give 12.35K. Thousands are still written out at 9,999, and 1.5M drops its trailing
    // zero.
    const struct {
        float balance;
        float hidden;
        const char* text;
    } cases[] = {
        {0.0f, 0.0f, "0"},        {7.0f, 0.0f, "7"},          {999.5f, 0.0f, "1,000"}, // half to even: 1000
        {998.5f, 0.0f, "998"},                                                         // half to even: 998
        {9999.0f, 0.0f, "9,999"}, {12345.6f, 0.0f, "12.34K"}, {1500000.0f, 0.0f, "1.5M"},
        {60.0f, 10.0f, "50"}, // the flying part is not shown yet
        {60.0f, 80.0f, "0"},  // never below 0
        {-30.0f, 0.0f, "0"},
    };
    object->SetActive(true);
    for (const auto& c : cases) {
        // Two updates reach the label here. The text is read after both, since the first one mixes
        // the new hidden part with the previous row's balance.
        coins->HiddenValue(c.hidden);
        coins->value(c.balance);
        EXPECT_EQ(Shown(), c.text) << c.balance << " with " << c.hidden << " hidden";
        EXPECT_GE(counter->DisplayedAmount(), 0.0f);
    }
}

// Activation reads the current state, so the 100 set beforehand appears at once. While inactive
// the label keeps 70 although 5 - 0 is now due, and the next activation catches up.
TEST_F(CurrencyUITest, FollowsBalanceAndHiddenValueOnlyWhileEnabled) {
    coins->value(100.0f);
    object->SetActive(true);
    EXPECT_EQ(Shown(), "100");
    coins->HiddenValue(40.0f);
    EXPECT_EQ(Shown(), "60");
    coins->HiddenValue(30.0f);
    EXPECT_EQ(Shown(), "70");
    object->SetActive(false);
    coins->value(5.0f);
    coins->HiddenValue(0.0f);
    EXPECT_EQ(Shown(), "70");
    object->SetActive(true);
    EXPECT_EQ(Shown(), "5");
}

TEST_F(CurrencyUITest, TextUpdatesOffLeaveTheTextUntilTurnedOn) {
    coins->value(100.0f);
    object->SetActive(true);
    counter->IsTextUpdateEnabled(false);
    coins->value(250.0f);
    EXPECT_EQ(Shown(), "100");
    // Setting the amount by hand writes the label even while updates from the currency are off.
    counter->DisplayedAmount(180.0f);
    EXPECT_EQ(Shown(), "180");
    counter->DisplayedAmount(-3.0f);
    EXPECT_EQ(Shown(), "0");
    // The stored amount is raised to 0 as well, not just the text.
    EXPECT_EQ(counter->DisplayedAmount(), 0.0f);
    // Turning updates on refreshes the label at once, without waiting for another change of the
    // balance.
    counter->IsTextUpdateEnabled(true);
    EXPECT_EQ(Shown(), "250");
}

TEST_F(CurrencyUITest, BuyMoreButtonRaisesTheCurrencyWhileEnabled) {
    // The button sits on an object of its own and stays active, so the silence after the second
    // click comes from the disabled counter.
    auto* button = engine::SceneObject::Create("Buy").AddComponent<engine::Button>();
    counter->buyMoreButton(button);
    std::vector<CurrencyType> asked;
    counter->OnBuyMoreCurrencyBtnClicked.Add([&asked](CurrencyType type) { asked.push_back(type); });
    object->SetActive(true);
    button->onClick().Invoke();
    object->SetActive(false);
    button->onClick().Invoke();
    EXPECT_EQ(asked, std::vector<CurrencyType>{CurrencyType::Medal});
}

TEST(MainCurrencyUITest, IconPositionsOfTheCurrentBar) {
    engine::testing::World world;
    RegisterItemsTypes();
    engine::SceneObject& barObject = engine::SceneObject::Create("Bar");
    barObject.AddComponent<engine::RectTransform>();
    // The icon is not placed under the bar; the bar finds it through its currencyIcons entry.
    engine::SceneObject& iconObject = engine::SceneObject::Create("CoinIcon");
    auto* icon = iconObject.AddComponent<engine::RectTransform>();
    icon->position(engine::Vector3(120.0f, 840.0f, 0.0f));
    auto* bar = barObject.AddComponent<MainCurrencyUI>();
    bar->currencyIcons().Add(CurrencyType::Standard, engine::Ref<engine::RectTransform>(icon));
    // Adding the component is enough to make this bar the current instance.
    EXPECT_EQ(MainCurrencyUI::Instance(), bar);
    EXPECT_EQ(MainCurrencyUI::Instance()->GetIconPostion(CurrencyType::Standard),
              engine::Vector3(120.0f, 840.0f, 0.0f));
}

} // namespace
