/*
 * Runs PvP matches through a PvPMatchManager built from JSON content and checks the recorded
 * rounds, the arena's counters and the raised events. The fixture loads arenas and manager
 * templates, then subscribes to the manager's event codes, so what is raised lands in one ordered
 * list that tests compare or clear. A match pairs a local player with a rival and is driven mostly
 * through the manager, sometimes directly. Results are read from the arena asset rather than from
 * the match, and a table of step sequences covers wins, losses and abandoned games.
 */
#include "tests/support/ContentTestSupport.h"

#include "arena/AIBotInfo.h"
#include "arena/ArenaTypes.h"
#include "arena/PlayerInfo.h"
#include "arena/PvPArenaSO.h"
#include "arena/PvPMatch.h"
#include "arena/PvPMatchManager.h"
#include "arena/PvPMatchmakingSO.h"
#include "core/events/GameEventHandler.h"
#include "core/runtime/RoutineRunner.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Corvane::PvP;
using persistence_test::Asset;

// The notifications a test manager raises.
enum class MatchTestCode { Prepared = 0, Started = 1, Completed = 2, Round = 3, FinalRound = 4 };
// ManagerJson spells this type and its enumerators as text, and the tests compare EnumText output
// with the same words, so a rename here has to be repeated in those strings.
ZR_ENUM(MatchTestCode, "MatchTestCode", Prepared, Started, Completed, Round, FinalRound)

namespace MatchTest {

// The JSON assets refer to this type by its qualified name, MatchTest::Arena, so moving it to
// another namespace means editing them too.
class Arena : public PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 3.0f; }
    float lostNumOfPoints() const override { return 1.0f; }
    static void Reflect(engine::TypeBuilder<Arena>& t) { t.Base<PvPArenaSO>(); }
};

// The profile is the only thing that sets the player apart from the rival, which carries a plain
// AIBotInfo; GetLocalPlayerInfo and isVictory are checked against that difference.
class LocalProfile : public AIBotInfo {
public:
    bool isLocal() const override { return true; }
};

class Contestant : public PlayerInfo {
public:
    explicit Contestant(std::shared_ptr<PersonalInfo> profile) { personalInfo(std::move(profile)); }
    void ClearIngameData() override { ++cleared; }
    int cleared = 0;
};

// Offers the one contestant it was given and counts the searches.
class Matchmaking : public PvPMatchmakingSO<std::shared_ptr<PlayerInfo>> {
public:
    // The arena is ignored. The search is counted before the predicate runs, so a refused offer
    // still counts, and a refusal gives null.
    std::shared_ptr<PlayerInfo> FindOpponent(const engine::Ref<PvPArenaSO>&,
                                             const Predicate& predicate) override {
        ++searches;
        // The || binds tighter than the conditional operator, so the whole "no predicate, or it
        // accepts" test picks between offered and null. An empty predicate is not called and
        // accepts the offer.
        return !predicate || predicate(offered) ? offered : nullptr;
    }
    std::shared_ptr<PlayerInfo> offered;
    int searches = 0;
};

} // namespace MatchTest

namespace {

using MatchTest::Contestant;
using Match = std::shared_ptr<PvPMatch>;

// Both variants give the same manager and opponent variable; without codes, the five event fields
// hold an empty type and code, which UnsetCodesAreSkippedSilently relies on.
std::string ManagerJson(bool withCodes) {
    // Builds one event code field: code("Round") gives type MatchTestCode with code Round when
    // withCodes is set.
    const auto code = [withCodes](const char* name) {
        return withCodes
                   ? R"({"m_EventType": "MatchTestCode", "m_EventCode": ")" + std::string(name) + R"("})"
                   : std::string(R"({"m_EventType": "", "m_EventCode": ""})");
    };
    return R"({"object": {"name": "Matches", "components": [{"type": "Corvane::PvP::PvPMatchManager", "fields": {
        "m_MatchPreparedEventCode": )" +
           code("Prepared") + R"(, "m_MatchStartedEventCode": )" + code("Started") +
           R"(, "m_MatchCompletedEventCode": )" + code("Completed") + R"(, "m_RoundCompletedEventCode": )" +
           code("Round") + R"(, "m_FinalRoundCompletedEventCode": )" + code("FinalRound") +
           R"(, "m_InfoOfOpponent": {"$asset": "m/Opponent"}}}]}})";
}

