/*
 * Checks the price texts of CV_IAPButton and how it reacts to the store, using a recording store
 * whose price string and readiness the tests set. The table test derives the original price from
 * the store's text, and the others cover an unreadable price, a localized discount label and a
 * button that waits for the store. Products, manager and buttons come from the shared PurchaseTest
 * fixture. The store is prepared before the button is made, because the button takes its texts
 * from it during set-up.
 */
#include "tests/support/PurchaseTestSupport.h"

#include "engine/base/Culture.h"
#include "engine/ui/LocalizedText.h"

#include <ostream>
#include <string>

using Corvane::Monetization::CV_IAPButton;
using live_test::RecordingIAPService;

namespace {

using PurchaseTest = live_test::PurchaseTest;

struct PriceCase {
    const char* name;
    const char* localizedPrice;
    // This and originalPrice serve as a ratio: the original text shows the store's number times
    // originalPrice / price. The plain values are used when no ratio can be formed.
    float price;
    float originalPrice;
    bool commaDecimals; // a culture with "," for decimals and "." for groups
    const char* priceText;
    const char* originalText;
};

// GoogleTest finds this by argument type and prints the row's name in messages instead of its raw
// bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class PriceTextTest : public live_test::PurchaseTest, public ::testing::WithParamInterface<PriceCase> {
protected:
    // The current culture is shared by the whole process; without the reset, a comma row would
    // change the number texts of later tests.
    void TearDown() override { engine::Culture::ResetCurrent(); }
};

TEST_P(PriceTextTest, TheOriginalPriceKeepsTheStoresCurrencyTextOnItsSide) {
    const PriceCase& c = GetParam();
    if (c.commaDecimals) {
        engine::Culture culture = engine::Culture::Invariant();
        culture.name = "de-DE";
        culture.numberDecimalSeparator = ",";
        culture.numberGroupSeparator = ".";
        engine::Culture::SetCurrent(culture);
    }
    RecordingIAPService& store = MakeManager<RecordingIAPService>();
    store.localizedPrice = c.localizedPrice;
    Corvane::Monetization::IAPProductSO& product = Product("NoAds");
    product.price = c.price;
    product.originalPrice = c.originalPrice;
    product.discountRate = 35;

    // Made last, once culture, store text and product values are in place.
    CV_IAPButton& buy = MakeBuyButton(product);
    EXPECT_EQ(buy.PriceTexts().valueText->text(), c.priceText);
    EXPECT_EQ(buy.PriceTexts().originalValueText->text(), c.originalText);
    // The discount is written whatever became of the original price.
    EXPECT_EQ(buy.PriceTexts().discountRateText->text(), "35%");
}

// With "$10", price 2 and original price 5, the result is 10 * 5 / 2 = "$25.00". From 1000 on, the
// decimals are rounded away and groups appear, so 1234.5 becomes "$1,235" while 999.5 becomes
// "$999.50". Price 0 and the unreadable "Free" fall back to the product's own 9.99 with "$", and
// an empty store text does so for both prices. In the comma culture "1.234,50" reads as 1234.5.
INSTANTIATE_TEST_SUITE_P(
    Prices, PriceTextTest,
    ::testing::Values(
        PriceCase{"DollarFirst", "$4.99", 4.99f, 9.99f, false, "$4.99", "$9.99"},
        PriceCase{"CodeLast", "4.99 USD", 4.99f, 9.99f, false, "4.99 USD", "9.99 USD"},
        PriceCase{"LettersAndSpaceFirst", "US$ 4.99", 4.99f, 9.99f, false, "US$ 4.99", "US$ 9.99"},
        PriceCase{"ThousandOrMoreWithoutDecimals", "$1234.5", 1.0f, 1.0f, false, "$1234.5", "$1,235"},
        PriceCase{"BelowAThousandWithTwoDecimals", "$999.5", 1.0f, 1.0f, false, "$999.5", "$999.50"},
        PriceCase{"RatioOfTheProductsPrices", "$10", 2.0f, 5.0f, false, "$10", "$25.00"},
        PriceCase{"PriceZero", "$0", 0.0f, 9.99f, false, "$0", "$9.99"},
        PriceCase{"NoNumber", "Free", 4.99f, 9.99f, false, "Free", "$9.99"},
        PriceCase{"NoStorePrice", "", 4.99f, 9.99f, false, "$4.99", "$9.99"},
        PriceCase{"CommaDecimals", "4,99 \u20ac", 4.99f, 9.99f, true, "4,99 \u20ac", "9,99 \u20ac"},
        PriceCase{"CommaDecimalsThousand", "1.234,50 \u20ac", 1.0f, 1.0f, true, "1.234,50 \u20ac",
                  "1.235 \u20ac"},
        PriceCase{"CommaDecimalsDefaults", "", 4.99f, 9.99f, true, "$4,99", "$9,99"}),
    [](const ::testing::TestParamInfo<PriceCase>& tested) { return std::string(tested.param.name); });

