/*
 * Tests the leaderboard from its data to its screen. The fixture fixes the clock and collects
 * announced milestones; a test stores the preferences it needs, loads content with a chosen number
 * of rivals, and then drives the manager, the board or the whole screen. Simulated fights draw
 * from scripted random numbers, so their count and their results can be checked exactly. The board
 * tests build the view from a JSON template and step the world, since rows are filled and moved by
 * frames.
 */
#include "tests/support/ContentTestSupport.h"

#include "arena/ArenaTypes.h"
#include "arena/Leaderboard.h"
#include "arena/LeaderboardManagerSO.h"
#include "arena/LeaderboardRow.h"
#include "arena/LeaderboardUI.h"
#include "arena/PlayerDatabaseSO.h"
#include "arena/PvPArenaSO.h"
#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/runtime/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using persistence_test::Asset;

namespace LeaderboardTest {

// Arenas worth (won, lost) points: 3 or 1, and 5 or 2.
class SmallArena : public Corvane::PvP::PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 3.0f; }
    float lostNumOfPoints() const override { return 1.0f; }
    static void Reflect(engine::TypeBuilder<SmallArena>& t) { t.Base<Corvane::PvP::PvPArenaSO>(); }
};
class BigArena : public Corvane::PvP::PvPArenaSO {
public:
    float wonNumOfPoints() const override { return 5.0f; }
    float lostNumOfPoints() const override { return 2.0f; }
    static void Reflect(engine::TypeBuilder<BigArena>& t) { t.Base<Corvane::PvP::PvPArenaSO>(); }
};

} // namespace LeaderboardTest

namespace {

constexpr int64_t k_Noon = 1798718400; // 2027-01-01 12:00:00 UTC

// The clock is shared by the whole program and stands still until it is set again or reset.
void SetClock(int64_t unixSeconds) {
    engine::Clock::SetFixed(engine::DateTime::FromUnixSeconds(unixSeconds));
}

// `count` rivals named R0, R1, ... with top - i points each.
std::string Rivals(int count, float top) {
    // The names and points are chosen so that the order is known: with a top of 1000.5, R0 has
    // 1000.5, R1 has 999.5 and R4 has 996.5. A count of 0 gives an empty list.
    std::string json;
    for (int i = 0; i < count; ++i) {
        if (i > 0) json += ", ";
        json += R"({"m_Name": "R)" + std::to_string(i) + R"(", "m_TotalNumOfPoints": )" +
                std::to_string(top - static_cast<float>(i)) + "}";
    }
    return json;
}

// `arenas` and `milestones` are pasted as raw JSON arrays. The periods say how many fights a rival
// has after an absence: 1 beyond 60 seconds and 5 beyond 3600.
std::string Manager(const char* arenas, const char* milestones) {
    return R"({"type": "LeaderboardManagerSO", "fields": {"m_guid": "board", "m_SaveFileName": "board",
        "playerDatabaseSO": {"$asset": "l/Database"}, "playerNumOfPoints": {"$asset": "l/Points"},
        "arenas": )" +
           std::string(arenas) + R"(, "trackingMilestones": )" + milestones + R"(,
        "periods": [{"Seconds": 60, "Times": 1}, {"Seconds": 3600, "Times": 5}]}})";
}

// The ids of the parts are built from the row's id, so "me" gives "meRank" and "meName". Rows in
// one template therefore need different ids, or their references would meet in the same part.
std::string Row(const std::string& name, const std::string& id) {
    const auto part = [&id](const char* child, const char* type) {
        return R"({"name": ")" + std::string(child) + R"(", "components": [{"type": "engine::RectTransform"},
            {"type": ")" +
               type + R"(", "id": ")" + id + child + R"("}]})";
    };
    return R"({"name": ")" + name + R"(", "components": [{"type": "engine::RectTransform"},
        {"type": "LeaderboardRow", "id": ")" +
           id + R"(", "fields": {"rankText": {"$ref": ")" + id + R"(Rank"},
         "nameText": {"$ref": ")" +
           id + R"(Name"}, "medalText": {"$ref": ")" + id + R"(Medal"},
         "avatarFrame": {"$ref": ")" +
           id + R"(Frame"}}}], "children": [)" + part("Rank", "engine::RichText") + ", " +
           part("Name", "engine::RichText") + ", " + part("Medal", "engine::RichText") + ", " +
           part("Frame", "engine::Image") + "]}";
}

