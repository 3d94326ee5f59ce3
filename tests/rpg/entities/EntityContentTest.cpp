/*
 * Loads the entity assets that ship in the assets folder and compares each spawned entity with a
 * row of expected values. Read fetches the JSON as text, the asset database turns it into an
 * EntitySO, and MakeEntity spawns it. Changing a listed value in the shipped content means
 * changing its row here.
 */
#include "tests/support/EntityTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace EntityTestKit;

namespace {

const std::filesystem::path k_Assets = std::filesystem::path(ZR_TEST_DATA_DIR) / ".." / ".." / "assets";

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const std::string& file) {
    std::ifstream in(k_Assets / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ShippedEntity {
    const char* path;
    bool isStatic;
    float maxHealth;
    float attackDamage;
    float reduction;
    float boundsHeight; // centre y
};

class ShippedEntities : public ::testing::TestWithParam<ShippedEntity> {
protected:
    void SetUp() override { RegisterRpgTypes(); }
    void TearDown() override {
        EntitySO::ClearCache();
        engine::AssetDatabase::UnloadAll();
    }
    engine::testing::World world;
};

TEST_P(ShippedEntities, LoadAndSpawnWithTheirStats) {
    const ShippedEntity& c = GetParam();
    const std::string file = std::string(c.path) + ".asset.json";
    const auto report = engine::AssetDatabase::LoadFiles({{file, Read(file)}});
    ASSERT_TRUE(report.ok()) << (report.ok() ? "" : report.errors.front());
    auto* asset = engine::AssetDatabase::Load<EntitySO>(c.path);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->isStaticStats(), c.isStatic);
    EXPECT_EQ(asset->CollectStatContributors().size(), 1u);
    auto& entity = MakeEntity(asset);
    EXPECT_EQ(entity.GetMaxHealth(), c.maxHealth);
    // A new entity starts at full health, so both readings take the same expected number.
    EXPECT_EQ(entity.GetCurrentHealth(), c.maxHealth);
    EXPECT_EQ(entity.GetAttackDamage(), c.attackDamage);
    EXPECT_FLOAT_EQ(entity.GetStatValue(StatType::DamageReductionPercentage, 0.0f), c.reduction);
    EXPECT_EQ(entity.GetVisualBounds().center().y, c.boundsHeight);
    EXPECT_EQ(entity.GetDebugTag(), "Entity");
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedEntities,
                         ::testing::Values(ShippedEntity{"entities/Hero", false, 110, 12, 0, 1},
                                           ShippedEntity{"entities/Goblin", true, 35, 5, 0, 0.6f},
                                           ShippedEntity{"entities/Golem", false, 280, 18, 0.2f, 1.5f}),
                         [](const auto& test) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the folder is cut off: "entities/Hero" becomes
                             // "Hero".
                             return std::filesystem::path(test.param.path).filename().string();
                         });

} // namespace
