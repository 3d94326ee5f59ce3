/*
 * Tests the scripted choice of the next pack, which depends on the arena's won matches, a saved
 * counter and, failing those, weighted chances. The first wins index row 0 of a table directly;
 * after that the counter selects a row and a column, and a counter outside the table leads to a
 * weighted roll. Rolls are scripted, so a test fixes both the outcome and the number of draws. The
 * remaining tests cover missing packs, the reward that draws from a collection, the reading of a
 * pack's type from its name, and packs sold as shop products.
 */
#include "GachaTestSupport.h"

#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "core/events/GameEventHandler.h"
#include "engine/runtime/Random.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/ManualGachaPack.h"
#include "gacha/RandomPackWithConditionStrategySO.h"
#include "gacha/UnpackEventCode.h"
#include "items/RandomGachaPackRewardModule.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace GachaSystem::Core;

namespace ChoiceTest {

// An arena that content can name. The tests here vary only its number of won matches; the points
// are fixed values that none of them checks.
class Arena : public Corvane::PvP::PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 3.0f; }
    float lostNumOfPoints() const override { return 1.0f; }
    static void Reflect(engine::TypeBuilder<Arena>& t) { t.Base<Corvane::PvP::PvPArenaSO>(); }
};

// A manual pack tied to a shop product through its JSON, used to see what GenerateCards returns
// for such a pack.
class ShopPack : public ManualGachaPack {
public:
    static void Reflect(engine::TypeBuilder<ShopPack>& t) { t.Base<ManualGachaPack>(); }
};

} // namespace ChoiceTest

