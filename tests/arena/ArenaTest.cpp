/*
 * Tests arenas, their tournament and the score gauge on a small set of assets written as JSON. The
 * fixture registers the types, then loads a ladder of three arenas and one arena that belongs to
 * no tournament; the tests look assets up by path and check what is derived from them. Match
 * counters and boosters are compared with the stored preferences, so the key names are part of
 * what is tested. Small subclasses fill in the values that the arena and gauge bases leave open.
 */
#include "tests/support/ContentTestSupport.h"

#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "arena/PvPTournamentSO.h"
#include "arena/RPSCalculatorSO.h"
#include "core/ranges/RangeFloatValue.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/GachaTypes.h"
#include "items/ItemSOExtensions.h"
#include "items/PvPBoosterRewardModule.h"
#include "items/RandomGachaPackRewardModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_Empty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Corvane::PvP;
using persistence_test::Asset;

namespace ArenaTest {

class Arena : public PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 3.0f; }
    float lostNumOfPoints() const override { return 1.0f; }
    static void Reflect(engine::TypeBuilder<Arena>& t) { t.Base<PvPArenaSO>(); }
};

class Tournament : public PvPTournamentSO {
public:
    // Writes the count directly, so that the bracket test can try many sizes without an asset for
    // each.
    void Contestants(int32_t count) { m_NumOfContestant = count; }
    static void Reflect(engine::TypeBuilder<Tournament>& t) { t.Base<PvPTournamentSO>(); }
};

// A gauge whose value is the player's score and whose range is [0, opponent's score].
class Gauge : public RPSCalculatorSO {
public:
    class Data : public RPSData {
    public:
        Data(float player, float opponent) : RPSData(player, opponent), m_Range(0.0f, opponent) {}
        float rpsValue() const override { return scoreOfPlayer(); }
        std::string stateLabel() const override { return k_EvenLabel; }
        const RangeValue<float>& rpsRange() const override { return m_Range; }

    private:
        // The range is handed out by reference, so it has to live as long as the data object does.
        RangeFloatValue m_Range;
    };

    std::shared_ptr<RPSData> CalcRPSValue(float player, float opponent) const override {
        return std::make_shared<Data>(player, opponent);
    }
    static void Reflect(engine::TypeBuilder<Gauge>& t) { t.Base<RPSCalculatorSO>(); }
};

} // namespace ArenaTest

namespace {

// `guid` is put in quotes here, but `tournament` is pasted as raw JSON: an asset reference or the
// word null. `more` lands inside the fields object right after the module list, so it must begin
// with a comma when it is not empty.
std::string ArenaJson(const std::string& guid, const std::string& tournament, bool unlocked,
                      const std::string& more = "") {
    return R"({"type": "ArenaTest::Arena", "fields": {"m_guid": ")" + guid + R"(", "m_Tournament": )" +
           tournament + R"(, "m_ItemModules": [{"$type": "UnlockableItemModule", "m_DefaultIsUnlocked": )" +
           (unlocked ? "true" : "false") + "}]" + more + "}}";
}

class ArenaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGachaTypes(); // the arenas and the pack collection their rewards name
        engine::Register<ArenaTest::Arena>();
        engine::Register<ArenaTest::Tournament>();
        engine::Register<ArenaTest::Gauge>();
        // The types are registered above because this content names them. Wood and Stone start
        // unlocked and Gold locked, which the tests of the highest arena build on. Wood alone has
        // rounds, an entry requirement and rewards, so Stone can stand for an arena with defaults.
        persistence_test::LoadContent({
            {"a/Ladder.asset.json", R"({"type": "ArenaTest::Tournament", "fields": {"m_guid": "ladder",
                "m_NumOfContestant": 8, "m_Arenas": [{"$asset": "a/Wood"}, {"$asset": "a/Stone"}, {"$asset": "a/Gold"}]}})"},
            {"a/Wood.asset.json",
             ArenaJson("wood", R"({"$asset": "a/Ladder"})", true,
                       R"(, "m_NumOfRounds": 3, "m_EntryRequirementTree": {"$type": "Requirement_Empty"},
                "m_RewardItems": [{"$type": "PvPBoosterRewardModule", "boosterSavingSO": {"$asset": "a/Boosters"}},
                                  {"$type": "RandomGachaPackRewardModule", "m_GachaPackCollection": {"$asset": "a/Packs"}}])")},
            {"a/Stone.asset.json", ArenaJson("stone", R"({"$asset": "a/Ladder"})", true)},
            {"a/Gold.asset.json", ArenaJson("gold", R"({"$asset": "a/Ladder"})", false)},
            {"a/Lost.asset.json", ArenaJson("lost", "null", true)},
            {"a/Boosters.asset.json", R"({"type": "PPrefIntVariable", "fields": {"m_Key": "boosters"}})"},
            {"a/Packs.asset.json", R"({"type": "GachaSystem::Core::GachaPacksCollection", "fields": {}})"},
            {"a/Highest.asset.json", R"({"type": "Corvane::PvP::CurrentHighestArenaVariable", "fields": {
                "m_TournamentSO": {"$asset": "a/Ladder"}}})"},
            {"a/Unset.asset.json", R"({"type": "Corvane::PvP::CurrentHighestArenaVariable", "fields": {
                "m_InitialValue": {"$asset": "a/Lost"}}})"},
            {"a/Gauge.asset.json", R"({"type": "ArenaTest::Gauge", "fields": {}})"},
        });
        wood = &Asset<PvPArenaSO>("a/Wood");
        stone = &Asset<PvPArenaSO>("a/Stone");
        gold = &Asset<PvPArenaSO>("a/Gold");
    }

    engine::testing::World world;
    PvPArenaSO* wood = nullptr;
    PvPArenaSO* stone = nullptr;
    PvPArenaSO* gold = nullptr;
};

