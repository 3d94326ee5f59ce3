/*
 * Pins down the two-way link between an item and its variety record. Bind pushes the record's id,
 * rarity and level onto the item's modules and then listens to them, so later changes flow back
 * into the record. Unbind, clearing the record and destroying the item each end the link and must
 * leave no handler behind, which the tests check by counting handlers. Two helper classes write
 * down what they see during binding and disabling, because the order of those steps matters.
 */
#include "engine/assets/DataAsset.h"
#include "engine/object/Destroy.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/RarityItemModule.h"
#include "items/UpgradableItemModule.h"
#include "items/VarietyItemModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace VarietyTest {

class TestItemSO : public ItemSO {
public:
    ModuleList& modules() { return m_ItemModules; }
};

// Returns an empty requirement list for any level, so the tests can create an upgrade module and
// deal with the level alone.
class LevelModule : public UpgradableItemModule {
public:
    RequirementList GetUpgradeRequirementsOfLevel(int32_t) const override { return {}; }
};

// Notes, when the item disables it, whether a variety was still bound and still followed the rarity.
class WatchModule : public ItemModule {
public:
    // Both members must be set before the item is disabled, as OnDisable uses them without a
    // check. They are filled in afterwards because GetOrAddModule creates the module itself.
    std::vector<std::string>* notes = nullptr;
    std::shared_ptr<ItemSO::VarietyData> record;
    void OnDisable() override {
        // Needs the back-reference to the item, which GetOrAddModule sets and AddModule does not,
        // and a rarity module, which binding adds.
        const auto rarity = itemSO()->GetModule<RarityItemModule>();
        const RarityType before = record->rarityType;
        // A probe: the record changes only if its handler is still attached. It must start at a
        // rarity other than Mythic, or a live link would look like a dead one.
        rarity->rarityType(RarityType::Mythic);
        const bool followed = record->rarityType != before;
        notes->push_back(std::string("disable: bound ") + (itemSO()->varietyData() ? "yes" : "no") +
                         ", followed " + (followed ? "yes" : "no"));
    }
};

// Notes the item's variety id around its own binding and unbinding.
class StepRecord : public ItemSO::VarietyData {
public:
    // Keeps a pointer to the caller's list, which therefore has to outlive every bind and unbind
    // of this record.
    StepRecord(std::string name, int id, std::vector<std::string>& steps)
        : m_Name(std::move(name)), m_Steps(&steps) {
        varietyID = id;
    }
    // The line before the base call shows the id that was found, the line after it the id that was
    // left, so two records taking turns give a readable sequence.
    void BindToItem(ItemSO& item) override {
        m_Steps->push_back(m_Name + " binds over id " + IdOf(item));
        VarietyData::BindToItem(item);
        m_Steps->push_back(m_Name + " leaves id " + IdOf(item));
    }
    void UnbindToItem(ItemSO& item) override {
        m_Steps->push_back(m_Name + " unbinds from id " + IdOf(item));
        VarietyData::UnbindToItem(item);
        m_Steps->push_back(m_Name + " leaves id " + IdOf(item));
    }

private:
    static std::string IdOf(const ItemSO& item) {
        const auto module = item.GetModule<VarietyItemModule>();
        // "none" is a missing module, as on a first bind; an item that was unbound reads -1.
        return module ? std::to_string(module->varietyID()) : "none";
    }
    std::string m_Name;
    std::vector<std::string>* m_Steps;
};

} // namespace VarietyTest

using namespace VarietyTest;

namespace {

std::shared_ptr<ItemSO::VarietyData> Record(int id, RarityType rarity, int level) {
    auto record = std::make_shared<ItemSO::VarietyData>();
    record->varietyID = id;
    record->guid = "sword";
    record->rarityType = rarity;
    record->level = level;
    return record;
}

class Variety : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallContent(
            "/nonexistent"); // destroyed assets end through the asset store, with OnDisable
        RegisterItemsTypes();
        item = &engine::CreateAsset<TestItemSO>();
        // The upgrade module has to be put in by hand: binding adds missing id and rarity modules,
        // but not this one.
        level = std::make_shared<LevelModule>();
        item->modules() = {level};
    }

    int varietyID() const {
        const auto module = item->GetModule<VarietyItemModule>();
        // -100 is a missing module, distinct from the -1 of an unbound one.
        return module ? module->varietyID() : -100;
    }

    engine::testing::World world;
    TestItemSO* item = nullptr;
    std::shared_ptr<LevelModule> level;
};

} // namespace