// The positions and sizes matter to the tests: the section rests at height 100 and is 120 high,
// the scroll view stands at 800 and is 600 high. The first rank has a template of its own and the
// player another; the templates sit under an inactive object so that they are not shown as rows.
const std::string k_Board = R"({"object": {"name": "Board", "components": [{"type": "engine::RectTransform"},
    {"type": "Leaderboard", "fields": {"leaderboardManagerSO": {"$asset": "l/Board"}, "rowParent": {"$ref": "list"},
     "playerSection": {"$ref": "section"}, "playerRow": {"$ref": "me"}, "scrollView": {"$ref": "scroll"},
     "mask": {"$ref": "mask"}, "rowPrefab": {"$ref": "rowT"}, "topRowPrefabs": [{"$ref": "goldT"}],
     "bottomRowPrefab": {"$ref": "rowT"}, "playerRowPrefab": {"$ref": "meT"}}}],
    "children": [
      {"name": "Scroll", "transform": {"position": [0, 800, 0]}, "components": [
        {"type": "engine::RectTransform", "id": "scroll", "fields": {"m_SizeDelta": [400, 600]}},
        {"type": "engine::RectMask2D", "id": "mask"}],
       "children": [{"name": "List", "components": [{"type": "engine::RectTransform", "id": "list"}]}]},
      {"name": "Section", "transform": {"position": [5, 100, 0]}, "components": [
        {"type": "engine::RectTransform", "id": "section", "fields": {"m_SizeDelta": [400, 120]}}],
       "children": [)" + Row("Above", "above") +
                            ", " + Row("Me", "me") + ", " + Row("Below", "below") + R"(]},
      {"name": "Templates", "active": false, "children": [)" +
                            Row("RowT", "rowT") + ", " + Row("GoldT", "goldT") + ", " + Row("MeT", "meT") +
                            R"(]}]}})";

class Leaderboards : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterArenaTypes();
        engine::Register<LeaderboardTest::SmallArena>();
        engine::Register<LeaderboardTest::BigArena>();
        SetClock(k_Noon);
        // The first item of the payload is the milestone. The list keeps growing during a test, so
        // expectations hold everything announced so far.
        Tessarine::Events::GameEventHandler::AddActionEvent(
            LeaderboardEventCode::OnTopMilestoneRankPassed,
            [this](const Tessarine::Events::Payload& p) { announced.push_back(p.at(0).Get<int32_t>()); });
    }
    // Without the reset, the fixed time would carry over into later tests.
    void TearDown() override { engine::Clock::Reset(); }

    // Called by the tests and not by SetUp, so that they can store the player's points before the
    // content is loaded. The rivals' points end in .5, so a player with whole points never ties
    // with one.
    void Load(int rivals = 5, const char* arenas = "[]", const char* milestones = "[100, 50, 10, 3]") {
        engine::Prefs::SetString("player_name", "ME");
        persistence_test::LoadContent({
            {"l/Small.asset.json",
             R"({"type": "LeaderboardTest::SmallArena", "fields": {"m_guid": "small"}})"},
            {"l/Big.asset.json", R"({"type": "LeaderboardTest::BigArena", "fields": {"m_guid": "big"}})"},
            {"l/Name.asset.json", R"({"type": "PPrefStringVariable", "fields": {"m_Key": "player_name"}})"},
            {"l/Points.asset.json",
             R"({"type": "PPrefFloatVariable", "fields": {"m_Key": "player_points"}})"},
            {"l/Database.asset.json", R"({"type": "PlayerDatabaseSO", "fields": {
                "m_PlayerNameVariable": {"$asset": "l/Name"}, "m_PlayerNumOfPointsVariable": {"$asset": "l/Points"},
                "m_BotInfos": [)" + Rivals(rivals, 1000.5f) +
                                          "]}}"},
            {"l/Board.asset.json", Manager(arenas, milestones)},
            {"l/BoardView.template.json", k_Board},
        });
        board = &Asset<LeaderboardManagerSO>("l/Board");
        points = &Asset<PPrefFloatVariable>("l/Points");
    }

    // The points come in the board's current order, which can change as points do; compare sums
    // when fights took place in between.
    std::vector<float> RivalPoints() {
        std::vector<float> result;
        for (const auto& entry : board->Entries())
            if (!entry->isLocal()) result.push_back(entry->GetTotalNumOfPoints());
        return result;
    }

    engine::testing::World world;
    LeaderboardManagerSO* board = nullptr;
    PPrefFloatVariable* points = nullptr;
    std::vector<int32_t> announced;
};

TEST_F(Leaderboards, EntriesAreMadeOnceSortedByPointsHighestFirst) {
    engine::Prefs::SetFloat("player_points", 998.0f); // between R2 (998.5) and R3 (997.5)
    Load();
    const auto& entries = board->Entries();
    ASSERT_EQ(entries.size(), 6u);
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry->name());
    EXPECT_EQ(names, (std::vector<std::string>{"R0", "R1", "R2", "ME", "R3", "R4"}));
    // The rank counts from 0, so the fourth entry has rank 3.
    EXPECT_EQ(board->PlayerRank(), 3);
    // Later profiles of the database are not added.
    Asset<PlayerDatabaseSO>("l/Database").Add(std::make_shared<AIBotInfo>());
    EXPECT_EQ(board->Entries().size(), 6u);
}

