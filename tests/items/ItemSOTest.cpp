/*
 * Exercises the modules an item carries: lookup by type, adding, creating on demand, removing, and
 * loading from JSON, followed by the variables, lists and catalogues that refer to items. Small
 * module classes write to one shared log when they are enabled or disabled, which lets the loading
 * test check the order of those calls. The fixture registers the types and empties the log before
 * each test. Tests that build an item in code assign its module list directly, going around
 * AddModule and its checks.
 */
#include "items/ItemSO.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/testing/World.h"
#include "items/ItemListSO.h"
#include "items/ItemManagerSO.h"
#include "items/ItemVariables.h"
#include "items/ItemsTypes.h"
#include "items/VarietyItemModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ItemTest {

// One log for the whole process, because modules created by the loader cannot be handed a pointer
// by the test. Entries outlive the test that caused them, hence the clear in SetUp.
std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

class IDescribed {
public:
    virtual ~IDescribed() = default;
};

// Implements an interface that is not a module class, so a lookup by IDescribed can be tried on an
// object that really has that base.
class LockModule : public ItemModule, public IDescribed {
public:
    void OnEnable() override { Hooks().push_back("lock enable"); }
    void OnDisable() override { Hooks().push_back("lock disable"); }
    static void Reflect(engine::TypeBuilder<LockModule>& t) { t.Base<ItemModule>(); }
};
class RarityModule : public ItemModule {
public:
    int rarity = 0;
    // There is an enable hook but no disable hook, so disabling this module adds nothing to the
    // log.
    void OnEnable() override { Hooks().push_back("rarity enable"); }
    static void Reflect(engine::TypeBuilder<RarityModule>& t) {
        t.Base<ItemModule>();
        t.Field("rarity", &RarityModule::rarity);
    }
};
// A shared base for two sibling modules: a lookup by this type accepts either sibling, a lookup by
// one sibling does not accept the other.
class ImageModule : public ItemModule {
public:
    static void Reflect(engine::TypeBuilder<ImageModule>& t) { t.Base<ItemModule>(); }
};
class MonoImageModule : public ImageModule {
public:
    static void Reflect(engine::TypeBuilder<MonoImageModule>& t) { t.Base<ImageModule>(); }
};
class MultiImageModule : public ImageModule {
public:
    static void Reflect(engine::TypeBuilder<MultiImageModule>& t) { t.Base<ImageModule>(); }
};

// Exposes the module list for building items in code.
class TestItemSO : public ItemSO {
public:
    ModuleList& modules() { return m_ItemModules; }
};

} // namespace ItemTest

using namespace ItemTest;

namespace {

class Items : public ::testing::Test {
protected:
    void SetUp() override {
        // The loading test names module classes by string in its "$type" entries, so they must be
        // registered before any content is loaded.
        RegisterItemsTypes();
        engine::Register<LockModule>();
        engine::Register<RarityModule>();
        engine::Register<MonoImageModule>();
        engine::Register<MultiImageModule>();
        Hooks().clear();
    }
    engine::testing::World world;
};

} // namespace

TEST_F(Items, LookupTakesTheFirstModuleOfTheClassOrDerivedAndNeverAnInterface) {
    auto& item = engine::CreateAsset<TestItemSO>();
    auto lock = std::make_shared<LockModule>();
    auto rarity = std::make_shared<RarityModule>();
    item.modules() = {lock, rarity};
    // Both modules derive from ItemModule, so list order decides and lock, at index 0, is
    // returned.
    EXPECT_EQ(item.GetModule<ItemModule>(), lock);
    EXPECT_EQ(item.GetModule<RarityModule>(), rarity);
    // Lock does implement IDescribed, so null here shows that having the C++ base is not enough to
    // be found.
    EXPECT_EQ(item.GetModule<IDescribed>(), nullptr);
    EXPECT_EQ(item.GetModule<ImageModule>(), nullptr);
    std::shared_ptr<RarityModule> found;
    EXPECT_TRUE(item.TryGetModule(found));
    EXPECT_EQ(found, rarity);
    std::shared_ptr<ImageModule> missing;
    EXPECT_FALSE(item.TryGetModule(missing));
}

TEST_F(Items, AddModuleKeepsOnePerLookedUpType) {
    auto& item = engine::CreateAsset<TestItemSO>();
    auto mono = std::make_shared<MonoImageModule>();
    item.modules() = {mono};
    EXPECT_EQ(item.GetModule<ImageModule>(), mono);
    auto multi = std::make_shared<MultiImageModule>();
    // The type argument decides whether the place is taken, not the object's own class. A lookup
    // of ImageModule already finds mono, so multi is dropped and the size stays 1; asked again as
    // MultiImageModule, nothing is found and the size becomes 2.
    item.AddModule<ImageModule>(multi);
    EXPECT_EQ(item.itemModules().size(), 1u);
    item.AddModule<MultiImageModule>(multi);
    ASSERT_EQ(item.itemModules().size(), 2u);
    EXPECT_EQ(item.itemModules()[1], multi);
    EXPECT_FALSE(multi->itemSO()); // AddModule does not set the back-reference
    // No RarityModule is present, so it is the null that gets refused here, not a duplicate.
    item.AddModule<RarityModule>(nullptr);
    EXPECT_EQ(item.itemModules().size(), 2u);
}

