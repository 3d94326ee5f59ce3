/*
 * Checks the upgrade costs and limits of items whose modules hold tables of required cards and
 * currencies. The fixture loads JSON items that differ in table lengths and stat levels, and the
 * cases query them through ItemSOExtensions, through the module itself or through a card
 * catalogue. Level L reads entry L - 1 of a table. Balances and the log of changes come from the
 * EconomyTest base, so a case sets cards and coins first and then compares what an upgrade took.
 */
#include "tests/support/EconomyTestSupport.h"

#include "items/CardItemModule.h"
#include "items/GachaItemManagerSO.h"
#include "items/GachaUpgradeRequirementData.h"
#include "items/ItemSOExtensions.h"
#include "items/RarityBasedUpgradableItemModule.h"
#include "items/TestUpgradableItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "rpg/RpgTypes.h"

#include <string>
#include <vector>

using economy_test::Describe;
using economy_test::EconomyTest;
using persistence_test::Asset;
using X = ItemSOExtensions;

namespace UpgradeTest {

class Blades : public GachaItemManagerSO<ItemSO> {};

} // namespace UpgradeTest

namespace {

// Yields a bare key and value, not a complete object: each caller splices it in after a $type
// entry and adds the brace that closes the module. Both arguments must already be JSON text, since
// they are inserted without quotes.
std::string Tables(const std::string& cards, const std::string& currencies) {
    return R"("m_UpgradeRequirementData": {"m_RequiredNumOfCardsLevels": )" + cards +
           R"(, "m_RequiredAmountOfCurrencyLevelsMap": )" + currencies + "}";
}

const char* const k_Coins5 =
    R"({"m_Keys": ["Standard"], "m_Values": [{"levels": [100, 250, 600, 800, 1000]}]})";
// Keys and values pair up by position, so Standard has three levels and Premium two. The unequal
// lengths let level 3 run past the end of the Premium table while Standard still has an entry.
const char* const k_Coins3Gems2 =
    R"({"m_Keys": ["Standard", "Premium"], "m_Values": [{"levels": [100, 250, 600]}, {"levels": [1, 2]}]})";

class GachaUpgradeTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Comes before the load because the content below names a Corvane::RPG module type by
        // string.
        RegisterRpgTypes();
        const auto item = [](const char* guid, const std::string& modules) {
            return R"({"type": "ItemSO", "fields": {"m_guid": ")" + std::string(guid) +
                   R"(", "m_ItemModules": [{"$type": "NameItemModule", "m_DisplayName": "Blade"},
                   {"$type": "CardItemModule"}, )" +
                   modules + "]}}";
        };
        // LevelMax 4 lies below the five coin levels of u/Capped and above the three of
        // u/ByRarity, so the two items meet the stat limit from opposite sides.
        const std::string stats = R"({"$type": "Corvane::RPG::RarityBasedStatsItemModule", "m_StatByRarity":
            {"m_Keys": ["Common"], "m_Values": [{"LevelMax": 4, "InitialStat": []}]}})";
        LoadEconomy({
            {"u/Long.asset.json", item("long", R"({"$type": "TestUpgradableItemModule", )" +
                                                   Tables("[2, 5, 10]", k_Coins5) + "}")},
            {"u/Short.asset.json", item("short", R"({"$type": "TestUpgradableItemModule", )" +
                                                     Tables("[2, 5, 10]", k_Coins3Gems2) + "}")},
            {"u/NoCards.asset.json", item("nocards", R"({"$type": "TestUpgradableItemModule", )" +
                                                         Tables("[]", k_Coins3Gems2) + "}")},
            {"u/Capped.asset.json", item("capped", stats + R"(, {"$type": "TestUpgradableItemModule", )" +
                                                       Tables("[2, 5, 10]", k_Coins5) + "}")},
            {"u/ByRarity.asset.json",
             item("byrarity", stats + R"(, {"$type": "RarityBasedUpgradableItemModule", )" +
                                  Tables("[2, 5]", k_Coins3Gems2) + "}")},
        });
    }

    const ItemSO& Item(const char* path) { return Asset<ItemSO>(path); }
    std::shared_ptr<TestUpgradableItemModule> Module(const char* path) {
        return Item(path).GetModule<TestUpgradableItemModule>();
    }
};

