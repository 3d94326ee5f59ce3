/*
 * Follows packs through a dock of four slots where they wait, unlock over time and are opened,
 * from the saved record up to the popups. The PackDock fixture fixes the clock, loads the packs
 * and the dock, and counts the events that the dock raises; its helpers put a slot straight into
 * the state a test needs. DockScreens adds a manager and builds the views by hand. A record has to
 * be in place before its slots are filled, by loading the dock or by setting its data. Time passes
 * when a test advances the clock, and per-frame work runs when it steps the world.
 */
#include "tests/gacha/GachaTestSupport.h"
#include "tests/support/ReflectionTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/GachaPacksList.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/dock/GachaPackDockData.h"
#include "gacha/dock/PackDockManager.h"
#include "gacha/dock/PackDockScreens.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using State = GachaPackDockSlotState;
using Slot = GachaPackDockData::Slot;
using GachaSystem::Core::GachaPack;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

// Builds a pack with the given guid and duration in seconds. The guid goes into the JSON without
// escaping, so it must not contain quotes or backslashes.
std::string PackJson(const std::string& guid, int seconds) {
    return R"({"type": "BaseGachaPack", "fields": {"m_guid": ")" + guid + R"(", "unlockedDuration": )" +
           std::to_string(seconds) + "}}";
}

// "Unlocking A 3600" per slot, "Empty" for an empty one; the queue after a bar.
std::string Describe(const GachaPackDockData& record) {
    std::string text;
    for (const Slot& slot : record.gachaPackDockSlots) {
        if (!text.empty()) text += ", ";
        text += engine::EnumText(slot->State());
        if (slot->gachaPackGUIDText()) text += " " + *slot->gachaPackGUIDText();
        // A duration of -1 marks a slot without a pack, so nothing is printed for it.
        if (slot->gachaPackUnlockedDurationValue() != -1)
            text += " " + std::to_string(slot->gachaPackUnlockedDurationValue());
        // Marks a pack whose fill animation has yet to play.
        if (!slot->HasPlayedFillAnim()) text += " unfilled";
    }
    // The bar is written even when the queue is empty, which is why many expected texts end in
    // one.
    text += " |";
    for (int32_t index : record.gachaPackDockSlotIndexQueue)
        text += " " + std::to_string(index);
    return text;
}

// The members are public because the lambdas of the load cases and AddSlots are not members of the
// fixture, yet need the dock and the assets.
class PackDock : public gacha_test::GachaFixture {
public:
    using GachaFixture::Asset;

    void SetUp() override {
        GachaFixture::SetUp();
        // With a fixed clock Now() returns the same value until a test advances it, so start times
        // can be compared for equality and a time 3600 s ago is exactly 3600 s ago.
        engine::Clock::SetFixed(engine::DateTime(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        LoadCards({
            {"d/A.asset.json", PackJson("A", 3600)},
            {"d/B.asset.json", PackJson("B", 600)},
            {"d/C.asset.json", PackJson("C", 3600)},
            {"d/Long.asset.json", PackJson("Long", 6000)},
            {"d/Packs.asset.json", R"({"type": "GachaSystem::Core::GachaPacksList", "fields": {"packs": [
                {"$asset": "d/A"}, {"$asset": "d/B"}, {"$asset": "d/C"}, {"$asset": "d/Long"}]}})"},
            {"d/Dock.asset.json",
             R"({"type": "GachaPackDockSO", "fields": {"m_guid": "dock", "m_SaveFileName": "dock.sav",
                "m_Key": "dock", "slotAmount": 4, "gachaPacksList": {"$asset": "d/Packs"}}})"},
        });
        dock = &Asset<GachaPackDockSO>("d/Dock");
        GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnGachaPackDockUpdated,
                                         GameEventHandler::Action([this] { ++updates; }));
        GameEventHandler::AddActionEvent(GachaPackDockEventCode::OnAddPackToDock,
                                         GameEventHandler::ParamAction([this](const Payload& p) {
                                             // Keeps the bare address, which is enough to check
                                             // that the event names the very slot in the dock.
                                             added.push_back(p.at(0).Get<Slot>().get());
                                         }));
        GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackStart,
            GameEventHandler::ParamAction([this](const Payload& p) { opened.push_back(p); }));
    }
    // The clock is shared by the whole test program; left fixed, it would leak into later tests.
    void TearDown() override { engine::Clock::Reset(); }

    // Returns the listed asset. A slot of a loaded record holds its own copy, so the two must not
    // be compared by address.
    GachaPack* P(const std::string& name) { return &Asset<GachaPack>("d/" + name); }
    engine::DateTime Now() const { return engine::DateTime::Now(); }
    engine::DateTime Ago(double seconds) const { return Now() - engine::TimeSpan::FromSeconds(seconds); }

    PackDockManager& Manager() {
        engine::SceneObject& object = engine::SceneObject::Create("Dock");
        // The object stays inactive until the manager has its dock, so the component is at no time
        // active without one.
        object.SetActive(false);
        auto* created = object.AddComponent<PackDockManager>();
        created->GachaPackDockSO(engine::Ref<GachaPackDockSO>(dock));
        object.SetActive(true);
        return *created;
    }
    GachaPackDockData& Record() { return *dock->data(); }
    GachaPackDockSlot& SlotAt(size_t i) { return *Record().gachaPackDockSlots.at(i); }
    // Sets the state last, because SetState notifies its listeners, who should find the pack and
    // the start time in place. Without a start argument the slot keeps the start it has.
    void Fill(size_t i, const std::string& pack, State state, std::optional<engine::DateTime> start = {}) {
        SlotAt(i).GachaPack(engine::Ref<GachaPack>(P(pack)));
        if (start) SlotAt(i).StartUnlockTime(*start);
        SlotAt(i).SetState(state);
    }
    // Writes the record and reads it back, as a restart does.
    void Restart() {
        // Load builds new slots, so references and pointers into the old record must not be used
        // afterwards; fetch them again through SlotAt.
        dock->Save();
        dock->Load();
    }

    GachaPackDockSO* dock = nullptr;
    int updates = 0;
    std::vector<GachaPackDockSlot*> added;
    std::vector<Payload> opened;
};