TEST_F(ArenaFixture, TheBracketSizeFollowsTheContestants) {
    struct Case {
        int contestants;
        int rounds;
        int matches;
        PvPTournamentSO::Mode mode;
    };
    using Mode = PvPTournamentSO::Mode;
    // The rounds follow the base-2 logarithm of the contestants, rounded to the nearest whole
    // number: 5 gives 2.32 and so 2 rounds, 6 gives 2.58 and so 3. The matches are 2^rounds - 1,
    // so 3 rounds make 7. Two contestants are a single match, while 1 and 0 have no rounds yet
    // still count as tournament mode.
    const Case cases[] = {
        {2, 1, 1, Mode::SingleMatch},  {3, 2, 3, Mode::Tournament}, {4, 2, 3, Mode::Tournament},
        {5, 2, 3, Mode::Tournament},   {6, 3, 7, Mode::Tournament}, {8, 3, 7, Mode::Tournament},
        {16, 4, 15, Mode::Tournament}, {1, 0, 0, Mode::Tournament}, {0, 0, 0, Mode::Tournament}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contestants);
        auto& tournament = engine::CreateAsset<ArenaTest::Tournament>();
        tournament.Contestants(c.contestants);
        EXPECT_EQ(tournament.totalOfRounds(), c.rounds);
        EXPECT_EQ(tournament.totalOfMatches(), c.matches);
        EXPECT_EQ(tournament.mode(), c.mode);
        EXPECT_EQ(tournament.isTournament(), c.mode == Mode::Tournament);
    }
}

