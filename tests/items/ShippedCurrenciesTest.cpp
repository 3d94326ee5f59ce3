/*
 * Checks the shipped currency content itself instead of made-up test data: it reads the real files
 * under the assets folder from disk, loads them into the asset database and asks the loaded
 * objects what they hold. The first test goes through the dictionary to the currencies, the second
 * feeds the shipped emitter config to a live component. Both register the item types before
 * loading, since the files are turned into objects of those types.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencySO.h"
#include "items/ItemsTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";

// Reads files in binary so the text reaches the loader byte for byte. Each path is made relative
// to the assets root with forward slashes, because the tests load by that form, as in
// items/currencies/CurrencyDictionary.
std::vector<engine::ContentFile> ShippedCurrencyFiles() {
    std::vector<engine::ContentFile> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(k_Assets / "items" / "currencies")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({std::filesystem::relative(entry.path(), k_Assets).generic_string(), text.str()});
    }
    return files;
}

TEST(ShippedCurrencies, EveryTypeHasItsAssetKeyAndSprites) {
    engine::testing::World world;
    RegisterItemsTypes();
    const auto report = engine::AssetDatabase::LoadFiles(ShippedCurrencyFiles());
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* dictionary =
        engine::AssetDatabase::Load<CurrencyDictionarySO>("items/currencies/CurrencyDictionary");
    ASSERT_NE(dictionary, nullptr);
    const struct {
        CurrencyType type;
        const char* key;
        const char* sprite;
    } expected[] = {
        {CurrencyType::Standard, "Currency_Standard", "Coin"},
        {CurrencyType::Premium, "Currency_Premium", "Gem"},
        {CurrencyType::Medal, "Currency_Medal", "Medal"},
        {CurrencyType::RVTicket, "Currency_RVTicket", "Ticket"},
        {CurrencyType::Tile, "Currency_Tile", "Tile"},
    };
    EXPECT_EQ(dictionary->count(), 5);
    std::set<std::string> keys;
    // The expected keys differ from one another, and the two icons of a currency must be different
    // sprites, so reusing one picture for both fails here.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        const engine::Ref<CurrencySO> currency = dictionary->Get(e.type);
        ASSERT_TRUE(currency);
        EXPECT_EQ(currency->CurrencyType(), e.type);
        EXPECT_EQ(currency->key(), e.key);
        EXPECT_EQ(currency->SpriteAssetID(), e.sprite);
        EXPECT_EQ(currency->value(), 0.0f);
        EXPECT_TRUE(currency->Icon());
        EXPECT_TRUE(currency->EmittedIcon());
        EXPECT_NE(currency->Icon().get(), currency->EmittedIcon().get());
        keys.insert(currency->key());
    }
    EXPECT_EQ(keys.size(), 5u);
}

TEST(ShippedCurrencies, EveryPaidAmountFliesOneToTenIcons) {
    engine::testing::World world;
    RegisterItemsTypes();
    const auto report = engine::AssetDatabase::LoadFiles(ShippedCurrencyFiles());
    ASSERT_TRUE(report.ok()) << report.errors.front();
    engine::SceneObject& object = engine::SceneObject::Create("Emitter");
    // Kept inactive while the component and its config are put in, so that the emitter is
    // activated with the config already set.
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>();
    auto* emitter = object.AddComponent<CurrencyIconsEmitter>();
    emitter->configSO(
        engine::AssetDatabase::Load<CurrencyEmitterConfigSO>("items/currencies/CurrencyEmitterConfig"));
    object.SetActive(true);
    const struct {
        float amount;
        // The count stays within 1 and 10: an amount of 0.5 still flies one icon, and 100000 flies
        // no more than 100 does.
        int icons;
    } cases[] = {{0.5f, 1}, {1.0f, 1}, {50.0f, 6}, {100.0f, 10}, {100000.0f, 10}};
    for (const CurrencyType type : {CurrencyType::Standard, CurrencyType::Premium, CurrencyType::Medal,
                                    CurrencyType::RVTicket, CurrencyType::Tile}) {
        for (const auto& c : cases) {
            EXPECT_EQ(emitter->IconAmount(type, c.amount), c.icons)
                << static_cast<int>(type) << " " << c.amount;
        }
    }
}

} // namespace