TEST_F(Items, GetOrAddCreatesOnceWithItsBackReference) {
    auto& item = engine::CreateAsset<TestItemSO>();
    auto created = item.GetOrAddModule<RarityModule>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->rarity, 0);
    // Unlike AddModule, this path does set the back-reference, which modules that reach for their
    // item depend on.
    EXPECT_EQ(created->itemSO().get(), &item);
    EXPECT_EQ(item.GetOrAddModule<RarityModule>(), created);
    EXPECT_EQ(item.itemModules().size(), 1u);
}

TEST_F(Items, RemoveModuleRemovesTheFirstEqualEntry) {
    auto& item = engine::CreateAsset<TestItemSO>();
    auto rarity = std::make_shared<RarityModule>();
    // The same pointer is listed twice to show that one call removes one entry: the size goes from
    // 2 to 1.
    item.modules() = {rarity, rarity};
    // The type has to be spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(item.RemoveModule<RarityModule>(nullptr));
    // A separate module with the same rarity of 0 is not a match; entries are compared by pointer,
    // not by content.
    EXPECT_FALSE(item.RemoveModule(std::make_shared<RarityModule>()));
    EXPECT_TRUE(item.RemoveModule(rarity));
    EXPECT_EQ(item.itemModules().size(), 1u);
}

TEST_F(Items, ContentItemsCarryTheirGuidPolymorphicModulesAndBackReferences) {
    const auto report = engine::AssetDatabase::LoadFiles({{"items/Sword.asset.json", R"({"type": "ItemSO",
        "fields": {"m_guid": "sword-1", "m_ItemModules": [
            {"$type": "ItemTest::LockModule"},
            {"$type": "ItemTest::RarityModule", "rarity": 3},
            {"$type": "VarietyItemModule", "_varietyID": 7}]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* sword = engine::AssetDatabase::Load<ItemSO>("items/Sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->guid(), "sword-1");
    ASSERT_EQ(sword->itemModules().size(), 3u);
    EXPECT_EQ(sword->GetModule<RarityModule>()->rarity, 3);
    EXPECT_EQ(sword->GetModule<VarietyItemModule>()->varietyID(), 7);
    // Three modules were loaded but the log will hold two lines, since VarietyItemModule does not
    // write to it.
    for (const auto& module : sword->itemModules())
        EXPECT_EQ(module->itemSO().get(), sword);
    // Enabling the asset enabled its modules in list order.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"lock enable", "rarity enable"}));
    // Unloading disables the item's modules. Lock is the one module here that logs this, so its
    // line comes last.
    engine::AssetDatabase::UnloadAll();
    EXPECT_EQ(Hooks().back(), "lock disable");
}

TEST_F(Items, VarietyModuleStartsUnbound) {
    VarietyItemModule module;
    // -1 means no variety. Zero cannot serve for that, because it is a usable id.
    EXPECT_EQ(module.varietyID(), -1);
    module.Init(4);
    EXPECT_EQ(module.varietyID(), 4);
}

TEST_F(Items, ItemVariablesAndListsHoldItemsByIdentity) {
    auto& a = engine::CreateAsset<TestItemSO>();
    auto& b = engine::CreateAsset<TestItemSO>();
    auto& variable = engine::CreateAsset<ItemSOVariableReference>();
    int events = 0;
    variable.onValueChanged.Add([&](ItemSOVariableReference::Changed) { ++events; });
    // Three assignments give two events: empty to a raises, a to a is silent, a to b raises.
    variable.value(engine::Ref<ItemSO>(a));
    variable.value(engine::Ref<ItemSO>(a));
    variable.value(engine::Ref<ItemSO>(b));
    EXPECT_EQ(events, 2);
    auto& list = engine::CreateAsset<ItemListSO>();
    list.Add(engine::Ref<ItemSO>(a));
    EXPECT_TRUE(list.Contains(engine::Ref<ItemSO>(a)));
    // Both items were created alike, so only identity can tell b from a.
    EXPECT_FALSE(list.Contains(engine::Ref<ItemSO>(b)));
}

namespace ItemTest {
// A sibling of TestItemSO rather than a subclass, so the typed catalogue has something to filter
// out.
class OtherItemSO : public ItemSO {};
} // namespace ItemTest

TEST_F(Items, CatalogueListsItsItemsAndTheTypedOneKeepsOnlyItsKind) {
    auto& a = engine::CreateAsset<TestItemSO>();
    auto& other = engine::CreateAsset<OtherItemSO>();
    auto& b = engine::CreateAsset<TestItemSO>();
    auto& catalogue = engine::CreateAsset<ItemManagerSO<TestItemSO>>();
    // The foreign item sits in the middle on purpose: the typed view must drop it and still keep a
    // before b.
    for (ItemSO* item : std::vector<ItemSO*>{&a, &other, &b}) {
        catalogue.Add(engine::Ref<ItemSO>(item));
    }
    EXPECT_EQ(catalogue.itemCount(), 3);
    EXPECT_EQ(catalogue.items(), (std::vector<engine::Ref<ItemSO>>{&a, &other, &b}));
    EXPECT_EQ(catalogue.genericItems(), (std::vector<engine::Ref<TestItemSO>>{&a, &b}));
}
