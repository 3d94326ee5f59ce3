/*
 * Checks how a BaseGachaPack shifts drop weight away from maxed items, for characters and for gear
 * grouped by catalogue. SetUp loads a small set of items and a pack; each test then gives the pack
 * a table in percent, runs the adjustment and compares the resulting weights, which are fractions,
 * entry by entry. Every item is Common, so the helpers read just the adjusted table at index 0. A
 * setter must run before its adjustment, and a later setter call replaces the earlier table.
 */
#include "GachaTestSupport.h"

#include "engine/base/Error.h"
#include "gacha/BaseGachaPack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Maxed items ("M") and others, characters and gear in two catalogues, one gear item from arena 2.
class DropRateAdjustmentTest : public gacha_test::GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LoadCards({
            {"i/KnightM.asset.json", gacha_test::ItemJson("Hero", "knightM", "Common", 1, true)},
            {"i/PriestC.asset.json", gacha_test::ItemJson("Hero", "priestC", "Common")},
            {"i/MonkC.asset.json", gacha_test::ItemJson("Hero", "monkC", "Common")},
            {"i/BowM.asset.json", gacha_test::ItemJson("Gear", "bowM", "Common", 1, true)},
            {"i/FlailC.asset.json", gacha_test::ItemJson("Gear", "flailC", "Common", 2)},
            {"i/ClubC.asset.json", gacha_test::ItemJson("Gear", "clubC", "Common")},
            {"i/SpearC.asset.json", gacha_test::ItemJson("Gear", "spearC", "Common")},
            {"m/Bows.asset.json", R"({"type": "ItemManagerSO", "fields": {}})"},
            {"m/Clubs.asset.json", R"({"type": "ItemManagerSO", "fields": {}})"},
            {"p/Bronze.asset.json", R"({"type": "BaseGachaPack", "fields": {"m_guid": "bronze",
                "cardTemplates": {"$asset": "t/Templates"}}})"},
        });
        pack = &Asset<BaseGachaPack>("p/Bronze");
    }

    // The name is the asset's file name, such as "KnightM", not the lower-case "knightM" passed to
    // ItemJson.
    engine::Ref<GachaItemSO> Item(const std::string& name) { return &Asset<GachaItemSO>("i/" + name); }
    engine::Ref<ItemManagerSO<>> Catalogue(const std::string& name) {
        return &Asset<ItemManagerSO<>>("m/" + name);
    }

    // Percents go in and fractions come out: an entry of 50 that nothing changes reads back as
    // 0.5.
    void Characters(const std::vector<std::pair<std::string, float>>& percents) {
        std::vector<std::pair<engine::Ref<GachaItemSO>, float>> table;
        for (const auto& [name, percent] : percents)
            table.push_back({Item(name), percent});
        // The table is a local that dies on return, while the adjustment runs later, so the tests
        // rely on the setter not holding on to this pointer.
        pack->SetCharacterDropRateTable(&table);
    }

    // The adjusted weights of the first character table.
    std::vector<float> CharacterWeights() {
        // Adjusting on every call lets a test call this twice to show that results don't compound.
        // With no table set, at(0) below would throw, so the test for a cleared table calls the
        // pack directly.
        pack->AdjustCharacterDropRateTables();
        std::vector<float> weights;
        for (const auto& entry : pack->adjustedCharacterDropRateTables().at(0).dropRates)
            weights.push_back(entry.probability);
        return weights;
    }

    // The adjusted weights of every gear entry, category by category.
    std::vector<std::vector<float>> GearWeights() {
        pack->AdjustGearDropRateTables();
        std::vector<std::vector<float>> weights;
        for (const auto& category : pack->adjustedGearTypeDropRateTables().at(0).dropRates) {
            // The reference stays valid while the row fills, because the outer vector grows again
            // only at the next category.
            auto& row = weights.emplace_back();
            for (const auto& entry : category.gearDropRates)
                row.push_back(entry.probability);
        }
        return weights;
    }

    BaseGachaPack* pack = nullptr;
};

void ExpectWeights(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A size mismatch leaves this helper before the loop can index past the shorter vector, but
    // the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "entry " << i;
}

TEST_F(DropRateAdjustmentTest, AMaxedCharacterKeepsAFifthAndHandsTheRestToTheOthers) {
    Characters({{"KnightM", 50.0f}, {"PriestC", 30.0f}, {"MonkC", 20.0f}});
    // 0.5 x 0.2 = 0.1; the 0.4 given up goes to 0.3 and 0.2 in proportion: x (1 + 0.4 / 0.5).
    ExpectWeights(CharacterWeights(), {0.1f, 0.54f, 0.36f});
    // The editor weights stay as they were: the next adjustment starts again from them.
    ExpectWeights(CharacterWeights(), {0.1f, 0.54f, 0.36f});
}