TEST_F(PurchaseTest, AnUnreadablePriceIsReportedAsAWarningOnly) {
    MakeManager<RecordingIAPService>().localizedPrice = "Free";
    MakeBuyButton(Product("NoAds"));
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Can't convert the price string"}));
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
    // The parser itself throws, whereas making the button above got by with a single warning.
    EXPECT_THROW(Corvane::Monetization::AbstractIAPService::PriceFromLocalizedString("Free"),
                 engine::FormatError);
}

TEST_F(PurchaseTest, ADiscountLabelWithAPercentParameterIsLocalizedAgain) {
    MakeManager<RecordingIAPService>();
    engine::SceneObject& object = live_test::UiObject("BuyButton");
    // Built by hand while inactive, because the label needs its template text and its
    // LocalizedText before the button sets itself up.
    object.SetActive(false);
    auto* buy = object.AddComponent<CV_IAPButton>();
    buy->SetProduct(&Product("NoAds"));
    engine::SceneObject& label = live_test::UiObject("Discount", &object);
    buy->PriceTexts().discountRateText = label.AddComponent<engine::RichText>();
    buy->PriceTexts().discountRateText->text("{[PERCENT]}% off");
    label.AddComponent<engine::LocalizedText>();
    object.SetActive(true);
    EXPECT_EQ(buy->PriceTexts().discountRateText->text(), "50% off");
}

TEST_F(PurchaseTest, AButtonWaitsForTheStoreAndFollowsPurchasesOnTheBus) {
    RecordingIAPService& store = MakeManager<RecordingIAPService>();
    store.initialized = false;
    CV_IAPButton& buy = MakeBuyButton(Product("NoAds"));
    // Replaces the product while the button is still waiting; the later set-up must use Gems and
    // not NoAds.
    buy.OverrideSetup(&Product("Gems"));
    world.Step(2);
    EXPECT_FALSE(buy.HasSetup());
    EXPECT_EQ(buy.PriceTexts().valueText->text(), "");
    // A press before set-up must not reach the store, which is why the list further down holds one
    // purchase after two presses.
    Clicked(buy).Press();
    EXPECT_TRUE(store.calls.empty());

    store.initialized = true;
    world.Step();
    EXPECT_TRUE(buy.HasSetup());
    EXPECT_EQ(buy.product(), &Product("Gems"));
    EXPECT_EQ(buy.PriceTexts().valueText->text(), "$1.00");
    Clicked(buy).Press();
    EXPECT_EQ(store.calls, (std::vector<std::string>{"purchase"}));

    // A purchase elsewhere is followed: an owned product's button turns off.
    buy.OverrideSetup(&Product("NoAds"));
    EXPECT_TRUE(buy.IsInteractiable());
    Product("NoAds").IsPurchased(true);
    // The restore event makes the button look at its product again, now that it is marked as
    // purchased.
    live_test::GameEventHandler::Invoke(IAPEventCode::OnRestorePurchasesCompleted);
    EXPECT_FALSE(buy.IsInteractiable());
}

} // namespace
