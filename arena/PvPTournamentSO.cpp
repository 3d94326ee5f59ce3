#include "arena/PvPTournamentSO.h"

#include "arena/PvPArenaSO.h"
#include "engine/assets/TypeBuilder.h"
#include "items/ItemSOExtensions.h"

#include <cmath>

namespace Corvane::PvP {

bool PvPTournamentSO::isUnlocked() const {
    return ItemSOExtensions::IsUnlocked(*this);
}

int32_t PvPTournamentSO::totalOfRounds() const {
    // log2 of 1 is 0 and of 0 or less undefined: such a bracket has no round.
    if (m_NumOfContestant < 2) return 0;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(std::log2(static_cast<float>(m_NumOfContestant))));
}

int32_t PvPTournamentSO::totalOfMatches() const {
    int32_t matches = 0;
    const int32_t rounds = totalOfRounds();
    for (int32_t i = 0; i < rounds; ++i)
        matches += 1 << i;
    return matches;
}

void PvPTournamentSO::Reflect(engine::TypeBuilder<PvPTournamentSO>& t) {
    t.Base<ItemSO>();
    t.Field("m_TournamentBracket", &PvPTournamentSO::m_TournamentBracket).Protected();
    t.Field("m_NumOfContestant", &PvPTournamentSO::m_NumOfContestant).Protected();
    t.Field("m_Arenas", &PvPTournamentSO::m_Arenas).Protected();
}

} // namespace Corvane::PvP