namespace {

// One call of the choice, with the state before it and the expected state after it. The counter
// encodes a table position as 100 x row + column: 201 means row 2, column 1, which is Classic. 5
// lies past the three columns of row 0 and 300 past the last row, so both lead to a weighted roll.
struct ChoiceCase {
    const char* name;
    // While this is below the length of row 0 it is the column to take, and the counter is neither
    // used nor changed.
    int won = 0;
    int counter = 0;
    // False clears the chosen arena, so the choice goes straight to the counter even with 0 wins.
    bool arena = true;
    // Exactly the rolls the choice may draw, no more and no fewer. Empty means the table alone
    // decides.
    std::vector<float> rolls = {};
    std::string pack;
    // A pick from the table adds 1 to the counter, and so does a weighted Classic. A weighted
    // Great sets it to 100 and a weighted Ultra to 200, the starts of rows 1 and 2.
    int counterAfter = 0;
};

// Rows: [Classic, Great, Classic], [Great, Classic], [Ultra, Classic]; chances Classic 0.2, Great 0.3,
// Ultra 0.5 (running sums 0.2, 0.5, 1.0).
const ChoiceCase k_ChoiceCases[] = {
    {.name = "NoWinGivesRowZerosFirstPack", .won = 0, .pack = "ClassicBox"},
    {.name = "OneWinGivesRowZerosSecondPack", .won = 1, .pack = "GreatBox"},
    {.name = "TwoWinsGiveRowZerosThirdPack", .won = 2, .pack = "ClassicBox"},
    {.name = "PastTheWinsTheCounterWalksRowZero",
     .won = 3,
     .counter = 1,
     .pack = "GreatBox",
     .counterAfter = 2},
    {.name = "AWeightedUltraMovesTheCounterToRowTwo",
     .won = 3,
     .counter = 5,
     .rolls = {0.9f},
     .pack = "UltraBox",
     .counterAfter = 200},
    {.name = "AWeightedGreatMovesTheCounterToRowOne",
     .won = 3,
     .counter = 5,
     .rolls = {0.4f},
     .pack = "GreatBox",
     .counterAfter = 100},
    {.name = "AWeightedClassicKeepsCounting",
     .won = 3,
     .counter = 5,
     .rolls = {0.1f},
     .pack = "ClassicBox",
     .counterAfter = 6},
    {.name = "RowOneFollowsAGreat", .won = 3, .counter = 100, .pack = "GreatBox", .counterAfter = 101},
    {.name = "RowTwoFollowsAnUltra", .won = 3, .counter = 201, .pack = "ClassicBox", .counterAfter = 202},
    {.name = "ACounterPastTheRowsChoosesByWeightAndKeepsCounting",
     .won = 3,
     .counter = 300,
     .rolls = {0.1f},
     .pack = "ClassicBox",
     .counterAfter = 301},
    {.name = "ANegativeCounterChoosesByWeight",
     .won = 3,
     .counter = -3,
     .rolls = {0.4f},
     .pack = "GreatBox",
     .counterAfter = 100},
    {.name = "WithoutAnArenaTheWinsAreSkipped",
     .won = 0,
     .counter = 1,
     .arena = false,
     .pack = "GreatBox",
     .counterAfter = 2},
};

// Loads three packs, an arena, the counter and the strategy that links them. It is kept apart from
// the parameterized class so that plain tests can use it too.
class PackChoiceFixture : public gacha_test::GachaFixture {
protected:
    void SetUp() override {
        GachaFixture::SetUp();
        engine::Register<ChoiceTest::Arena>();
        engine::Register<ChoiceTest::ShopPack>();
        // The strategy reads the arena through the variable "a/Chosen" and the counter through
        // "v/Counter", so tests steer it by changing those two assets. "c/Empty" uses the same
        // strategy with no packs.
        LoadCards({
            {"p/ClassicBox.asset.json", R"({"type": "BaseGachaPack", "fields": {"m_guid": "classic"}})"},
            {"p/GreatBox.asset.json", R"({"type": "BaseGachaPack", "fields": {"m_guid": "great"}})"},
            {"p/UltraBox.asset.json", R"({"type": "BaseGachaPack", "fields": {"m_guid": "ultra"}})"},
            {"p/Offer.asset.json", R"({"type": "ShopProductSO", "fields": {}})"},
            {"p/ShopPack.asset.json", R"({"type": "ChoiceTest::ShopPack", "fields": {"m_guid": "shop",
                "m_ShopProductSO": {"$asset": "p/Offer"}}})"},
            {"a/Arena1.asset.json", R"({"type": "ChoiceTest::Arena", "fields": {"m_guid": "arena1"}})"},
            {"a/Chosen.asset.json",
             R"({"type": "Corvane::PvP::PvPArenaVariable", "fields": {"m_InitialValue": {"$asset": "a/Arena1"}}})"},
            {"v/Counter.asset.json", R"({"type": "IntVariable", "fields": {}})"},
            {"s/Scripted.asset.json", R"({"type": "GachaSystem::Core::RandomPackWithConditionStrategySO",
                "fields": {"m_CurrentChosenArena": {"$asset": "a/Chosen"},
                "m_EncodingNumberVariable": {"$asset": "v/Counter"},
                "m_GachaPackTypeArr2D": [["Classic", "Great", "Classic"], ["Great", "Classic"], ["Ultra", "Classic"]]}})"},
            {"c/Empty.asset.json", R"({"type": "GachaSystem::Core::GachaPacksCollection", "fields": {
                "packRngInfos": [], "randomPackStrategySO": {"$asset": "s/Scripted"}}})"},
        });
        strategy = &Asset<RandomPackWithConditionStrategySO>("s/Scripted");
        counter = &Asset<IntVariable>("v/Counter");
        chosen = &Asset<Corvane::PvP::PvPArenaVariable>("a/Chosen");
        arena = &Asset<Corvane::PvP::PvPArenaSO>("a/Arena1");
        // Order matters for weighted rolls, which are compared with the running sums: 0.1 falls to
        // Classic, 0.4 lies between 0.2 and 0.5 and gives Great, and 0.9 gives Ultra.
        list = {Info("ClassicBox", 0.2f), Info("GreatBox", 0.3f), Info("UltraBox", 0.5f)};
    }
    // The script belongs to the global random source, so it would otherwise carry over into the
    // next test.
    void TearDown() override { engine::Random::ClearScript(); }

    // `pack` is the file name under "p/"; content must be loaded before this is called.
    PackRngInfo Info(const std::string& pack, float probability) {
        PackRngInfo info;
        info.pack = &Asset<GachaPack>("p/" + pack);
        info.probability = probability;
        return info;
    }
    // Runs one choice, which may also move the counter, and returns the pack's name, or "none" if
    // there was no pack.
    std::string Choose(const std::vector<PackRngInfo>& packs) {
        const auto pack = strategy->GetRandom(packs);
        return pack ? pack->name() : std::string("none");
    }

    RandomPackWithConditionStrategySO* strategy = nullptr;
    IntVariable* counter = nullptr;
    Corvane::PvP::PvPArenaVariable* chosen = nullptr;
    Corvane::PvP::PvPArenaSO* arena = nullptr;
    std::vector<PackRngInfo> list;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// instead of the raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class PackChoiceTest : public PackChoiceFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PackChoiceTest, TheScriptedChoiceGivesThisPackAndLeavesTheCounterSo) {
    const ChoiceCase& c = GetParam();
    // Wins, counter and arena all have to be in place before Choose, which reads them during the
    // call.
    arena->totalNumOfWonMatches(c.won);
    counter->value(c.counter);
    if (!c.arena) chosen->value(nullptr);
    // A draw beyond the scripted rolls throws.
    engine::Random::Script(c.rolls);
    EXPECT_EQ(Choose(list), c.pack);
    // Together with the throw on extra draws, this proves that exactly the listed number of rolls
    // was used, and none at all for picks from the table.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    EXPECT_EQ(counter->value(), c.counterAfter);
}

