/*
 * Runs a BaseGachaPack on scripted random draws and checks which cards come out and that exactly
 * those draws were used. Each row of the case table configures the pack, lists the draws in the
 * order the roll asks for them, and names the expected cards and the number of errors. One
 * parameterised test runs the rows; the tests after it check what card texts cannot show, such as
 * shared card objects or where a reward is booked. The order matters: configure the pack, script
 * the draws, then generate, because the script is state shared through engine::Random.
 */
#include "GachaTestSupport.h"

#include "engine/runtime/Random.h"
#include "gacha/BaseGachaPack.h"
#include "items/ResourceLocationProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using GachaSystem::Core::GachaCard;

namespace {

// The items of the roll tests: gear "SwordC", "DaggerC" (Common), "SwordE" (Epic), "HammerL"
// (Legendary), "AxeL" (Legendary, from arena 2); characters "KnightC" (Common) and "MageE" (Epic).
using Items = std::map<std::string, engine::Ref<GachaItemSO>>;

// One row of the roll table. The draws are written out in full because the test fails both when
// the roll asks for one more and when one is left over, so a change in the number of draws shows
// up even if the cards stay the same.
struct RollCase {
    const char* name;
    std::function<void(BaseGachaPack&, const Items&)> setup;
    // Consumed front to back, with values from 0 to 1. In a range, 0.5 of 10..20 gives 15; in a
    // weighted pick a low value takes an early entry, so with two items of equal weight 0.2 gives
    // the first and 0.9 the second.
    std::vector<float> rolls;
    std::vector<std::string> cards;
    // Counts the error messages of the roll alone, since the log is cleared after the setup. A row
    // that leaves this at 0 also checks that the roll logs no error.
    int errors = 0;
};

// Currency lists left empty and the booster gate closed (noBoosterProb 1): the three rolls every such
// roll starts with are the money pick, the gem pick and the gate.
void ItemsOnly(BaseGachaPack& pack, int total) {
    pack.SetTotalCards(total);
    // The gate opens for a draw above this probability. No draw goes above 1, so the boosters stay
    // shut.
    pack.SetNoBoosterProb(1.0f);
}

// Gives the named items equal weights, so the order of the names decides which draw hits which
// item. A name that is not in the map makes at() throw instead of adding an empty entry.
void GearTable(BaseGachaPack& pack, const Items& items, const std::vector<std::string>& names) {
    std::vector<std::pair<GearInfo, float>> table;
    for (const auto& name : names)
        table.push_back({GearInfo{nullptr, items.at(name)}, 100.0f});
    // The table is a local variable, so this pointer is valid only for the duration of the call.
    pack.SetGearDropRateTable(&table);
}

// Does the same for characters, whose rows hold the item itself instead of a GearInfo around it.
void CharacterTable(BaseGachaPack& pack, const Items& items, const std::vector<std::string>& names) {
    std::vector<std::pair<engine::Ref<GachaItemSO>, float>> table;
    for (const auto& name : names)
        table.push_back({items.at(name), 100.0f});
    pack.SetCharacterDropRateTable(&table);
}

std::vector<std::string> Repeat(const std::string& text, int times) {
    return std::vector<std::string>(static_cast<size_t>(times), text);
}

// Joins the draws of the separate stages in order, so that a row can keep them in groups: the
// start, then type and rarity for each card, then the stacks and their items.
std::vector<float> Rolls(std::vector<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Must stay above the case table. Both are built at run time in the order of their definitions,
// and the rows copy these values while the table is built.
const std::vector<float> k_ItemsOnlyStart = {0.5f, 0.5f, 1.0f};

const RollCase k_RollCases[] = {
    {.name = "TotalOneTakesTheMoneyCard",
     .setup =
         [](BaseGachaPack& p, const Items&) {
             // The money card uses up the total of one, so the roll ends after two draws: no gem
             // pick and no gate. The second draw, 0.5 of 10..20, makes the amount 15.
             p.SetTotalCards(1);
             p.SetMoneyRange(10, 20);
             p.SetGemRange(5, 5);
         },
     .rolls = {0.5f, 0.5f},
     .cards = {"StandardCard15"}},
    {.name = "TotalOneWithoutMoneyTakesTheGemCard",
     .setup =
         [](BaseGachaPack& p, const Items&) {
             // The money pick costs a draw even with no range set and yields nothing, which leaves
             // the card to the gems. The last draw of 1.0 reaches the upper end of 5..9, so the
             // range includes its maximum.
             p.SetTotalCards(1);
             p.SetGemRange(5, 9);
         },
     .rolls = {0.3f, 0.3f, 1.0f},
     .cards = {"PremiumCard9"}},
    {.name = "TotalOneWithoutCurrencyOpensTheBoosters",
     .setup =
         [](BaseGachaPack& p, const Items&) {
             // The total does not limit the boosters: once the gate is open the booster count
             // applies, and a pack of one card hands out two.
             p.SetTotalCards(1);
             p.SetMinBoosterCardCount(2);
             p.SetMaxBoosterCardCount(2);
             p.SetBoosterProbs({{PvPBoosterType::Attack, 1.0f}});
         },
     // money, gem, gate (above 0), count (2..2 still draws), two booster picks
     .rolls = {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f},
     .cards = {"BoosterCardAttack", "BoosterCardAttack"}},
    {.name = "NoBoosterProbOneNeverOpensTheBoosters",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 2);
             p.SetMinBoosterCardCount(3);
             p.SetMaxBoosterCardCount(3);
             p.SetBoosterProbs({{PvPBoosterType::Attack, 1.0f}});
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC"});
         },
     // a gate roll of 1 is not above 1; two cards of type and rarity; one stack
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f}}),
     .cards = Repeat("GachaItemCard_SwordC", 2)},
    {.name = "BoostersMayOutnumberTheCards",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             p.SetTotalCards(4);
             p.SetMoneyRange(10, 10);
             p.SetGemRange(2, 2);
             p.SetMinBoosterCardCount(3);
             p.SetMaxBoosterCardCount(3);
             // With weights of 0.5 each, the picks 0.2 and 0.5 take Attack and 0.9 takes Hp. A
             // draw exactly on the border still belongs to the first entry.
             p.SetBoosterProbs({{PvPBoosterType::Attack, 0.5f}, {PvPBoosterType::Hp, 0.5f}});
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC"});
         },
     // money and amount, gem and amount, gate, count, three picks; 2 left, 3 boosters, no item card
     .rolls = {0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.2f, 0.9f, 0.5f},
     .cards = {"StandardCard10", "PremiumCard2", "BoosterCardAttack", "BoosterCardHp", "BoosterCardAttack"}},
    {.name = "ABoosterPickOfNothingLeavesTheCardToTheItems",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             // No booster weights are set, so the gate opens, the count comes out as 2 and both
             // picks draw without finding a type. The card is still owed, and three more draws
             // (type, rarity, item) make it an item card.
             p.SetTotalCards(1);
             p.SetMinBoosterCardCount(2);
             p.SetMaxBoosterCardCount(2);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC"});
         },
     .rolls = {0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
     .cards = {"GachaItemCard_SwordC"}},
    {.name = "AGuaranteedLegendaryWithoutOneFallsBackToEpic",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             // The arguments are the guaranteed Epic cards, then the guaranteed Legendary ones.
             // AxeL is the table's only Legendary and belongs to arena 2, which this pack has not
             // reached, so the guarantee steps down to SwordE.
             p.SetGuaranteeAmount(0, 1);
             p.SetGearDropRate(1.0f);
             GearTable(p, items, {"SwordC", "SwordE", "AxeL"});
         },
     // the type; no rarity roll for a guarantee; the Epic stack's item
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f}, {0.5f}}),
     .cards = {"GachaItemCard_SwordE"}},
    {.name = "AGuaranteedLegendaryWithoutEpicEitherBecomesCommon",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             p.SetGuaranteeAmount(0, 1);
             p.SetGearDropRate(1.0f);
             // With no Epic in the table either, the guarantee steps down once more, from
             // Legendary through Epic to Common, and still yields a card without logging an error.
             GearTable(p, items, {"SwordC", "AxeL"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f}, {0.5f}}),
     .cards = {"GachaItemCard_SwordC"}},
    {.name = "ARarityTheTypeLacksCountsForTheOtherType",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             p.SetGuaranteeAmount(1, 0);
             p.SetGearDropRate(1.0f);
             // The type draw can only give gear, but the gear table has no Epic. The guaranteed
             // Epic keeps its rarity and changes its type instead, so MageE comes out although
             // characters have no type weight.
             GearTable(p, items, {"SwordC"});
             CharacterTable(p, items, {"KnightC", "MageE"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f}, {0.5f}}),
     .cards = {"GachaItemCard_MageE"}},
    {.name = "GuaranteesGiveLegendaryFirstThenEpicThenRolledRarities",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 3);
             // Draws and results run in opposite directions: the Legendary and the Epic card are
             // settled before the third, while the finished list goes from Common up to Legendary.
             p.SetGuaranteeAmount(1, 1);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC", "SwordE", "HammerL"});
         },
     // types of the Legendary and the Epic card, type and rarity of the third; one item per rarity
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}),
     .cards = {"GachaItemCard_SwordC", "GachaItemCard_SwordE", "GachaItemCard_HammerL"}},
    {.name = "FiveCardsMakeOneStack",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             // Ten draws cover type and rarity for five cards. Five cards of one rarity form a
             // single stack without a draw for the stack count, so the one remaining draw, 0.9,
             // picks DaggerC for them all.
             ItemsOnly(p, 5);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC", "DaggerC"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, std::vector<float>(10, 0.5f), {0.9f}}),
     .cards = Repeat("GachaItemCard_DaggerC", 5)},
    {.name = "SixCardsMayStayOneStack",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             // From six cards of one rarity on, an extra draw decides the number of stacks. Here
             // it is 0.0 and keeps one stack, so a single item draw of 0.2 gives SwordC six times.
             ItemsOnly(p, 6);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC", "DaggerC"});
         },
     // the stack count (1), then one item
     .rolls = Rolls({k_ItemsOnlyStart, std::vector<float>(12, 0.5f), {0.0f, 0.2f}}),
     .cards = Repeat("GachaItemCard_SwordC", 6)},
    {.name = "SixCardsMaySplitIntoTwoStacks",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 6);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC", "DaggerC"});
         },
     // two stacks, factor 1.5: the second floor(6 / 2 x 1.5) = 4, the first the other 2; one item each
     .rolls = Rolls({k_ItemsOnlyStart, std::vector<float>(12, 0.5f), {0.9f, 1.0f, 0.2f, 0.9f}}),
     .cards = {"GachaItemCard_SwordC", "GachaItemCard_SwordC", "GachaItemCard_DaggerC",
               "GachaItemCard_DaggerC", "GachaItemCard_DaggerC", "GachaItemCard_DaggerC"}},
    {.name = "ItemsOfAHigherArenaNeverDrop",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             p.SetGearDropRate(1.0f);
             // The rarity draw gives Legendary, but AxeL is out of reach for this pack. A drawn
             // rarity steps down just as a guaranteed one does, so the card ends as the Common
             // SwordC.
             p.SetGearRarityDropRate(0.0f, 0.0f, 1.0f);
             GearTable(p, items, {"SwordC", "AxeL"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f}, {0.5f}}),
     .cards = {"GachaItemCard_SwordC"}},
    {.name = "APackOfThatArenaDropsThem",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             // The same table and draws as in the row before; the arena alone turns the result
             // from SwordC into AxeL.
             p.SetFoundInArena(2);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(0.0f, 0.0f, 1.0f);
             GearTable(p, items, {"SwordC", "AxeL"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f}, {0.5f}}),
     .cards = {"GachaItemCard_AxeL"}},
    {.name = "GearComesBeforeCharacters",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 2);
             // With two type weights of 0.5, the draw 0.9 makes the first card a character and 0.2
             // makes the second one gear. The result still lists the gear first, as stacks are
             // built by type and not in the order drawn.
             p.SetGearDropRate(0.5f);
             p.SetCharacterDropRate(0.5f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             p.SetCharacterRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC"});
             CharacterTable(p, items, {"KnightC"});
         },
     // a character card, then a gear card; the gear stack, then the character stack
     .rolls = Rolls({k_ItemsOnlyStart, {0.9f, 0.5f, 0.2f, 0.5f}, {0.5f, 0.5f}}),
     .cards = {"GachaItemCard_SwordC", "GachaItemCard_KnightC"}},
    {.name = "ZeroTypeWeightsGiveUpAfterAHundredRetries",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             // Neither type has a weight, so no draw can find one. The limit on retries is what
             // ends the roll.
             ItemsOnly(p, 3);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
             GearTable(p, items, {"SwordC"});
         },
     // one pick and 100 retries for the first card; the other two are left out without a draw
     .rolls = Rolls({k_ItemsOnlyStart, std::vector<float>(101, 0.5f)}),
     .cards = {},
     .errors = 2},
    {.name = "ARarityPickOfNothingLeavesTheCardOut",
     .setup =
         [](BaseGachaPack& p, const Items& items) {
             ItemsOnly(p, 1);
             // The type is found but no rarity has a weight. Unlike the type pick this is not
             // repeated: one rarity draw, one error, and no item draw.
             p.SetGearDropRate(1.0f);
             GearTable(p, items, {"SwordC"});
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f}}),
     .cards = {},
     .errors = 1},
    {.name = "ItemCardsOfAnEmptyTableAreDroppedAsBuilt",
     .setup =
         [](BaseGachaPack& p, const Items&) {
             // The cards get type and rarity, four draws in all, but there is no item table to
             // fill them from. They vanish without an item draw and without an error.
             ItemsOnly(p, 2);
             p.SetGearDropRate(1.0f);
             p.SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
         },
     .rolls = Rolls({k_ItemsOnlyStart, {0.5f, 0.5f, 0.5f, 0.5f}}),
     .cards = {}},
};

