/*
 * Tests how the trophy road loads, unlocks, claims and saves its milestones, and when its popup
 * may show. Roads are built from section specs, medal totals are supplied as current and highest
 * values, and some tests later change the highest one through Prefs to simulate progress.
 * Listeners are attached between building the road and the action under test, so the tests see
 * which notifications an operation raises as well as the state it leaves. Milestones are addressed
 * by one index that runs across all sections, and the saved record uses the same index.
 */
#include "tests/support/TrophyRoadTestSupport.h"

#include "arena/PvPArenaVariable.h"
#include "arena/trophyroad/TrophyRoadEventCode.h"
#include "arena/trophyroad/TrophyRoadPopupSO.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/storage/SaveFile.h"
#include "engine/testing/World.h"
#include "gacha/UnpackEventCode.h"
#include "items/CurrencyRewardModule.h"
#include "items/ItemSOExtensions.h"
#include "services/scenemanagement/SceneManagementEventCode.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Corvane::PvP::TrophyRoad;
using Tessarine::Events::GameEventHandler;
using trophy_road_test::MilestoneSpec;
using trophy_road_test::SectionSpec;

namespace {

// Wood (no unlock module): 0 and 50 with rewards, 100 without; Stone (100 medals, locked): 150.
const std::vector<SectionSpec> k_TwoArenas = {
    {.arena = "Wood", .milestones = {{0.0f}, {50.0f}, {100.0f, false}}},
    {.arena = "Stone", .requiredMedals = 100.0f, .unlocked = false, .milestones = {{150.0f}}},
};

// Writes a save with one flag per milestone, in road order: {true, false, false, true} claims the
// milestones at 0 and 150 of k_TwoArenas. The key and settings must match those the road loads
// with, or the restored cases would look like a fresh install.
void WriteRecord(const std::vector<bool>& claimed) {
    auto record = std::make_shared<TrophyRoadSavedData>();
    for (bool flag : claimed)
        record->milestoneStates.push_back({flag});
    engine::SaveFile::Save<std::shared_ptr<TrophyRoadSavedData>>(
        "road", record, engine::SaveFileSettings("road", engine::SaveFileEncryption::None, ""));
}

class TrophyRoadData : public ::testing::Test {
protected:
    // Handlers registered by the tests refer to their locals or to the fixture, so they must not
    // outlive the test.
    void TearDown() override { GameEventHandler::ClearAllActionEvents(); }

