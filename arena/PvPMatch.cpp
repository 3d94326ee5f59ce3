/*
 * Keeps the score of one match and tells its subscribers about its steps. EndRound appends to the
 * list of rounds, and wins, majority and completion are recounted from that list when asked for,
 * so no separate tally can drift from it. Recording the deciding round stores the end data but
 * leaves the status alone; EndMatch has to be called separately. Contestants are compared by
 * pointer, so the same PlayerInfo object must stand for a contestant throughout.
 */
#include "arena/PvPMatch.h"

#include "arena/PvPArenaSO.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace Corvane::PvP {

// A winner that is not contestant A yields A, even if it is not B either.
PvPMatch::Contestant PvPMatch::OtherThan(const std::shared_ptr<PvPMatch>& match, const Contestant& winner) {
    if (!match || !winner) return nullptr;
    return winner == match->contestantA() ? match->contestantB() : match->contestantA();
}

// Searches by object identity, so rounds with the same winner still get their own index. The
// locked owner keeps the match and its list alive during the search.
int32_t PvPMatch::Round::roundIndex() const {
    const std::shared_ptr<PvPMatch> owner = match();
    if (!owner) return -1;
    const auto& all = owner->rounds();
    const auto found =
        std::find_if(all.begin(), all.end(), [this](const auto& round) { return round.get() == this; });
    return found == all.end() ? -1 : static_cast<int32_t>(found - all.begin());
}

PvPMatch::Contestant PvPMatch::Round::loser() const {
    return OtherThan(match(), m_Winner);
}

PvPMatch::Contestant PvPMatch::EndgameData::loser() const {
    return OtherThan(match(), m_Winner);
}

int32_t PvPMatch::totalNumOfRounds() const {
    return m_ArenaSO ? m_ArenaSO->numOfRounds() : 0;
}

// Five rounds give 2.5 and so 3 wins; four give exactly 2.
int32_t PvPMatch::MajorityOf(int32_t totalNumOfRounds) {
    return static_cast<int32_t>(std::ceil(static_cast<float>(totalNumOfRounds) * 0.5f));
}

bool PvPMatch::isAbleToComplete() const {
    const int32_t majority = MajorityOf(totalNumOfRounds());
    return currentNumOfRounds() == totalNumOfRounds() || GetTotalNumOfWonRounds(m_ContestantA) == majority ||
           GetTotalNumOfWonRounds(m_ContestantB) == majority;
}

bool PvPMatch::isTournament() const {
    return m_ArenaSO && m_ArenaSO->isTournament();
}

bool PvPMatch::isContainsLocalPlayer() const {
    return (m_ContestantA && m_ContestantA->isLocal()) || (m_ContestantB && m_ContestantB->isLocal());
}

bool PvPMatch::isVictory() const {
    return m_EndgameData && m_EndgameData->winner() == GetLocalPlayerInfo();
}

PvPMatch::Contestant PvPMatch::GetLocalPlayerInfo() const {
    if (m_ContestantA && m_ContestantA->isLocal()) return m_ContestantA;
    if (m_ContestantB && m_ContestantB->isLocal()) return m_ContestantB;
    return nullptr;
}

// With no local contestant this gives A if it is set; with two local ones, none.
PvPMatch::Contestant PvPMatch::GetOpponentInfo() const {
    if (m_ContestantA && !m_ContestantA->isLocal()) return m_ContestantA;
    if (m_ContestantB && !m_ContestantB->isLocal()) return m_ContestantB;
    return nullptr;
}

bool PvPMatch::PrepareMatch() {
    if (!m_ContestantA || !m_ContestantB) {
        engine::Log::Error("Bruhhh???");
        return false;
    }
    NotifyMatchPreparedEvent();
    return true;
}

void PvPMatch::StartMatch() {
    // Set before the event, so subscribers already read the new status.
    m_Status = Status::InProgress;
    NotifyMatchStartedEvent();
}

void PvPMatch::EndMatch() {
    m_Status = Status::Completed;
    NotifyMatchCompletedEvent();
}

void PvPMatch::EndRound(const std::shared_ptr<EndgameData>& endgameData) {
    if (!endgameData) return;
    // Needs a match owned by a shared_ptr; on any other object shared_from_this throws.
    const std::shared_ptr<PvPMatch> self = shared_from_this();
    const Contestant& winner = endgameData->winner();
    if (endgameData->isAnyContestantAFK()) {
        // Fills up the winner's wins to the majority: with five rounds and one win so far, 3 - 1 =
        // 2 rounds are added. At zero or below the loop adds nothing.
        const int32_t missing = MajorityOf(totalNumOfRounds()) - GetTotalNumOfWonRounds(winner);
        for (int32_t i = 0; i < missing; ++i)
            m_Rounds.push_back(std::make_shared<Round>(self, winner));
    } else {
        m_Rounds.push_back(std::make_shared<Round>(self, winner));
    }
    // Stored before the event, so subscribers to the deciding round can read the end data.
    if (isAbleToComplete()) m_EndgameData = endgameData;
    NotifyRoundCompletedEvent();
}

int32_t PvPMatch::GetTotalNumOfWonRounds(const Contestant& contestant) const {
    return static_cast<int32_t>(
        std::count_if(m_Rounds.begin(), m_Rounds.end(),
                      [&contestant](const auto& round) { return round->winner() == contestant; }));
}

void PvPMatch::RemoveAllListeners() {
    onMatchPrepared.Clear();
    onMatchStarted.Clear();
    onMatchCompleted.Clear();
    onRoundCompleted.Clear();
}

} // namespace Corvane::PvP
