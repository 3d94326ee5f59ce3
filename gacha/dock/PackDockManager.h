#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/dock/GachaPackDockData.h"

#include <cstdint>
#include <memory>
#include <queue>

namespace GachaSystem::Core {
class GachaPack;
} // namespace GachaSystem::Core

// Runs the pack dock: one slot unlocks at a time, elapsed time is carried through the queue, unlocked
// slots open into the pack-opening screen. The record changes in memory; the saved-data manager writes
// it. Main thread only.
class PackDockManager : public Singleton<PackDockManager> {
public:
    ::GachaPackDockSO* GachaPackDockSO() const noexcept { return gachaPackDockSO.get(); }
    void GachaPackDockSO(engine::Ref<::GachaPackDockSO> value) { gachaPackDockSO = std::move(value); }
    // The asset's record, loaded on first use.
    GachaPackDockData& gachaPackDockData() const;
    // The queue has room (never, with a capacity of 0).
    bool IsQueueable() const;
    // No slot is Empty.
    bool IsFull() const;
    // As many slots unlock as may at once.
    bool IsFullUnlockedSlots() const;

    virtual GachaPackDockSlot& GetGachaPackDockSlot(int32_t index);
    // Finishes the unlocking slot when its time is up and flows the time left on through the queue;
    // with isAccumalation the next slot keeps the time that was over, else it starts now.
    virtual void CheckToUnlockSlots(bool isAccumalation);
    virtual void StartUnlock(GachaPackDockSlot& slot, bool isAutoSetUnlockTime);
    // Unlocked at once; the queue does not advance.
    virtual void UnlockNow(GachaPackDockSlot& slot);
    // One video's worth of time off the unlock.
    virtual void ReduceUnlockTime(GachaPackDockSlot& slot);
    virtual void Enqueue(GachaPackDockSlot& slot);
    // Into the first Empty slot; false without a pack or a free slot.
    virtual bool TryToAddPack(engine::Ref<GachaSystem::Core::GachaPack> pack);
    virtual void UpdateSlotStates();
    // Hands the pack to the opening screen and empties the slot.
    virtual void OpenSlot(GachaPackDockSlot& slot);
    virtual void ReplacePack(GachaPackDockSlot& slot, engine::Ref<GachaSystem::Core::GachaPack> pack);
    virtual void CollectAndReplacePack(GachaPackDockSlot& slot,
                                       engine::Ref<GachaSystem::Core::GachaPack> pack);

    // Kept, unused.
    static std::queue<int32_t> queue;
    static std::queue<int32_t> queue2;

    static void Reflect(engine::TypeBuilder<PackDockManager>& t);

protected:
    void Start() override;

private:
    static void RaiseOpening(GachaSystem::Core::GachaPack* pack);
    static void RaiseDockUpdated();
    GachaPackDockSlot* FirstInState(GachaPackDockSlotState state) const;

    engine::Ref<::GachaPackDockSO> gachaPackDockSO;
};

// A component with no behaviour.
class TestPackDockSystem : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<TestPackDockSystem>& t);
};