TEST_F(Variety, BindPushesTheRecordAndFollowsTheItemUntilUnbind) {
    const auto record = Record(7, RarityType::Epic, 4);
    std::vector<RarityType> raised;
    item->Bind(record);
    // Looked up after Bind because Bind created it. The listener below thus misses the event
    // raised by the bind itself and records only Legendary and Common.
    const auto rarity = item->GetModule<RarityItemModule>();
    ASSERT_NE(rarity, nullptr);
    rarity->onRarityChanged.Add([&](RarityItemModule& m) { raised.push_back(m.rarityType()); });
    EXPECT_EQ(item->varietyData(), record);
    EXPECT_EQ(varietyID(), 7);
    EXPECT_EQ(rarity->rarityType(), RarityType::Epic);
    EXPECT_EQ(level->upgradeLevel(), 4);

    rarity->rarityType(RarityType::Legendary);
    level->upgradeLevel(6);
    // Setting the level raises nothing, so the event is invoked by hand; without it the record
    // would stay at level 4.
    level->onUpgradeLevelChanged.Invoke(*level);
    EXPECT_EQ(record->rarityType, RarityType::Legendary);
    EXPECT_EQ(record->level, 6);

    item->Unbind();
    EXPECT_EQ(item->varietyData(), nullptr);
    EXPECT_EQ(varietyID(), -1);
    EXPECT_EQ(rarity->rarityType(), RarityType::Legendary); // values stay on the modules
    EXPECT_EQ(level->upgradeLevel(), 6);
    // Both modules change again after the unbind, and the record must keep Legendary and 6.
    rarity->rarityType(RarityType::Common);
    level->upgradeLevel(9);
    level->onUpgradeLevelChanged.Invoke(*level);
    EXPECT_EQ(record->rarityType, RarityType::Legendary);
    EXPECT_EQ(record->level, 6);
    EXPECT_EQ(raised, (std::vector<RarityType>{RarityType::Legendary, RarityType::Common}));
    // Leftover handlers would go on writing to a record that is no longer bound, and would pile up
    // with each new bind.
    EXPECT_EQ(rarity->onRarityChanged.HandlerCount(), 1u); // only the test's own
    EXPECT_EQ(level->onUpgradeLevelChanged.HandlerCount(), 0u);
    EXPECT_EQ(record->onDataClear().HandlerCount(), 0u);

    // Round trip: binding again picks the record's values back up.
    item->Bind(record);
    // Before this second bind the modules stood at Common and 9, so the Legendary and 6 read below
    // come from the record.
    EXPECT_EQ(varietyID(), 7);
    EXPECT_EQ(rarity->rarityType(), RarityType::Legendary);
    EXPECT_EQ(level->upgradeLevel(), 6);
}

TEST_F(Variety, BindingARecordRaisesTheRarityEventToTheModulesListeners) {
    // Created ahead of Bind so that the listener is in place when the record pushes its rarity.
    const auto rarity = item->GetOrAddModule<RarityItemModule>();
    int raised = 0;
    rarity->onRarityChanged.Add([&](RarityItemModule&) { ++raised; });
    item->Bind(Record(1, RarityType::Common, 1)); // same rarity: raised all the same
    EXPECT_EQ(raised, 1);
}

TEST_F(Variety, BindingAnotherRecordUnbindsTheFirstBeforeTheSecondSetsItsId) {
    std::vector<std::string> steps;
    const auto a = std::make_shared<StepRecord>("A", 1, steps);
    const auto b = std::make_shared<StepRecord>("B", 2, steps);
    a->rarityType = RarityType::Rare;
    b->rarityType = RarityType::Epic;
    item->Bind(a);
    // Drops the two lines of A's first bind, leaving only the handover from A to B.
    steps.clear();
    item->Bind(b);
    // Were B to bind first, A's unbind would then write -1 over B's id 2.
    EXPECT_EQ(steps, (std::vector<std::string>{"A unbinds from id 1", "A leaves id -1", "B binds over id -1",
                                               "B leaves id 2"}));
    EXPECT_EQ(item->varietyData(), b);
    // One change tests both sides: B must follow it and A must not.
    item->GetModule<RarityItemModule>()->rarityType(RarityType::Mythic);
    EXPECT_EQ(a->rarityType, RarityType::Rare); // A's handlers left the modules
    EXPECT_EQ(b->rarityType, RarityType::Mythic);
    EXPECT_EQ(a->onDataClear().HandlerCount(), 0u);
    EXPECT_EQ(b->onDataClear().HandlerCount(), 1u);
}

TEST_F(Variety, UnbindingPutsTheIdBackBeforeTheNextBind) {
    const auto a = Record(1, RarityType::Rare, 2);
    item->Bind(a);
    item->Unbind();
    EXPECT_EQ(varietyID(), -1);
    item->Unbind(); // nothing bound: nothing happens
    EXPECT_EQ(varietyID(), -1);
    // A null record is accepted and leaves the item with no binding.
    item->Bind(nullptr);
    EXPECT_EQ(item->varietyData(), nullptr);
}