class PackRollFixture : public gacha_test::GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        LoadCards({
            {"i/SwordC.asset.json", gacha_test::ItemJson("Gear", "swordC", "Common")},
            {"i/DaggerC.asset.json", gacha_test::ItemJson("Gear", "daggerC", "Common")},
            {"i/SwordE.asset.json", gacha_test::ItemJson("Gear", "swordE", "Epic")},
            {"i/HammerL.asset.json", gacha_test::ItemJson("Gear", "hammerL", "Legendary")},
            {"i/AxeL.asset.json", gacha_test::ItemJson("Gear", "axeL", "Legendary", 2)},
            {"i/KnightC.asset.json", gacha_test::ItemJson("Hero", "knightC", "Common")},
            {"i/MageE.asset.json", gacha_test::ItemJson("Hero", "mageE", "Epic")},
            {"p/Bronze.asset.json", R"({"type": "BaseGachaPack", "fields": {"m_guid": "bronze",
                "cardTemplates": {"$asset": "t/Templates"}}})"},
        });
        // The keys are the file names used by the case table, not the guids, which begin with a
        // small letter.
        for (const char* name : {"SwordC", "DaggerC", "SwordE", "HammerL", "AxeL", "KnightC", "MageE"})
            items[name] = &Asset<GachaItemSO>(std::string("i/") + name);
        pack = &Asset<BaseGachaPack>("p/Bronze");
    }
    // The script outlives a test object, so draws left over by a failed test would otherwise feed
    // the next one.
    void TearDown() override { engine::Random::ClearScript(); }

    Items items;
    BaseGachaPack* pack = nullptr;
};

