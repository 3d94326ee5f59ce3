#include "tests/gacha/GachaTestSupport.h"
#include "tests/support/ReflectionTestSupport.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "gacha/BaseGachaPack.h"
#include "gacha/GachaPacksList.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/dock/GachaPackDockData.h"
#include "gacha/dock/PackDockManager.h"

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
        if (slot->gachaPackUnlockedDurationValue() != -1)
            text += " " + std::to_string(slot->gachaPackUnlockedDurationValue());
        if (!slot->HasPlayedFillAnim()) text += " unfilled";
    }
    text += " |";
    for (int32_t index : record.gachaPackDockSlotIndexQueue)
        text += " " + std::to_string(index);
    return text;
}

class PackDock : public gacha_test::GachaFixture {
public:
    using GachaFixture::Asset;

    void SetUp() override {
        GachaFixture::SetUp();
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
                                             added.push_back(p.at(0).Get<Slot>().get());
                                         }));
        GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackStart,
            GameEventHandler::ParamAction([this](const Payload& p) { opened.push_back(p); }));
    }
    void TearDown() override { engine::Clock::Reset(); }

    GachaPack* P(const std::string& name) { return &Asset<GachaPack>("d/" + name); }
    engine::DateTime Now() const { return engine::DateTime::Now(); }
    engine::DateTime Ago(double seconds) const { return Now() - engine::TimeSpan::FromSeconds(seconds); }

    PackDockManager& Manager() {
        engine::SceneObject& object = engine::SceneObject::Create("Dock");
        object.SetActive(false);
        auto* created = object.AddComponent<PackDockManager>();
        created->GachaPackDockSO(engine::Ref<GachaPackDockSO>(dock));
        object.SetActive(true);
        return *created;
    }
    GachaPackDockData& Record() { return *dock->data(); }
    GachaPackDockSlot& SlotAt(size_t i) { return *Record().gachaPackDockSlots.at(i); }
    void Fill(size_t i, const std::string& pack, State state, std::optional<engine::DateTime> start = {}) {
        SlotAt(i).GachaPack(engine::Ref<GachaPack>(P(pack)));
        if (start) SlotAt(i).StartUnlockTime(*start);
        SlotAt(i).SetState(state);
    }
    // Writes the record and reads it back, as a restart does.
    void Restart() {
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
    const char* name;
    std::function<void(PackDock&)> saved; // writes the record before the load; none for no file
    std::string slots;
    int warnings = 0;
};

class DockLoads : public PackDock, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(DockLoads, RepairAndRelink) {
    const LoadCase& c = GetParam();
    if (c.saved) {
        auto record = std::make_shared<GachaPackDockData>();
        dock->data(record);
        c.saved(*this);
        dock->Save();
    }
    dock->Load();
    EXPECT_EQ(Describe(Record()), c.slots);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Warning).size(), static_cast<size_t>(c.warnings));
    for (const Slot& slot : Record().gachaPackDockSlots) {
        if (slot->GachaPack() != nullptr) {
            EXPECT_NE(slot->GachaPack(), &Asset<GachaPack>("d/" + *slot->gachaPackGUIDText()))
                << "a fresh copy, not the listed asset";
        }
    }
}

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
                                   AddSlots(fixture, 2);
                                   fixture.dock->data()->gachaPackDockSlots[0]->GachaPack(
                                       engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/B")));
                                   fixture.dock->data()->gachaPackDockSlots[0]->SetState(State::WaitToUnlock);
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
                                   reflection_test::SetField<GachaPackDockSlot>(
                                       slot, "gachaPackGUID", std::optional<std::string>("gone"));
                                   slot.StartUnlockTime(fixture.Ago(10));
                                   slot.SetState(State::Unlocking);
                               },
                               "Empty, Empty, Empty, Empty |", 1},
                      LoadCase{"ABlankStartRestartsTheUnlock",
                               [](PackDock& fixture) {
                                   AddSlots(fixture, 4);
                                   auto& slot = *fixture.dock->data()->gachaPackDockSlots[0];
                                   slot.GachaPack(engine::Ref<GachaPack>(&fixture.Asset<GachaPack>("d/A")));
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
    EXPECT_EQ(SlotAt(0).StartUnlockTime(), Now());
}

TEST_F(PackDock, ARestartKeepsTheSavedFieldsAndResetsTheOthers) {
    dock->Load();
    Fill(1, "B", State::WaitToUnlock, Ago(30));
    SlotAt(1).HasPlayedFillAnim(false);
    GachaPack* before = SlotAt(1).GachaPack();
    Restart();
    EXPECT_EQ(Describe(Record()), "Empty, WaitToUnlock B 600, Empty, Empty |");
    EXPECT_EQ(SlotAt(1).StartUnlockTime(), Ago(30));
    EXPECT_TRUE(SlotAt(1).HasPlayedFillAnim()) << "not saved: back to its initial value";
    EXPECT_NE(SlotAt(1).GachaPack(), before);
}

// --- timing -------------------------------------------------------------------------------------

TEST_F(PackDock, TimeIsCarriedThroughTheQueue) {
    for (const bool carry : {true, false}) {
        dock->data(std::make_shared<GachaPackDockData>());
        AddSlots(*this, 4);
        Fill(0, "A", State::Unlocking, Ago(5000));
        Fill(1, "B", State::Queued);
        Fill(2, "C", State::Queued);
        Record().gachaPackDockSlotIndexQueue = {1, 2};
        PackDockManager& dockManager = Manager();
        dockManager.CheckToUnlockSlots(carry);
        EXPECT_EQ(Describe(Record()), "Unlocked A 3600, Unlocked B 600, Unlocking C 3600, Empty |") << carry;
        EXPECT_EQ(SlotAt(2).StartUnlockTime(), carry ? Ago(800) : Now()) << carry;
    }
}

TEST_F(PackDock, TheFirstFrameCarriesTheTimeOfAClosedGame) {
    dock->Load();
    Fill(0, "A", State::Unlocking, Ago(3601));
    Manager();
    world.Step();
    EXPECT_EQ(SlotAt(0).State(), State::Unlocked);
}

TEST_F(PackDock, AVideoTakesTwoHoursOffAndRechecks) {
    dock->Load();
    Fill(0, "Long", State::Unlocking, Ago(1000)); // 5000 s left
    PackDockManager& dockManager = Manager();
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
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, Queued B 600, Empty, Empty | 1");
}

struct TimingCase {
    const char* name;
    const char* pack;
    State state;
    double ago;
    bool canOpenByAds;
    bool canGetReward;
};

class SlotTiming : public PackDock, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SlotTiming, AtASetClock) {
    const TimingCase& c = GetParam();
    dock->Load();
    Fill(0, c.pack, c.state, Ago(c.ago));
    EXPECT_EQ(SlotAt(0).CanOpenNowByAds(), c.canOpenByAds);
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
    dockManager.StartUnlock(SlotAt(0), true);
    EXPECT_EQ(Describe(Record()),
              "Unlocking A 3600, WaitForAnotherUnlock B 600, WaitForAnotherUnlock C 3600, Empty |");
    dockManager.UnlockNow(SlotAt(0));
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, WaitToUnlock B 600, WaitToUnlock C 3600, Empty |");
    EXPECT_FALSE(dockManager.IsQueueable()) << "a queue of capacity 0 never has room";
}

