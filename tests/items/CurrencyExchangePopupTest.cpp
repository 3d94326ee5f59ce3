/*
 * Tests the popup that trades premium currency for missing standard currency, driven as the game
 * would drive it: a show event on the bus carries the amount and optionally an answer callback,
 * then the button is clicked. The price is the amount times the ratio, rounded up to whole gems. A
 * click either spends and acquires or answers no and points to the premium packs, and both ways
 * end with the hide event. The tests read the labels, the balances, the recorded changes and the
 * order of the notes.
 */
#include "tests/support/EconomyTestSupport.h"

#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/Destroy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyExchangePopupEventCode.h"
#include "items/CurrencyExchangePopupUI.h"
#include "items/ShopProductExchangeRatioVariable.h"
#include "live/IAPEventCode.h"
#include "ui/text/TextAdapter.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <string>
#include <vector>

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// A popup over coins and gems at 0.1 gem per coin; its panel fades through a canvas group, so the
// group's input switch tells whether it was last shown or hidden. Bus notices and answers are noted.
class CurrencyExchangePopupTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        // The base fixture and its economy come first, since the tests rely on the coins, gems and
        // change records they provide.
        EconomyTest::SetUp();
        LoadEconomy();
        ratio = &engine::CreateAsset<FloatVariable>();
        ratio->value(0.1f);

        engine::SceneObject& root = engine::SceneObject::Create("ExchangePopup");
        // Kept inactive until the button, ratio, labels and location are all set, so the popup
        // starts up fully wired.
        root.SetActive(false);
        engine::SceneObject& panel = engine::SceneObject::Create("Panel");
        panel.transform().SetParent(&root.transform());
        group = panel.AddComponent<engine::CanvasGroup>();
        panel.AddComponent<Corvane::CanvasGroupVisibility>()->canvasGroup(group);
        engine::SceneObject& buttonObject = engine::SceneObject::Create("Exchange");
        buttonObject.transform().SetParent(&root.transform());
        exchangeButton = buttonObject.AddComponent<engine::Button>();
        standardLabel = Label(root, "Get {value} coins");
        premiumLabel = Label(root, "for {value} gems");

        popup = root.AddComponent<CurrencyExchangePopupUI>();
        // The popup shows and hides the panel through this list, which is what makes the group's
        // input switch follow it.
        popup->visibilityControllers().emplace_back(&panel);
        popup->SetExchangeButton(exchangeButton);
        popup->SetExchangeRatio(ratio);
        Bind(popup->amountOfStandardCurrencyText(), standardLabel);
        Bind(popup->amountOfPremiumCurrencyText(), premiumLabel);
        popup->SetResourceLocationProvider(ResourceLocationProvider(ResourceLocation::FreeMoney, "exchange"));
        root.SetActive(true);

        GameEventHandler::AddActionEvent(IAPEventCode::OnJumpToPremiumCurrencyPackSector,
                                         GameEventHandler::Action([this] { notes.push_back("jump"); }));
        GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI,
                                         GameEventHandler::Action([this] { notes.push_back("hide"); }));
    }

    // The text passed in is a template: {value} marks where the popup puts the amount.
    static engine::RichText* Label(engine::SceneObject& parent, const std::string& text) {
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        object.transform().SetParent(&parent.transform());
        auto* label = object.AddComponent<engine::RichText>();
        label->text(text);
        return label;
    }

    // The adapter needs both the kind of text and the label it writes to.
    static void Bind(Tessarine::GUI::TextAdapter& adapter, engine::RichText* label) {
        adapter.textType(Tessarine::GUI::TextAdapter::TextType::RichText);
        adapter.richText(label);
    }

    // Builds the payload in the order the popup reads it: the boxed amount first, then the answer
    // callback if there is one.
    void Open(float amount, bool withAnswer = true) {
        Payload payload{engine::Boxed(amount)};
        if (withAnswer) {
            payload.emplace_back(CurrencyExchangePopupUI::ExchangeResponse(
                [this](bool exchanged) { notes.push_back(exchanged ? "yes" : "no"); }));
        }
        GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, payload);
    }

    bool Shown() const { return group->interactable(); }

    FloatVariable* ratio = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* exchangeButton = nullptr;
    engine::RichText* standardLabel = nullptr;
    engine::RichText* premiumLabel = nullptr;
    CurrencyExchangePopupUI* popup = nullptr;
    std::vector<std::string> notes;
};