// u/Long reaches 5 through its coin table although its card table stops at three entries. u/Capped
// has the same tables but yields min(5, 4) = 4. u/ByRarity expects 4 with no table longer than
// three, so its module type follows LevelMax even beyond the tables.
TEST_F(GachaUpgradeTest, MaximumIsTheLongestTableCappedByTheStatLevels) {
    struct Case {
        const char* item;
        int max;
    };
    const Case cases[] = {
        {"u/Long", 5}, {"u/Short", 3}, {"u/NoCards", 3}, {"u/Capped", 4}, {"u/ByRarity", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(X::GetMaxUpgradeLevel(Item(c.item)), c.max);
    }
}

// At level 4 of u/Long the card table [2, 5, 10] has run out and repeats 10, while coins still
// read their fourth entry, 800. An empty card table adds no card requirement at all, rather than
// one of zero. Cards come before currencies in the list.
TEST_F(GachaUpgradeTest, EachLevelReadsItsEntryAndLevelsBeyondATableRepeatItsLast) {
    struct Case {
        const char* item;
        int level;
        const char* requirements;
    };
    const Case cases[] = {
        {"u/Long", 1, "Cards 2, Currency Standard 100"},
        {"u/Long", 2, "Cards 5, Currency Standard 250"},
        {"u/Long", 3, "Cards 10, Currency Standard 600"},
        {"u/Long", 4, "Cards 10, Currency Standard 800"},
        {"u/Long", 5, "Cards 10, Currency Standard 1000"},
        {"u/Short", 3, "Cards 10, Currency Standard 600, Currency Premium 2"},
        {"u/NoCards", 2, "Currency Standard 250, Currency Premium 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " level " + std::to_string(c.level));
        EXPECT_EQ(Describe(X::GetUpgradeRequirementsOfLevel(Item(c.item), c.level)), c.requirements);
    }
}

TEST_F(GachaUpgradeTest, RequirementListsAreRebuiltOnEveryQuery) {
    auto module = Module("u/Long");
    const auto first = module->GetUpgradeRequirementsOfLevel(2);
    // Changes the table between the two queries: level 2 now reads 3 instead of 5. The list
    // fetched earlier must keep its 5, which shows that it shares no requirement object with the
    // new one.
    module->GetUpgradeRequirementData().requiredNumOfCardsLevels({1, 3});
    const auto second = module->GetUpgradeRequirementsOfLevel(2);
    EXPECT_NE(first.front(), second.front());
    EXPECT_EQ(Describe(second), "Cards 3, Currency Standard 250");
    EXPECT_EQ(Describe(first), "Cards 5, Currency Standard 250");
}

TEST_F(GachaUpgradeTest, UpgradingPaysCardsAndCoinsLoggedAtTheUpgradeLocationWithTheItemName) {
    const ItemSO& item = Item("u/Long");
    X::UpdateNumOfCards(item, 6, false);
    coins->value(300.0f);
    ASSERT_EQ(X::GetCurrentUpgradeLevel(item), 1);
    // Going from level 1 to 2 costs 5 cards and 250 coins, which leaves 6 - 5 = 1 card and 300 -
    // 250 = 50 coins. Only the coin payment shows up in changes; the cards leave no entry.
    EXPECT_TRUE(X::TryUpgrade(item, true));
    EXPECT_EQ(X::GetCurrentUpgradeLevel(item), 2);
    EXPECT_EQ(X::GetNumOfCards(item), 1);
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, "spend");
    EXPECT_EQ(changes[0].location, ResourceLocation::UpgradePart);
    EXPECT_EQ(changes[0].itemId, "Blade");

    // Level 3 needs 10 cards: refused, nothing taken.
    EXPECT_FALSE(X::TryUpgrade(item, true));
    EXPECT_EQ(X::GetNumOfCards(item), 1);
    EXPECT_FLOAT_EQ(coins->value(), 50.0f);
}

TEST_F(GachaUpgradeTest, AnItemAtTheEndOfItsTablesUpgradesNoFurther) {
    const ItemSO& item = Item("u/Short");
    // Level 3 is the longest table's length, and the balances are ample, so the refusal can only
    // come from the level limit.
    X::SetUpgradeLevel(item, 3);
    X::UpdateNumOfCards(item, 100, false);
    coins->value(10000.0f);
    gems->value(100.0f);
    EXPECT_TRUE(X::IsMaxUpgradeLevel(item));
    EXPECT_FALSE(X::TryUpgrade(item, true));
    EXPECT_EQ(X::GetNumOfCards(item), 100);
    EXPECT_FLOAT_EQ(coins->value(), 10000.0f);
    EXPECT_FLOAT_EQ(gems->value(), 100.0f);
}

TEST_F(GachaUpgradeTest, DowngradeGoesBackToLevelZeroAndAnnouncesOnlyWhenAsked) {
    auto module = Module("u/Long");
    int events = 0;
    module->onDowngradeLevelChanged.Add([&](UpgradableItemModule&) { ++events; });
    struct Case {
        int level;
        bool notify;
        int events;
    };
    // The last case asks for the event but starts at 0, where nothing changes, so none is raised.
    // The target is 0 even though a new item starts at level 1.
    const Case cases[] = {{2, false, 0}, {2, true, 1}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        events = 0;
        module->upgradeLevel(c.level);
        EXPECT_EQ(module->IsDowngradable(), c.level > 0);
        module->Downgrade(c.notify);
        EXPECT_EQ(module->upgradeLevel(), 0);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(GachaUpgradeTest, DowngradeResourceTotalsEveryLevelPaidUpToTheCurrentOne) {
    auto module = Module("u/Long");
    struct Case {
        int level;
        int cards;
        float coins;
    };
    // Level 4 sums 2 + 5 + 10 + 10 = 27 cards, with the last card entry repeated, and 100 + 250 +
    // 600 + 800 = 1750 coins. Level 0 still lists Standard in the map, with an amount of 0.
    const Case cases[] = {{0, 0, 0.0f}, {1, 2, 100.0f}, {2, 7, 350.0f}, {4, 27, 1750.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        module->upgradeLevel(c.level);
        const auto resource = module->GetDowngradeResource();
        EXPECT_EQ(resource.numOfCards, c.cards);
        ASSERT_EQ(resource.amountOfCurrencyMap.size(), 1u);
        EXPECT_FLOAT_EQ(resource.amountOfCurrencyMap.at(CurrencyType::Standard), c.coins);
    }
}

TEST_F(GachaUpgradeTest, EmptyTablesCostNothing) {
    // With no tables there is no last entry to repeat, so a lookup at level 3 gives 0, and so does
    // a currency that has no key.
    GachaUpgradeRequirementData data;
    EXPECT_EQ(data.GetMaxUpgradeLevel(), 0);
    EXPECT_EQ(data.GetRequiredNumOfCards(3), 0);
    EXPECT_FLOAT_EQ(data.GetRequiredAmountOfCurrency(CurrencyType::Premium, 3), 0.0f);
    EXPECT_EQ(data.GetRequiredAmountOfCurrencyCount(CurrencyType::Premium), 0);
}

TEST_F(GachaUpgradeTest, ACardCatalogueSetsCardCountsAndUpgradesThroughTheItem) {
    auto& blades = engine::CreateAsset<UpgradeTest::Blades>();
    const ItemSO& item = Item("u/Long");
    int cardEvents = 0;
    item.GetModule<CardItemModule>()->onNumOfCardsChanged.Add([&](CardItemModule&) { ++cardEvents; });
    // The count is set, not added: 5 and then 6 leaves 6, not 11. Only the second call asks for
    // the event. The item is never put into the catalogue, and these calls work on it all the
    // same.
    blades.UpdateItemCard(item, 5, false);
    blades.UpdateItemCard(item, 6, true);
    EXPECT_EQ(X::GetNumOfCards(item), 6);
    EXPECT_EQ(cardEvents, 1);
    coins->value(250.0f);
    // Level 2 costs 5 cards and exactly the 250 coins held, so a balance equal to the price is
    // enough. The second attempt then finds 1 card and no coins.
    EXPECT_TRUE(blades.TryUpgradeItem(item, false));
    EXPECT_EQ(X::GetCurrentUpgradeLevel(item), 2);
    EXPECT_FALSE(blades.TryUpgradeItem(item, false));
}

} // namespace
