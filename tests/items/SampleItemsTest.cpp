/*
 * Runs the shipped item content through the asset database and checks that it is complete and
 * usable. ShippedItemFiles gathers the files from disk, and SetUp loads them and points
 * localization at its folder before each test; a load error stops the test there. Item fetches one
 * known sample, while AllItems walks whatever is shipped, so the loops over it also cover items
 * added later. The checks on the Sword and Shield depend on exact names, texts and sprites.
 * Localization is static state, which is why it is reset on both sides of a test.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/log/LogCapture.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/ui/Sprite.h"
#include "items/DescriptionItemModule.h"
#include "items/DictionaryParamsProvider.h"
#include "items/GameObjectModelPrefabItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/RarityItemModule.h"
#include "items/VarietyItemModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";

// Every content file of the shipped items folder, as the asset database reads them at boot.
std::vector<engine::ContentFile> ShippedItemFiles() {
    std::vector<engine::ContentFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(k_Assets / "items")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Paths are made relative to the assets root and use forward slashes on any platform,
        // because the tests look content up by names such as items/samples/Sword.
        files.push_back({std::filesystem::relative(entry.path(), k_Assets).generic_string(), text.str()});
    }
    return files;
}

class SampleItems : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemsTypes();
        engine::Localization::Reset();
        engine::Localization::sourceFolder(k_Assets / "localization");
        const auto report = engine::AssetDatabase::LoadFiles(ShippedItemFiles());
        ASSERT_TRUE(report.ok()) << report.errors.front();
        // The count is checked too, so that a run that loaded nothing cannot pass as free of
        // errors.
        ASSERT_GT(report.loaded, 0);
    }
    void TearDown() override { engine::Localization::Reset(); }

    static ItemSO& Item(const std::string& path) {
        auto* item = engine::AssetDatabase::Load<ItemSO>(path);
        // Throwing lets callers use the reference without a null check; GoogleTest reports the
        // exception as a failure of that test.
        if (item == nullptr) throw std::runtime_error("no item at " + path);
        return *item;
    }
    static std::vector<ItemSO*> AllItems() {
        std::vector<ItemSO*> items;
        for (const std::string& path : engine::AssetDatabase::PathsUnder("items/")) {
            // The folder also holds other assets, such as sprites; a path that gives no ItemSO is
            // skipped.
            if (auto* item = engine::AssetDatabase::Load<ItemSO>(path)) items.push_back(item);
        }
        return items;
    }

    engine::testing::World world;
};

} // namespace

TEST_F(SampleItems, EveryModuleKindIsFoundOnTheShippedSamples) {
    // module is just a label for the failure message; present holds the actual lookup, because the
    // module type is a template argument and can't be stored as data.
    struct Case {
        std::string path;
        std::string module;
        std::function<bool(const ItemSO&)> present;
    };
    const std::vector<Case> cases = {
        {"items/samples/Sword", "name",
         [](const ItemSO& i) { return i.GetModule<NameItemModule>() != nullptr; }},
        {"items/samples/Sword", "rarity",
         [](const ItemSO& i) { return i.GetModule<RarityItemModule>() != nullptr; }},
        {"items/samples/Sword", "description",
         [](const ItemSO& i) { return i.GetModule<DescriptionItemModule>() != nullptr; }},
        {"items/samples/Sword", "mono image",
         [](const ItemSO& i) { return i.GetModule<MonoImageItemModule>() != nullptr; }},
        {"items/samples/Sword", "model template",
         [](const ItemSO& i) { return i.GetModule<GameObjectModelPrefabItemModule>() != nullptr; }},
        {"items/samples/Shield", "name",
         [](const ItemSO& i) { return i.GetModule<NameItemModule>() != nullptr; }},
        {"items/samples/Shield", "rarity",
         [](const ItemSO& i) { return i.GetModule<RarityItemModule>() != nullptr; }},
        {"items/samples/Shield", "description",
         [](const ItemSO& i) { return i.GetModule<DescriptionItemModule>() != nullptr; }},
        {"items/samples/Shield", "multi image",
         [](const ItemSO& i) { return i.GetModule<MultiImageItemModule>() != nullptr; }},
        {"items/samples/Shield", "variety",
         [](const ItemSO& i) { return i.GetModule<VarietyItemModule>() != nullptr; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.present(Item(c.path))) << c.path << ": " << c.module;

    const ItemSO& sword = Item("items/samples/Sword");
    EXPECT_EQ(sword.GetModule<NameItemModule>()->displayName(), "Sword of Dawn");
    EXPECT_EQ(sword.GetModule<NameItemModule>()->analyticsName(), "Sword");
    EXPECT_EQ(sword.GetModule<RarityItemModule>()->rarityType(), RarityType::Rare);
    EXPECT_EQ(sword.GetModule<ImageItemModule>()->thumbnailImage().get(),
              engine::AssetDatabase::Load<engine::Sprite>("items/samples/sprites/SwordIcon"));
    const auto model = sword.GetModule<ModelPrefabItemModule<>>()->GetModelPrefab<engine::Transform>();
    ASSERT_TRUE(model);
    // Building the model shows that the template is usable and not merely present; the name gains
    // (Clone) and two children hang below the root.
    engine::SceneObject& built = engine::Instantiate(*model);
    EXPECT_EQ(built.name(), "SwordModel(Clone)");
    EXPECT_EQ(built.transform().childCount(), 2);

    const ItemSO& shield = Item("items/samples/Shield");
    EXPECT_EQ(shield.GetModule<RarityItemModule>()->rarityType(), RarityType::Epic);
    EXPECT_EQ(shield.GetModule<MultiImageItemModule>()->thumbnailImageBlocks().size(), 3u);
    EXPECT_EQ(shield.GetModule<ImageItemModule>()->thumbnailImage().get(),
              engine::AssetDatabase::Load<engine::Sprite>("items/samples/sprites/ShieldBack"));
    EXPECT_EQ(shield.GetModule<VarietyItemModule>()->varietyID(), -1);
}

TEST_F(SampleItems, EveryShippedItemHasItsOwnGuidAndOwnsItsModules) {
    std::set<std::string> guids;
    const auto items = AllItems();
    // The loop below would pass on an empty list, so at least two items are required first.
    ASSERT_GE(items.size(), 2u);
    for (const ItemSO* item : items) {
        EXPECT_FALSE(item->guid().empty()) << item->name();
        // insert gives second as false when the guid is already in the set, which catches two
        // items that share one.
        EXPECT_TRUE(guids.insert(item->guid()).second) << item->name();
        EXPECT_FALSE(item->itemModules().empty()) << item->name();
        for (const auto& module : item->itemModules()) {
            // ASSERT, because the next line dereferences the module, which must point back at the
            // item that holds it.
            ASSERT_NE(module, nullptr) << item->name();
            EXPECT_EQ(module->itemSO().get(), item) << item->name();
        }
    }
}

// Every localized description of the shipped items has its term in the English table and formats.
TEST_F(SampleItems, ShippedDescriptionsTranslateAndFormatInEnglish) {
    engine::LogCapture log;
    int localized = 0;
    for (ItemSO* item : AllItems()) {
        const auto description = item->GetModule<DescriptionItemModule>();
        // Items with no description, or with one that isn't localized, are passed over; the count
        // below makes sure that at least two were really checked.
        if (!description || !description->Localize()) continue;
        ++localized;
        SCOPED_TRACE(item->name());
        EXPECT_TRUE(engine::Localization::TryGetTranslation(description->LocalizedFormat()).has_value())
            << description->LocalizedFormat();
        DictionaryParamsProvider::Table values;
        // Each parameter the description names gets the value 1, so that no placeholder is left
        // without one. The provider must be set before GetDescription.
        for (const std::string& key : description->ParamKeys())
            values[key] = 1;
        description->ParamsProvider(std::make_shared<DictionaryParamsProvider>(values));
        EXPECT_FALSE(description->GetDescription().empty());
    }
    EXPECT_GE(localized, 2);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());

    const auto sword = Item("items/samples/Sword").GetModule<DescriptionItemModule>();
    // The loop above left a provider of ones on this module, so it is replaced here. 25 prints as
    // 25 and 12.5f as 12.5; the rest of the sentence comes from the English term.
    sword->ParamsProvider(std::make_shared<DictionaryParamsProvider>(
        DictionaryParamsProvider::Table{{"damage", 25}, {"crit", 12.5f}}));
    EXPECT_EQ(sword->GetDescription(), "Deals 25 damage with a 12.5% critical chance");
    const auto shield = Item("items/samples/Shield").GetModule<DescriptionItemModule>();
    shield->ParamsProvider(
        std::make_shared<DictionaryParamsProvider>(DictionaryParamsProvider::Table{{"block", 8}}));
    EXPECT_EQ(shield->GetDescription(), "Blocks 8 damage from every hit");
}