    engine::testing::World world;
};

// A plain TEST, since each case builds its own World. It has a separate suite name because gtest
// does not allow TEST and TEST_F to share one.
TEST(TrophyRoadDataTable, LoadRestoresTheMilestones) {
    // An absent saved value means that no record is written. recordSize is the length of the list
    // after loading, which can differ from both the saved list and the number of milestones.
    struct Case {
        const char* name;
        float highest;
        std::optional<std::vector<bool>> saved;
        std::vector<bool> unlocked;
        std::vector<bool> claimed;
        int claimedEvents;
        std::size_t recordSize;
        int claimable;
    };
    // At 60 medals the requirements 0 and 50 are met. At 160 all four are, and with 0 and 3
    // claimed only index 1 is claimable, since index 2 has no reward. A short list is padded to
    // four entries. A long one keeps all six, but its extra claims raise no event.
    const Case cases[] = {
        {.name = "fresh install",
         .highest = 60.0f,
         .saved = std::nullopt,
         .unlocked = {true, true, false, false},
         .claimed = {false, false, false, false},
         .claimedEvents = 0,
         .recordSize = 4,
         .claimable = 2},
        {.name = "requirement 0 with no medals",
         .highest = 0.0f,
         .saved = std::nullopt,
         .unlocked = {true, false, false, false},
         .claimed = {false, false, false, false},
         .claimedEvents = 0,
         .recordSize = 4,
         .claimable = 1},
        {.name = "claims restored",
         .highest = 160.0f,
         .saved = std::vector<bool>{true, false, false, true},
         .unlocked = {true, true, true, true},
         .claimed = {true, false, false, true},
         .claimedEvents = 2,
         .recordSize = 4,
         .claimable = 1},
        {.name = "a shorter saved list",
         .highest = 60.0f,
         .saved = std::vector<bool>{true},
         .unlocked = {true, true, false, false},
         .claimed = {true, false, false, false},
         .claimedEvents = 1,
         .recordSize = 4,
         .claimable = 1},
        {.name = "a longer saved list",
         .highest = 60.0f,
         .saved = std::vector<bool>{false, true, false, false, true, true},
         .unlocked = {true, true, false, false},
         .claimed = {false, true, false, false},
         .claimedEvents = 1,
         .recordSize = 6,
         .claimable = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        // The record has to exist before the road is loaded, because Load is what reads it.
        if (c.saved) WriteRecord(*c.saved);
        trophy_road_test::LoadRoad(k_TwoArenas, 0.0f, c.highest);
        int claimedEvents = 0;
        int unlockedEvents = 0;
        // LoadRoad must come first, as it provides the milestones, and Load after, as it raises
        // OnClaimed for each restored claim. Attaching later would miss those events.
        for (auto* milestone : trophy_road_test::Milestones()) {
            milestone->OnClaimed.Add([&claimedEvents] { ++claimedEvents; });
            milestone->OnUnlocked.Add([&unlockedEvents] { ++unlockedEvents; });
        }
        TrophyRoadSO& road = trophy_road_test::Road();
        road.Load();
        std::vector<bool> unlocked;
        std::vector<bool> claimed;
        for (auto* milestone : trophy_road_test::Milestones()) {
            unlocked.push_back(milestone->Unlocked());
            claimed.push_back(milestone->Claimed());
        }
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(claimed, c.claimed);
        EXPECT_EQ(claimedEvents, c.claimedEvents);
        EXPECT_EQ(unlockedEvents, 0) << "loading unlocks silently";
        EXPECT_EQ(road.data()->milestoneStates.size(), c.recordSize);
        EXPECT_EQ(road.GetClaimableCount(), c.claimable);
        for (auto* milestone : trophy_road_test::Milestones()) {
            ASSERT_TRUE(milestone->ResourceLocationProvider);
            EXPECT_EQ(milestone->ResourceLocationProvider->GetLocation(), ResourceLocation::TrophyRoad);
            EXPECT_EQ(milestone->ResourceLocationProvider->GetItemId(), "road-item");
        }
    }
}

TEST_F(TrophyRoadData, AClaimOpensTheCardsThenMarksTheMilestoneAndSurvivesAReload) {
    // With 60 medals, the milestones at 0 and 50 are unlocked and the one at 100 is not.
    trophy_road_test::LoadRoad(k_TwoArenas, 60.0f, 60.0f);
    // The generator supplies the cards; without cards a claim is refused, as the next test shows.
    trophy_road_test::AddGenerator();
    TrophyRoadSO& road = trophy_road_test::Road();
    road.Load();
    auto* first = trophy_road_test::Milestones()[0];

    std::vector<Tessarine::Events::Payload> requests;
    std::vector<bool> claimedWhenRequested;
    // Samples the claimed flag at the moment of the request, which is the only way to see the
    // order of the two effects once TryClaim has returned.
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart,
                                     [&](const Tessarine::Events::Payload& p) {
                                         requests.push_back(p);
                                         claimedWhenRequested.push_back(first->Claimed());
                                     });
    int claimedEvents = 0;
    first->OnClaimed.Add([&claimedEvents] { ++claimedEvents; });

    EXPECT_TRUE(first->TryClaim());
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 3u);
    using Cards = TrophyRoadSO::Cards;
    // The type is confirmed before Get is used on the payload entry.
    ASSERT_TRUE(requests[0][0].Is<Cards>());
    const Cards cards = requests[0][0].Get<Cards>();
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        // The cards carry where they came from, so a reward can be attributed to the trophy road.
        const auto reward = card->GetModule<CurrencyRewardModule>();
        ASSERT_TRUE(reward && reward->resourceLocationProvider());
        EXPECT_EQ(reward->resourceLocationProvider()->GetLocation(), ResourceLocation::TrophyRoad);
    }
    EXPECT_TRUE(requests[0][1].IsNone());
    EXPECT_TRUE(requests[0][2].IsNone());
    EXPECT_EQ(claimedWhenRequested, std::vector<bool>{false}) << "the opening is asked for before the flag";
    EXPECT_TRUE(first->Claimed());
    EXPECT_EQ(claimedEvents, 1);
    // Two milestones were claimable, the ones at 0 and 50; one claim leaves one.
    EXPECT_EQ(road.GetClaimableCount(), 1);

    EXPECT_FALSE(first->TryClaim()) << "a claimed milestone cannot be claimed again";
    EXPECT_FALSE(trophy_road_test::Milestones()[2]->TryClaim()) << "a locked milestone cannot be claimed";
    // Neither refused claim may have asked for another opening.
    EXPECT_EQ(requests.size(), 1u);

    road.Save();
    road.Load();
    // The milestone is looked up again after the reload instead of using the earlier pointer.
    EXPECT_TRUE(trophy_road_test::Milestones()[0]->Claimed());
    EXPECT_EQ(road.GetClaimableCount(), 1);
}