// A `lastOpen` other than 0 is used as a mark for "opened at k_Noon"; the test adds the offset to
// k_Noon in either case.
struct OpeningCase {
    const char* name;
    int64_t lastOpen;  // 0: never opened
    int64_t nowOffset; // now - lastOpen
    bool storesNow;
    int fights; // per rival
};

class Openings : public Leaderboards, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(Openings, TheLastPeriodStrictlyBelowTheElapsedTimeSetsTheFights) {
    const OpeningCase& c = GetParam();
    Load(3, R"([{"$asset": "l/Small"}, {"$asset": "l/Big"}])");
    const int64_t last = c.lastOpen == 0 ? 0 : k_Noon;
    board->LastOpenTime(last);
    const int64_t now = k_Noon + c.nowOffset;
    SetClock(now);
    const std::vector<float> before = RivalPoints();
    // Each fight: the arena (0.0 small, 0.9 big), then the roll (0.2 won, 0.7 lost).
    std::vector<float> rolls;
    // Three rivals have `fights` fights each, with two draws per fight. Arenas alternate by twos
    // and wins come by threes, so over six fights both arenas are seen won and lost.
    for (int i = 0; i < 3 * c.fights; ++i) {
        rolls.push_back(i % 2 == 0 ? 0.0f : 0.9f);
        rolls.push_back(i % 3 == 0 ? 0.2f : 0.7f);
    }
    engine::Random::Script(rolls);
    board->TriggerSimulation();
    // No roll left over means that exactly the expected number of fights was drawn.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    EXPECT_EQ(board->LastOpenTime(), c.storesNow ? now : last);
    // The same pattern as the rolls gives the points. One fight each: small won 3, big lost 2 and
    // small lost 1, together 6. With five each, the 15 fights bring 34.
    float gained = 0.0f;
    for (int i = 0; i < 3 * c.fights; ++i) {
        const bool small = i % 2 == 0, won = i % 3 == 0;
        gained += small ? (won ? 3.0f : 1.0f) : (won ? 5.0f : 2.0f);
    }
    float total = 0.0f;
    for (const float p : RivalPoints())
        total += p;
    float totalBefore = 0.0f;
    for (const float p : before)
        totalBefore += p;
    // Sums are compared because the fights do not tell which rival gained what.
    EXPECT_FLOAT_EQ(total - totalBefore, gained);
}

