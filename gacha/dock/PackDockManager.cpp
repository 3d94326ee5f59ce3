/*
 * Moves dock slots through their states and tells the screens about it. Packs enter through
 * TryToAddPack or a replacement, unlock by the clock, by payment or by video, and leave through
 * OpenSlot. CheckToUnlockSlots is the step that ends an unlock whose time is up and starts the
 * next queued slot; it does not run by itself, so Start and the slot countdown call it.
 * UpdateSlotStates then sorts the waiting slots anew and raises the update that makes the views
 * redraw.
 */
#include "gacha/dock/PackDockManager.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "gacha/GachaPack.h"
#include "gacha/UnpackEventCode.h"

#include <vector>

std::queue<int32_t> PackDockManager::queue(std::deque<int32_t>(10, 0));
std::queue<int32_t> PackDockManager::queue2;

using State = GachaPackDockSlotState;
using Tessarine::Events::GameEventHandler;

GachaPackDockData& PackDockManager::gachaPackDockData() const {
    ::GachaPackDockSO* asset = gachaPackDockSO.get();
    if (asset == nullptr) throw engine::InvalidOperationError("The pack dock manager has no dock asset");
    return *asset->data();
}

bool PackDockManager::IsQueueable() const {
    // With a capacity of 0 even an empty queue fails this test (0 < 0), so UpdateSlotStates takes
    // its last branch while a slot unlocks.
    return static_cast<int32_t>(gachaPackDockData().gachaPackDockSlotIndexQueue.size()) <
           GachaPackDockConfigs::NUMBER_PACK_CAN_QUEUE_AT_SAME_TIME;
}

bool PackDockManager::IsFull() const {
    return FirstInState(State::Empty) == nullptr;
}

bool PackDockManager::IsFullUnlockedSlots() const {
    int32_t unlocking = 0;
    for (const auto& slot : gachaPackDockData().gachaPackDockSlots)
        unlocking += slot->State() == State::Unlocking ? 1 : 0;
    return unlocking >= GachaPackDockConfigs::NUMBER_PACK_CAN_UNLOCK_AT_SAME_TIME;
}

// The lowest index wins, so new packs fill the dock from the front.
GachaPackDockSlot* PackDockManager::FirstInState(State state) const {
    for (const auto& slot : gachaPackDockData().gachaPackDockSlots) {
        if (slot->State() == state) return slot.get();
    }
    return nullptr;
}

void PackDockManager::Start() {
    // Catches up with the time that passed while the game was closed, so leftover time is carried
    // to the next slot.
    CheckToUnlockSlots(true);
}

GachaPackDockSlot& PackDockManager::GetGachaPackDockSlot(int32_t index) {
    auto& slots = gachaPackDockData().gachaPackDockSlots;
    if (index < 0 || index >= static_cast<int32_t>(slots.size()))
        throw engine::ArgumentOutOfRangeError("No dock slot " + std::to_string(index));
    return *slots[static_cast<size_t>(index)];
}

namespace {

double Duration(const GachaPackDockSlot& slot) {
    const GachaSystem::Core::GachaPack* pack = slot.GachaPack();
    return pack != nullptr ? static_cast<double>(pack->UnlockedDuration()) : 0.0;
}

} // namespace

// Example: the unlocking slot takes 3600 seconds, the queued one 7200, and 10000 have passed. The
// first becomes Unlocked and 6400 remain, too few for the second, which starts 6400 seconds in the
// past with the flag set, or now without it. After 12000 seconds 8400 remain and both are
// Unlocked.
void PackDockManager::CheckToUnlockSlots(bool isAccumalation) {
    GachaPackDockSlot* slot = FirstInState(State::Unlocking);
    if (slot == nullptr) return;
    double elapsed = slot->Interval().TotalSeconds();
    if (elapsed - Duration(*slot) >= 0.0) {
        do {
            // Kept because slot points to the next one by the time this duration is subtracted.
            const double duration = Duration(*slot);
            slot->SetState(State::Unlocked);
            slot = gachaPackDockData().Dequeue();
            if (slot == nullptr) {
                // The queue ran dry, so nothing unlocks now and the waiting slots may start.
                UpdateSlotStates();
                return;
            }
            elapsed -= duration;
        } while (elapsed - Duration(*slot) >= 0.0);
        const engine::DateTime now = engine::DateTime::Now();
        // Written before StartUnlock, which is told not to set the start itself.
        slot->StartUnlockTime(isAccumalation ? now - engine::TimeSpan::FromSeconds(elapsed) : now);
        StartUnlock(*slot, false);
    }
    UpdateSlotStates();
}

void PackDockManager::StartUnlock(GachaPackDockSlot& slot, bool isAutoSetUnlockTime) {
    // The start comes before the state: listeners to the change ask for the time left, which
    // throws without a readable start.
    if (isAutoSetUnlockTime) slot.StartUnlockTime(engine::DateTime::Now());
    slot.SetState(State::Unlocking);
    UpdateSlotStates();
}

