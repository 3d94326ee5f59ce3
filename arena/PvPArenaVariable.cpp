/*
 * Keeps track of the highest unlocked arena of a tournament. The value is found lazily on the
 * first read and recomputed on each unlock event that arrives between OnEnable and OnDisable.
 */
#include "arena/PvPArenaVariable.h"

#include "arena/PvPTournamentSO.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemSOExtensions.h"
#include "items/UnlockableItemModule.h"

namespace Corvane::PvP {

void PvPArenaVariable::Reflect(engine::TypeBuilder<PvPArenaVariable>& t) {
    t.Base<Variable<engine::Ref<PvPArenaSO>>>();
}

engine::Ref<PvPArenaSO> CurrentHighestArenaVariable::value() const {
    if (!m_TournamentSO) return m_InitialValue;
    // An empty result is not remembered: while no arena is unlocked, each read searches again.
    if (!m_RuntimeValue) m_RuntimeValue = FindLastUnlockedArena();
    return m_RuntimeValue;
}

engine::Ref<PvPArenaSO> CurrentHighestArenaVariable::FindLastUnlockedArena() const {
    const PvPTournamentSO* tournament = m_TournamentSO.get();
    if (tournament == nullptr) return {};
    const auto& arenas = tournament->arenas();
    // Walks from the end, so the list must run from lowest to highest arena. Gaps do not matter:
    // with the first and third of four unlocked, the third is returned although the second is
    // locked.
    for (auto it = arenas.rbegin(); it != arenas.rend(); ++it) {
        if (*it && ItemSOExtensions::IsUnlocked(**it)) return *it;
    }
    return {};
}

void CurrentHighestArenaVariable::OnEnable() {
    PvPArenaVariable::OnEnable();
    const PvPTournamentSO* tournament = m_TournamentSO.get();
    if (tournament == nullptr) return;
    for (const auto& arena : tournament->arenas()) {
        if (!arena) continue;
        // Arenas without this module have no unlock event to follow. OnDisable walks the same list
        // with the same tests, so each listener added here is removed there.
        if (const auto unlock = arena->GetModule<UnlockableItemModule>())
            unlock->onItemUnlocked.Add(this, &CurrentHighestArenaVariable::OnArenaUnlocked);
    }
}

void CurrentHighestArenaVariable::OnDisable() {
    const PvPTournamentSO* tournament = m_TournamentSO.get();
    if (tournament != nullptr) {
        for (const auto& arena : tournament->arenas()) {
            if (!arena) continue;
            if (const auto unlock = arena->GetModule<UnlockableItemModule>())
                unlock->onItemUnlocked.Remove(this, &CurrentHighestArenaVariable::OnArenaUnlocked);
        }
    }
    PvPArenaVariable::OnDisable();
}

void CurrentHighestArenaVariable::OnArenaUnlocked(UnlockableItemModule&) {
    // Searches the list again rather than taking the arena just unlocked: if the third is already
    // open and the first unlocks, the value stays at the third.
    value(FindLastUnlockedArena());
}

void CurrentHighestArenaVariable::Reflect(engine::TypeBuilder<CurrentHighestArenaVariable>& t) {
    t.Base<PvPArenaVariable>();
    t.Field("m_TournamentSO", &CurrentHighestArenaVariable::m_TournamentSO).Private();
}

} // namespace Corvane::PvP