// A claim is all or nothing: without cards there is no opening request, no claimed flag and no
// change to the record.
TEST_F(TrophyRoadData, AClaimWithoutCardsChangesNothing) {
    trophy_road_test::LoadRoad(k_TwoArenas, 60.0f, 60.0f);
    auto& generator = trophy_road_test::AddGenerator();
    TrophyRoadSO& road = trophy_road_test::Road();
    road.Load();
    int requests = 0;
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart,
                                     [&requests](const Tessarine::Events::Payload&) { ++requests; });
    auto* first = trophy_road_test::Milestones()[0];

    generator.none = true;
    EXPECT_FALSE(first->TryClaim());
    // Handing over an empty card list directly is refused just like a generator that yields none.
    EXPECT_FALSE(first->TryClaimCards(TrophyRoadSO::Cards{}));
    EXPECT_FALSE(trophy_road_test::Milestones()[2]->GetCards()) << "a milestone without reward has no cards";
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(first->Claimed());
    EXPECT_FALSE(road.data()->milestoneStates[0].claimed);

    generator.none = false;
    // The failed attempts have not used up the milestone, so the same one can still be claimed.
    EXPECT_TRUE(first->TryClaim());
    // The claim itself updates the in-memory record; no Save call is needed for that.
    EXPECT_TRUE(road.data()->milestoneStates[0].claimed);
}

TEST_F(TrophyRoadData, UnlockingNotifiesOnlyTheMilestonesThatChange) {
    // At 10 medals only the milestone at 0 is unlocked by the load, leaving three to unlock.
    trophy_road_test::LoadRoad(k_TwoArenas, 10.0f, 10.0f);
    TrophyRoadSO& road = trophy_road_test::Road();
    road.Load();
    std::vector<int> notified(4, 0);
    const auto milestones = trophy_road_test::Milestones();
    // The index is captured by value, so each listener keeps its own slot, while the vector is
    // shared by reference.
    for (std::size_t i = 0; i < milestones.size(); ++i)
        milestones[i]->OnUnlocked.Add([&notified, i] { ++notified[i]; });

    EXPECT_FALSE(road.ExistsUnlockable());
    // The road reads the medal total anew on each query. 120 passes 50 and 100 but not 150, hence
    // the counts {0, 1, 1, 0}.
    engine::Prefs::SetFloat("highestMedals", 120.0f);
    EXPECT_TRUE(road.ExistsUnlockable());
    EXPECT_TRUE(road.TryUnlockMilestones(true));
    EXPECT_EQ(notified, (std::vector<int>{0, 1, 1, 0}));
    EXPECT_FALSE(road.TryUnlockMilestones(true)) << "nothing left to unlock";
    EXPECT_FALSE(road.ExistsUnlockable()) << "unlocked but unclaimed milestones are not unlockable";
    EXPECT_EQ(road.GetClaimableCount(), 2) << "the milestone without reward is never claimable";

    // 200 reaches the last milestone, at 150. The Stone arena starts locked and TryUnlockingArenas
    // is not called here.
    engine::Prefs::SetFloat("highestMedals", 200.0f);
    EXPECT_TRUE(road.TryUnlockMilestones(false));
    EXPECT_EQ(notified, (std::vector<int>{0, 1, 1, 0})) << "without notify nothing is raised";
    EXPECT_TRUE(milestones[3]->Unlocked());
}

