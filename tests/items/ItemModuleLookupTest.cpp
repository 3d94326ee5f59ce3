/*
 * Checks how an item finds, adds and owns its modules, and what the content loader demands of item
 * guids. The first tests assemble items in code through a subclass that opens up the module list;
 * the later ones load JSON and inspect the load report and the resulting assets. Lookups go by
 * class in list order, which makes the order of the list part of the behaviour under test. The
 * asset database is shared state, so the table of guid cases unloads it before each row.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/testing/World.h"
#include "items/DescriptionItemModule.h"
#include "items/GameObjectModelPrefabItemModule.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/MonoImageItemModule.h"
#include "items/MultiImageItemModule.h"
#include "items/NameItemModule.h"
#include "items/RarityItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/VarietyItemModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ModuleLookupTest {

// Exposes the module list for building items in code.
class TestItemSO : public ItemSO {
public:
    // Returns the list itself, so assigning to it replaces the modules without passing through
    // AddModule and its duplicate check. Tests read the result back through the public
    // itemModules().
    ModuleList& modules() { return m_ItemModules; }
};

} // namespace ModuleLookupTest

using ModuleLookupTest::TestItemSO;

namespace {

// A lookup of T, as the module it found (interfaces cross-cast so a wrong match would show).
template <class T> std::shared_ptr<ItemModule> Lookup(const ItemSO& item) {
    auto found = item.GetModule<T>();
    // A module class converts to the base pointer by itself, but an interface is unrelated to
    // ItemModule and needs a runtime cast. That cast keeps a null result null, so a miss looks the
    // same in both branches.
    if constexpr (std::is_base_of_v<ItemModule, T>)
        return found;
    else
        return std::dynamic_pointer_cast<ItemModule>(found);
}

class ModuleLookup : public ::testing::Test {
protected:
    // Content names module classes as text in "$type", so the types are registered before a test
    // loads files or creates items.
    void SetUp() override { RegisterItemsTypes(); }
    // As a member it is built before SetUp runs and outlives the test body, so the assets a test
    // creates have a world throughout.
    engine::testing::World world;
};

} // namespace

// Modules in list order: mono image, rarity, description, name, multi image.
TEST_F(ModuleLookup, FindsTheFirstModuleOfTheClassOrDerivedAndNeverByInterface) {
    auto& item = engine::CreateAsset<TestItemSO>();
    const auto mono = std::make_shared<MonoImageItemModule>();
    const auto rarity = std::make_shared<RarityItemModule>();
    const auto description = std::make_shared<DescriptionItemModule>();
    const auto name = std::make_shared<NameItemModule>();
    const auto multi = std::make_shared<MultiImageItemModule>();
    // Two image modules stand at opposite ends on purpose: a lookup by their shared base must give
    // the first, and a lookup by the second one's own class must pass over the first.
    item.modules() = {mono, rarity, description, name, multi};

    struct Case {
        const char* lookup;
        // Holds an instance of Lookup for one class, which lets lookups of different types share
        // one table.
        std::function<std::shared_ptr<ItemModule>(const ItemSO&)> find;
        std::shared_ptr<ItemModule> expected;
    };
    // The three interface rows expect null although the description module implements them,
    // because matching follows the class hierarchy only. The last rows ask for classes that no
    // module in the list is or derives from.
    const std::vector<Case> cases = {
        {"the module base: the first in the list", Lookup<ItemModule>, mono},
        {"an abstract class: its first derived module", Lookup<ImageItemModule>, mono},
        {"the exact class", Lookup<MonoImageItemModule>, mono},
        {"a later sibling class", Lookup<MultiImageItemModule>, multi},
        {"a class in the middle", Lookup<RarityItemModule>, rarity},
        {"a class with interfaces", Lookup<DescriptionItemModule>, description},
        {"an interface a module implements", Lookup<IDescription>, nullptr},
        {"another interface a module implements", Lookup<IFormatDescription>, nullptr},
        {"a third interface a module implements", Lookup<ILocalizableFormatDescription>, nullptr},
        {"an absent class", Lookup<GameObjectModelPrefabItemModule>, nullptr},
        {"an absent abstract class", Lookup<ModelPrefabItemModule<>>, nullptr},
        {"an absent base of no module here", Lookup<UpgradableItemModule>, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.find(item), c.expected) << c.lookup;
    }
    std::shared_ptr<IDescription> byInterface;
    // TryGetModule must follow the same rule as GetModule: false for an interface, and the first
    // derived module for an abstract class.
    EXPECT_FALSE(item.TryGetModule(byInterface));
    std::shared_ptr<ImageItemModule> image;
    EXPECT_TRUE(item.TryGetModule(image));
    EXPECT_EQ(image, mono);
}

TEST_F(ModuleLookup, AddModuleKeepsOneModulePerLookedUpClass) {
    auto& item = engine::CreateAsset<TestItemSO>();
    const auto mono = std::make_shared<MonoImageItemModule>();
    item.modules() = {mono};
    const auto multi = std::make_shared<MultiImageItemModule>();
    // The check uses the class named in the call, not the class of the module passed in, so this
    // multi image module is not added.
    item.AddModule<ImageItemModule>(multi); // a mono image module already answers for images
    EXPECT_EQ(item.itemModules(), (ItemSO::ModuleList{mono}));
    // The same module is accepted now, because the mono image module is a sibling and does not
    // count as a MultiImageItemModule.
    item.AddModule<MultiImageItemModule>(multi);
    EXPECT_EQ(item.itemModules(), (ItemSO::ModuleList{mono, multi}));
    // Adding a ready-made module does not bind it to the item, unlike GetOrAddModule, which binds
    // the one it creates.
    EXPECT_FALSE(multi->itemSO());
}

TEST_F(ModuleLookup, GetOrAddMakesOneRarityModuleOfCommonRarityBoundToTheItem) {
    auto& item = engine::CreateAsset<TestItemSO>();
    // Starting with an unrelated module shows that the new one is appended after it, taking the
    // list from one entry to two.
    item.modules() = {std::make_shared<NameItemModule>()};
    const auto rarity = item.GetOrAddModule<RarityItemModule>();
    ASSERT_NE(rarity, nullptr);
    EXPECT_EQ(rarity->rarityType(), RarityType::Common);
    EXPECT_EQ(rarity->itemSO().get(), &item);
    ASSERT_EQ(item.itemModules().size(), 2u);
    EXPECT_EQ(item.itemModules().back(), rarity);
    // A second call returns the very same module and leaves the list at two entries.
    EXPECT_EQ(item.GetOrAddModule<RarityItemModule>(), rarity);
    EXPECT_EQ(item.itemModules().size(), 2u);
}

// --- content --------------------------------------------------------------------------------------

TEST_F(ModuleLookup, TheLoaderGivesEveryModuleItsOwnItemWhateverTheContentWrote) {
    // The three modules cover the ways content can treat the owner field: left out, pointing at a
    // different item, and null. All of them must end up bound to the item that lists them.
    const auto report = engine::AssetDatabase::LoadFiles({
        {"items/Other.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "other"}})"},
        {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword", "m_ItemModules": [
            {"$type": "NameItemModule", "m_DisplayName": "Sword"},
            {"$type": "RarityItemModule", "m_ItemSO": {"$asset": "items/Other"}, "m_RarityType": "Epic"},
            {"$type": "VarietyItemModule", "m_ItemSO": null}]}})"},
    });
    // The streamed text is evaluated only when the assertion fails, so errors.front() is not
    // touched on a successful load, when the list may be empty.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* sword = engine::AssetDatabase::Load<ItemSO>("items/Sword");
    ASSERT_NE(sword, nullptr);
    ASSERT_EQ(sword->itemModules().size(), 3u);
    for (const auto& module : sword->itemModules()) {
        EXPECT_EQ(module->itemSO().get(), sword);
    }
    EXPECT_EQ(sword->GetModule<RarityItemModule>()->rarityType(), RarityType::Epic);
}

TEST_F(ModuleLookup, ItemCopiesOwnCopiesOfTheirModules) {
    const auto report = engine::AssetDatabase::LoadFiles({
        {"items/Sword.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "sword", "m_ItemModules": [
            {"$type": "RarityItemModule", "m_RarityType": "Rare"}]}})"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto& sword = *engine::AssetDatabase::Load<ItemSO>("items/Sword");
    ItemSO& copy = engine::Instantiate(sword);
    const auto copied = copy.GetModule<RarityItemModule>();
    ASSERT_NE(copied, nullptr);
    // Compares pointers: the copy must hold a module object of its own, or a change made through
    // one item would show up in the other.
    EXPECT_NE(copied, sword.GetModule<RarityItemModule>());
    EXPECT_EQ(copied->rarityType(), RarityType::Rare);
    // The copied module's owner has to be moved to the copy as well; a plain copy of the field
    // would still point at the original sword.
    EXPECT_EQ(copied->itemSO().get(), &copy);
}

// Guids key every item's saved state: an item without one, or with another item's, must not load.
TEST_F(ModuleLookup, ContentWithAnEmptyOrSharedGuidFailsNamingTheFiles) {
    struct Case {
        const char* what;
        std::vector<engine::ContentFile> files;
        // Fragments that must all appear in the single error message. An empty list means that the
        // load has to succeed.
        std::vector<std::string> expectedInError;
        std::vector<std::string> loaded;
        std::vector<std::string> dropped;
    };
    // For a shared guid the first file in the list keeps it and the second is dropped, with both
    // file names and the guid in the message. One bad item does not stop the others from loading.
    const std::vector<Case> cases = {
        {"no guid field",
         {{"items/A.asset.json", R"({"type": "ItemSO", "fields": {}})"}},
         {"items/A.asset.json", "m_guid", "no guid"},
         {},
         {"items/A"}},
        {"an empty guid",
         {{"items/A.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": ""}})"}},
         {"items/A.asset.json", "no guid"},
         {},
         {"items/A"}},
        {"a guid used twice",
         {{"items/A.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "same"}})"},
          {"items/B.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "same"}})"}},
         {"items/B.asset.json", "items/A.asset.json", "'same'"},
         {"items/A"},
         {"items/B"}},
        {"distinct guids",
         {{"items/A.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "a"}})"},
          {"items/B.asset.json", R"({"type": "ItemSO", "fields": {"m_guid": "b"}})"}},
         {},
         {"items/A", "items/B"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows reuse the paths items/A and items/B, so an asset left from an earlier row could
        // be found by a later one and hide a failure.
        engine::AssetDatabase::UnloadAll();
        const auto report = engine::AssetDatabase::LoadFiles(c.files);
        if (c.expectedInError.empty()) {
            EXPECT_TRUE(report.ok());
        } else {
            // A fatal check, because the loop below reads the first error and needs it to exist.
            ASSERT_EQ(report.errors.size(), 1u);
            for (const std::string& part : c.expectedInError)
                EXPECT_NE(report.errors.front().find(part), std::string::npos) << report.errors.front();
        }
        for (const std::string& path : c.loaded)
            EXPECT_NE(engine::AssetDatabase::Find(path), nullptr) << path;
        // Reporting an error is not enough: the rejected item must also be absent from the
        // database, so nothing can use it by path.
        for (const std::string& path : c.dropped)
            EXPECT_EQ(engine::AssetDatabase::Find(path), nullptr) << path;
    }
}
