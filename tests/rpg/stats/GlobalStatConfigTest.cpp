/*
 * Checks the table of stat definitions against the StatType enum, the built-in default rows and
 * the texts that modifiers build from it. Most tests run in the StatTable fixture, which registers
 * the types first, loads the shipped JSON on request and unloads all assets afterwards, so that
 * the global Instance() of one test does not reach the next. Rows are looked up by id, while a
 * row's enum value comes from its place in the table unless an override is set. The last test
 * takes the longer way and finds the same table through a full boot.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Enum.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "game/GameTypes.h"
#include "rpg/RpgTypes.h"
#include "rpg/stats/GlobalStatConfigSO.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatSystemExtensions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Corvane::RPG;

namespace {

const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";
const std::string k_ConfigFile = "resources/Corvane/GlobalStatConfig.asset.json";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string here, so the failure shows up later, in the load report.
std::string ShippedConfig() {
    std::ifstream in(k_Assets / k_ConfigFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StatTable : public ::testing::Test {
protected:
    void SetUp() override { RegisterRpgTypes(); }
    // Drops the loaded table together with any rows a test replaced in it. The test that expects
    // no table at all relies on this.
    void TearDown() override { engine::AssetDatabase::UnloadAll(); }

    // The shipped table, loaded as the game loads it at boot.
    const GlobalStatConfigSO& LoadShipped() {
        const auto report = engine::AssetDatabase::LoadFiles({{k_ConfigFile, ShippedConfig()}});
        // The first error is read only when the report is not ok, since a good report may have an
        // empty error list.
        EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.errors.front());
        const GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
        EXPECT_NE(config, nullptr);
        return *config;
    }

    // Built before SetUp and destroyed after TearDown, so it is there for the whole of each test,
    // including the unloading.
    engine::testing::World world;
};

// Only the id matters to the tests that use this; the texts are fillers.
StatDefinition Row(const char* id) {
    return StatDefinition(id, "Full", "Alias", "Description");
}

} // namespace

// Enum values must run from 0 without gaps, and row i must carry the id of value i. A new stat
// therefore needs its enum value, a shipped row at the same place and a new count here.
TEST_F(StatTable, ShippedTableHasOneRowPerStatInEnumOrder) {
    const GlobalStatConfigSO& config = LoadShipped();
    const auto& values = engine::EnumTraits<StatType>::k_Values;
    // Fatal on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(config.statDefinitions().size(), values.size());
    ASSERT_EQ(values.size(), 29u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
        EXPECT_EQ(config.statDefinitions()[i].id(), StatSystemExtensions::ToId(values[i]));
        EXPECT_FALSE(config.statDefinitions()[i].aliasName().empty());
        EXPECT_EQ(config.statDefinitions()[i].enumValue(), static_cast<int32_t>(i));
    }
    EXPECT_FALSE(config.IsAnyDuplicateStatId());
    EXPECT_FALSE(config.IsAnyDuplicateEnumValue());
    EXPECT_EQ(config.GetStatDefinition(StatType::Defense)->aliasName(), "Def");
    EXPECT_EQ(config.GetStatDefinition(StatType::MoreAttackOnKillPercentage)->aliasName(), "Atk on Kill %");
}

// The 23 default rows must open the shipped table in the same order and with the same texts. The
// other 6 of the 29 rows come after them, from index 23 on.
TEST_F(StatTable, ShippedFrameworkRowsAreTheDefaultRows) {
    const GlobalStatConfigSO& config = LoadShipped();
    const std::vector<StatDefinition> defaults = GlobalStatConfigSO::DefaultStatDefinitions();
    ASSERT_EQ(defaults.size(), 23u);
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        SCOPED_TRACE(defaults[i].id());
        const StatDefinition& shipped = config.statDefinitions()[i];
        EXPECT_EQ(shipped.id(), defaults[i].id());
        EXPECT_EQ(shipped.fullName(), defaults[i].fullName());
        EXPECT_EQ(shipped.aliasName(), defaults[i].aliasName());
        EXPECT_EQ(shipped.description(), defaults[i].description());
    }
    EXPECT_EQ(defaults[3].aliasName(), "Fire Rate");
    // Two rows share one alias, so an alias cannot serve as a key; ids do.
    EXPECT_EQ(defaults[17].aliasName(), "Reflect %");
    EXPECT_EQ(defaults[18].aliasName(), "Reflect %");
}

TEST_F(StatTable, LookupByStatFindsTheRowByIdWhateverItsPlace) {
    GlobalStatConfigSO& config = engine::CreateAsset<GlobalStatConfigSO>();
    EXPECT_EQ(config.statDefinitions().size(), 23u); // a new table holds the framework's rows
    // Defense is 24 in the enum but sits at 0 here, so a lookup by position would fail. It also
    // occurs twice, and the lookup must return the first, which the address comparison below
    // checks.
    config.statDefinitions({Row("Defense"), Row("DamageReflectionChance"), Row("Defense")});
    ASSERT_NE(config.GetStatDefinition(StatType::DamageReflectionChance), nullptr);
    EXPECT_EQ(config.GetStatDefinition(StatType::DamageReflectionChance)->id(), "DamageReflectionChance");
    EXPECT_EQ(config.GetStatDefinition(StatType::Defense), &config.statDefinitions()[0]);
    EXPECT_EQ(config.GetStatDefinition("defense"), nullptr); // ordinal
    EXPECT_EQ(config.GetStatDefinition(StatType::MaxHealth), nullptr);
    EXPECT_TRUE(config.IsAnyDuplicateStatId());
    EXPECT_EQ(config.GetAllStatIds(),
              (std::vector<std::string>{"Defense", "DamageReflectionChance", "Defense"}));
    // Compared by address: the row at 2 is found at 2 although the row at 0 has the same id, and a
    // copy with equal contents is in no place at all.
    EXPECT_EQ(config.GetIndexOf(config.statDefinitions()[2]), 2);
    const StatDefinition copy = config.statDefinitions()[2];
    EXPECT_EQ(config.GetIndexOf(copy), -1); // by identity
}

// A row's enum value is its place, or its override when one is set. With F overridden to 3 the
// values are 0,1,2,3,4,3, and 3 occurs twice. Moving D to 5 gives 0,1,2,5,4,3, unique again. The
// edits are made to the local list, so it is handed to the table again before each check.
TEST_F(StatTable, DuplicateEnumValuesCountOverrides) {
    GlobalStatConfigSO& config = engine::CreateAsset<GlobalStatConfigSO>();
    std::vector<StatDefinition> rows;
    for (const char* id : {"A", "B", "C", "D", "E", "F"})
        rows.push_back(Row(id));
    config.statDefinitions(rows);
    EXPECT_FALSE(config.IsAnyDuplicateEnumValue());
    rows[5].overrideEnumValue(3);
    config.statDefinitions(rows);
    EXPECT_TRUE(config.IsAnyDuplicateEnumValue());
    rows[3].overrideEnumValue(5);
    config.statDefinitions(rows);
    EXPECT_FALSE(config.IsAnyDuplicateEnumValue());
}

TEST_F(StatTable, OverrideSwitchTakesTheRowsPlaceInTheGlobalTable) {
    LoadShipped();
    // The row under test must belong to the table that Instance() returns, because that is where
    // it looks up its own place.
    GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    std::vector<StatDefinition> rows = config->statDefinitions();
    config->statDefinitions(rows);
    // The getter gives read-only rows, and a copy would not do, as a row is found by its address.
    // The cast therefore edits the row inside the table.
    auto& row = const_cast<StatDefinition&>(config->statDefinitions()[7]);
    EXPECT_FALSE(row.isOverrideEnumValue());
    // Switching on stores the current place, 7, as the override. Switching on again keeps a value
    // set in between, and switching off writes -1, which stands for no override.
    row.isOverrideEnumValue(true);
    EXPECT_EQ(row.overrideEnumValue(), 7);
    row.overrideEnumValue(12);
    row.isOverrideEnumValue(true); // already on: unchanged
    EXPECT_EQ(row.overrideEnumValue(), 12);
    row.isOverrideEnumValue(false);
    EXPECT_EQ(row.overrideEnumValue(), -1);
    // A row outside the table has no place.
    StatDefinition loose = Row("Loose");
    // The place of a row outside the table is -1, the same value that means no override, so the
    // switch has no effect.
    loose.isOverrideEnumValue(true);
    EXPECT_EQ(loose.enumValue(), -1);
    EXPECT_FALSE(loose.isOverrideEnumValue());
}

// A fresh row comes filled in with sample texts, no icon and the override off.
TEST_F(StatTable, NewRowDefaults) {
    const StatDefinition row;
    EXPECT_EQ(row.id(), "NewStatId");
    EXPECT_EQ(row.overrideEnumValue(), -1);
    EXPECT_FALSE(row.icon());
    EXPECT_EQ(row.fullName(), "Attack Damage");
    EXPECT_EQ(row.aliasName(), "Dmg");
    EXPECT_EQ(row.description(), "The amount of damage you deal to an enemy.");
}

// --- modifier texts --------------------------------------------------------------------------------

TEST_F(StatTable, ModifierDescriptions) {
    struct Case {
        StatType stat;
        StatModifierType type;
        float value;
        const char* shortText;
        const char* longText;
    };
    // The long text is the short one, a space and the row's alias. Flat values get a sign, zero
    // included; additive percentages are multiplied by 100, so -0.25 reads -25%; multiplicative
    // ones get an x and no plus. Large numbers appear without exponent or grouping. An unknown
    // type has an empty short text, which leaves the long one with its leading space.
    const std::vector<Case> cases = {
        {StatType::MaxHealth, StatModifierType::Flat, 5.0f, "+5", "+5 HP"},
        {StatType::MaxHealth, StatModifierType::Flat, 0.0f, "+0", "+0 HP"},
        {StatType::MaxHealth, StatModifierType::Flat, -3.0f, "-3", "-3 HP"},
        {StatType::AttackDamage, StatModifierType::Flat, 12.5f, "+12.5", "+12.5 Dmg"},
        {StatType::AttackDamage, StatModifierType::Flat, 1234567.0f, "+1234567", "+1234567 Dmg"},
        {StatType::DodgeChance, StatModifierType::PercentageAdditive, -0.25f, "-25%", "-25% Dodge %"},
        {StatType::CriticalHitChance, StatModifierType::PercentageAdditive, 0.1f, "+10%", "+10% Crit %"},
        {StatType::FireRate, StatModifierType::Multiplicative, 1.5f, "x1.5", "x1.5 Fire Rate"},
        {StatType::FireRate, StatModifierType::Multiplicative, -0.5f, "x-0.5", "x-0.5 Fire Rate"},
        {StatType::Defense, StatModifierType::Flat, 1.0f / 3.0f, "+0.3333333", "+0.3333333 Def"},
        {StatType::Defense, static_cast<StatModifierType>(9), 4.0f, "", " Def"},
    };
    LoadShipped();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longText);
        const auto modifier = StatModifier::Create(c.stat, c.type, c.value);
        EXPECT_EQ(modifier->shortDescription(), c.shortText);
        EXPECT_EQ(modifier->description(), c.longText);
    }
}

// Without a row the stat's id takes the alias's place. The text is worked out on each call: one
// modifier is asked first with no table loaded and then with a table that lacks Defense. The
// shipped row would have given "+2 Def".
TEST_F(StatTable, DescriptionWithoutARowNamesTheStat) {
    const auto modifier = StatModifier::Create(StatType::Defense, StatModifierType::Flat, 2.0f);
    EXPECT_EQ(modifier->description(), "+2 Defense"); // no table at all
    LoadShipped();
    GlobalStatConfigSO::Instance()->statDefinitions({Row("MaxHealth")});
    EXPECT_EQ(modifier->description(), "+2 Defense");
}

// Rows are matched by these names, so renaming an enum value also changes the id its row must
// have.
TEST(StatIds, AreTheEnumValueNames) {
    EXPECT_EQ(StatSystemExtensions::ToId(StatType::AttackDamage), "AttackDamage");
    EXPECT_EQ(StatSystemExtensions::ToId(StatType::MoreAttackOnKillPercentage), "MoreAttackOnKillPercentage");
    EXPECT_EQ(static_cast<int>(StatType::TileAmountAtBegin), 23);
    EXPECT_EQ(static_cast<int>(StatType::Defense), 24);
}

// The content folder and the game types are set up before Boot, which has to find the table
// without any help from the test.
TEST(StatTableBoot, TheGameFindsTheShippedTableAtItsFixedPathAfterBoot) {
    engine::testing::World world;
    engine::InstallContent(k_Assets);
    RegisterGameTypes();
    world.Boot();
    // Only errors that mention the table's file count; others raised during boot do not fail this
    // test.
    for (const std::string& error : world.log().Texts(engine::LogLevel::Error))
        EXPECT_EQ(error.find(k_ConfigFile), std::string::npos) << error;
    const GlobalStatConfigSO* config = GlobalStatConfigSO::Instance();
    ASSERT_NE(config, nullptr);
    // The asset path is the file's path without the .asset.json ending.
    EXPECT_EQ(config->assetPath(), "resources/Corvane/GlobalStatConfig");
    EXPECT_EQ(config->statDefinitions().size(), 29u);
    EXPECT_EQ(StatModifier::Create(StatType::TileOnEnemyDie, StatModifierType::Flat, 1.0f)->description(),
              "+1 Tile/Kill");
}
