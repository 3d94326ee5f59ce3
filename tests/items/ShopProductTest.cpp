/*
 * Pins down how a shop product computes discounts, records purchases, keeps its price fields
 * consistent when edited, and loads from content. Purchases are checked both through the product's
 * own methods and through the raw preference entries behind them, so the key names are part of
 * what is tested. The price fields are plain members, and a matching change method has to be
 * called after a field is set for the others to follow. The last test loads a product whose items
 * are other assets, looked up again by reference.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/DataAsset.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "items/CurrencyProductSO.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/ShopProductSO.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class ShopProductTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterItemsTypes(); }

    // The name matters here: the preference keys of the purchase record are built from it, so two
    // products of one name would share a record.
    ShopProductSO& Product(const char* name, ProductType type) {
        auto& product = engine::CreateAsset<ShopProductSO>();
        product.name(name);
        product.productType = type;
        return product;
    }

    // Built with the fixture, so it exists before SetUp runs, and a new one is made for each test.
    engine::testing::World world;
};

// The rate is the part of the original taken off, in whole percent: 80 of 100 gives 20. Halves go
// to the even number, so 1 of 8 is 87.5 and becomes 88. The result stays within 0 and 100, and a
// NaN value counts as no discount instead of spreading into the result.
TEST_F(ShopProductTest, DiscountOfAValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        float original;
        float rate;
    } cases[] = {
        {80.0f, 100.0f, 20.0f},   {100.0f, 100.0f, 0.0f},
        {0.0f, 100.0f, 100.0f},   {1.0f, 8.0f, 88.0f}, // 87.5 rounds half to even
        {1.0f, 40.0f, 98.0f},                          // 97.5 as well
        {5.0f, 0.0f, 0.0f}, // no original price: no discount, never a division by 0
        {0.0f, 0.0f, 0.0f},       {5.0f, -10.0f, 0.0f},
        {150.0f, 100.0f, 0.0f},   // dearer than the original: no negative discount
        {-50.0f, 100.0f, 100.0f}, // never more than everything
        {nan, 100.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const ShopProductSO::DiscountableValue value{c.value, c.original};
        EXPECT_EQ(value.discountRate(), c.rate) << c.value << " of " << c.original;
    }
}

// A consumable is counted but never becomes owned, so it has no ownership entry in the
// preferences. The other two kinds store both a count and a flag.
TEST_F(ShopProductTest, PurchaseRecordOfEachKind) {
    for (const ProductType type :
         {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        const char* name = type == ProductType::Consumable      ? "Gems"
                           : type == ProductType::NonConsumable ? "NoAds"
                                                                : "Vip";
        ShopProductSO& product = Product(name, type);
        std::vector<ShopProductSO*> announced;
        product.OnProductPurchased.Add([&](ShopProductSO* p) { announced.push_back(p); });
        EXPECT_EQ(product.PurchasedTime(), 0) << name;
        EXPECT_FALSE(product.IsPurchased()) << name;

        // Setting true twice is two purchases, not one state set again: the count goes to 2 and
        // the event fires twice, even for a product that is already owned.
        product.IsPurchased(true);
        product.IsPurchased(true);
        EXPECT_EQ(product.PurchasedTime(), 2) << name;
        EXPECT_EQ(engine::Prefs::GetInt(std::string(name) + "PurchasedTime", -1), 2) << name;
        EXPECT_EQ(announced, (std::vector<ShopProductSO*>{&product, &product})) << name;
        const bool owned = type != ProductType::Consumable;
        EXPECT_EQ(product.IsPurchased(), owned) << name;
        EXPECT_EQ(engine::Prefs::HasKey(std::string(name) + "_IsPurchased"), owned) << name;

        product.IsPurchased(false); // only the flag: the count stays and nothing is announced
        EXPECT_FALSE(product.IsPurchased()) << name;
        EXPECT_EQ(product.PurchasedTime(), 2) << name;
        EXPECT_EQ(announced.size(), 2u) << name;
        // Clearing the flag writes a 0 and does not delete the entry. The fallback of -1 tells a
        // stored 0 from a missing key.
        if (owned) {
            EXPECT_EQ(engine::Prefs::GetInt(std::string(name) + "_IsPurchased", -1), 0) << name;
        }
    }
}

TEST_F(ShopProductTest, ResetDataForgetsTheRecord) {
    ShopProductSO& product = Product("Bundle", ProductType::NonConsumable);
    product.IsPurchased(true);
    // Unlike setting the flag to false, a reset removes both entries, so the product looks as if
    // it had never been bought.
    product.ResetData();
    EXPECT_EQ(product.PurchasedTime(), 0);
    EXPECT_FALSE(product.IsPurchased());
    EXPECT_FALSE(engine::Prefs::HasKey("BundlePurchasedTime"));
    EXPECT_FALSE(engine::Prefs::HasKey("Bundle_IsPurchased"));
}

// The steps build on each other, since each one starts from the prices the last one left. Changing
// one of them alters the numbers expected further down.
TEST_F(ShopProductTest, EditingRulesKeepPriceAndDiscountTogether) {
    ShopProductSO& product = Product("Pack", ProductType::Consumable);
    product.price = 80.0f;
    product.originalPrice = 100.0f;
    product.OnPriceChange();
    EXPECT_EQ(product.originalPrice, 100.0f);
    EXPECT_EQ(product.discountRate, 20);

    product.price = 120.0f; // above the original: the original follows
    product.OnPriceChange();
    EXPECT_EQ(product.originalPrice, 120.0f);
    EXPECT_EQ(product.discountRate, 0);

    // With a price of 120, an original of 160 means 40 off 160, which is 25 percent.
    product.originalPrice = 160.0f;
    product.OnOriginalPriceChange();
    EXPECT_EQ(product.discountRate, 25);

    // Here the rate is the input and the original is worked out from it: 120 / (1 - 0.5) = 240.
    product.discountRate = 50;
    product.OnDiscountRateChange();
    EXPECT_EQ(product.originalPrice, 240.0f);

    product.discountRate = 100; // no original price gives the price back at 100 %
    product.OnDiscountRateChange();
    EXPECT_EQ(product.originalPrice, 240.0f);
    // A rate above 100 is brought back to 100 first and then treated like it, so the original
    // again stays at 240.
    product.discountRate = 130;
    product.OnDiscountRateChange();
    EXPECT_EQ(product.discountRate, 100);
    EXPECT_EQ(product.originalPrice, 240.0f);

    product.price = 0.0f; // a free product with no original price
    product.originalPrice = 0.0f;
    product.OnPriceChange();
    EXPECT_EQ(product.discountRate, 0);
    product.OnOriginalPriceChange();
    EXPECT_EQ(product.discountRate, 0);
}

TEST_F(ShopProductTest, AProductReadsEveryContentFromContent) {
    persistence_test::LoadContent({
        {"shop/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword"}})"},
        {"shop/Tickets.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "tickets"}})"},
        {"shop/Bundle.asset.json", R"({"type": "CurrencyProductSO", "fields": {
            "productType": "NonConsumable", "shopPackType": "bundlePack", "productName": "Hero bundle",
            "description": "All a hero needs", "price": 80, "originalPrice": 100, "discountRate": 20,
            "currencyType": "Premium",
            "currencyItems": {"m_Keys": ["Standard"], "m_Values": [{"value": 500, "originalValue": 1000}]},
            "generalItems": {"m_Keys": [{"$asset": "shop/Sword"}], "m_Values": [{"value": 1,
            "originalValue": 1}]},
            "consumableItems": {"m_Keys": [{"$asset": "shop/Tickets"}], "m_Values": [{"value": 3,
            "originalValue": 5}]}}})"},
    });
    const auto& bundle = persistence_test::Asset<CurrencyProductSO>("shop/Bundle");
    EXPECT_EQ(bundle.productType, ProductType::NonConsumable);
    EXPECT_EQ(bundle.shopPackType, Corvane::Monetization::ShopPackType::bundlePack);
    EXPECT_EQ(bundle.productName, "Hero bundle");
    EXPECT_EQ(bundle.currencyType, CurrencyType::Premium);
    EXPECT_EQ(bundle.discountRate, 20);
    // The rate comes from the pair of values, 500 of 1000, and is separate from the product's own
    // discountRate of 20.
    EXPECT_EQ(bundle.currencyItems.Item(CurrencyType::Standard).discountRate(), 50.0f);
    // The item tables are keyed by reference, so the lookup needs a reference to the very asset
    // the content named. The tickets below give 3 of 5, a discount of 40 percent.
    engine::Ref<ItemSO> sword(&persistence_test::Asset<ItemSO>("shop/Sword"));
    EXPECT_EQ(bundle.generalItems.Item(sword).value, 1.0f);
    engine::Ref<PPrefIntVariable> tickets(&persistence_test::Asset<PPrefIntVariable>("shop/Tickets"));
    EXPECT_EQ(bundle.consumableItems.Item(tickets).discountRate(), 40.0f);
    EXPECT_EQ(bundle.PurchasedTimeKey(), "BundlePurchasedTime");
}

} // namespace
