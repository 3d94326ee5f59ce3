/*
 * Keeps the dock's saved slots usable: the record hands out queued slots in order, and the asset
 * repairs and completes the record after loading it. Load drops null slots, pads the list and
 * passes each slot to Relink, which turns a saved guid back into a live pack. Queue entries are
 * positions in the slot list, so slots must keep their places while entries wait. Dequeue checks
 * the state and the pack before it hands a slot out, so an outdated entry is passed over.
 */
#include "gacha/dock/GachaPackDockData.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksList.h"

#include <algorithm>
#include <cctype>

// Finds the slot by address; a slot that is not in this record is ignored without an error.
void GachaPackDockData::Enqueue(const GachaPackDockSlot& slot) {
    for (size_t i = 0; i < gachaPackDockSlots.size(); ++i) {
        if (gachaPackDockSlots[i].get() == &slot) {
            gachaPackDockSlotIndexQueue.push_back(static_cast<int32_t>(i));
            return;
        }
    }
}

GachaPackDockSlot* GachaPackDockData::Dequeue() {
    while (!gachaPackDockSlotIndexQueue.empty()) {
        const int32_t index = gachaPackDockSlotIndexQueue.front();
        // The entry leaves before the checks, so each pass shortens the queue. With [2, 0, 3],
        // slot 2 already Empty and slot 0 Queued, 2 is dropped, slot 0 is returned and [3]
        // remains.
        gachaPackDockSlotIndexQueue.erase(gachaPackDockSlotIndexQueue.begin());
        if (index < 0 || index >= static_cast<int32_t>(gachaPackDockSlots.size())) continue;
        GachaPackDockSlot* slot = gachaPackDockSlots[static_cast<size_t>(index)].get();
        if (slot != nullptr && slot->State() == GachaPackDockSlotState::Queued &&
            slot->GachaPack() != nullptr)
            return slot;
    }
    return nullptr;
}

void GachaPackDockData::Reflect(engine::TypeBuilder<GachaPackDockData>& t) {
    t.Base<SavedData>();
    t.Field("gachaPackDockSlots", &GachaPackDockData::gachaPackDockSlots);
    t.Field("gachaPackDockSlotIndexQueue", &GachaPackDockData::gachaPackDockSlotIndexQueue);
}

namespace {

// True for no text, empty text and whitespace only. The unsigned char matters: isspace is
// undefined for negative values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void GachaPackDockSO::Load() {
    SavedDataSO<GachaPackDockData>::Load();
    GachaPackDockData& record = *m_Data;
    // Relink dereferences each entry, so null ones go first.
    std::erase(record.gachaPackDockSlots, nullptr);
    while (static_cast<int32_t>(record.gachaPackDockSlots.size()) < m_SlotAmount)
        record.gachaPackDockSlots.push_back(std::make_shared<GachaPackDockSlot>());
    for (size_t i = 0; i < record.gachaPackDockSlots.size(); ++i)
        Relink(record, i);
}

void GachaPackDockSO::Relink(GachaPackDockData& record, size_t index) {
    GachaPackDockSlot& slot = *record.gachaPackDockSlots[index];
    if (slot.GachaPack() == nullptr && !IsBlank(slot.gachaPackGUIDText())) {
        const std::string guid = *slot.gachaPackGUIDText();
        const int32_t duration = slot.gachaPackUnlockedDurationValue();
        GachaSystem::Core::GachaPack* listed = nullptr;
        if (const GachaSystem::Core::GachaPacksList* list = m_GachaPacksList.get()) {
            for (const engine::Ref<GachaSystem::Core::GachaPack>& pack : list->Packs()) {
                if (pack && pack->guid() == guid) {
                    listed = pack.get();
                    break;
                }
            }
        }
        if (listed == nullptr) {
            // Without its pack the slot could never be timed or opened.
            engine::Log::Warning("The dock slot " + std::to_string(index) + " held the pack " + guid +
                                 ", which is no longer listed; the slot is emptied");
            slot.SetState(GachaPackDockSlotState::Empty);
            // SetState does nothing for a slot already saved as Empty, so the guid and duration
            // are cleared here too.
            slot.GachaPack({});
            std::erase(record.gachaPackDockSlotIndexQueue, static_cast<int32_t>(index));
            return;
        }
        auto& copy = engine::Instantiate(*listed);
        // Set before the slot takes the copy, because the slot's setter saves the duration it
        // reads from the pack.
        copy.UnlockedDuration(duration);
        slot.GachaPack(engine::Ref<GachaSystem::Core::GachaPack>(&copy));
    }
    // Only a running unlock needs a start; without a readable one StartUnlockTime throws when the
    // time left is asked for.
    if (slot.State() == GachaPackDockSlotState::Unlocking && !slot.TryStartUnlockTime()) {
        engine::Log::Warning("The dock slot " + std::to_string(index) + " has no readable unlock start (\"" +
                             slot.startUnlockTimeText() + "\"); its unlock starts again now");
        slot.StartUnlockTime(engine::DateTime::Now());
    }
}

void GachaPackDockSO::Reflect(engine::TypeBuilder<GachaPackDockSO>& t) {
    t.Base<SavedDataSO<GachaPackDockData>>();
    t.Field("gachaPacksList", &GachaPackDockSO::m_GachaPacksList).Private();
    t.Field("slotAmount", &GachaPackDockSO::m_SlotAmount).Private();
}
