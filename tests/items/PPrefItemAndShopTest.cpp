/*
 * Tests two variables whose value is not simply a stored field. PPrefItemSOVariable keeps an
 * item's guid in Prefs and turns it back into an item through a list, caching what it finds;
 * ShopProductExchangeRatioVariable computes its value from a shop product and takes no writes.
 * Both fixtures register the types first and then load small JSON assets written in the test. The
 * item tests write Prefs directly to play another writer of the key, so the order of reads, writes
 * and direct changes decides what each one proves.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/base/Error.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "items/ItemsTypes.h"
#include "items/PPrefItemSOVariable.h"
#include "items/ShopProductExchangeRatioVariable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Prefs;
using engine::Ref;
using persistence_test::Asset;
using persistence_test::LoadContent;
using Tessarine::Events::ValueDataChanged;

namespace {

// Weapons holds the sword and the bow but not the axe, which gives the tests a real item whose
// guid the list cannot resolve. Equipped uses that list; Loose has none.
class ItemPrefTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemsTypes();
        LoadContent({
            {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword"}})"},
            {"items/Bow.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "bow"}})"},
            {"items/Axe.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "axe"}})"},
            {"items/Weapons.asset.json", R"({"type": "ItemListSO", "fields": {"m_InitialValue": [
                {"$asset": "items/Sword"}, {"$asset": "items/Bow"}]}})"},
            {"vars/Equipped.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "equipped",
                "m_InitialValue": {"$asset": "items/Sword"}, "m_ItemSOList": {"$asset": "items/Weapons"}}})"},
            {"vars/Loose.asset.json", R"({"type": "PPrefItemSOVariable", "fields": {"m_Key": "loose",
                "m_InitialValue": {"$asset": "items/Bow"}}})"},
        });
        sword = &Asset<ItemSO>("items/Sword");
        bow = &Asset<ItemSO>("items/Bow");
        axe = &Asset<ItemSO>("items/Axe");
        equipped = &Asset<PPrefItemSOVariable>("vars/Equipped");
        // Records each change as a pair of old and new item, null standing for none, so tests can
        // compare whole event sequences.
        equipped->onValueChanged.Add([this](ValueDataChanged<Ref<ItemSO>> e) {
            events.emplace_back(e.oldValue().get(), e.newValue().get());
        });
    }

    engine::testing::World world;
    ItemSO* sword = nullptr;
    ItemSO* bow = nullptr;
    ItemSO* axe = nullptr;
    PPrefItemSOVariable* equipped = nullptr;
    std::vector<std::pair<ItemSO*, ItemSO*>> events;
};

TEST_F(ItemPrefTest, StoredAsTheGuidAndResolvedInTheList) {
    EXPECT_EQ(equipped->value().get(), sword); // no key: the initial item's guid
    equipped->value(Ref<ItemSO>(bow));
    EXPECT_EQ(Prefs::GetString("equipped"), "bow");
    EXPECT_EQ(equipped->value().get(), bow);
    equipped->value(Ref<ItemSO>());
    // "?" is what a missing key would give, so this shows that writing none keeps the key instead
    // of deleting it.
    EXPECT_EQ(Prefs::GetString("equipped", "?"), "");
    // None stored: the read gives the initial item.
    EXPECT_EQ(equipped->value().get(), sword);
}

// Nothing has read the variable yet, so its cache is empty and the old value is none, although the
// store already names the bow. The second write finds the bow cached and raises nothing.
TEST_F(ItemPrefTest, FirstWriteOfTheStoredItemRaisesFromNone) {
    Prefs::SetString("equipped", "bow");
    equipped->value(Ref<ItemSO>(bow));
    EXPECT_EQ(events, (std::vector<std::pair<ItemSO*, ItemSO*>>{{nullptr, bow}}));
    equipped->value(Ref<ItemSO>(bow));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ItemPrefTest, AfterAReadTheOldValueIsTheCachedItem) {
    Prefs::SetString("equipped", "bow");
    // This read fills the cache; without it the event below would report none as the old item.
    EXPECT_EQ(equipped->value().get(), bow);
    equipped->value(Ref<ItemSO>(sword));
    EXPECT_EQ(events, (std::vector<std::pair<ItemSO*, ItemSO*>>{{bow, sword}}));
}

// The fallback to the initial item must not enter the cache, or the later change of the key to the
// bow would go unseen.
TEST_F(ItemPrefTest, AGuidOutsideTheListReadsAsTheInitialItemUncached) {
    Prefs::SetString("equipped", "axe");
    EXPECT_EQ(equipped->value().get(), sword);
    Prefs::SetString("equipped", "bow");
    EXPECT_EQ(equipped->value().get(), bow); // searched again
    // Now cached: another writer of the key is not seen.
    Prefs::SetString("equipped", "sword");
    EXPECT_EQ(equipped->value().get(), bow);
}

TEST_F(ItemPrefTest, WithoutAListTheInitialItemIsReturnedWithoutTheStore) {
    auto& loose = Asset<PPrefItemSOVariable>("vars/Loose");
    Prefs::SetString("loose", "sword");
    EXPECT_EQ(loose.value().get(), bow);
}

// Clear has to drop the cached bow along with the key, otherwise the read would still return it,
// and it raises no event.
TEST_F(ItemPrefTest, ClearForgetsTheKeyAndGoesBackToTheInitialItem) {
    equipped->value(Ref<ItemSO>(bow));
    // Drops the event of the write above, so that the last check sees only what Clear raises.
    events.clear();
    equipped->Clear();
    EXPECT_FALSE(equipped->hasKey());
    EXPECT_EQ(equipped->value().get(), sword);
    EXPECT_TRUE(events.empty());
}

// --- Exchange ratio ----------------------------------------------------------------------------------

class ExchangeRatioTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterItemsTypes(); }
    // Builds a ratio asset, with a product asset behind it unless the text is empty. The running
    // number gives each call its own paths, such as shop/Pack2 and vars/Ratio2, so several calls
    // in one test do not meet the same asset.
    ShopProductExchangeRatioVariable& Ratio(const std::string& product) {
        static int s_Count = 0;
        const std::string id = std::to_string(++s_Count);
        std::vector<engine::ContentFile> files;
        std::string fields = "{}";
        if (!product.empty()) {
            files.push_back({"shop/Pack" + id + ".asset.json",
                             R"({"type": "CurrencyProductSO", "fields": )" + product + "}"});
            fields = R"({"m_StandardPackProduct": {"$asset": "shop/Pack)" + id + R"("}})";
        }
        files.push_back({"vars/Ratio" + id + ".asset.json",
                         R"({"type": "ShopProductExchangeRatioVariable", "fields": )" + fields + "}"});
        LoadContent(std::move(files));
        return Asset<ShopProductExchangeRatioVariable>("vars/Ratio" + id);
    }
    engine::testing::World world;
};

// The currencies arrive as a JSON object of parallel key and value arrays, matched by position.
std::string Product(float price, const std::string& currencies) {
    return R"({"price": )" + std::to_string(price) + R"(, "currencyItems": )" + currencies + "}";
}

TEST_F(ExchangeRatioTest, PriceOverTheStandardAmount) {
    EXPECT_EQ(Ratio("").value(), 1.0f);
    // 100 / 1000 = 0.1. Premium comes first in the arrays, so taking the first entry instead of
    // Standard would give 20.
    EXPECT_EQ(
        Ratio(Product(100,
                      R"({"m_Keys": ["Premium", "Standard"], "m_Values": [{"value": 5}, {"value": 1000}]})"))
            .value(),
        0.1f);
    // A Standard amount of 0 is not caught: the float division yields infinity.
    EXPECT_TRUE(
        std::isinf(Ratio(Product(100, R"({"m_Keys": ["Standard"], "m_Values": [{"value": 0}]})")).value()));
}

TEST_F(ExchangeRatioTest, AProductWithoutStandardFails) {
    // The error comes from reading the value, not from loading: building the asset succeeds.
    auto& ratio = Ratio(Product(100, R"({"m_Keys": ["Premium"], "m_Values": [{"value": 5}]})"));
    EXPECT_THROW(ratio.value(), engine::KeyNotFoundError);
}

// Without a product the ratio is 1, and it must stay 1 after the write, with no event for
// listeners.
TEST_F(ExchangeRatioTest, WritesAreIgnored) {
    auto& ratio = Ratio("");
    int events = 0;
    ratio.onValueChanged.Add([&](ValueDataChanged<float>) { ++events; });
    ratio.value(5.0f);
    EXPECT_EQ(ratio.value(), 1.0f);
    EXPECT_EQ(events, 0);
}

} // namespace
