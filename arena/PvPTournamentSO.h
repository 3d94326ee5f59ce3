#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"
#include "items/ItemSO.h"

#include <cstdint>
#include <vector>

namespace Corvane::PvP {

class PvPArenaSO;

// The ladder of arenas (lowest first) and the size of its bracket. Two contestants make a single
// match; more make a tournament of rounds. Concrete kinds say what else a tournament is.
class PvPTournamentSO : public ItemSO {
public:
    enum class Mode { SingleMatch = 0, Tournament = 1 };
    // Stored and shown; no rule acts on it yet.
    enum class TournamentBracket { SingleElimination = 0, DoubleElimination = 1, Round_Robin = 2 };

    virtual bool isTournament() const { return mode() == Mode::Tournament; }
    // The tournament's own unlock state: unlocked without an unlock module.
    virtual bool isUnlocked() const;
    virtual Mode mode() const { return m_NumOfContestant == 2 ? Mode::SingleMatch : Mode::Tournament; }
    virtual TournamentBracket tournamentBracket() const { return m_TournamentBracket; }
    virtual int32_t numOfContestant() const { return m_NumOfContestant; }
    // 2^rounds - 1.
    virtual int32_t totalOfMatches() const;
    // log2 of the contestants in single precision, rounded half to even; 0 for fewer than 2.
    virtual int32_t totalOfRounds() const;
    virtual const std::vector<engine::Ref<PvPArenaSO>>& arenas() const { return m_Arenas; }

    static void Reflect(engine::TypeBuilder<PvPTournamentSO>& t);

protected:
    PvPTournamentSO() = default;

    TournamentBracket m_TournamentBracket = TournamentBracket::SingleElimination;
    int32_t m_NumOfContestant = 2;
    std::vector<engine::Ref<PvPArenaSO>> m_Arenas;
};

ZR_ENUM(PvPTournamentSO::Mode, "Corvane::PvP::PvPTournamentSO::Mode", SingleMatch, Tournament)
ZR_ENUM(PvPTournamentSO::TournamentBracket, "Corvane::PvP::PvPTournamentSO::TournamentBracket",
        SingleElimination, DoubleElimination, Round_Robin)

} // namespace Corvane::PvP