void PackDockManager::UnlockNow(GachaPackDockSlot& slot) {
    slot.SetState(State::Unlocked);
    UpdateSlotStates();
}

void PackDockManager::ReduceUnlockTime(GachaPackDockSlot& slot) {
    // Moving the start back counts as time passed. If 5400 of 10800 seconds are over, 7200 more
    // make 12600 and the check below unlocks the slot at once.
    slot.StartUnlockTime(slot.StartUnlockTime() -
                         engine::TimeSpan::FromSeconds(GachaPackDockConfigs::UNLOCK_TIME_PER_RV));
    CheckToUnlockSlots(false);
}

void PackDockManager::Enqueue(GachaPackDockSlot& slot) {
    // Dequeue hands out only slots in this state.
    slot.SetState(State::Queued);
    gachaPackDockData().Enqueue(slot);
    UpdateSlotStates();
}

bool PackDockManager::TryToAddPack(engine::Ref<GachaSystem::Core::GachaPack> pack) {
    if (!pack || IsFull()) return false;
    GachaPackDockSlot& slot = *FirstInState(State::Empty);
    slot.GachaPack(std::move(pack));
    slot.SetState(State::WaitToUnlock);
    slot.HasPlayedFillAnim(false);
    // The event carries the shared pointer, so the list entry that owns the slot is looked up.
    for (const auto& held : gachaPackDockData().gachaPackDockSlots) {
        if (held.get() == &slot) {
            GameEventHandler::Invoke(GachaPackDockEventCode::OnAddPackToDock, {engine::Boxed(held)});
            break;
        }
    }
    // Must follow the event above: a slot view fills in name and picture only on that event, and
    // an earlier update would already have used up the state change.
    UpdateSlotStates();
    return true;
}

void PackDockManager::UpdateSlotStates() {
    const auto change = [this](std::initializer_list<State> from, State to) {
        for (const auto& slot : gachaPackDockData().gachaPackDockSlots) {
            for (State state : from) {
                if (slot->State() == state) {
                    slot->SetState(to);
                    break;
                }
            }
        }
    };
    // Only the three waiting states are exchanged here; Empty, Unlocking, Queued and Unlocked
    // slots stay as they are.
    if (!IsFullUnlockedSlots()) {
        change({State::WaitForAnotherUnlock, State::WaitToQueue}, State::WaitToUnlock);
    } else if (IsQueueable()) {
        change({State::WaitForAnotherUnlock, State::WaitToUnlock}, State::WaitToQueue);
    } else {
        change({State::WaitToQueue, State::WaitToUnlock}, State::WaitForAnotherUnlock);
    }
    RaiseDockUpdated();
}

void PackDockManager::RaiseOpening(GachaSystem::Core::GachaPack* pack) {
    const std::vector<engine::Ref<GachaSystem::Core::GachaPack>> packs{
        engine::Ref<GachaSystem::Core::GachaPack>(pack)};
    GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                             {engine::Boxed(), engine::Boxed(packs), engine::Boxed()});
}

void PackDockManager::RaiseDockUpdated() {
    GameEventHandler::Invoke(GachaPackDockEventCode::OnGachaPackDockUpdated);
}

void PackDockManager::OpenSlot(GachaPackDockSlot& slot) {
    // The pack is handed over first, because Empty clears it from the slot.
    RaiseOpening(slot.GachaPack());
    slot.SetState(State::Empty);
    // An opened slot that still stood in the queue leaves it.
    auto& queued = gachaPackDockData().gachaPackDockSlotIndexQueue;
    const auto& slots = gachaPackDockData().gachaPackDockSlots;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].get() == &slot) std::erase(queued, static_cast<int32_t>(i));
    }
    RaiseDockUpdated();
}

void PackDockManager::ReplacePack(GachaPackDockSlot& slot, engine::Ref<GachaSystem::Core::GachaPack> pack) {
    slot.GachaPack(std::move(pack));
    slot.SetState(State::WaitToUnlock);
    // Replacing the unlocking pack frees its place, so other waiting slots can become
    // WaitToUnlock; if another slot unlocks, this one becomes WaitForAnotherUnlock.
    UpdateSlotStates();
}

void PackDockManager::CollectAndReplacePack(GachaPackDockSlot& slot,
                                            engine::Ref<GachaSystem::Core::GachaPack> pack) {
    // Has to precede the replacement, which overwrites the old pack.
    RaiseOpening(slot.GachaPack());
    ReplacePack(slot, std::move(pack));
}

void PackDockManager::Reflect(engine::TypeBuilder<PackDockManager>& t) {
    t.Base<Singleton<PackDockManager>>();
    t.Field("gachaPackDockSO", &PackDockManager::gachaPackDockSO).Private();
}

void TestPackDockSystem::Reflect(engine::TypeBuilder<TestPackDockSystem>& t) {
    t.Base<engine::Behaviour>();
}
