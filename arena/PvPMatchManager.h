#pragma once
#include "arena/PvPMatch.h"
#include "core/events/EventCode.h"
#include "core/events/ParamEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}
class PlayerInfoVariable;

namespace Corvane::PvP {

// Drives matches through preparation, start, rounds and end, raises a bus notification with [match]
// for each step (an unset code is skipped) and, at the end, adds the result to the arena's counters:
// won, else abandoned when a contestant went away, else lost. Steps on a match in the wrong state are
// ignored. A match ended before its final round has no result: it is completed and announced, but
// nothing is counted, with a warning.
class PvPMatchManager : public engine::Behaviour {
public:
    using Match = std::shared_ptr<PvPMatch>;

    virtual void NotifyEvent(const Tessarine::Events::EventCode& eventCode,
                             const Tessarine::Events::Payload& parameters);
    // The first match in progress with a local contestant, or none.
    virtual Match GetCurrentMatchOfPlayer() const;
    virtual void PrepareMatch(const Match& match);
    virtual void StartMatch(const Match& match);
    virtual void EndMatch(const Match& match);
    virtual void EndRound(const Match& match, const PvPMatch::Contestant& winner, bool isAnyContestantAFK);
    virtual void EndFinalRound(const Match& match);

    const std::vector<Match>& inProgressMatches() const noexcept { return m_InProgressMatches; }

    static void Reflect(engine::TypeBuilder<PvPMatchManager>& t);

private:
    void CountResult(const PvPMatch& match);

    Tessarine::Events::EventCode m_MatchPreparedEventCode;
    Tessarine::Events::EventCode m_MatchStartedEventCode;
    Tessarine::Events::EventCode m_MatchCompletedEventCode;
    Tessarine::Events::EventCode m_RoundCompletedEventCode;
    Tessarine::Events::EventCode m_FinalRoundCompletedEventCode;
    engine::Ref<PlayerInfoVariable> m_InfoOfOpponent;
    std::vector<Match> m_InProgressMatches;
};

} // namespace Corvane::PvP