// The limits are strict: 60 seconds is still too soon and 61 is one fight; 3600 still counts as
// the first period and 3601 gives five. A first opening and a clock set back store the new time
// without any fight. The names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Openings,
                         ::testing::Values(OpeningCase{"FirstOpening", 0, 0, true, 0},
                                           OpeningCase{"JustPastTheFirstPeriod", k_Noon, 61, true, 1},
                                           OpeningCase{"ExactlyTheFirstPeriod", k_Noon, 60, false, 0},
                                           OpeningCase{"TooSoon", k_Noon, 30, false, 0},
                                           OpeningCase{"ExactlyTheSecondPeriod", k_Noon, 3600, true, 1},
                                           OpeningCase{"PastTheSecondPeriod", k_Noon, 3601, true, 5},
                                           OpeningCase{"ClockSetBack", k_Noon, -100, true, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Leaderboards, TooSoonOpeningsAddUpAndNoArenasMeansNoFights) {
    Load(3);
    board->TriggerSimulation();
    EXPECT_EQ(board->LastOpenTime(), k_Noon);
    SetClock(k_Noon + 40);
    // After 40 seconds nothing is stored, so the next opening is still measured from k_Noon. Had
    // this one been kept, the later opening would also be 40 seconds old and again too soon.
    board->TriggerSimulation();
    SetClock(k_Noon + 80); // 80 s since the kept opening
    const std::vector<float> before = RivalPoints();
    // One roll is offered to show that it stays unused.
    engine::Random::Script({0.5f});
    board->TriggerSimulation();
    EXPECT_EQ(board->LastOpenTime(), k_Noon + 80);
    EXPECT_EQ(RivalPoints(), before);
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 1u); // no arena: no draw
}

TEST_F(Leaderboards, MilestonesAreAnnouncedOnceEachAsTheRankImproves) {
    Load(3, "[]", "[100, 50, 10]");
    // Both records start one above the largest milestone, so that reaching 100 would already be an
    // improvement.
    EXPECT_EQ(board->data()->topMilestoneRanks, (std::vector<int32_t>{101, 101}));
    // From 120 to 45 both 100 and 50 are passed, but the better one alone is announced. The step
    // to 9 adds 10. Falling back to 20 and returning to 9 adds nothing, because the record stays
    // at 10.
    const struct {
        int from, to;
        std::vector<int32_t> announced;
    } steps[] = {{120, 45, {50}}, {45, 40, {50}}, {40, 9, {50, 10}}, {9, 20, {50, 10}}, {20, 9, {50, 10}}};
    for (const auto& s : steps) {
        board->TrackPassingMilestone(s.from, s.to);
        EXPECT_EQ(announced, s.announced) << s.from << " -> " << s.to;
    }
    EXPECT_EQ(board->data()->GetTopMilestoneRank(0), 10);
}

TEST_F(Leaderboards, ARankThatImprovesPastNoNewMilestoneAnnouncesNothing) {
    Load(3, "[]", "[100, 50, 10]");
    // 110 is still short of the first milestone, so the record does not move.
    board->TrackPassingMilestone(120, 110);
    board->TrackPassingMilestone(5, 1); // milestone 10 again, after a save that holds it
    // The milestone comes first and the index of the record second. With 10 on record, the same
    // move from 5 to 1 is silent.
    board->data()->SetTopMilestoneRank(10, 0);
    board->TrackPassingMilestone(5, 1);
    EXPECT_EQ(announced, std::vector<int32_t>{10});
}

TEST_F(Leaderboards, ThePlayersPointsDriveTheRankAndTheStoredBest) {
    engine::Prefs::SetFloat("player_points", 0.0f);
    Load(5, "[]", "[100, 50, 10, 3]");
    EXPECT_EQ(board->PlayerRank(), 5);
    // 999 lies behind R0 and R1 alone. The rank goes from 5 to 2 and 3 is the one milestone
    // announced, not the larger ones.
    points->value(999.0f); // third: 0-based 2, below milestone 3
    EXPECT_EQ(board->PlayerRank(), 2);
    EXPECT_EQ(announced, std::vector<int32_t>{3});
    // First place passes no milestone beyond 3, so nothing is added.
    points->value(2000.0f);
    EXPECT_EQ(board->PlayerRank(), 0);
    EXPECT_EQ(announced, std::vector<int32_t>{3});
    // Writing and reading back shows that the best milestone is part of the save.
    board->Save();
    board->Load();
    EXPECT_EQ(board->data()->GetTopMilestoneRank(0), 3);
}