// GoogleTest finds this overload through the namespace of RollCase and prints the row's name on a
// failure; without it the output would be the raw bytes of the struct.
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}

class PackRollTest : public PackRollFixture, public ::testing::WithParamInterface<RollCase> {};

TEST_P(PackRollTest, TheRollMakesTheseCardsFromExactlyTheseDraws) {
    const RollCase& c = GetParam();
    c.setup(*pack, items);
    // Clears after the setup and before the roll, so that the error count covers GenerateCards
    // alone.
    world.log().Clear();
    engine::Random::Script(c.rolls);
    std::optional<GachaSystem::Core::GachaPack::CardList> cards;
    ASSERT_NO_THROW(cards = pack->GenerateCards()) << "the roll drew more than scripted";
    ASSERT_TRUE(cards.has_value());
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u) << "the roll drew less than scripted";
    EXPECT_EQ(gacha_test::Texts(*cards), c.cards);
    EXPECT_EQ(static_cast<int>(world.log().Texts(engine::LogLevel::Error).size()), c.errors);
}

INSTANTIATE_TEST_SUITE_P(Rolls, PackRollTest, ::testing::ValuesIn(k_RollCases),
                         [](const ::testing::TestParamInfo<RollCase>& test) {
                             // The name becomes part of the test name, so each row needs a unique
                             // one made of letters, digits and underscores.
                             return std::string(test.param.name);
                         });