// --- loading ------------------------------------------------------------------------------------

struct LoadCase {
    // One saved record and what the load makes of it, written in the format of Describe.
    const char* name;
    std::function<void(PackDock&)> saved; // writes the record before the load; none for no file
    std::string slots;
    int warnings = 0;
};

class DockLoads : public PackDock, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DockLoads, RepairAndRelink) {
    const LoadCase& c = GetParam();
    // Without a function no record is written, so the load has to build the four empty slots by
    // itself.
    if (c.saved) {
        auto record = std::make_shared<GachaPackDockData>();
        // The empty record has to be set first, since the function adds its slots to it.
        dock->data(record);
        c.saved(*this);
        dock->Save();
    }
    dock->Load();
    EXPECT_EQ(Describe(Record()), c.slots);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Warning).size(), static_cast<size_t>(c.warnings));
    for (const Slot& slot : Record().gachaPackDockSlots) {
        if (slot->GachaPack() != nullptr) {
            // The lookup works because each pack file in this fixture is named after its guid.
            EXPECT_NE(slot->GachaPack(), &Asset<GachaPack>("d/" + *slot->gachaPackGUIDText()))
                << "a fresh copy, not the listed asset";
        }
    }
}

// Adds to the record without regard to the dock's slot amount, so that a case can save fewer slots
// than the dock has.
void AddSlots(PackDock& test, int count) {
    auto& slots = test.dock->data()->gachaPackDockSlots;
    for (int i = 0; i < count; ++i)
        slots.push_back(std::make_shared<GachaPackDockSlot>());
}

