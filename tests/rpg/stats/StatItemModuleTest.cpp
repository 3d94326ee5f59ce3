/*
 * Checks how item modules turn configured initial stats into base values for an item's level and
 * rarity. The fixture builds an item in code and binds a level module, a rarity module and the
 * module under test to it; later tests load items from JSON text instead. Values are read as a
 * sequence of stat and value pairs, by single lookup, or through an EntityStats table made from
 * the module. Misconfigured stats are checked by the returned value together with the captured
 * log.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/log/LogCapture.h"
#include "engine/testing/World.h"
#include "items/ItemSO.h"
#include "items/RarityItemModule.h"
#include "items/UpgradableItemModule.h"
#include "rpg/RpgTypes.h"
#include "rpg/stats/EntityStats.h"
#include "rpg/stats/LevelBasedValueFormula.h"
#include "rpg/stats/LevelBasedValueTable.h"
#include "rpg/stats/ListStatItemModule.h"
#include "rpg/stats/RarityBasedStatsItemModule.h"
#include "rpg/stats/StatSystemExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Corvane::RPG;

namespace StatItemModuleTest {

// An item built in code.
class TestItemSO : public ItemSO {
public:
    // Gives the tests write access to the inherited list, so that they can put modules together
    // without loading content.
    ModuleList& modules() { return m_ItemModules; }
};

// The upgrade level alone, as the concrete upgrade modules keep it.
class LevelModule : public UpgradableItemModule {
public:
    RequirementList GetUpgradeRequirementsOfLevel(int32_t) const override { return {}; }
};

} // namespace StatItemModuleTest

using StatItemModuleTest::LevelModule;
using StatItemModuleTest::TestItemSO;

namespace {

using Pairs = std::vector<IStatContributor::BaseValueStat>;

// The value is base + multiplier * level: Linear(100, 10) gives 110 at level 1 and 130 at level 3.
std::shared_ptr<LevelBasedValueFormula> Linear(float base, float multiplier) {
    auto formula = std::make_shared<LevelBasedValueFormula>();
    formula->baseValue(base);
    formula->multiplier(multiplier);
    return formula;
}

// The key is the item level at which the value replaces the one of the formula or table.
std::shared_ptr<InitialStat::OverrideValues> Overrides(std::vector<std::pair<int32_t, float>> values) {
    auto map = std::make_shared<InitialStat::OverrideValues>();
    for (const auto& [level, value] : values)
        map->Add(level, value);
    return map;
}

// Reads the sequence to its end, so each value belongs to the level and rarity at the time of this
// call.
Pairs Collect(const IStatContributor& contributor) {
    Pairs pairs;
    for (const auto& pair : contributor.GetBaseValueStats())
        pairs.push_back(pair);
    return pairs;
}

class StatModules : public ::testing::Test {
protected:
    // The types have to be registered before content is read, because the JSON names its modules
    // by type.
    void SetUp() override { RegisterRpgTypes(); }
    // The database is reached through static functions and outlives a test, so it is emptied
    // before the next one.
    void TearDown() override { engine::AssetDatabase::UnloadAll(); }

    // An item at the level with the module, and the module bound to it.
    template <class M> std::shared_ptr<M> OnItem(int32_t level, std::shared_ptr<M> module) {
        // The fixture keeps only a plain pointer. Each call makes a new item and replaces level_
        // and rarity, so these refer to the item of the latest call.
        item = &engine::CreateAsset<TestItemSO>();
        level_ = ItemModule::CreateModule<LevelModule>(*item);
        level_->upgradeLevel(level);
        rarity = ItemModule::CreateModule<RarityItemModule>(*item);
        item->modules() = {level_, rarity, module};
        item->OnAfterDeserialize(); // binds every module to the item, as a load does
        return module;
    }

    engine::testing::World world;
    TestItemSO* item = nullptr;
    std::shared_ptr<LevelModule> level_;
    std::shared_ptr<RarityItemModule> rarity;
};

} // namespace

// An override counts only for its own level: at level 3 the entry for 3 gives 500, while the entry
// for 2 is passed over and the formula gives 100 + 3 * 10 = 130.
TEST_F(StatModules, ListModuleValuesEachStatAtTheItemsLevel) {
    struct Case {
        const char* name;
        std::shared_ptr<InitialStat::OverrideValues> overrides;
        float expected;
    };
    const std::vector<Case> cases = {
        {"formula", nullptr, 130.0f},
        {"override of that level", Overrides({{3, 500.0f}}), 500.0f},
        {"override of another level", Overrides({{2, 500.0f}}), 130.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto module = std::make_shared<ListStatItemModule>();
        module->initialStats({InitialStat(StatType::MaxHealth, Linear(100.0f, 10.0f), c.overrides)});
        const auto bound = OnItem(3, module);
        EXPECT_EQ(Collect(*bound), (Pairs{{StatType::MaxHealth, c.expected}}));
        // The second argument is returned only for a stat that the module lacks, so -1 must not
        // appear here.
        EXPECT_EQ(bound->GetInitialStatValue(StatType::MaxHealth, -1.0f), c.expected);
        // The largest int32_t: a list module sets no limit to the level.
        EXPECT_EQ(bound->MaxStatLevel(), 2147483647);
        auto modifiers = bound->GetStatModifiers();
        EXPECT_TRUE(modifiers.begin() == modifiers.end());
    }
}

TEST_F(StatModules, TwoEntriesOfOneStatGiveTwoPairsThatAddUpInTheTable) {
    auto module = std::make_shared<ListStatItemModule>();
    module->initialStats({InitialStat(StatType::AttackDamage, Linear(10.0f, 1.0f)),
                          InitialStat(StatType::AttackDamage,
                                      std::make_shared<LevelBasedValueTable>(std::vector{3.0f, 5.0f}))});
    const auto bound = OnItem(2, module);
    // At level 2 the formula gives 10 + 2 = 12 and the table its second value, 5, since table
    // levels count from 1.
    EXPECT_EQ(Collect(*bound), (Pairs{{StatType::AttackDamage, 12.0f}, {StatType::AttackDamage, 5.0f}}));
    const auto stats = EntityStats::Create({bound.get()});
    // EntityStats adds up pairs of the same stat: 12 + 5 = 17.
    EXPECT_EQ(stats->GetStat(StatType::AttackDamage)->baseValue(), 17.0f);
    // A lookup by stat stops at the first entry, so it gives 12 and not the sum 17.
    EXPECT_EQ(bound->GetInitialStatValue(StatType::AttackDamage, 0.0f), 12.0f);
    EXPECT_EQ(bound->GetInitialStatValueByLevel(StatType::AttackDamage, 1, 0.0f), 11.0f);
    EXPECT_EQ(bound->GetInitialStatValue(StatType::Defense, -4.0f), -4.0f);
    EXPECT_EQ(bound->GetInitialStat(StatType::Defense), nullptr);
    // The total is built from one lookup per contributor, 12 + 12 = 24. Adding up all pairs would
    // give 34.
    EXPECT_EQ(StatSystemExtensions::CalculateStatValue(StatType::AttackDamage, {bound.get(), bound.get()}),
              24.0f);
}

// The pairs are computed during the iteration and not stored beforehand, so a caller that changes
// the level in between gets values of different levels.
TEST_F(StatModules, PairsAreMadeAsTheyAreReadAtTheLevelOfThatMoment) {
    auto module = std::make_shared<ListStatItemModule>();
    module->initialStats({InitialStat(StatType::MaxHealth, Linear(100.0f, 10.0f)),
                          InitialStat(StatType::AttackDamage, Linear(10.0f, 1.0f))});
    const auto bound = OnItem(1, module);
    Pairs seen;
    for (const auto& pair : bound->GetBaseValueStats()) {
        seen.push_back(pair);
        level_->upgradeLevel(5); // an upgrade while the table is being made
    }
    // Health was read at level 1 as 100 + 10, attack after the upgrade to 5 as 10 + 5. A sequence
    // computed in advance would give 11 for attack.
    EXPECT_EQ(seen, (Pairs{{StatType::MaxHealth, 110.0f}, {StatType::AttackDamage, 15.0f}}));
    // A table made after an upgrade gets the new level; one made before keeps its bases.
    const auto before = EntityStats::Create({bound.get()});
    level_->upgradeLevel(10);
    const auto after = EntityStats::Create({bound.get()});
    // Made at level 5, hence 100 + 5 * 10. The later upgrade to 10 reaches only tables made after
    // it.
    EXPECT_EQ(before->GetStatValue(StatType::MaxHealth, 0.0f), 150.0f);
    EXPECT_EQ(after->GetStatValue(StatType::MaxHealth, 0.0f), 200.0f);
}

// Covers a module that belongs to no item and one whose item has no upgrade module. Both are
// valued at level 1: 100 + 10 = 110.
TEST_F(StatModules, WithoutAnItemOrUpgradeModuleTheLevelIsOne) {
    ListStatItemModule loose;
    loose.initialStats({InitialStat(StatType::MaxHealth, Linear(100.0f, 10.0f))});
    EXPECT_EQ(Collect(loose), (Pairs{{StatType::MaxHealth, 110.0f}}));
    auto& bare = engine::CreateAsset<TestItemSO>();
    const auto module = ItemModule::CreateModule<ListStatItemModule>(bare);
    module->initialStats(loose.initialStats());
    bare.modules() = {module};
    EXPECT_EQ(module->GetInitialStatValue(StatType::MaxHealth, 0.0f), 110.0f);
}

TEST_F(StatModules, AStatWithoutProviderOrOverrideReadsZeroAndSaysSo) {
    ListStatItemModule module;
    module.initialStats({InitialStat(StatType::Defense, nullptr, Overrides({{2, 4.0f}}))});
    EXPECT_EQ(module.GetInitialStatValueByLevel(StatType::Defense, 2, -1.0f), 4.0f);
    // The stat is listed, so the default of -1 does not apply. With neither a provider nor an
    // override for level 1 the result is 0, and an error is logged.
    EXPECT_EQ(module.GetInitialStatValueByLevel(StatType::Defense, 1, -1.0f), 0.0f);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error,
                                     "Initial stat Defense has no value provider and no value for level 1"));
}

namespace {

// Makes one entry per rarity. Health starts at the entry's own LevelMax, so a value shows which
// entry was used: at level 2, an entry with 10 gives 12 and one with 30 gives 32.
std::shared_ptr<RarityBasedStatsItemModule>
RarityModule(std::vector<std::pair<RarityType, int32_t>> entries) {
    auto module = std::make_shared<RarityBasedStatsItemModule>();
    for (const auto& [rarity, levelMax] : entries) {
        RarityBasedStatsItemModule::Data data;
        data.LevelMax = levelMax;
        data.InitialStat = {InitialStat(StatType::MaxHealth, Linear(static_cast<float>(levelMax), 1.0f)),
                            InitialStat(StatType::Defense, Linear(1.0f, 0.0f))};
        module->statByRarity().Add(rarity, data);
    }
    return module;
}

} // namespace

TEST_F(StatModules, RarityModuleUsesTheItemsRarity) {
    const auto bound = OnItem(2, RarityModule({{RarityType::Common, 10}, {RarityType::Epic, 30}}));
    // Set after the module was bound, so the rarity is looked up when values are read and not when
    // the item is put together.
    rarity->rarityType(RarityType::Epic);
    EXPECT_EQ(Collect(*bound), (Pairs{{StatType::MaxHealth, 32.0f}, {StatType::Defense, 1.0f}}));
    EXPECT_EQ(bound->MaxStatLevel(), 30);
    ASSERT_NE(bound->GetInitialStat(StatType::MaxHealth), nullptr);
    EXPECT_EQ(bound->GetInitialStatValue(StatType::MaxHealth, 0.0f), 32.0f);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

TEST_F(StatModules, RarityModuleWithoutTheItemsRarityFallsBackAndSaysSo) {
    const auto bound = OnItem(2, RarityModule({{RarityType::Common, 10}, {RarityType::Rare, 20}}));
    rarity->rarityType(RarityType::Epic);
    // Epic has no entry, so the pairs come from Common: 10 + 2 = 12. The Rare entry would give 22.
    EXPECT_EQ(Collect(*bound), (Pairs{{StatType::MaxHealth, 12.0f}, {StatType::Defense, 1.0f}}));
    // Reading both pairs reports the missing rarity once, not once per pair.
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Missing config stats for rarity Epic"}));
    // The limit does not fall back to Common's 10: it becomes the largest int32_t, and this call
    // logs the second error.
    EXPECT_EQ(bound->MaxStatLevel(), 2147483647);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 2u);
    // Lookups by stat have no fall-back and say nothing.
    EXPECT_EQ(bound->GetInitialStat(StatType::MaxHealth), nullptr);
    // With no entry for the rarity the caller's default comes back, even though the pairs above
    // had a value for the same stat.
    EXPECT_EQ(bound->GetInitialStatValue(StatType::MaxHealth, -1.0f), -1.0f);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 2u);
}

namespace {

// The override map is stored as two parallel lists, so level 2 belongs to 555. The item has no
// upgrade module and is therefore read at level 1.
const char* k_HeroAsset = R"({"type": "ItemSO", "fields": {"m_guid": "hero-1", "m_ItemModules": [
    {"$type": "Corvane::RPG::ListStatItemModule", "m_InitialStats": [
        {"m_StatType": "MaxHealth", "m_ValueProvider": {"$type": "Corvane::RPG::LevelBasedValueFormula",
            "m_BaseValue": 100, "m_Multiplier": 10}, "m_OverrideValues": {"m_Keys": [2], "m_Values": [555]}},
        {"m_StatType": "FireRate", "m_ValueProvider": {"$type": "Corvane::RPG::LevelBasedValueTable",
        "m_Values": [1.5]}}
    ]}]}})";

// The map text goes in right behind the "$type" value, so it has to be empty or start with a
// comma; the closing brackets are added here.
std::string RarityAsset(const char* guid, const char* map) {
    return std::string(R"({"type": "ItemSO", "fields": {"m_guid": ")") + guid +
           R"(", "m_ItemModules": [{"$type": "Corvane::RPG::RarityBasedStatsItemModule")" + map + "}]}}";
}

} // namespace

TEST_F(StatModules, ModulesLoadFromContent) {
    const auto report = engine::AssetDatabase::LoadFiles(
        {{"items/Hero.asset.json", k_HeroAsset},
         {"items/Minion.asset.json",
          RarityAsset("minion-1",
                      R"(, "m_StatByRarity": {"m_Keys": ["Rare"], "m_Values": [{"LevelMax": 7,
                "InitialStat": []}]})")}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // Loaded by its path without the ".asset.json" ending.
    const auto* hero = engine::AssetDatabase::Load<ItemSO>("items/Hero");
    ASSERT_NE(hero, nullptr);
    // Asking for the base class finds the module whichever concrete kind the content names.
    const auto module = hero->GetModule<StatItemModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(Collect(*module), (Pairs{{StatType::MaxHealth, 110.0f}, {StatType::FireRate, 1.5f}}));
    EXPECT_EQ(module->GetInitialStatValueByLevel(StatType::MaxHealth, 2, 0.0f), 555.0f);
    const auto* minion = engine::AssetDatabase::Load<ItemSO>("items/Minion");
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(minion->GetModule<StatItemModule>()->MaxStatLevel(), 2147483647); // Common is not configured
}

TEST_F(StatModules, AnEmptyRarityMapIsRefusedWhenTheContentIsRead) {
    // The first round leaves the field out altogether, the second has it with empty lists; both
    // must be refused with the same message.
    for (const char* map : {"", R"(, "m_StatByRarity": {"m_Keys": [], "m_Values": []})"}) {
        SCOPED_TRACE(map);
        // Clears what the round before may have left, as both use the same path and guid.
        engine::AssetDatabase::UnloadAll();
        const auto report =
            engine::AssetDatabase::LoadFiles({{"items/Broken.asset.json", RarityAsset("broken-1", map)}});
        ASSERT_EQ(report.errors.size(), 1u);
        EXPECT_NE(report.errors[0].find("items/Broken.asset.json"), std::string::npos) << report.errors[0];
        EXPECT_NE(report.errors[0].find("m_StatByRarity needs at least one rarity"), std::string::npos)
            << report.errors[0];
        // A refused item must not be found afterwards, so no caller can get a rarity module
        // without entries.
        EXPECT_EQ(engine::AssetDatabase::Find("items/Broken"), nullptr);
    }
}