INSTANTIATE_TEST_SUITE_P(Choices, PackChoiceTest, ::testing::ValuesIn(k_ChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& test) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, which is why the case names have no
                             // spaces.
                             return std::string(test.param.name);
                         });

TEST_F(PackChoiceFixture, AfterAWeightedUltraTheNextCallsWalkRowTwo) {
    arena->totalNumOfWonMatches(3);
    counter->value(5);
    // Two rolls for four calls: only the first and the last are weighted, the two between them
    // read row 2.
    engine::Random::Script({0.9f, 0.1f});
    std::vector<std::string> picks;
    // Counter 5 is past row 0, so 0.9 gives Ultra and sets 200. Then 200 gives Ultra and 201 gives
    // Classic, each adding 1. At 202 the two-column row is used up, so 0.1 gives Classic and the
    // counter goes on to 203.
    for (int i = 0; i < 4; ++i) {
        const std::string pick = Choose(list);
        picks.push_back(pick + "@" + std::to_string(counter->value()));
    }
    EXPECT_EQ(picks,
              (std::vector<std::string>{"UltraBox@200", "UltraBox@201", "ClassicBox@202", "ClassicBox@203"}));
}

TEST_F(PackChoiceFixture, ATypeWithoutAPackIsLeftOutOfItsRowAndAnEmptyListGivesNone) {
    // Without Great, row 0 closes up from [Classic, Great, Classic] to [Classic, Classic]. One win
    // therefore picks Classic from column 1, where the full list would give Great.
    const std::vector<PackRngInfo> noGreat = {Info("ClassicBox", 0.5f), Info("UltraBox", 0.5f)};
    arena->totalNumOfWonMatches(1);
    // With an empty script a draw throws, so the picks below must come about without a roll.
    engine::Random::Script({});
    // Row 0 reads [Classic, Classic].
    EXPECT_EQ(Choose(noGreat), "ClassicBox");
    // A value other than 0, so that a reset of the counter would show as well as a step.
    counter->value(7);
    EXPECT_EQ(Choose({}), "none");
    EXPECT_EQ(counter->value(), 7);

    // A reward drawing from an empty collection raises no opening.
    int openings = 0;
    // Counts how often an opening is announced; the reward must not announce one when there is no
    // pack to open.
    Tessarine::Events::GameEventHandler::AddActionEvent(
        UnpackEventCode::OnUnpackStart, Tessarine::Events::GameEventHandler::Action([&] { ++openings; }));
    RandomGachaPackRewardModule reward;
    // This collection has no packs, so its strategy returns null and the reward has to cope with
    // that.
    reward.gachaPackCollection(&Asset<GachaPacksCollection>("c/Empty"));
    reward.GrantReward();
    EXPECT_EQ(openings, 0);
}

TEST_F(PackChoiceFixture, ThePackTypeIsACaseSensitiveSearchOfTheName) {
    struct Case {
        const char* name;
        GachaPackType type;
    };
    // Classic is looked for before Great, so a name with both is Classic. A name with neither is
    // Ultra, which also catches "classicbox", as the search does not ignore case.
    const Case cases[] = {{"GreatClassicBox", GachaPackType::Classic},
                          {"MyGreatBox", GachaPackType::Great},
                          {"Box", GachaPackType::Ultra},
                          {"classicbox", GachaPackType::Ultra}};
    auto& pack = Asset<GachaPack>("p/ClassicBox");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the name changes while the asset stays the same, so the type cannot come from the
        // guid or the path.
        pack.name(c.name);
        EXPECT_EQ(RandomPackWithConditionStrategySO::GetPackType(pack), c.type);
    }
}

TEST_F(PackChoiceFixture, AShopProductPackGivesNoList) {
    auto& shopPack = Asset<GachaPack>("p/ShopPack");
    // Asked once without a generator in the scene and once with one, so that the missing list is
    // not merely due to the missing generator. The result is an empty optional, not an empty list.
    EXPECT_FALSE(shopPack.GenerateCards().has_value());
    engine::SceneObject::Create("Generator").AddComponent<GachaCardGenerator>();
    EXPECT_FALSE(shopPack.GenerateCards().has_value());
}

} // namespace