TEST_F(Leaderboards, WithoutMilestonesTheDefaultRecordNeverFires) {
    Load(3, "[]", "[]");
    // With no milestones to start from, the record takes the largest number there is.
    const int32_t none = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(board->data()->topMilestoneRanks, (std::vector<int32_t>{none, none}));
    board->TrackPassingMilestone(120, 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Leaderboards, RowTextsCapRanksCutNamesAndCarryTheMedalSprite) {
    Load();
    persistence_test::LoadContent({
        {"c/Medals.asset.json",
         R"({"type": "CurrencySO", "fields": {"m_Key": "medals", "currencyType": "Medal",
            "spriteAssetID": "medal"}})"},
        {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
            "m_Keys": ["Medal"], "m_Values": [{"$asset": "c/Medals"}]}}})"},
    });
    engine::SceneObject& currencies = engine::SceneObject::Create("Currencies");
    // Kept inactive until the emitter and its dictionary are set, then activated with both in
    // place.
    currencies.SetActive(false);
    currencies.AddComponent<engine::RectTransform>();
    auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
    emitter->dictionary(&Asset<CurrencyDictionarySO>("c/All"));
    currencies.AddComponent<CurrencyManager>()->emitter(emitter);
    currencies.SetActive(true);

    auto& object = engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("l/BoardView"));
    // The row is taken straight from the templates and no frame is stepped, so its texts come from
    // the calls below alone.
    auto* row = object.transform().Find("Templates")->Find("RowT")->GetComponent<LeaderboardRow>();
    const auto text = [row](const char* part) {
        return row->transform().Find(part)->GetComponent<engine::RichText>()->text();
    };
    const struct {
        int rank;
        const char* shown;
    } ranks[] = {{1, "#1"}, {200, "#200"}, {201, "#200+"}, {250, "#200+"}};
    // The cap itself is still shown as a rank; from one above it, the text stays at the cap with a
    // plus.
    for (const auto& r : ranks) {
        row->Rank(r.rank);
        EXPECT_EQ(text("Rank"), r.shown);
    }
    row->RankCap(50);
    row->Rank(51);
    EXPECT_EQ(text("Rank"), "#50+");
    // Names keep ten letters: thirteen are cut and get dots, while exactly ten are left as they
    // are.
    row->Name("ABCDEFGHIJKLM");
    EXPECT_EQ(text("Name"), "ABCDEFGHIJ...");
    row->Name("ABCDEFGHIJ");
    EXPECT_EQ(text("Name"), "ABCDEFGHIJ");
    row->Medal(12);
    // The sprite name comes from the currency's spriteAssetID.
    EXPECT_EQ(text("Medal"), "12<sprite name=medal>");
    auto& frame = engine::CreateAsset<engine::Sprite>();
    row->AvatarFrame(engine::Ref<engine::Sprite>(&frame));
    row->AvatarFrame({}); // a profile without a frame keeps the one shown
    EXPECT_EQ(row->AvatarFrame().get(), &frame);
}

class Board : public Leaderboards {
protected:
    // The board on its first frame: the top list built and filled.
    Leaderboard& Open() {
        auto& object =
            engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("l/BoardView"));
        // Instantiating alone does not fill the board; that takes this frame.
        world.Step();
        return *object.GetComponent<Leaderboard>();
    }
    // Inactive rows are included, since hidden neighbours are still part of the section. The order
    // is the row above, the player, the row below. Ask again after a refresh, as the rows may have
    // been replaced.
    static std::vector<LeaderboardRow*> SectionRows(Leaderboard& leaderboard) {
        auto* section = leaderboard.transform().Find("Section");
        return section->GetComponentsInChildren<LeaderboardRow>(true);
    }
    static std::string Text(LeaderboardRow& row, const char* part) {
        return row.transform().Find(part)->GetComponent<engine::RichText>()->text();
    }
};