// Progress is the share of the way from the chosen arena's requirement to the next one's. From 0
// to 100, medals 30 and 60 give 0.3 and 0.6. From 40 to 50 the raw values would be -1 and 2, which
// clamp to 0 and 1. Equal requirements leave no distance to divide by and give 0 for both.
TEST(TrophyRoadDataTable, ProgressRunsFromAnArenaToTheNext) {
    // found is false when there is no next section to measure against, either because the arena is
    // the last one or because the road is empty.
    struct Case {
        const char* name;
        std::vector<SectionSpec> sections;
        std::string arena;
        bool found;
        float current;
        float highest;
    };
    // Medals: 30 current, 60 highest.
    const Case cases[] = {
        {"first arena without requirement counts 0",
         {{.arena = "Wood", .milestones = {}},
          {.arena = "Stone", .requiredMedals = 100.0f, .milestones = {}}},
         "Wood",
         true,
         0.3f,
         0.6f},
        {"below and beyond the ends clamp",
         {{.arena = "Wood", .requiredMedals = 40.0f, .milestones = {}},
          {.arena = "Stone", .requiredMedals = 50.0f, .milestones = {}}},
         "Wood",
         true,
         0.0f,
         1.0f},
        {"equal requirements",
         {{.arena = "Wood", .requiredMedals = 100.0f, .milestones = {}},
          {.arena = "Stone", .requiredMedals = 100.0f, .milestones = {}}},
         "Wood",
         true,
         0.0f,
         0.0f},
        {"the last section",
         {{.arena = "Wood", .milestones = {}},
          {.arena = "Stone", .requiredMedals = 100.0f, .milestones = {}}},
         "Stone",
         false,
         0.0f,
         0.0f},
        {"no section", {}, "", false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        trophy_road_test::LoadRoad(c.sections, 30.0f, 60.0f, c.arena);
        // Starting from -1, outside the valid range, shows that both outputs are written even when
        // the call returns false.
        float current = -1.0f;
        float highest = -1.0f;
        EXPECT_EQ(trophy_road_test::Road().TryGetHighestArenaProgressValues(current, highest), c.found);
        EXPECT_FLOAT_EQ(current, c.current);
        EXPECT_FLOAT_EQ(highest, c.highest);
    }
}

// A section without a medal requirement counts as 0, and the road's own lookup has to agree with
// the section's.
TEST_F(TrophyRoadData, RequiredMedalsAreTheFirstMedalRequirement) {
    trophy_road_test::LoadRoad(
        {{.arena = "Wood", .milestones = {}}, {.arena = "Stone", .requiredMedals = 75.0f, .milestones = {}}},
        0.0f, 0.0f);
    const auto& sections = trophy_road_test::Road().ArenaSections();
    EXPECT_FLOAT_EQ(sections[0]->GetRequiredMedals(), 0.0f);
    EXPECT_FLOAT_EQ(sections[1]->GetRequiredMedals(), 75.0f);
    EXPECT_FLOAT_EQ(trophy_road_test::Road().GetArenaRequiredAmount(*sections[1]), 75.0f);
    EXPECT_TRUE(sections[0]->IsUnlocked()) << "an arena without unlock module is unlocked";
}

TEST_F(TrophyRoadData, ArenasUnlockWhenTheirMedalsAreHeld) {
    trophy_road_test::LoadRoad(
        {{.arena = "Wood", .milestones = {}},
         {.arena = "Stone", .requiredMedals = 100.0f, .unlocked = false, .milestones = {}}},
        0.0f, 0.0f, "Wood");
    const auto& sections = trophy_road_test::Road().ArenaSections();
    // Holding no medals, the call must leave Stone locked and the chosen arena unchanged.
    trophy_road_test::Road().TryUnlockingArenas();
    EXPECT_FALSE(sections[1]->IsUnlocked()) << "no medal currency is held";
    ASSERT_TRUE(trophy_road_test::Road().CurrentChosenArena());
    // Compares addresses, so the chosen value must be the very asset that the first section refers
    // to.
    EXPECT_EQ(trophy_road_test::Road().CurrentChosenArena()->value().get(), sections[0]->arenaSO.get());
}

class TrophyRoadPopup : public TrophyRoadData {
protected:
    // The road content comes first because the popup asset refers to it. Loading at 10 medals
    // unlocks only the first milestone, so a test that raises the total to 60 has exactly one, at
    // 50, left to unlock.
    void SetUp() override {
        trophy_road_test::LoadRoad(k_TwoArenas, 10.0f, 10.0f);
        persistence_test::LoadContent({{"r/Popup.asset.json",
                                        R"({"type": "Corvane::PvP::TrophyRoad::TrophyRoadPopupSO", "fields": {
                "m_guid": "popup", "m_TrophyRoadSO": {"$asset": "r/Road"}, "m_PvPSceneName": "Gameplay",
                    "m_Priority": 7}})"}});
        trophy_road_test::Road().Load();
        popup = &persistence_test::Asset<TrophyRoadPopupSO>("r/Popup");
        GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadOpened, [this] { ++opened; });
    }

    // The payload order is destination, then origin, followed by two empty entries; swapping the
    // first two would reverse what the popup sees.
    static void SceneLoadStarted(const std::string& destination, const std::string& origin) {
        GameEventHandler::Invoke(
            SceneManagementEventCode::OnLoadSceneStarted,
            {engine::Boxed(destination), engine::Boxed(origin), engine::Boxed(), engine::Boxed()});
    }

    TrophyRoadPopupSO* popup = nullptr;
    int opened = 0;
};