class Matches : public ::testing::Test {
protected:
    // Types and the event enum are registered before the content that names them is loaded, and
    // the manager is instantiated last because its template refers to the opponent asset.
    void SetUp() override {
        RegisterArenaTypes();
        engine::Register<MatchTest::Arena>();
        core::RegisterEventCodeEnum<MatchTestCode>();
        persistence_test::LoadContent({
            {"m/Three.asset.json",
             R"({"type": "MatchTest::Arena", "fields": {"m_guid": "three", "m_NumOfRounds": 3}})"},
            {"m/One.asset.json",
             R"({"type": "MatchTest::Arena", "fields": {"m_guid": "one", "m_NumOfRounds": 1}})"},
            {"m/Four.asset.json",
             R"({"type": "MatchTest::Arena", "fields": {"m_guid": "four", "m_NumOfRounds": 4}})"},
            {"m/Opponent.asset.json", R"({"type": "PlayerInfoVariable", "fields": {}})"},
            {"m/Manager.template.json", ManagerJson(true)},
            {"m/Silent.template.json", ManagerJson(false)},
        });
        manager = MakeManager("m/Manager");
        // One listener per code, all appending to the same vector, so events keeps the order in
        // which different codes were raised.
        for (MatchTestCode code : {MatchTestCode::Prepared, MatchTestCode::Started, MatchTestCode::Completed,
                                   MatchTestCode::Round, MatchTestCode::FinalRound}) {
            Tessarine::Events::GameEventHandler::AddActionEvent(
                code, [this, code](const Tessarine::Events::Payload& p) {
                    events.push_back(std::string(engine::EnumText(code)));
                    // Once false, the flag stays false, so a single check at the end of a test
                    // covers all earlier events. The size test comes first, which keeps p[0] from
                    // being read on an empty payload.
                    payloadIsMatch = payloadIsMatch && p.size() == 1 && p[0].TryGet<Match>().has_value();
                });
        }
    }

    // The path must name a template that SetUp has loaded, since the result is dereferenced at
    // once. The returned pointer does not own the component.
    static PvPMatchManager* MakeManager(const char* path) {
        auto& object = engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>(path));
        return object.GetComponent<PvPMatchManager>();
    }

    Match NewMatch(const char* arena) {
        return PvPMatch::CreateMatch(engine::Ref<PvPArenaSO>(&Asset<PvPArenaSO>(arena)), player, rival);
    }

    struct Counts {
        int won, lost, abandoned;
        bool operator==(const Counts&) const = default;
    };
    // Reads the arena's running totals, so two matches in the same arena within one test would add
    // up.
    static Counts CountsOf(const char* arena) {
        const PvPArenaSO& a = Asset<PvPArenaSO>(arena);
        return {a.totalNumOfWonMatches(), a.totalNumOfLostMatches(), a.totalNumOfAbandonedMatches()};
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::testing::World world;
    std::shared_ptr<PlayerInfo> player =
        std::make_shared<Contestant>(std::make_shared<MatchTest::LocalProfile>());
    std::shared_ptr<PlayerInfo> rival = std::make_shared<Contestant>(std::make_shared<AIBotInfo>());
    PvPMatchManager* manager = nullptr;
    std::vector<std::string> events;
    bool payloadIsMatch = true;
};

// One EndRound call. With afk set, it is the loser of the step who has left, not the winner.
struct Step {
    char winner; // 'A' is the local player, 'B' the rival
    bool afk;
};

// recordedRounds can exceed the number of steps, because an afk step also records the wins that
// the remaining contestant still needs.
struct MatchCase {
    const char* name;
    const char* arena;
    std::vector<Step> steps;
    int recordedRounds;
    char winner;
    std::vector<int> counts; // won, lost, abandoned
};

class MatchTable : public Matches, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchTable, RoundsDecideTheMatchAndItsCounter) {
    const MatchCase& c = GetParam();
    const Match match = NewMatch(c.arena);
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match);
    // Each step must find the match still undecided, so a table row may not contain steps beyond
    // the deciding one.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        EXPECT_FALSE(match->isAbleToComplete()) << "before step " << i;
        EXPECT_EQ(match->endgameData(), nullptr);
        manager->EndRound(match, c.steps[i].winner == 'A' ? player : rival, c.steps[i].afk);
    }
    ASSERT_TRUE(match->isAbleToComplete());
    EXPECT_EQ(match->currentNumOfRounds(), c.recordedRounds);
    ASSERT_NE(match->endgameData(), nullptr);
    EXPECT_EQ(match->endgameData()->winner(), c.winner == 'A' ? player : rival);
    manager->EndMatch(match);
    EXPECT_TRUE(match->isCompleted());
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), nullptr);
    EXPECT_TRUE(manager->inProgressMatches().empty());
    EXPECT_EQ(CountsOf(c.arena), (Counts{c.counts[0], c.counts[1], c.counts[2]}));
    // Round is expected once per step, not per recorded round: ThreeRoundsAfkAtTheFirstRound
    // records two rounds but raises a single Round.
    std::vector<std::string> expected{"Prepared", "Started"};
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        expected.push_back("Round");
    expected.push_back("FinalRound");
    expected.push_back("Completed");
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(payloadIsMatch);
}