TEST_F(Board, TheTopListShowsTwentyRowsWithRoundedMedals) {
    engine::Prefs::SetFloat("player_points", 0.0f);
    Load(30);
    Leaderboard& leaderboard = Open();
    const auto& rows = leaderboard.rowsOfTopList();
    // There are 31 entries, 30 rivals and the player, of which the list shows the first 20.
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(Text(*rows[0], "Rank"), "#1");
    EXPECT_EQ(Text(*rows[0], "Medal"), "1000"); // 1000.5, the half to the even neighbour
    EXPECT_EQ(Text(*rows[1], "Medal"), "1000"); // 999.5
    EXPECT_EQ(Text(*rows[19], "Rank"), "#20");
    EXPECT_EQ(Text(*rows[19], "Name"), "R19");
}

TEST_F(Board, APlayerBeyondTheCapSeesTheEntriesAroundTheCap) {
    // R248 has 1000.5 - 248 = 752.5, so 249 rivals are ahead and the rank counted from 0 is 249.
    engine::Prefs::SetFloat("player_points", 752.0f); // 250th: after R248 (752.5)
    Load(260);
    Leaderboard& leaderboard = Open();
    ASSERT_EQ(board->PlayerRank(), 249);
    const auto section = SectionRows(leaderboard);
    ASSERT_EQ(section.size(), 3u);
    EXPECT_EQ(Text(*section[0], "Rank"), "#200");
    EXPECT_EQ(Text(*section[0], "Name"), "R199");
    // Rounding as in the top list would give 802 here, so the section's own way of cutting off the
    // half is visible.
    EXPECT_EQ(Text(*section[0], "Medal"), "801"); // 801.5 truncated
    EXPECT_EQ(Text(*section[1], "Rank"), "#200+");
    EXPECT_EQ(Text(*section[1], "Name"), "ME");
    EXPECT_EQ(Text(*section[2], "Rank"), "#200+");
    EXPECT_EQ(Text(*section[2], "Name"), "R201"); // rank 202
    // The rows of the template have given way to clones: the player's own template in the middle
    // and the common one around it.
    EXPECT_EQ(section[1]->sceneObject().name(), "MeT(Clone)");
    EXPECT_EQ(section[0]->sceneObject().name(), "RowT(Clone)");
    EXPECT_EQ(leaderboard.playerRowOfSection().get(), section[1]);
    EXPECT_FALSE(leaderboard.mergedRow()); // the section starts below the top list
}

TEST_F(Board, ATopPlayerHidesTheNeighboursUntilTheRankDrops) {
    engine::Prefs::SetFloat("player_points", 5000.0f);
    Load(30);
    Leaderboard& leaderboard = Open();
    auto section = SectionRows(leaderboard);
    ASSERT_EQ(section.size(), 3u);
    // Nobody is above first place, and the row below is hidden as well, although all three rows
    // still exist.
    EXPECT_FALSE(section[0]->sceneObject().activeSelf());
    EXPECT_TRUE(section[1]->sceneObject().activeSelf());
    EXPECT_FALSE(section[2]->sceneObject().activeSelf());
    EXPECT_EQ(section[1]->sceneObject().name(), "GoldT(Clone)"); // the first rank's own template
    EXPECT_EQ(Text(*section[1], "Rank"), "#1");
    EXPECT_EQ(leaderboard.mergedRow(), leaderboard.rowsOfTopList()[0]);

    // R0 to R3 have more than 997, R3 just 997.5, so the player comes fifth.
    points->value(997.0f); // 5th
    leaderboard.Refresh();
    section = SectionRows(leaderboard);
    for (LeaderboardRow* row : section)
        EXPECT_TRUE(row->sceneObject().activeSelf());
    EXPECT_EQ(Text(*section[0], "Rank"), "#4");
    EXPECT_EQ(Text(*section[1], "Rank"), "#5");
    EXPECT_EQ(Text(*section[2], "Rank"), "#6");
    // The merged row is that of the fourth rank, the first row the section shows, and not the
    // player's own.
    EXPECT_EQ(leaderboard.mergedRow(), leaderboard.rowsOfTopList()[3]);
}