// Two conditions must hold together: the last scene load came from the scene named in
// m_PvPSceneName, and the road has something to unlock. The test varies one while the other stays
// fixed.
TEST_F(TrophyRoadPopup, TheConditionNeedsTheArenaSceneAndSomethingToUnlock) {
    // Makes the milestone at 50 unlockable up front, so the first two refusals can only come from
    // the scene part.
    engine::Prefs::SetFloat("highestMedals", 60.0f);
    EXPECT_FALSE(popup->EvaluateCondition()) << "no load seen yet";
    SceneLoadStarted("MainScene", "LoadingScene");
    EXPECT_FALSE(popup->EvaluateCondition()) << "from another scene";
    SceneLoadStarted("MainScene", "Gameplay");
    EXPECT_TRUE(popup->EvaluateCondition());
    GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneStarted, Tessarine::Events::Payload{});
    EXPECT_TRUE(popup->EvaluateCondition()) << "an empty payload changes nothing";
    // The scene flag is still set here, so the refusal comes from the medals alone.
    engine::Prefs::SetFloat("highestMedals", 10.0f);
    EXPECT_FALSE(popup->EvaluateCondition()) << "nothing to unlock";
    // Gameplay is now the destination and not the origin, which shows that only the origin counts.
    // The medals are raised again below so that they cannot be the cause of the refusal.
    SceneLoadStarted("Gameplay", "MainScene");
    engine::Prefs::SetFloat("highestMedals", 60.0f);
    EXPECT_FALSE(popup->EvaluateCondition()) << "the next load from elsewhere clears the flag";
}

TEST_F(TrophyRoadPopup, ShowingUnlocksAndOpensTheRoadAndTheClosedCodeHidesIt) {
    engine::Prefs::SetFloat("highestMedals", 60.0f);
    auto& manual = popup->popup();
    EXPECT_EQ(manual.GetPriorityOrder(), 7);
    std::vector<std::string> seen;
    // The four subscriptions share one vector, so it also records the order of the show and hide
    // phases.
    manual.GetOnStartShowEvent().Subscribe([&seen] { seen.push_back("start show"); });
    manual.GetOnEndShowEvent().Subscribe([&seen] { seen.push_back("end show"); });
    manual.GetOnStartHideEvent().Subscribe([&seen] { seen.push_back("start hide"); });
    manual.GetOnEndHideEvent().Subscribe([&seen] { seen.push_back("end hide"); });
    int unlockedEvents = 0;
    trophy_road_test::Milestones()[1]->OnUnlocked.Add([&unlockedEvents] { ++unlockedEvents; });

    // Both show events arrive within the call, without stepping the world. Showing also unlocks
    // the milestone at 50 and announces that the road has opened.
    popup->Show();
    EXPECT_EQ(seen, (std::vector<std::string>{"start show", "end show"}));
    EXPECT_EQ(unlockedEvents, 1);
    EXPECT_EQ(opened, 1);
    // Opens the road a second time, but the milestone is already unlocked, so its event is not
    // raised again.
    popup->ShowImmediately();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(unlockedEvents, 1);

    seen.clear();
    // The popup is not hidden by a direct call; it listens for the code that tells it the road was
    // closed.
    GameEventHandler::Invoke(TrophyRoadEventCode::OnTrophyRoadClosed);
    EXPECT_EQ(seen, (std::vector<std::string>{"start hide", "end hide"}));
}

} // namespace