TEST_F(PackRollFixture, AHopelessTypePickIsReportedOnce) {
    ItemsOnly(*pack, 3);
    // 104 draws are the three at the start, one type pick and its 100 retries. The message must
    // appear once for the whole roll, not once per retry or per card.
    engine::Random::Script(std::vector<float>(104, 0.5f));
    pack->GenerateCards();
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("RngInfos is null")), 1);
}

TEST_F(PackRollFixture, StacksAreOneCardObjectAndTheSplitKeepsTheCount) {
    ItemsOnly(*pack, 6);
    pack->SetGearDropRate(1.0f);
    pack->SetGearRarityDropRate(1.0f, 0.0f, 0.0f);
    GearTable(*pack, items, {"SwordC", "DaggerC"});
    // Two stacks with the least factor: the second floor(3 x 0.5) = 1 card, the first 5.
    engine::Random::Script(Rolls({k_ItemsOnlyStart, std::vector<float>(12, 0.5f), {0.9f, 0.0f, 0.2f, 0.9f}}));
    const auto cards = *pack->GenerateCards();
    ASSERT_EQ(cards.size(), 6u);
    // Equal texts would not prove sharing, so the pointers are compared: cards 0 to 4 are one
    // object, card 5 is another.
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(cards[i].get(), cards[0].get());
    EXPECT_NE(cards[5].get(), cards[0].get());
    EXPECT_EQ(gacha_test::Text(cards[5]), "GachaItemCard_DaggerC");
}