TEST_F(ArenaFixture, MatchCountersLiveUnderTheArenasGuid) {
    wood->totalNumOfWonMatches(wood->totalNumOfWonMatches() + 1);
    wood->totalNumOfLostMatches(2);
    // The other two counters are written through the arena and read from the preferences; this one
    // goes the opposite way, so both directions of the key are covered.
    engine::Prefs::SetInt("wood_TotalNumOfAbandonedMatches", 4);
    EXPECT_EQ(engine::Prefs::GetInt("wood_TotalNumOfWonMatches"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("wood_TotalNumOfLostMatches"), 2);
    EXPECT_EQ(wood->totalNumOfAbandonedMatches(), 4);
    // 1 won, 2 lost and 4 abandoned. Stone stays at 0, which shows that the counters do not mix
    // between arenas.
    EXPECT_EQ(wood->totalNumOfPlayedMatches(), 7);
    EXPECT_EQ(stone->totalNumOfPlayedMatches(), 0);
    EXPECT_EQ(wood->wonNumOfPoints(), 3.0f);
}

TEST_F(ArenaFixture, AnArenaKnowsItsPlaceAndItsTournamentsMode) {
    const auto& lost = Asset<PvPArenaSO>("a/Lost");
    // The index is the place in the ladder's list; an arena without a tournament has none and
    // gives -1.
    const int indices[] = {wood->index(), stone->index(), gold->index(), lost.index()};
    EXPECT_EQ(std::vector<int>(std::begin(indices), std::end(indices)), (std::vector<int>{0, 1, 2, -1}));
    EXPECT_TRUE(wood->isTournament());
    EXPECT_EQ(wood->mode(), PvPTournamentSO::Mode::Tournament);
    EXPECT_FALSE(lost.isTournament());
    EXPECT_EQ(lost.mode(), PvPTournamentSO::Mode::SingleMatch);
    EXPECT_EQ(wood->numOfRounds(), 3);
    // Stone sets no number of rounds, so this is the default.
    EXPECT_EQ(stone->numOfRounds(), 1);
    // Gold is still locked here, so one locked arena does not lock the tournament.
    EXPECT_TRUE(wood->tournament()->isUnlocked());
}

TEST_F(ArenaFixture, RewardsPunishmentsAndEntryAreSearchedByKind) {
    EXPECT_EQ(wood->gachaPackCollection().get(), &Asset<GachaSystem::Core::GachaPacksCollection>("a/Packs"));
    EXPECT_EQ(stone->gachaPackCollection(), nullptr);
    std::shared_ptr<PvPBoosterRewardModule> booster;
    EXPECT_TRUE(wood->TryGetReward(booster));
    // The booster exists but is not of the Hp type, so the predicate turns it down and the search
    // ends with null.
    EXPECT_EQ(wood->GetReward<PvPBoosterRewardModule>(
                  [](const PvPBoosterRewardModule& m) { return m.BoosterType() == PvPBoosterType::Hp; }),
              nullptr);
    EXPECT_EQ(wood->GetPunishment<PunishmentModule>(), nullptr);
    EXPECT_NE(wood->GetEntryRequirement<Requirement_Empty>(), nullptr);
    EXPECT_EQ(wood->GetEntryRequirement<Requirement_Currency>(), nullptr);
    EXPECT_TRUE(wood->IsMeetEntryRequirements());
    // No entry tree: nothing to meet, nothing to pay.
    EXPECT_TRUE(stone->IsMeetEntryRequirements());
    // Neither call may fail on an arena that has no entry requirements and no punishments.
    stone->ExecuteEntryRequirements();
    stone->TakePunishments();

    // Only the rewards the predicate accepts are granted: the booster, not the pack opening.
    wood->GrantRewards([](const IReward& reward) {
        return dynamic_cast<const PvPBoosterRewardModule*>(&reward) != nullptr;
    });
    wood->GrantRewards([](const IReward& reward) {
        return dynamic_cast<const PvPBoosterRewardModule*>(&reward) != nullptr;
    });
    // Each of the two grants adds one booster.
    EXPECT_EQ(engine::Prefs::GetInt("boosters"), 2);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ArenaFixture, TheHighestArenaIsTheLastUnlockedAndFollowsUnlocks) {
    auto& highest = Asset<CurrentHighestArenaVariable>("a/Highest");
    std::vector<std::string> changes;
    // Added before the first read, so that an announcement made by reading the value would show up
    // in the list too. One change adds two names, the old and the new.
    highest.onValueChanged.Add([&](const CurrentHighestArenaVariable::Changed& change) {
        changes.push_back(change.oldValue() ? change.oldValue()->name() : "none");
        changes.push_back(change.newValue() ? change.newValue()->name() : "none");
    });
    EXPECT_EQ(highest.value().get(), stone);
    // A reload's hook keeps what it holds.
    highest.OnAfterDeserialize();
    EXPECT_EQ(highest.value().get(), stone);

    // Nothing sets the variable here: unlocking the arena has to reach it by itself.
    ASSERT_TRUE(ItemSOExtensions::TryUnlockIgnoreRequirement(*gold, true, false));
    EXPECT_EQ(highest.value().get(), gold);
    // A single change was announced, so neither the first read nor the reload hook raised one.
    EXPECT_EQ(changes, (std::vector<std::string>{"Stone", "Gold"}));

    // Without a tournament the initial value stands.
    EXPECT_EQ(Asset<CurrentHighestArenaVariable>("a/Unset").value().get(), &Asset<PvPArenaSO>("a/Lost"));
}

TEST_F(ArenaFixture, TheGaugePositionIsClampedAndZeroForEqualEnds) {
    struct Case {
        float player;
        float opponent;
        float position;
    };
    // The position is the player's share of the range: 5 of 20 is 0.25. A score of 30 is held at 1
    // and one of -4 at 0. With an opponent at 0 both ends are equal and the position is 0, with no
    // division by the empty range.
    const Case cases[] = {
        {5.0f, 20.0f, 0.25f}, {30.0f, 20.0f, 1.0f}, {-4.0f, 20.0f, 0.0f}, {7.0f, 0.0f, 0.0f}};
    const auto& gauge = Asset<RPSCalculatorSO>("a/Gauge");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        EXPECT_FLOAT_EQ(gauge.CalcRPSValue(c.player, c.opponent)->rpsInverseLerp(), c.position);
    }
    // Unset score variables read 0: an even gauge of equal ends.
    const auto current = gauge.CalcCurrentRPSValue();
    EXPECT_EQ(current->scoreOfPlayer(), 0.0f);
    EXPECT_EQ(current->rpsInverseLerp(), 0.0f);
    EXPECT_STREQ(RPSCalculatorSO::RPSData::k_AdvantageLabel, "Advantage");
}

} // namespace