// Two wins decide a match of three rounds and also one of four: B, A, A ends the latter after
// round three. In ThreeRoundsPlayerAfk each side ends up with a claim: A has one win, then leaves,
// B is given two, which makes three rounds, and the arena counts it as abandoned instead of lost.
// The names become gtest test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchTable,
    ::testing::Values(
        MatchCase{"ThreeRoundsWinThenRivalAfk", "m/Three", {{'A', false}, {'A', true}}, 2, 'A', {1, 0, 0}},
        MatchCase{"ThreeRoundsAfkAtTheFirstRound", "m/Three", {{'A', true}}, 2, 'A', {1, 0, 0}},
        MatchCase{"ThreeRoundsPlayerAfk", "m/Three", {{'A', false}, {'B', true}}, 3, 'B', {0, 0, 1}},
        MatchCase{
            "ThreeRoundsSplit", "m/Three", {{'A', false}, {'B', false}, {'B', false}}, 3, 'B', {0, 1, 0}},
        MatchCase{"ThreeRoundsStraightWins", "m/Three", {{'A', false}, {'A', false}}, 2, 'A', {1, 0, 0}},
        MatchCase{"OneRound", "m/One", {{'B', false}}, 1, 'B', {0, 1, 0}},
        MatchCase{
            "FourRoundsTwoWins", "m/Four", {{'B', false}, {'A', false}, {'A', false}}, 3, 'A', {1, 0, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Matches, RoundsKnowTheirPlaceAndLoserAndEndDataItsAfkContestant) {
    const Match match = NewMatch("m/Three");
    // Rounds are fed to the match directly, without a manager. The rival takes round one; the
    // player, still at zero wins, then gets rounds two and three from the single afk call.
    match->EndRound(PvPMatch::CreateEndgameData(match, rival, false));
    match->EndRound(PvPMatch::CreateEndgameData(match, player, true));
    // The rival left alone needs two wins: both are recorded at once.
    ASSERT_EQ(match->rounds().size(), 3u);
    // roundIndex counts from 0 and round from 1, so the third entry answers 2 and 3.
    EXPECT_EQ(match->rounds()[2]->roundIndex(), 2);
    EXPECT_EQ(match->rounds()[2]->round(), 3);
    EXPECT_EQ(match->rounds()[0]->loser(), player);
    EXPECT_EQ(match->rounds()[2]->loser(), rival);
    EXPECT_EQ(match->endgameData()->contestantAFK(), rival);
    // These results are only created, not passed to EndRound, so the match keeps its own outcome
    // and isVictory below still holds.
    EXPECT_EQ(PvPMatch::CreateEndgameData(match, player, false)->contestantAFK(), nullptr);
    EXPECT_EQ(PvPMatch::CreateEndgameData(match, nullptr, false)->loser(), nullptr);
    EXPECT_TRUE(match->isVictory());
    EXPECT_EQ(match->GetLocalPlayerInfo(), player);
    EXPECT_EQ(match->GetOpponentInfo(), rival);
    EXPECT_EQ(match->Cast<PvPMatch>(), match.get());
}

TEST_F(Matches, EndingTwiceCountsAndRaisesOnce) {
    const Match match = NewMatch("m/One");
    manager->StartMatch(match);
    manager->EndRound(match, player, false);
    manager->EndMatch(match);
    // Emptied here so that only what the repeated calls raise can show up in the check.
    events.clear();
    manager->EndMatch(match);
    // Names the other contestant as winner, so an accepted round would show in the round count.
    manager->EndRound(match, rival, false);
    EXPECT_EQ(CountsOf("m/One"), (Counts{1, 0, 0}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(match->currentNumOfRounds(), 1);
}

TEST_F(Matches, StepsInTheWrongStateAreIgnored) {
    const Match match = NewMatch("m/Three");
    manager->StartMatch(match);
    events.clear();
    manager->PrepareMatch(match); // in progress
    manager->StartMatch(match);   // in progress
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(manager->inProgressMatches().size(), 1u);
    // The afk flag decides the match in one call, so it can be completed without playing a second
    // round.
    manager->EndRound(match, player, true);
    manager->EndMatch(match);
    events.clear();
    manager->PrepareMatch(match); // completed
    EXPECT_TRUE(events.empty());
    manager->StartMatch(match); // a completed match may start again
    EXPECT_EQ(events, std::vector<std::string>{"Started"});
    EXPECT_EQ(match->status(), PvPMatch::Status::InProgress);
}

TEST_F(Matches, PreparingNeedsBothContestantsAndHoldsTheOpponent) {
    auto& opponent = Asset<PlayerInfoVariable>("m/Opponent");
    // A match may be created without a second contestant; it is preparing it that fails, with an
    // error logged, no event raised and the opponent variable left null.
    const Match lonely =
        PvPMatch::CreateMatch(engine::Ref<PvPArenaSO>(&Asset<PvPArenaSO>("m/One")), player, nullptr);
    manager->PrepareMatch(lonely);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "Bruhhh???"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(opponent.value(), nullptr);
    const Match match = NewMatch("m/One");
    int prepared = 0;
    // The match has its own notification besides the event code that the manager raises; a
    // successful prepare triggers both.
    match->onMatchPrepared.Add([&prepared] { ++prepared; });
    manager->PrepareMatch(match);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(opponent.value(), rival);
    EXPECT_EQ(events, std::vector<std::string>{"Prepared"});
    // With the listeners gone, a prepare made directly on the match must not reach the counter.
    match->RemoveAllListeners();
    match->PrepareMatch();
    EXPECT_EQ(prepared, 1);
}

TEST_F(Matches, UnsetCodesAreSkippedSilently) {
    PvPMatchManager* silent = MakeManager("m/Silent");
    const Match match = NewMatch("m/One");
    // Drops whatever was logged while loading and instantiating, so the later check sees only the
    // match's own steps.
    world.log().Clear();
    silent->PrepareMatch(match);
    silent->StartMatch(match);
    silent->EndRound(match, rival, false);
    silent->EndMatch(match);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(world.log().Entries().empty());
    // The result is counted even though no event code is set: counting does not depend on the
    // events.
    EXPECT_EQ(CountsOf("m/One"), (Counts{0, 1, 0}));
}

TEST_F(Matches, EndingBeforeTheFinalRoundCompletesButCountsNothing) {
    const Match match = NewMatch("m/Three");
    int completed = 0;
    match->onMatchCompleted.Add([&completed] { ++completed; });
    manager->StartMatch(match);
    // One win of the two needed, so the match is still undecided when it is ended.
    manager->EndRound(match, player, false);
    manager->EndMatch(match);
    EXPECT_TRUE(match->isCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(events.back(), "Completed");
    EXPECT_EQ(CountsOf("m/Three"), (Counts{0, 0, 0}));
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning,
                                     "A match was ended before its final round; no result is counted"));
}

TEST_F(Matches, MatchmakingReportsItsOpponentAfterTheSearchingDuration) {
    auto& matchmaking = engine::CreateAsset<MatchTest::Matchmaking>();
    matchmaking.offered = rival;
    EXPECT_EQ(matchmaking.searchingDuration(), 7);
    EXPECT_EQ(matchmaking.preparingMatchDuration(), 7);
    std::vector<std::shared_ptr<PlayerInfo>> found;
    auto& runner = Corvane::RoutineRunner::CreateRoutineRunner(false);
    // The routine searches as soon as it starts and holds the answer back until the searching
    // duration has passed.
    runner.StartManagedRoutine(
        matchmaking.FindOpponent_CR(engine::Ref<PvPArenaSO>(&Asset<PvPArenaSO>("m/One")),
                                    [&found](const auto& o) { found.push_back(o); }, {}),
        Corvane::RoutineRunner::InteruptBehaviour::Replace);
    EXPECT_EQ(matchmaking.searches, 1); // asked at once
    // The two steps lie on either side of the 7 seconds: 6.9 is too early, and 7.1 in total is
    // enough.
    world.StepSeconds(6.9);
    EXPECT_TRUE(found.empty());
    world.StepSeconds(0.2);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], rival);
    // The routine ends by itself after reporting, which leaves the runner idle.
    EXPECT_FALSE(runner.IsRunning());
}

} // namespace