// With nobody to take the share, the knight keeps his full 0.5 instead of dropping to 0.1. The
// second table also shows that weights aren't scaled up to 1: they still add up to 0.5.
TEST_F(DropRateAdjustmentTest, ACharacterTableOfOnlyMaxedOrOnlyFreshCharactersKeepsItsWeights) {
    Characters({{"KnightM", 50.0f}});
    ExpectWeights(CharacterWeights(), {0.5f});
    Characters({{"PriestC", 30.0f}, {"MonkC", 20.0f}});
    ExpectWeights(CharacterWeights(), {0.3f, 0.2f});
}

TEST_F(DropRateAdjustmentTest, AnAllMaxedGearCategoryHandsItsListedWeightToItsSiblings) {
    struct Case {
        const char* name;
        std::vector<std::pair<GearInfo, float>> table;
        std::vector<std::vector<float>> weights;
    };
    // In the last case ClubC is listed under Bows, so it counts as a bow: the maxed bow drops from
    // 0.5 to 0.1 and the freed 0.4 lifts ClubC from 0.3 to 0.7, while the spear in the other
    // category stays at 0.2.
    const Case cases[] = {
        {"only its maxed item",
         {{{Catalogue("Bows"), Item("BowM")}, 50.0f},
          {{Catalogue("Clubs"), Item("ClubC")}, 30.0f},
          {{Catalogue("Clubs"), Item("SpearC")}, 20.0f}},
         // the bows keep 0.1 and pass 0.4 to the clubs: x (1 + 0.4 / 0.5)
         {{0.1f}, {0.54f, 0.36f}}},
        {"the listed weight counts an item beyond the arena",
         {{{Catalogue("Bows"), Item("BowM")}, 50.0f},
          {{Catalogue("Bows"), Item("FlailC")}, 50.0f},
          {{Catalogue("Clubs"), Item("ClubC")}, 30.0f},
          {{Catalogue("Clubs"), Item("SpearC")}, 20.0f}},
         // 0.8 of the listed 1.0 is passed on: x (1 + 0.8 / 0.5); the flail is not kept
         {{0.1f}, {0.78f, 0.52f}}},
        {"a mixed category shares within itself and passes nothing",
         {{{Catalogue("Bows"), Item("BowM")}, 50.0f},
          {{Catalogue("Bows"), Item("ClubC")}, 30.0f},
          {{Catalogue("Clubs"), Item("SpearC")}, 20.0f}},
         {{0.1f, 0.7f}, {0.2f}}},
    };
    for (const Case& c : cases) {
        // Names the case in failures raised inside ExpectWeights too, whose own message gives just
        // the entry index.
        SCOPED_TRACE(c.name);
        pack->SetGearDropRateTable(&c.table);
        const auto weights = GearWeights();
        ASSERT_EQ(weights.size(), c.weights.size());
        for (size_t i = 0; i < weights.size(); ++i)
            ExpectWeights(weights[i], c.weights[i]);
    }
}

TEST_F(DropRateAdjustmentTest, TheTableSettersGroupByRarityAndByCatalogue) {
    // A table is set first so that the null below has something to clear.
    Characters({{"PriestC", 40.0f}, {"KnightM", 10.0f}});
    pack->SetCharacterDropRateTable(nullptr);
    pack->AdjustCharacterDropRateTables();
    EXPECT_TRUE(pack->adjustedCharacterDropRateTables().empty());

    const std::vector<std::pair<GearInfo, float>> table = {{{Catalogue("Clubs"), Item("ClubC")}, 30.0f},
                                                           {{Catalogue("Bows"), Item("BowM")}, 50.0f},
                                                           {{Catalogue("Clubs"), Item("SpearC")}, 20.0f}};
    pack->SetGearDropRateTable(&table);
    pack->AdjustGearDropRateTables();
    const auto& categories = pack->adjustedGearTypeDropRateTables().at(0).dropRates;
    ASSERT_EQ(categories.size(), 2u);
    // Categories come in order of first appearance: Clubs opens the table, and the spear listed
    // after the bow still joins it, giving two entries.
    EXPECT_EQ(categories[0].GearTypeManagerSO, Catalogue("Clubs"));
    EXPECT_EQ(categories[0].gearDropRates.size(), 2u);
    // Weights belong to the entries inside a gear category; asking the category itself for one
    // throws.
    EXPECT_THROW(GearTypeDropRate().Probability(1.0f), engine::NotSupportedError);
}

} // namespace