// 95 coins at 0.1 cost 9.5 gems, rounded up to 10, which is exactly what is held. The spend is
// recorded before the acquire, and both carry the location and item id given in SetUp. The answer
// is sent before the popup hides.
TEST_F(CurrencyExchangePopupTest, EnoughPremiumBuysTheMissingStandard) {
    gems->value(10.0f);
    Open(95.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(standardLabel->text(), "Get 95 coins");
    EXPECT_EQ(premiumLabel->text(), "for 10 gems");
    exchangeButton->onClick().Invoke();
    EXPECT_EQ(gems->value(), 0.0f);
    EXPECT_EQ(coins->value(), 95.0f);
    // Stops the test if the count is wrong, because the entries are read by index below.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, "spend");
    EXPECT_EQ(changes[0].type, CurrencyType::Premium);
    EXPECT_EQ(changes[0].amount, 10.0f);
    EXPECT_EQ(changes[1].kind, "acquire");
    EXPECT_EQ(changes[1].type, CurrencyType::Standard);
    EXPECT_EQ(changes[1].amount, 95.0f);
    for (const auto& change : changes) {
        EXPECT_EQ(change.location, ResourceLocation::FreeMoney);
        EXPECT_EQ(change.itemId, "exchange");
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"yes", "hide"}));
    EXPECT_FALSE(Shown());
}

// One gem short of the 10 needed. Nothing is spent or acquired, and the answer comes first, then
// the jump to the packs, then the hiding.
TEST_F(CurrencyExchangePopupTest, TooFewPremiumAnswersNoAndSendsToThePremiumPacks) {
    gems->value(9.0f);
    Open(95.0f);
    exchangeButton->onClick().Invoke();
    EXPECT_EQ(gems->value(), 9.0f);
    EXPECT_EQ(coins->value(), 0.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(notes, (std::vector<std::string>{"no", "jump", "hide"}));
    EXPECT_FALSE(Shown());
}

TEST_F(CurrencyExchangePopupTest, AnOpeningWithoutAnAnswerStillExchanges) {
    gems->value(10.0f);
    Open(95.0f);
    Open(50.0f, false); // the new opening forgets the earlier answer
    exchangeButton->onClick().Invoke();
    // The second opening also replaces the amount: 50 coins cost 5 gems, leaving 5 of the 10.
    EXPECT_EQ(gems->value(), 5.0f);
    EXPECT_EQ(coins->value(), 50.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"hide"}));
}

// Without an amount the popup stays hidden and its labels keep their templates.
TEST_F(CurrencyExchangePopupTest, EmptyOrMissingDataIsIgnored) {
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI);
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, Payload{});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(standardLabel->text(), "Get {value} coins");
    // A second item of another type is not taken as an answer, but the amount in front of it still
    // opens the popup.
    Payload notAnAnswer{engine::Boxed(20.0f), engine::Boxed(std::string("later"))};
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, notAnAnswer);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->exchangeAmountOfStandardCurrency(), 20.0f);
}

// Large coin amounts are shortened (12,500 becomes 12.5K), while the gem price is written in full
// so the player sees the exact cost. The first case also guards the rounding: 0.1f is slightly
// more than 0.1, so a product kept in double precision would round up to 1,251 instead of 1,250.
TEST_F(CurrencyExchangePopupTest, AmountTexts) {
    const struct {
        float amount;
        const char* standard;
        const char* premium;
    } cases[] = {
        {12500.0f, "Get 12.5K coins", "for 1,250 gems"},
        {95.0f, "Get 95 coins", "for 10 gems"},
        {1.0f, "Get 1 coins", "for 1 gems"}, // a part of a gem is a whole gem
        {0.0f, "Get 0 coins", "for 0 gems"},
    };
    // The same labels are refilled for each case, so the template has to be remembered: after the
    // first opening the label no longer contains {value}.
    for (const auto& c : cases) {
        Open(c.amount);
        EXPECT_EQ(standardLabel->text(), c.standard);
        EXPECT_EQ(premiumLabel->text(), c.premium);
    }
}

// The bare ratio asset acts as a ratio of 1, so only the rounding up shows: 10.2 coins cost 11
// gems and 10 cost exactly 10.
TEST_F(CurrencyExchangePopupTest, WithoutAStandardPackOneGemBuysOneCoin) {
    auto& shopRatio = engine::CreateAsset<ShopProductExchangeRatioVariable>();
    popup->SetExchangeRatio(&shopRatio);
    EXPECT_EQ(popup->CalcRequiredAmountOfPremiumCurrency(10.2f), 11.0f);
    EXPECT_EQ(popup->CalcRequiredAmountOfPremiumCurrency(10.0f), 10.0f);
}

TEST_F(CurrencyExchangePopupTest, TheHideCodeHidesAndADestroyedPopupListensNoMore) {
    Open(10.0f);
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI);
    EXPECT_FALSE(Shown());
    engine::CanvasGroup* panelGroup = group;
    // Removes only the popup component, and at once, so no stepping is needed. The panel and the
    // button survive and can still be checked.
    engine::DestroyImmediate(popup);
    Open(10.0f);
    EXPECT_FALSE(panelGroup->interactable());
    // The popup must also take its click listener off the button, which outlives it.
    EXPECT_EQ(exchangeButton->onClick().ListenerCount(), 0u);
}

} // namespace