INSTANTIATE_TEST_SUITE_P(
    Loads, DockLoads,
    ::testing::Values(LoadCase{"NoFile", nullptr, "Empty, Empty, Empty, Empty |"},
                      LoadCase{"TwoSavedSlotsArePadded",
                               [](PackDock& fixture) {
                                   // Two slots are saved while the dock asks for four, so the load
                                   // must add the missing two at the end and keep the saved ones
                                   // in place.
                                   AddSlots(fixture, 2);
                                   fixture.dock->data()->gachaPackDockSlots[0]->GachaPack(
                                       engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/B")));
                                   fixture.dock->data()->gachaPackDockSlots[0]->SetState(State::WaitToUnlock);
                                   // This flag is not part of the save. The expected text
                                   // therefore has no "unfilled", although it is false when the
                                   // record is written.
                                   fixture.dock->data()->gachaPackDockSlots[0]->HasPlayedFillAnim(false);
                                   fixture.dock->data()->gachaPackDockSlots[1]->GachaPack(
                                       engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/A")));
                                   fixture.dock->data()->gachaPackDockSlots[1]->SetState(State::Unlocked);
                                   // The asset stateChanges after the save: the docked pack keeps its saved
                                   // duration.
                                   fixture.Asset<GachaPack>("d/A").UnlockedDuration(99);
                               },
                               "WaitToUnlock B 600, Unlocked A 3600, Empty, Empty |"},
                      LoadCase{"AMissingGuidEmptiesItsSlot",
                               [](PackDock& fixture) {
                                   AddSlots(fixture, 4);
                                   auto& slot = *fixture.dock->data()->gachaPackDockSlots[2];
                                   slot.GachaPack(engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/C")));
                                   // Setting a pack also sets its guid, so a guid that matches no
                                   // pack can only be planted through reflection afterwards.
                                   reflection_test::SetField<GachaPackDockSlot>(
                                       slot, "gachaPackGUID", std::optional<std::string>("gone"));
                                   // The start time and the state are valid here, which shows that
                                   // the unknown guid alone empties the slot, with one warning.
                                   slot.StartUnlockTime(fixture.Ago(10));
                                   slot.SetState(State::Unlocking);
                               },
                               "Empty, Empty, Empty, Empty |", 1},
                      LoadCase{"ABlankStartRestartsTheUnlock",
                               [](PackDock& fixture) {
                                   AddSlots(fixture, 4);
                                   auto& slot = *fixture.dock->data()->gachaPackDockSlots[0];
                                   slot.GachaPack(engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/A")));
                                   // No start time is given although the slot is unlocking. The
                                   // load keeps pack and state and logs one warning.
                                   slot.SetState(State::Unlocking);
                               },
                               "Unlocking A 3600, Empty, Empty, Empty |", 1},
                      LoadCase{
                          "AQueueNamingAnEmptiedSlotDropsIt",
                          [](PackDock& fixture) {
                              AddSlots(fixture, 4);
                              auto& slots = fixture.dock->data()->gachaPackDockSlots;
                              slots[0]->GachaPack(engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/A")));
                              slots[0]->StartUnlockTime(fixture.Ago(10));
                              slots[0]->SetState(State::Unlocking);
                              slots[1]->GachaPack(engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/B")));
                              reflection_test::SetField<GachaPackDockSlot>(
                                  *slots[1], "gachaPackGUID", std::optional<std::string>("gone"));
                              slots[1]->SetState(State::Queued);
                              // The queue points at the slot whose pack cannot be found. Once the
                              // load has emptied that slot its index must go too, or a later step
                              // would try to unlock an empty slot. The single warning is for the
                              // guid.
                              fixture.dock->data()->gachaPackDockSlotIndexQueue = {1};
                          },
                          "Unlocking A 3600, Empty, Empty, Empty |", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PackDock, ABlankStartUnlocksFromTheLoad) {
    dock->data(std::make_shared<GachaPackDockData>());
    AddSlots(*this, 1);
    Fill(0, "A", State::Unlocking);
    dock->Save();
    dock->Load();
    // The slot texts of the load cases do not include the start time, so it is checked here: the
    // unlock begins again at the moment of loading.
    EXPECT_EQ(SlotAt(0).StartUnlockTime(), Now());
}

TEST_F(PackDock, ARestartKeepsTheSavedFieldsAndResetsTheOthers) {
    dock->Load();
    Fill(1, "B", State::WaitToUnlock, Ago(30));
    SlotAt(1).HasPlayedFillAnim(false);
    GachaPack* before = SlotAt(1).GachaPack();
    Restart();
    EXPECT_EQ(Describe(Record()), "Empty, WaitToUnlock B 600, Empty, Empty |");
    // The start time survives even in a state that is not counting down.
    EXPECT_EQ(SlotAt(1).StartUnlockTime(), Ago(30));
    EXPECT_TRUE(SlotAt(1).HasPlayedFillAnim()) << "not saved: back to its initial value";
    EXPECT_NE(SlotAt(1).GachaPack(), before);
}

// --- timing -------------------------------------------------------------------------------------

TEST_F(PackDock, TimeIsCarriedThroughTheQueue) {
    // Each pass needs a new record, because the first one leaves the slots changed and the queue
    // empty.
    for (const bool carry : {true, false}) {
        dock->data(std::make_shared<GachaPackDockData>());
        AddSlots(*this, 4);
        // A has been running for 5000 s and needed 3600, so 1400 s are left over. B takes 600 of
        // them and C starts with the remaining 800.
        Fill(0, "A", State::Unlocking, Ago(5000));
        Fill(1, "B", State::Queued);
        Fill(2, "C", State::Queued);
        Record().gachaPackDockSlotIndexQueue = {1, 2};
        PackDockManager& dockManager = Manager();
        dockManager.CheckToUnlockSlots(carry);
        EXPECT_EQ(Describe(Record()), "Unlocked A 3600, Unlocked B 600, Unlocking C 3600, Empty |") << carry;
        // With or without carrying, A and B end up unlocked and C leaves the queue; the difference
        // is C's start, 800 s ago or now.
        EXPECT_EQ(SlotAt(2).StartUnlockTime(), carry ? Ago(800) : Now()) << carry;
    }
}

TEST_F(PackDock, TheFirstFrameCarriesTheTimeOfAClosedGame) {
    dock->Load();
    // One second past the 3600 s of A, as the unlock needs more than the exact duration.
    Fill(0, "A", State::Unlocking, Ago(3601));
    Manager();
    // The test asks for no check itself; the first frame has to make it.
    world.Step();
    EXPECT_EQ(SlotAt(0).State(), State::Unlocked);
}

TEST_F(PackDock, AVideoTakesTwoHoursOffAndRechecks) {
    dock->Load();
    Fill(0, "Long", State::Unlocking, Ago(1000)); // 5000 s left
    PackDockManager& dockManager = Manager();
    // The 1000 s already gone and the two hours (7200 s) taken off make 8200 s against a duration
    // of 6000. No frame is stepped, so the call itself must do the check.
    dockManager.ReduceUnlockTime(SlotAt(0));
    EXPECT_EQ(SlotAt(0).State(), State::Unlocked);
}

TEST_F(PackDock, UnlockNowDoesNotAdvanceTheQueue) {
    dock->Load();
    Fill(0, "A", State::Unlocking, Ago(10));
    PackDockManager& dockManager = Manager();
    Fill(1, "B", State::Queued);
    Record().gachaPackDockSlotIndexQueue = {1};
    dockManager.UnlockNow(SlotAt(0));
    // The next pack stays queued and its index stays in the queue: UnlockNow changes its own slot
    // and does not start another.
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, Queued B 600, Empty, Empty | 1");
}

// One slot and the answers it must give at the fixed time.
struct TimingCase {
    const char* name;
    const char* pack;
    State state;
    // Seconds since the start. A negative value puts the start in the future and so leaves more
    // than the pack's duration: 6000 s with -1200 leaves 7200 s.
    double ago;
    bool canOpenByAds;
    bool canGetReward;
};

class SlotTiming : public PackDock, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SlotTiming, AtASetClock) {
    const TimingCase& c = GetParam();
    dock->Load();
    Fill(0, c.pack, c.state, Ago(c.ago));
    // The limit for a video is two hours, inclusive: 7200 s left still qualify and 7201 do not. A
    // waiting slot has no running time, so its whole duration counts.
    EXPECT_EQ(SlotAt(0).CanOpenNowByAds(), c.canOpenByAds);
    // The reward needs more time than the duration, so exactly 3600 s on a 3600 s pack is not
    // enough. This depends on the time and not on a changed state, since no manager has turned the
    // slot to Unlocked here.
    EXPECT_EQ(SlotAt(0).CanGetReward(), c.canGetReward);
}

// Long takes 6000 s; 10 800 s for the whole-duration cases.
INSTANTIATE_TEST_SUITE_P(
    Timing, SlotTiming,
    ::testing::Values(TimingCase{"SevenThousandTwoHundredLeft", "Long", State::Unlocking, -1200, true, false},
                      TimingCase{"OneSecondMore", "Long", State::Unlocking, -1201, false, false},
                      TimingCase{"ExactlyDueIsNotYet", "A", State::Unlocking, 3600, true, false},
                      TimingCase{"PastDue", "A", State::Unlocking, 3601, true, true},
                      TimingCase{"WaitingUsesTheWholeDuration", "Long", State::WaitToUnlock, 0, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

// --- states -------------------------------------------------------------------------------------

TEST_F(PackDock, TheWaitingStatesFollowTheUnlockingSlot) {
    dock->Load();
    PackDockManager& dockManager = Manager();
    Fill(0, "A", State::WaitToUnlock);
    Fill(1, "B", State::WaitToUnlock);
    Fill(2, "C", State::WaitToUnlock);
    // The other waiting slots change within the same call, without a frame, because one unlock is
    // to run at a time. The empty slot is left alone.
    dockManager.StartUnlock(SlotAt(0), true);
    EXPECT_EQ(Describe(Record()),
              "Unlocking A 3600, WaitForAnotherUnlock B 600, WaitForAnotherUnlock C 3600, Empty |");
    // With nothing unlocking any more, the others go back to the state from which they can be
    // started.
    dockManager.UnlockNow(SlotAt(0));
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, WaitToUnlock B 600, WaitToUnlock C 3600, Empty |");
    EXPECT_FALSE(dockManager.IsQueueable()) << "a queue of capacity 0 never has room";
}

TEST_F(PackDock, APackGoesIntoTheFirstEmptySlot) {
    dock->Load();
    Fill(0, "A", State::Unlocked);
    Fill(2, "B", State::Unlocked);
    PackDockManager& dockManager = Manager();
    // Resets the counter, so that just the updates caused by adding are counted.
    updates = 0;
    // Slot 1 is the gap between two occupied slots, so the pack must land there and not after the
    // last one. It arrives with its fill animation still to be played.
    EXPECT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C"))));
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, WaitToUnlock C 3600 unfilled, Unlocked B 600, Empty |");
    EXPECT_EQ(added, std::vector<GachaPackDockSlot*>{&SlotAt(1)});
    EXPECT_EQ(updates, 1);
    // Takes slot 3, the last one free, so the next try finds no room and returns false.
    EXPECT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C"))));
    EXPECT_FALSE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C")))) << "full";
    EXPECT_FALSE(dockManager.TryToAddPack({}));
    // Neither the refused pack nor the empty reference raised an event.
    EXPECT_EQ(added.size(), 2u);
}

TEST_F(PackDock, SetStateChangesOnlyOnAChange) {
    dock->Load();
    Fill(0, "A", State::WaitToUnlock);
    std::vector<std::pair<State, State>> stateChanges;
    // The delegate refers to the local list, so the slot must not change state after this test has
    // returned.
    SlotAt(0).OnStateChanged.Add(engine::Delegate<void(State, State)>(
        [&stateChanges](State from, State to) { stateChanges.emplace_back(from, to); }));
    // Setting the state it already has raises no event, so listeners need not check for a real
    // change.
    SlotAt(0).SetState(State::WaitToUnlock);
    EXPECT_TRUE(stateChanges.empty());
    // Going to Empty also clears what belongs to the pack: the reference, the guid and the
    // duration, which returns to -1. A caller does not clean up separately.
    SlotAt(0).SetState(State::Empty);
    EXPECT_EQ(stateChanges, (std::vector<std::pair<State, State>>{{State::WaitToUnlock, State::Empty}}));
    EXPECT_EQ(SlotAt(0).GachaPack(), nullptr);
    EXPECT_FALSE(SlotAt(0).gachaPackGUIDText());
    EXPECT_EQ(SlotAt(0).gachaPackUnlockedDurationValue(), -1);
}

TEST_F(PackDock, OpeningASlotHandsItsPackToTheOpeningScreen) {
    dock->Load();
    PackDockManager& dockManager = Manager();
    Fill(0, "A", State::Unlocked);
    Fill(1, "B", State::Queued);
    Record().gachaPackDockSlotIndexQueue = {1};
    // Read before the slot is opened, because opening empties it and the pointer would be lost.
    GachaPack* pack = SlotAt(0).GachaPack();
    updates = 0;
    dockManager.OpenSlot(SlotAt(0));
    ASSERT_EQ(opened.size(), 1u);
    // The event carries three values, of which the dock fills the middle one with a list of packs.
    // Receivers read by position, so the empty ones still have to be sent.
    ASSERT_EQ(opened[0].size(), 3u);
    EXPECT_TRUE(opened[0][0].IsNone());
    EXPECT_EQ(opened[0][1].Get<std::vector<engine::Ref<GachaPack>>>(),
              std::vector<engine::Ref<GachaPack>>{engine::Ref<GachaPack>(pack)});
    EXPECT_TRUE(opened[0][2].IsNone());
    EXPECT_EQ(SlotAt(0).State(), State::Empty);
    // One opening gives one update, although both the slot and the record change.
    EXPECT_EQ(updates, 1);
    // This slot is still Queued, not Unlocked. OpenSlot handles it all the same and also takes its
    // index out of the queue.
    dockManager.OpenSlot(SlotAt(1));
    EXPECT_TRUE(Record().gachaPackDockSlotIndexQueue.empty()) << "an opened queued slot leaves the queue";
}

TEST_F(PackDock, DequeueSkipsSlotsThatLeftTheQueue) {
    dock->Load();
    Fill(1, "B", State::Queued);
    Fill(2, "C", State::Queued);
    Record().gachaPackDockSlotIndexQueue = {1, 2};
    // Changes the slot directly, which leaves its index behind in the queue.
    SlotAt(1).SetState(State::Empty);
    // The stale index 1 is dropped on the way and slot 2 is returned. With nothing left the next
    // call returns null instead of failing.
    EXPECT_EQ(Record().Dequeue(), &SlotAt(2));
    EXPECT_EQ(Record().Dequeue(), nullptr);
}

TEST_F(PackDock, APackUnlocksAcrossARestartAndOpens) {
    dock->Load();
    PackDockManager& dockManager = Manager();
    ASSERT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("B"))));
    dockManager.StartUnlock(SlotAt(0), true);
    Restart();
    // One second more than the 600 s of B, since the exact duration does not count as finished.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(601));
    // Removes the old manager before the new one is made, as a restart would, so that the unlock
    // must come from the new one. The reference to the old manager is invalid from here on.
    engine::DestroyImmediate(dockManager.sceneObject());
    PackDockManager& next = Manager();
    world.Step();
    ASSERT_EQ(SlotAt(0).State(), State::Unlocked);
    next.OpenSlot(SlotAt(0));
    ASSERT_EQ(opened.size(), 1u);
    // Compares by guid, because the restart replaced the docked pack with a new copy.
    EXPECT_EQ(opened[0][1].Get<std::vector<engine::Ref<GachaPack>>>().at(0)->guid(), "B");
}

// --- screens ------------------------------------------------------------------------------------

TEST(PackDockPrices, RoundUpPerThreeMinutes) {
    const std::vector<std::pair<float, int32_t>> table{
        {7200.0f, 40}, {179.5f, 1}, {0.0f, 0}, {10800.0f, 60}, {181.0f, 2}};
    for (const auto& [seconds, price] : table)
        EXPECT_EQ(PackDockPrice::ForSeconds(seconds), price) << seconds;
}

// Gives the view tests a loaded dock, an active manager and an empty premium balance. The helpers
// build each view from bare objects, and the references the test needs are assigned by hand.
class DockScreens : public PackDock {
protected:
    void SetUp() override {
        PackDock::SetUp();
        dock->Load();
        dockManager = &Manager();
        // Starts without premium currency, so a test that wants to pay has to set a balance first.
        Asset<CurrencySO>("c/Gems").value(0);
    }
    // Makes an object with the requested component on it. With a parent that is still inactive,
    // such as a popup being built, the child does not become active before the parent does.
    template <class T> T& Ui(const std::string& name, engine::Transform* parent = nullptr) {
        engine::SceneObject& object = engine::SceneObject::Create(name, parent);
        object.AddComponent<engine::RectTransform>();
        return *object.AddComponent<T>();
    }
    // A popup component on an inactive object whose canvas-group visibility switches at once.
    template <class T> T& HiddenPopup(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        // The object is returned inactive, so the caller can assign the remaining references and
        // must then activate it, as Popup and Build do.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto* group = object.AddComponent<engine::CanvasGroup>();
        auto* visibility = object.AddComponent<Corvane::CanvasGroupVisibility>();
        visibility->canvasGroup(engine::Ref<engine::CanvasGroup>(group));
        // Without an animation time a check right after a click sees the final visibility, with no
        // frame in between.
        visibility->animationTime(0.0f);
        auto* popup = object.AddComponent<T>();
        popup->canvasGroupVisibility = engine::Ref<Corvane::CanvasGroupVisibility>(visibility);
        return *popup;
    }
    // Builds the view of one slot, with the index matching the slot's position in the record.
    PackDockSlotUI& SlotView(int32_t index) {
        engine::SceneObject& object = engine::SceneObject::Create("Slot" + std::to_string(index));
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Button>();
        auto* view = object.AddComponent<PackDockSlotUI>();
        view->speedUpPriceTxt =
            engine::Ref<engine::RichText>(&Ui<engine::RichText>("Price", &object.transform()));
        // One container per state, named after it, so a test can ask which one is shown.
        // WaitToQueue gets none.
        for (State state : {State::Empty, State::WaitToUnlock, State::Unlocking, State::Unlocked,
                            State::WaitForAnotherUnlock, State::Queued}) {
            view->stateContainers.Add(state, engine::Ref<engine::SceneObject>(&engine::SceneObject::Create(
                                                 engine::EnumText(state), &object.transform())));
        }
        // Comes last, once the price text and the containers are there for the view to use.
        view->Initialize(index);
        return *view;
    }
    // The popup with its five footer buttons.
    PackDockSlotInfoUI& Popup() {
        auto* popup = &HiddenPopup<PackDockSlotInfoUI>("Info");
        engine::SceneObject& object = popup->sceneObject();
        popup->waitToUnlockButton =
            engine::Ref<engine::Button>(&Ui<engine::Button>("Unlock", &object.transform()));
        popup->waitToQueueButton =
            engine::Ref<engine::Button>(&Ui<engine::Button>("Queue", &object.transform()));
        auto& gem = Ui<PackDockOpenByGemButton>("Gem", &object.transform());
        gem.button = engine::Ref<engine::Button>(gem.sceneObject().AddComponent<engine::Button>());
        gem.priceToOpen = engine::Ref<engine::RichText>(&Ui<engine::RichText>("GemPrice", &gem.transform()));
        popup->packDockOpenByGemButton = engine::Ref<PackDockOpenByGemButton>(&gem);
        popup->packDockOpenByAdsButton = engine::Ref<PackDockOpenByAdsButton>(
            &Ui<PackDockOpenByAdsButton>("Shorten", &object.transform()));
        popup->packDockOpenNowByAdsButton = engine::Ref<Corvane::Monetization::RVButtonBehavior>(
            &Ui<Corvane::Monetization::RVButtonBehavior>("OpenNow", &object.transform()));
        // Activated once the footer buttons are assigned, so the popup finds them when it starts
        // up.
        object.SetActive(true);
        return *popup;
    }
    // Reads the canvas group, since a closed popup is hidden through it while its object stays
    // active.
    static bool Shown(const PackDockSlotInfoUI& popup) {
        return popup.canvasGroupVisibility->canvasGroup()->interactable();
    }
    // "unlock queue gem shorten openNow" for the footer buttons shown.
    static std::string Footer(const PackDockSlotInfoUI& popup) {
        std::string text;
        const auto add = [&text](bool shown, const char* name) {
            if (shown) text += text.empty() ? name : std::string(" ") + name;
        };
        // Uses the button's own active flag, so the text describes the footer whether or not the
        // popup is visible. The fixed order of these calls is the order of the names in the
        // expected texts.
        add(popup.waitToUnlockButton->sceneObject().activeSelf(), "unlock");
        add(popup.waitToQueueButton->sceneObject().activeSelf(), "queue");
        add(popup.packDockOpenByGemButton->sceneObject().activeSelf(), "gem");
        add(popup.packDockOpenByAdsButton->sceneObject().activeSelf(), "shorten");
        add(popup.packDockOpenNowByAdsButton->sceneObject().activeSelf(), "openNow");
        return text;
    }

    PackDockManager* dockManager = nullptr;
};

// A slot state and the footer buttons it must lead to.
struct FooterCase {
    const char* name;
    const char* pack;
    State state;
    // As in the timing cases, a negative value adds to the time left: 6000 s with -1201 leaves
    // 7201, one second too many for a video.
    double ago;
    std::string footer;
};

class Footers : public DockScreens, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(Footers, FollowStateAndAdReadiness) {
    const FooterCase& c = GetParam();
    Fill(0, c.pack, c.state, Ago(c.ago));
    // Built before the click, since it has to exist to react to it. The test does not connect the
    // view and the popup.
    PackDockSlotInfoUI& popup = Popup();
    PackDockSlotUI& view = SlotView(0);
    view.HandleBtnClicked();
    EXPECT_TRUE(Shown(popup));
    // A video that can finish the pack offers openNow. Otherwise an unlocking pack offers shorten,
    // and a waiting one has to be paid for.
    EXPECT_EQ(Footer(popup), c.footer);
}

// Long takes 6000 s, A 3600 s; "Big" is a 7201 s pack made in the test below.
INSTANTIATE_TEST_SUITE_P(
    States, Footers,
    ::testing::Values(FooterCase{"WaitToUnlockReady", "Long", State::WaitToUnlock, 0, "unlock openNow"},
                      FooterCase{"UnlockingReadyAt7200", "Long", State::Unlocking, -1200, "gem openNow"},
                      FooterCase{"UnlockingNotReadyAt7201", "Long", State::Unlocking, -1201, "gem shorten"},
                      FooterCase{"Queued", "A", State::Queued, 0, "gem openNow"},
                      FooterCase{"WaitToQueue", "A", State::WaitToQueue, 0, "queue gem"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DockScreens, AWaitingPackTooLongForAVideoIsPaidFor) {
    // Changed before the slot is filled, because the slot records the duration when it gets its
    // pack.
    P("Long")->UnlockedDuration(7201);
    Fill(0, "Long", State::WaitToUnlock);
    PackDockSlotInfoUI& popup = Popup();
    SlotView(0).HandleBtnClicked();
    EXPECT_EQ(Footer(popup), "unlock gem");
    // 7201 s are just over 40 blocks of 180 s, so the price is rounded up to 41.
    EXPECT_EQ(popup.packDockOpenByGemButton->price(), 41);
}

TEST_F(DockScreens, ATapOnAnUnlockedSlotOpensItAndThePopupStaysClosed) {
    Fill(0, "A", State::Unlocked);
    PackDockSlotInfoUI& popup = Popup();
    PackDockSlotUI& view = SlotView(0);
    // Goes through the real button, unlike the tests that call the handler, so its connection to
    // the view is checked too.
    view.button()->Press();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(SlotAt(0).State(), State::Empty);
    EXPECT_FALSE(Shown(popup));
    // The button's availability is checked after a frame, not directly after the tap.
    world.Step();
    EXPECT_FALSE(view.button()->interactable()) << "an Empty slot takes no tap";
}

TEST_F(DockScreens, TheSlotViewRedrawsOnlyOnAStateChange) {
    Fill(0, "A", State::WaitToUnlock);
    PackDockSlotUI& view = SlotView(0);
    // Tells whether the container of a state is switched on by itself.
    auto container = [&view](State state) { return view.stateContainers.Item(state)->activeSelf(); };
    EXPECT_TRUE(container(State::WaitToUnlock));
    // Drawn by hand out of step: an update with the same state keeps it.
    view.stateContainers.Item(State::WaitToUnlock)->SetActive(false);
    // The event arrives but the state is the one already drawn, so the container hidden by hand
    // stays hidden. A redraw on each update would bring it back.
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockUpdated);
    EXPECT_FALSE(container(State::WaitToUnlock));
    // Now the state does change: the old container goes off, the new one comes on and the
    // countdown begins.
    dockManager->StartUnlock(SlotAt(0), true);
    EXPECT_TRUE(container(State::Unlocking));
    EXPECT_FALSE(container(State::WaitToUnlock));
    EXPECT_TRUE(view.isCountingDown());
}

TEST_F(DockScreens, TheCountdownPricesEachFrameAndFinishesTheUnlock) {
    Fill(0, "A", State::WaitToUnlock);
    PackDockSlotUI& view = SlotView(0);
    dockManager->StartUnlock(SlotAt(0), true);
    // Leaves 181 s, just over one block of 180 s, so the text must show a price of 2.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(3600 - 181));
    world.Step();
    EXPECT_EQ(view.speedUpPriceTxt->text(),
              "2 <size=28><voffset=0>" + Asset<CurrencySO>("c/Gems").InlineSprite());
    // 3419 s and 200 s make 3619 s, past the 3600 s of A. The same frame has to finish the unlock,
    // switch the container and stop the countdown.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(200));
    world.Step();
    EXPECT_EQ(SlotAt(0).State(), State::Unlocked);
    EXPECT_TRUE(view.stateContainers.Item(State::Unlocked)->activeSelf());
    EXPECT_FALSE(view.isCountingDown());
}

TEST_F(DockScreens, ThePremiumButtonPaysWhenItCan) {
    P("Long")->UnlockedDuration(9000); // 50 units, and too long for a video: the button shows
    Fill(0, "Long", State::WaitToUnlock);
    PackDockSlotInfoUI& popup = Popup();
    PackDockOpenByGemButton& gem = *popup.packDockOpenByGemButton;
    int enough = 0, short_ = 0, paidClicks = 0, refused = 0;
    // The listeners are added before the popup opens, because the first check of the balance
    // happens on opening and must be counted.
    gem.OnEnoughGem.AddListener(engine::Delegate<void()>([&enough] { ++enough; }));
    gem.OnNotEnoughGem.AddListener(engine::Delegate<void()>([&short_] { ++short_; }));
    gem.OnEnoughGemClicked.AddListener(engine::Delegate<void()>([&paidClicks] { ++paidClicks; }));
    gem.OnNotEnoughGemClicked.AddListener(engine::Delegate<void()>([&refused] { ++refused; }));
    // Both values have to turn up in the record of the spending below.
    gem.resourceLocation = ResourceLocation::Box;
    gem.itemID = "dock";
    SlotView(0).HandleBtnClicked();
    EXPECT_EQ(gem.price(), 50);
    // With a balance of 0 against a price of 50, opening alone reports the shortage, before any
    // press.
    EXPECT_EQ(short_, 1);
    // A press without enough currency is reported as refused and must leave the slot as it is.
    gem.button->Press();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(SlotAt(0).State(), State::WaitToUnlock);
    // The popup stays open while the balance changes, and the button has to notice without being
    // shown again.
    Asset<CurrencySO>("c/Gems").value(60);
    EXPECT_EQ(enough, 1) << "it follows the balance";
    gem.button->Press();
    EXPECT_EQ(paidClicks, 1);
    // 60 less the price of 50.
    EXPECT_FLOAT_EQ(Asset<CurrencySO>("c/Gems").value(), 10);
    EXPECT_EQ(SlotAt(0).State(), State::Unlocked);
    // Stops the test here if nothing was booked, since back() on an empty list is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().kind, "spend");
    EXPECT_EQ(changes.back().location, ResourceLocation::Box);
    EXPECT_EQ(changes.back().itemId, "dock");
    world.Step();
    EXPECT_FALSE(Shown(popup)) << "an Unlocked slot closes the popup";
}

TEST_F(DockScreens, APopupStopsFollowingOnceItHides) {
    Fill(0, "Long", State::WaitToUnlock);
    PackDockSlotInfoUI& popup = Popup();
    SlotView(0).HandleBtnClicked();
    // The popup followed the slot while it was open; hiding it has to end that.
    popup.canvasGroupVisibility->Hide();
    world.Step();
    int updates_ = 0;
    // Added after the hide and a frame, so the opening does not count and any update from here on
    // would be one too many.
    popup.OnUpdateView.Add(
        engine::Delegate<void(GachaPackDockSlot&)>([&updates_](GachaPackDockSlot&) { ++updates_; }));
    SlotAt(0).SetState(State::WaitForAnotherUnlock);
    EXPECT_EQ(updates_, 0);
}

// Adds the popup that swaps a docked pack for a new one when the dock has no room.
class ReplacePopup : public DockScreens {
protected:
    PackDockReplaceUI& Build() {
        auto* popup = &HiddenPopup<PackDockReplaceUI>("Replace");
        engine::SceneObject& object = popup->sceneObject();
        popup->replaceBtn = engine::Ref<engine::Button>(&Ui<engine::Button>("Replace", &object.transform()));
        popup->collectAndReplaceBtn =
            engine::Ref<engine::Button>(&Ui<engine::Button>("CollectAndReplace", &object.transform()));
        // One node for each of the four slots, in slot order, so that node 2 stands for slot 2.
        for (int i = 0; i < 4; ++i) {
            auto& node = Ui<PackDockReplaceNodeUI>("Node" + std::to_string(i), &object.transform());
            node.button = engine::Ref<engine::Button>(node.sceneObject().AddComponent<engine::Button>());
            popup->nodes.emplace_back(&node);
        }
        // Has to be active before Show is called, because the popup learns of the new pack through
        // an event.
        object.SetActive(true);
        return *popup;
    }
    void Show(GachaPack* pack) {
        GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI,
                                 {engine::Boxed(engine::Ref<GachaPack>(pack))});
    }
};

// Slots 1 and 2 are both unlocked, and the later one must be chosen.
TEST_F(ReplacePopup, PreselectsTheLastUnlockedSlotElseTheFirst) {
    Fill(0, "A", State::WaitToUnlock);
    Fill(1, "B", State::Unlocked);
    Fill(2, "C", State::Unlocked);
    Fill(3, "A", State::WaitToUnlock);
    PackDockReplaceUI& popup = Build();
    Show(P("Long"));
    EXPECT_EQ(popup.currentNode(), popup.nodes[2].get());
    // An unlocked pack is already earned, so the button that collects it takes the place of the
    // plain replace button.
    EXPECT_TRUE(popup.collectAndReplaceBtn->sceneObject().activeSelf());
    EXPECT_FALSE(popup.replaceBtn->sceneObject().activeSelf());
    popup.collectAndReplaceBtn->Press();
    ASSERT_EQ(opened.size(), 1u) << "the old pack opens first";
    EXPECT_EQ(opened[0][1].Get<std::vector<engine::Ref<GachaPack>>>().at(0)->guid(), "C");
    // Only slot 2 changes. The new pack starts out waiting and, unlike one added by TryToAddPack,
    // does not have its fill animation pending.
    EXPECT_EQ(Describe(Record()),
              "WaitToUnlock A 3600, Unlocked B 600, WaitToUnlock Long 6000, WaitToUnlock A 3600 |");
}

TEST_F(ReplacePopup, WithoutAnUnlockedSlotTheFirstIsReplaced) {
    for (size_t i = 0; i < 4; ++i)
        Fill(i, "A", State::WaitToUnlock);
    PackDockReplaceUI& popup = Build();
    // No slot is unlocked, so the selection falls back to the first.
    Show(P("B"));
    EXPECT_EQ(popup.currentNode(), popup.nodes[0].get());
    // A tap on another node moves the selection, and the replacement must follow it to slot 3.
    popup.nodes[3]->button->Press();
    EXPECT_EQ(popup.currentNode(), popup.nodes[3].get());
    popup.replaceBtn->Press();
    // The replaced pack was not unlocked, so it is discarded without an opening.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Describe(Record()),
              "WaitToUnlock A 3600, WaitToUnlock A 3600, WaitToUnlock A 3600, WaitToUnlock B 600 |");
}

} // namespace