TEST_F(Variety, ClearingTheRecordUnbindsEveryItemBoundToIt) {
    auto& other = engine::CreateAsset<TestItemSO>();
    const auto record = Record(5, RarityType::Rare, 2);
    item->Bind(record);
    other.Bind(record);
    // One record may serve several items, and each bind adds one handler to its clear event.
    EXPECT_EQ(record->onDataClear().HandlerCount(), 2u);
    // Each item leaves the event as a result of its being raised, so removing handlers during that
    // call has to work.
    record->Clear();
    EXPECT_EQ(item->varietyData(), nullptr);
    EXPECT_EQ(other.varietyData(), nullptr);
    EXPECT_EQ(varietyID(), -1);
    EXPECT_EQ(other.GetModule<VarietyItemModule>()->varietyID(), -1);
    EXPECT_EQ(record->onDataClear().HandlerCount(), 0u);
    record->Clear(); // no listeners left: nothing happens
}

TEST_F(Variety, AClearedRecordSkipsAnItemThatWasDestroyed) {
    auto& other = engine::CreateAsset<TestItemSO>();
    const auto record = Record(5, RarityType::Rare, 2);
    other.Bind(record);
    // Destroying disables the item, which unbinds it first.
    engine::DestroyImmediate(other);
    // A handler left here would make the next Clear call into an item that no longer exists. The
    // item is not touched after its destruction; only the record is.
    EXPECT_EQ(record->onDataClear().HandlerCount(), 0u);
    record->Clear();
}

TEST_F(Variety, DisablingTheItemUnbindsBeforeTheModulesDisableHooks) {
    std::vector<std::string> notes;
    // The watcher needs its item's back-reference, so it is not put into the list directly.
    const auto watch = item->GetOrAddModule<WatchModule>();
    const auto record = Record(3, RarityType::Rare, 2);
    watch->notes = &notes;
    watch->record = record;
    item->Bind(record);
    engine::DestroyImmediate(*item);
    // The item lets go of the record before its modules are disabled, so the hook's change to
    // Mythic stays on the module and the record remains Rare.
    EXPECT_EQ(notes, (std::vector<std::string>{"disable: bound no, followed no"}));
    EXPECT_EQ(record->rarityType, RarityType::Rare);
}

TEST_F(Variety, SetupItemPushesRarityAndLevelWithoutBinding) {
    auto& bare = engine::CreateAsset<TestItemSO>();
    const auto record = Record(9, RarityType::Legendary, 5);
    record->SetupItem(bare); // no upgrade module: only the rarity is added
    EXPECT_EQ(bare.GetModule<RarityItemModule>()->rarityType(), RarityType::Legendary);
    EXPECT_EQ(bare.GetModule<VarietyItemModule>(), nullptr);

    record->SetupItem(*item);
    // The level moves from its default of 1 to 5, yet no id module appears and the item holds no
    // record.
    EXPECT_EQ(level->upgradeLevel(), 5);
    EXPECT_EQ(item->GetModule<VarietyItemModule>(), nullptr);
    EXPECT_EQ(item->varietyData(), nullptr);
    // Without a binding nothing flows back: the module turns Common while the record stays
    // Legendary.
    item->GetModule<RarityItemModule>()->rarityType(RarityType::Common);
    EXPECT_EQ(record->rarityType, RarityType::Legendary);
    record->SetupAdditionalData({engine::Boxed(1)}); // the base record keeps nothing extra
    EXPECT_EQ(record->varietyID, 9);
}

TEST_F(Variety, WithoutAnUpgradeModuleBindingLeavesTheLevelAlone) {
    auto& bare = engine::CreateAsset<TestItemSO>();
    const auto record = Record(4, RarityType::Epic, 8);
    bare.Bind(record);
    // Binding does not create an upgrade module to hold level 8; the id and rarity are still
    // applied.
    EXPECT_EQ(bare.GetModule<UpgradableItemModule>(), nullptr);
    EXPECT_EQ(bare.GetModule<VarietyItemModule>()->varietyID(), 4);
    bare.Unbind();
    // With no upgrade module to report a change, the record keeps its level through bind and
    // unbind.
    EXPECT_EQ(record->level, 8);
}

TEST_F(Variety, UpgradeLevelStartsAtOneAndNeverReachesItsBaseMaximum) {
    LevelModule module;
    EXPECT_EQ(module.upgradeLevel(), 1);
    EXPECT_EQ(module.defaultUpgradeLevel(), 1);
    int raised = 0;
    module.onUpgradeLevelChanged.Add([&](UpgradableItemModule&) { ++raised; });
    // One below the largest 32-bit signed value, and still not counted as the maximum.
    module.upgradeLevel(2147483646);
    EXPECT_FALSE(module.isMaxUpgradeLevel());
    module.ResetUpgradeLevelToDefault();
    EXPECT_EQ(module.upgradeLevel(), 1);
    // The reset is silent as well, so code that changes a level must invoke the event itself if a
    // bound record is to follow.
    EXPECT_EQ(raised, 0); // setting the level raises nothing
}