TEST_F(PackRollFixture, AMissingTemplateGivesANullCard) {
    ItemsOnly(*pack, 1);
    pack->SetMoneyRange(1, 1);
    // Replaces the templates with an empty asset. The money card is still drawn, with a pick and
    // an amount, and keeps its place in the list as a null pointer, so the list length does not
    // show the failure.
    pack->CardTemplates(&engine::CreateAsset<GachaSystem::Core::GachaCardTemplates>());
    engine::Random::Script({0.5f, 0.0f});
    EXPECT_EQ(gacha_test::Texts(*pack->GenerateCards()), std::vector<std::string>{"null"});
}

TEST_F(PackRollFixture, TheCurrencyCardsCarryThePacksProvider) {
    ItemsOnly(*pack, 1);
    pack->SetMoneyRange(30, 30);
    // The provider set on the pack has to reach the card, because granting the reward books the
    // change under the provider's location.
    pack->ResourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "bronze"));
    engine::Random::Script({0.5f, 0.0f});
    (*pack->GenerateCards())[0]->GrantReward();
    EXPECT_EQ(coins->value(), 30.0f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].location, ResourceLocation::Box);
}

} // namespace

namespace {

TEST_F(PackRollFixture, TheSimulationLogSharesTheCardsThatHaveARarity) {
    // Money cards carry a rarity module, boosters do not: only the money card is listed.
    pack->SetTotalCards(2);
    // No draws are scripted here. The money amount, the booster count and the booster type each
    // have a single possible value, so the expected line does not depend on chance.
    pack->SetMoneyRange(5, 5);
    pack->SetMinBoosterCardCount(1);
    pack->SetMaxBoosterCardCount(1);
    pack->SetBoosterProbs({{PvPBoosterType::Hp, 1.0f}});
    world.log().Clear();
    pack->PrintGeneratedCards();
    const auto lines = world.log().Texts(engine::LogLevel::Info);
    // The share is 100 percent because the booster card is not counted; over both cards it would
    // be 50.00%.
    EXPECT_EQ(lines, std::vector<std::string>{"StandardCard5 = 100.00% "});
}

} // namespace