TEST_F(Board, TheSectionRestsRidesAndPinsAlongItsRow) {
    engine::Prefs::SetFloat("player_points", 997.0f); // 5th: the section rides on the 4th row of the list
    Load(30);
    Leaderboard& leaderboard = Open();
    auto& section = *leaderboard.transform().Find("Section");
    auto* scroll = leaderboard.transform().Find("Scroll")->GetComponent<engine::RectTransform>();
    auto* mask = scroll->GetComponent<engine::RectMask2D>();
    engine::Transform& row = leaderboard.mergedRow()->transform();
    // The section follows the row's height but stays between 100 and 800. Above 100 it is merged,
    // and the scroll view grows by the section's 120 to 720. Beyond 800 it is also masked, with
    // 120 of padding; 800.0001 tests just past that limit. The last case goes from pinned back to
    // resting, so the size and the padding must be undone.
    const struct {
        float rowY;
        float sectionY;
        bool merged;
        bool masked;
    } cases[] = {{50, 100, false, false},
                 {400, 400, true, false},
                 {900, 800, true, true},
                 {800.0001f, 800, true, true},
                 {60, 100, false, false}};
    for (const auto& c : cases) {
        row.position(engine::Vector3(0, c.rowY, 0));
        world.Step();
        EXPECT_FLOAT_EQ(section.position().y, c.sectionY) << c.rowY;
        // Riding changes the height alone; the section keeps its x.
        EXPECT_FLOAT_EQ(section.position().x, 5.0f);
        EXPECT_EQ(leaderboard.isMerged(), c.merged) << c.rowY;
        EXPECT_EQ(scroll->sizeDelta().y, c.merged ? 720.0f : 600.0f) << c.rowY;
        EXPECT_EQ(leaderboard.isMasked(), c.masked) << c.rowY;
        EXPECT_EQ(mask->padding.w, c.masked ? 120.0f : 0.0f) << c.rowY;
    }
}

TEST_F(Board, TheScreenOpensShortlyAfterItsFirstFrameAndStoresTheOpening) {
    Load(3);
    persistence_test::LoadContent({
        {"l/Screen.template.json",
         R"({"object": {"name": "Screen", "components": [{"type": "engine::RectTransform"},
            {"type": "engine::CanvasGroup", "id": "group"},
            {"type": "LeaderboardUI", "fields": {"darkness": {"$ref": "dark"}, "board": {"$ref": "boardRect"},
             "leaderboardManagerSO": {"$asset": "l/Board"}, "canvasGroup": {"$ref": "group"}}}],
            "children": [{"name": "Darkness", "components": [{"type": "engine::RectTransform"},
                {"type": "engine::Image", "id": "dark", "fields": {"m_Color": [0, 0, 0, 0.6]}}]},
              {"name": "Panel", "transform": {"position": [0, 30, 0]}, "components": [
                {"type": "engine::RectTransform", "id": "boardRect", "fields": {"m_SizeDelta": [400, 500]}}]}]}})"},
    });
    auto& screen = engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("l/Screen"));
    auto* group = screen.GetComponent<engine::CanvasGroup>();
    auto* ui = screen.GetComponent<LeaderboardUI>();
    auto* panel = screen.transform().Find("Panel")->GetComponent<engine::RectTransform>();
    auto* darkness = screen.transform().Find("Darkness")->GetComponent<engine::Image>();
    // The screen is invisible from the moment it is made, before any frame has run.
    EXPECT_EQ(group->alpha(), 0.0f);
    world.Step(); // first frame
    // The opening is not stored during the first frame; it takes the short wait that follows.
    EXPECT_EQ(board->LastOpenTime(), 0);
    world.StepSeconds(0.05);
    EXPECT_EQ(board->LastOpenTime(), k_Noon);
    world.StepSeconds(0.6);
    // The fade has ended by now, and the darkness and the panel are back at the values the
    // template gives them, 0.6 and 30.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(darkness->color().a, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 30.0f);
    ui->Hide();
    // Hiding also takes time: the screen and its darkness are switched off by the end of it, with
    // the panel left at its hidden height.
    world.StepSeconds(0.6);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_FALSE(darkness->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, -520.0f);
}

} // namespace
