/*
 * Draws random offers from the pool of perks, passes them to the screen and counts what is taken.
 * The counts feed back into the draw, because a perk's availability depends on GetStackCount. The
 * screen calls ApplyPerkSO for the chosen perk and ShowPerkSelectionUI again for a reroll.
 */
#include "rpg/perks/PerkSystem.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "rpg/perks/PerkSO.h"
#include "rpg/perks/PerkSystemUI.h"

#include <algorithm>
#include <utility>

namespace Corvane::RPG {

void PerkSystem::NotifyPerkAppliedEvent(PerkSO& perk) {
    onPerkApplied.Invoke(perk);
}

void PerkSystem::ShowPerkSelectionUI(bool isReroll) {
    const std::vector<PerkSO*> perks = RandomizePerkSOs(m_MaxPerkCount);
    // The draw is also empty when the maximum count is zero or negative. The screen is then left
    // as it was.
    if (perks.empty()) {
        engine::Log::Error("No available perk to show");
        return;
    }
    if (PerkSystemUI* screen = systemUI()) {
        screen->ShowSelectionUI(perks, isReroll);
    }
}

bool PerkSystem::ApplyPerkSO(PerkSO& perk) {
    if (!perk.Apply()) {
        return false;
    }
    // Indexing creates a missing entry at 0, so a first take gives 1. Counting comes before the
    // event, so listeners that ask for the stack count see the new one.
    ++m_PerkStackCounts[&perk];
    NotifyPerkAppliedEvent(perk);
    return true;
}

void PerkSystem::SetInitialPerkSOs(std::vector<engine::Ref<PerkSO>> perks) {
    m_InitialPerkSOs = std::move(perks);
}

int32_t PerkSystem::GetStackCount(const PerkSO* perk) const {
    const auto found = m_PerkStackCounts.find(perk);
    return found != m_PerkStackCounts.end() ? found->second : 0;
}

void PerkSystem::ClearStackCount(const PerkSO* perk) {
    const auto found = m_PerkStackCounts.find(perk);
    if (found == m_PerkStackCounts.end()) {
        return;
    }
    // Entries are erased when they reach zero, so the map holds only perks with a positive count:
    // 2 becomes 1 and stays, 1 becomes 0 and goes.
    if (--found->second <= 0) {
        m_PerkStackCounts.erase(found);
    }
}

void PerkSystem::ClearAllStackCount() {
    m_PerkStackCounts.clear();
}

std::vector<PerkSO*> PerkSystem::RandomizePerkSOs(int32_t count) const {
    struct Keyed {
        float key;
        PerkSO* perk;
    };
    std::vector<Keyed> available;
    for (const auto& perk : m_InitialPerkSOs) {
        if (perk && perk->IsAvailable()) {
            // One draw per kept perk, in pool order, so scripted draws map to pool positions.
            available.push_back({engine::Random::value(), perk.get()});
        }
    }
    // Sorting by random keys shuffles the perks. If A, C and D are available and draw 0.7, 0.2 and
    // 0.5, the order is C, D, A, and a count of 2 returns C and D.
    std::stable_sort(available.begin(), available.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    // A negative count is raised to 0 before the cast, since as an unsigned size it would become
    // huge and the whole pool would be returned.
    const auto taken = std::min(available.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::vector<PerkSO*> result;
    result.reserve(taken);
    for (std::size_t i = 0; i < taken; ++i) {
        result.push_back(available[i].perk);
    }
    return result;
}

void PerkSystem::Reflect(engine::TypeBuilder<PerkSystem>& t) {
    t.Base<Singleton<PerkSystem>>();
    t.Field("m_MaxPerkCount", &PerkSystem::m_MaxPerkCount).Private();
    t.Field("m_IsAutoPauseWhenShow", &PerkSystem::m_IsAutoPauseWhenShow).Private();
    t.Field("m_IsAutoHideWhenSelectPerk", &PerkSystem::m_IsAutoHideWhenSelectPerk).Private();
    t.Field("m_AllowReroll", &PerkSystem::m_AllowReroll).Private();
    t.Field("m_RerollCost", &PerkSystem::m_RerollCost).Private();
    t.Field("m_RerollCurrencyType", &PerkSystem::m_RerollCurrencyType).Private();
    t.Field("m_RerollResourceLocationProvider", &PerkSystem::m_RerollResourceLocationProvider).Private();
    t.Field("m_PerkSystemUI", &PerkSystem::m_PerkSystemUI).Private();
    t.Field("m_InitialPerkSOs", &PerkSystem::m_InitialPerkSOs).Private();
    t.Method("ShowPerkSelectionUI", &PerkSystem::ShowPerkSelectionUI);
}

} // namespace Corvane::RPG
