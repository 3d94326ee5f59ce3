#pragma once
#include "core/persistence/SavedData.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/GachaPacksList.h"
#include "gacha/dock/GachaPackDockSlot.h"

#include <cstdint>
#include <memory>
#include <vector>

// The dock's saved record: its slots and the queue of slot indices waiting to unlock, first in first
// out.
class GachaPackDockData : public SavedData {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    std::vector<Slot> gachaPackDockSlots;
    std::vector<int32_t> gachaPackDockSlotIndexQueue;

    virtual void Enqueue(const GachaPackDockSlot& slot);
    // The first queued slot still waiting in the queue; indices of slots that left it meanwhile (opened,
    // emptied) are dropped. None when nothing is left.
    virtual GachaPackDockSlot* Dequeue();

    static void Reflect(engine::TypeBuilder<GachaPackDockData>& t);
};

// The dock asset: `slotAmount` slots kept in one save file, packs re-linked by guid from
// `gachaPacksList` at load.
class GachaPackDockSO : public SavedDataSO<GachaPackDockData> {
public:
    // The base load, padded to slotAmount with Empty slots (a longer saved list stays whole), then every
    // saved pack re-linked to a fresh copy of the listed pack carrying the saved duration. A slot whose
    // guid no longer names a listed pack is emptied and leaves the queue (with a warning); an unlocking
    // slot whose start is not a tick count restarts from now (with a warning). The file keeps its form.
    void Load() override;

    const std::vector<GachaPackDockData::Slot>& gachaPackDockSlots() { return data()->gachaPackDockSlots; }
    int32_t slotAmount() const noexcept { return m_SlotAmount; }
    void slotAmount(int32_t value) noexcept { m_SlotAmount = value; }
    GachaSystem::Core::GachaPacksList* gachaPacksList() const noexcept { return m_GachaPacksList.get(); }
    void gachaPacksList(engine::Ref<GachaSystem::Core::GachaPacksList> value) {
        m_GachaPacksList = std::move(value);
    }

    static void Reflect(engine::TypeBuilder<GachaPackDockSO>& t);

private:
    void Relink(GachaPackDockData& record, size_t index);

    engine::Ref<GachaSystem::Core::GachaPacksList> m_GachaPacksList;
    int32_t m_SlotAmount = 4;
};
