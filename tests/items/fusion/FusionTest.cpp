/*
 * Tests which items may serve as fusion material and how a recipe is found for an item. SetUp
 * loads two item kinds and a fusion table, and the tests then work on copies that are given a
 * variety and a rarity of their own. The validator compares a master with a candidate and with the
 * materials accepted so far, while the fusion asset picks its recipe from the item's rarity alone.
 */
#include "tests/support/ContentTestSupport.h"

#include "engine/assets/Instantiate.h"
#include "engine/testing/World.h"
#include "items/ItemSO.h"
#include "items/ItemsTypes.h"
#include "items/RarityItemModule.h"
#include "items/VarietyItemModule.h"
#include "items/fusion/ItemFusionMaterial.h"
#include "items/fusion/ItemFusionSO.h"
#include "items/fusion/SameItemFusionValidator.h"
#include "items/requirements/Requirement_Currency.h"

#include <gtest/gtest.h>

#include <vector>

using persistence_test::Asset;

namespace {

class FusionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemsTypes();
        // Both items have the same modules and differ only by guid, so a refused axe is refused
        // for being another item and not for lacking a module.
        const auto sword = [](const char* guid) {
            return R"({"type": "ItemSO", "fields": {"m_guid": ")" + std::string(guid) +
                   R"(", "m_ItemModules": [
                {"$type": "VarietyItemModule"}, {"$type": "RarityItemModule", "m_RarityType": "Common"}]}})";
        };
        persistence_test::LoadContent({
            {"f/Sword.asset.json", sword("sword")},
            {"f/Axe.asset.json", sword("axe")},
            // Rare swords fuse into Epic from two Rare copies and 500 coins.
            {"f/Fusion.asset.json",
             R"({"type": "ItemFusionSO", "fields": {"m_guid": "fusion", "_recipeTable": {
                "m_Keys": ["Epic"], "m_Values": [{
                    "_additionalRequirements": [{"$type": "Requirement_Currency",
                    "m_RequiredAmountOfCurrency": 500}],
                    "_materialRequirements": [{"$type": "ItemFusionMaterial", "_count": 2,
                        "_validator": {"$type": "SameItemFusionValidator", "RarityDiff": 0}}]}]}}})"},
        });
    }

    // A copy of the item asset as one variety of a rarity.
    ItemSO& Copy(const char* path, int variety, RarityType rarity) {
        // Works on an instance, because Init and the rarity setter would otherwise change the
        // loaded asset that later copies are made from. Both modules must be present in the
        // content, since the pointers are used unchecked.
        auto& copy = static_cast<ItemSO&>(engine::InstantiateAsset(Asset<ItemSO>(path)));
        copy.GetModule<VarietyItemModule>()->Init(variety);
        copy.GetModule<RarityItemModule>()->rarityType(rarity);
        return copy;
    }

    engine::testing::World world;
};

TEST_F(FusionTest, SameItemValidatorAcceptsOnlyOtherVarietiesOfTheItemAtTheRarityGap) {
    SameItemFusionValidator sameRarity;
    SameItemFusionValidator oneBelow;
    // The gap is counted downwards from the master: with a Rare master and a gap of 1 the material
    // has to be Uncommon, and another Rare is refused.
    oneBelow.RarityDiff = 1;
    ItemSO& master = Copy("f/Sword", 1, RarityType::Rare);
    ItemSO& accepted = Copy("f/Sword", 2, RarityType::Rare);
    struct Case {
        const char* name;
        const SameItemFusionValidator& validator;
        ItemSO& material;
        bool valid;
    };
    // Each refused case breaks one condition and keeps the others, so a failure points at a single
    // check.
    const Case cases[] = {
        {"another variety, same rarity", sameRarity, Copy("f/Sword", 3, RarityType::Rare), true},
        {"the master's own variety", sameRarity, Copy("f/Sword", 1, RarityType::Rare), false},
        {"a variety already accepted", sameRarity, Copy("f/Sword", 2, RarityType::Rare), false},
        {"another item", sameRarity, Copy("f/Axe", 4, RarityType::Rare), false},
        {"a rarity off the gap", sameRarity, Copy("f/Sword", 5, RarityType::Uncommon), false},
        {"one rarity below with a gap of one", oneBelow, Copy("f/Sword", 5, RarityType::Uncommon), true},
        {"same rarity with a gap of one", oneBelow, Copy("f/Sword", 6, RarityType::Rare), false},
    };
    // Holds variety 2, which makes a second copy of variety 2 invalid even though it is a
    // different object: varieties are compared, not addresses.
    const std::vector<const ItemSO*> already{&accepted};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.validator.IsValid(master, c.material, already), c.valid);
    }
}

// The table is keyed by the result, so the Epic entry serves Rare items. An Epic item would need
// an entry above Epic and an Uncommon one a Rare entry, and neither is there.
TEST_F(FusionTest, RecipesAreLookedUpByTheRarityAboveTheItems) {
    const auto& fusion = Asset<ItemFusionSO>("f/Fusion");
    EXPECT_TRUE(fusion.IsFuseable(Copy("f/Sword", 1, RarityType::Rare)));
    EXPECT_FALSE(fusion.IsFuseable(Copy("f/Sword", 1, RarityType::Epic)));
    EXPECT_FALSE(fusion.IsFuseable(Copy("f/Sword", 1, RarityType::Uncommon)));

    const ItemFusionRecipe& recipe = fusion.GetFusionRecipe(Copy("f/Sword", 1, RarityType::Rare));
    ASSERT_EQ(recipe.additionalRequirements().size(), 1u);
    // The requirement and the validator are held by base type, so the casts prove that the type
    // named in the content was really created.
    EXPECT_NE(dynamic_cast<const Requirement_Currency*>(recipe.additionalRequirements()[0].get()), nullptr);
    ASSERT_EQ(recipe.materialRequirements().size(), 1u);
    EXPECT_EQ(recipe.materialRequirements()[0]->count(), 2);
    EXPECT_NE(
        std::dynamic_pointer_cast<SameItemFusionValidator>(recipe.materialRequirements()[0]->validator()),
        nullptr);
    // Asking for a missing recipe throws and returns no empty one, so callers have to test
    // IsFuseable first.
    EXPECT_THROW(fusion.GetFusionRecipe(Copy("f/Sword", 1, RarityType::Epic)), engine::KeyNotFoundError);
}

} // namespace