TEST_F(PackDock, APackGoesIntoTheFirstEmptySlot) {
    dock->Load();
    Fill(0, "A", State::Unlocked);
    Fill(2, "B", State::Unlocked);
    PackDockManager& dockManager = Manager();
    updates = 0;
    EXPECT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C"))));
    EXPECT_EQ(Describe(Record()), "Unlocked A 3600, WaitToUnlock C 3600 unfilled, Unlocked B 600, Empty |");
    EXPECT_EQ(added, std::vector<GachaPackDockSlot*>{&SlotAt(1)});
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C"))));
    EXPECT_FALSE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("C")))) << "full";
    EXPECT_FALSE(dockManager.TryToAddPack({}));
    EXPECT_EQ(added.size(), 2u);
}

TEST_F(PackDock, SetStateChangesOnlyOnAChange) {
    dock->Load();
    Fill(0, "A", State::WaitToUnlock);
    std::vector<std::pair<State, State>> stateChanges;
    SlotAt(0).OnStateChanged.Add(engine::Delegate<void(State, State)>(
        [&stateChanges](State from, State to) { stateChanges.emplace_back(from, to); }));
    SlotAt(0).SetState(State::WaitToUnlock);
    EXPECT_TRUE(stateChanges.empty());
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
    GachaPack* pack = SlotAt(0).GachaPack();
    updates = 0;
    dockManager.OpenSlot(SlotAt(0));
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].size(), 3u);
    EXPECT_TRUE(opened[0][0].IsNone());
    EXPECT_EQ(opened[0][1].Get<std::vector<engine::Ref<GachaPack>>>(),
              std::vector<engine::Ref<GachaPack>>{engine::Ref<GachaPack>(pack)});
    EXPECT_TRUE(opened[0][2].IsNone());
    EXPECT_EQ(SlotAt(0).State(), State::Empty);
    EXPECT_EQ(updates, 1);
    dockManager.OpenSlot(SlotAt(1));
    EXPECT_TRUE(Record().gachaPackDockSlotIndexQueue.empty()) << "an opened queued slot leaves the queue";
}

TEST_F(PackDock, DequeueSkipsSlotsThatLeftTheQueue) {
    dock->Load();
    Fill(1, "B", State::Queued);
    Fill(2, "C", State::Queued);
    Record().gachaPackDockSlotIndexQueue = {1, 2};
    SlotAt(1).SetState(State::Empty);
    EXPECT_EQ(Record().Dequeue(), &SlotAt(2));
    EXPECT_EQ(Record().Dequeue(), nullptr);
}

TEST_F(PackDock, APackUnlocksAcrossARestartAndOpens) {
    dock->Load();
    PackDockManager& dockManager = Manager();
    ASSERT_TRUE(dockManager.TryToAddPack(engine::Ref<GachaPack>(P("B"))));
    dockManager.StartUnlock(SlotAt(0), true);
    Restart();
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(601));
    engine::DestroyImmediate(dockManager.sceneObject());
    PackDockManager& next = Manager();
    world.Step();
    ASSERT_EQ(SlotAt(0).State(), State::Unlocked);
    next.OpenSlot(SlotAt(0));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][1].Get<std::vector<engine::Ref<GachaPack>>>().at(0)->guid(), "B");
}

} // namespace
