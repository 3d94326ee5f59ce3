/*
 * Moves matches through their steps and keeps the list of those in progress. The expected order is
 * PrepareMatch, StartMatch, EndRound once per round, then EndMatch, with callers making each call.
 * A step changes the match first, which raises the match's own event, then updates what the
 * manager holds, and sends the bus notification last. Bus handlers therefore see the finished
 * state of a step, while subscribers to the match's own events run before the manager has caught
 * up.
 */
#include "arena/PvPMatchManager.h"

#include "arena/PlayerInfo.h"
#include "arena/PvPArenaSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace Corvane::PvP {

using Status = PvPMatch::Status;

// A code that cannot be resolved is logged and dropped, so the step that sent it still finishes.
// The handlers run outside the try block, so their errors are not caught here.
void PvPMatchManager::NotifyEvent(const Tessarine::Events::EventCode& eventCode,
                                  const Tessarine::Events::Payload& parameters) {
    if (eventCode.eventType().empty() || eventCode.eventCodeText().empty()) return;
    engine::EnumKey key;
    try {
        key = eventCode.eventCode();
    } catch (const engine::Error& error) {
        engine::Log::Error(std::string("Match manager event code: ") + error.what());
        return;
    }
    Tessarine::Events::GameEventHandler::Invoke(key, parameters);
}

PvPMatchManager::Match PvPMatchManager::GetCurrentMatchOfPlayer() const {
    const auto found = std::find_if(m_InProgressMatches.begin(), m_InProgressMatches.end(),
                                    [](const Match& match) { return match->isContainsLocalPlayer(); });
    return found == m_InProgressMatches.end() ? nullptr : *found;
}

void PvPMatchManager::PrepareMatch(const Match& match) {
    if (!match || match->status() == Status::InProgress || match->status() == Status::Completed) return;
    if (!match->PrepareMatch()) return;
    // Written before the notification, so its handlers can already read the opponent from the
    // variable.
    if (m_InfoOfOpponent) m_InfoOfOpponent->value(match->GetOpponentInfo());
    NotifyEvent(m_MatchPreparedEventCode, {engine::Boxed(match)});
}

void PvPMatchManager::StartMatch(const Match& match) {
    if (!match || match->status() == Status::InProgress) return;
    match->StartMatch();
    // Added after the match has raised onMatchStarted: GetCurrentMatchOfPlayer finds this match
    // from the bus notification on, not yet from that event.
    m_InProgressMatches.push_back(match);
    NotifyEvent(m_MatchStartedEventCode, {engine::Boxed(match)});
}

void PvPMatchManager::EndRound(const Match& match, const PvPMatch::Contestant& winner,
                               bool isAnyContestantAFK) {
    if (!match || match->status() == Status::Completed) return;
    match->EndRound(PvPMatch::CreateEndgameData(match, winner, isAnyContestantAFK));
    NotifyEvent(m_RoundCompletedEventCode, {engine::Boxed(match)});
    // Uses the same test by which the match kept its end data. The final round is announced after
    // the ordinary round notification, and the match stays in the list until EndMatch is called.
    if (match->isAbleToComplete()) EndFinalRound(match);
}

void PvPMatchManager::EndFinalRound(const Match& match) {
    NotifyEvent(m_FinalRoundCompletedEventCode, {engine::Boxed(match)});
}

void PvPMatchManager::EndMatch(const Match& match) {
    if (!match || match->status() == Status::Completed) return;
    match->EndMatch();
    // Counted before the bus notification, so its handlers read the updated totals.
    CountResult(*match);
    const auto found = std::find(m_InProgressMatches.begin(), m_InProgressMatches.end(), match);
    // A match ended without having been started is not in the list, and erasing the end iterator
    // would be undefined.
    if (found != m_InProgressMatches.end()) m_InProgressMatches.erase(found);
    NotifyEvent(m_MatchCompletedEventCode, {engine::Boxed(match)});
}

void PvPMatchManager::CountResult(const PvPMatch& match) {
    PvPArenaSO* arena = match.arenaSO().get();
    if (arena == nullptr) return;
    const auto& result = match.endgameData();
    if (!result) {
        // Won, lost or abandoned is only known once a final round has been recorded.
        engine::Log::Warning("A match was ended before its final round; no result is counted");
        return;
    }
    // Victory is tested first, so a local win because the opponent went away counts as won. The
    // same flag with the other side winning counts as abandoned.
    if (match.isVictory()) {
        arena->totalNumOfWonMatches(arena->totalNumOfWonMatches() + 1);
    } else if (result->isAnyContestantAFK()) {
        arena->totalNumOfAbandonedMatches(arena->totalNumOfAbandonedMatches() + 1);
    } else {
        arena->totalNumOfLostMatches(arena->totalNumOfLostMatches() + 1);
    }
}

// The list of matches in progress is left out, being run-time state.
void PvPMatchManager::Reflect(engine::TypeBuilder<PvPMatchManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_MatchPreparedEventCode", &PvPMatchManager::m_MatchPreparedEventCode).Private();
    t.Field("m_MatchStartedEventCode", &PvPMatchManager::m_MatchStartedEventCode).Private();
    t.Field("m_MatchCompletedEventCode", &PvPMatchManager::m_MatchCompletedEventCode).Private();
    t.Field("m_RoundCompletedEventCode", &PvPMatchManager::m_RoundCompletedEventCode).Private();
    t.Field("m_FinalRoundCompletedEventCode", &PvPMatchManager::m_FinalRoundCompletedEventCode).Private();
    t.Field("m_InfoOfOpponent", &PvPMatchManager::m_InfoOfOpponent).Private();
}

} // namespace Corvane::PvP
