#pragma once
#include "arena/PlayerInfo.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::PvP {

class PvPArenaSO;

// A match between two contestants in one arena over the arena's rounds. The side that first wins a
// majority of the rounds (ceil(rounds x 0.5)), or that is left when the other goes away from the
// keyboard, wins. Matches are shared objects: make them with CreateMatch; rounds and end data keep a
// weak link back to their match.
class PvPMatch : public std::enable_shared_from_this<PvPMatch> {
public:
    enum class Status { Waiting = 0, InProgress = 1, Completed = 2 };
    using Contestant = std::shared_ptr<PlayerInfo>;

    class Round {
    public:
        Round(const std::shared_ptr<PvPMatch>& match, Contestant winner)
            : m_Match(match), m_Winner(std::move(winner)) {}
        virtual ~Round() = default;

        // 1-based.
        virtual int32_t round() const { return roundIndex() + 1; }
        // The round's first place in its match's rounds; -1 when the match is gone or lacks it.
        virtual int32_t roundIndex() const;
        virtual const Contestant& winner() const { return m_Winner; }
        virtual void winner(Contestant value) { m_Winner = std::move(value); }
        // The match's other contestant; none without a winner.
        virtual Contestant loser() const;
        virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
        virtual void match(const std::shared_ptr<PvPMatch>& value) { m_Match = value; }

    private:
        std::weak_ptr<PvPMatch> m_Match;
        Contestant m_Winner;
    };

    class EndgameData {
    public:
        EndgameData() = default;
        EndgameData(const std::shared_ptr<PvPMatch>& match, Contestant winner, bool isAnyContestantAFK)
            : m_Match(match), m_IsAnyContestantAFK(isAnyContestantAFK), m_Winner(std::move(winner)) {}
        virtual ~EndgameData() = default;

        virtual std::shared_ptr<PvPMatch> match() const { return m_Match.lock(); }
        virtual void match(const std::shared_ptr<PvPMatch>& value) { m_Match = value; }
        virtual bool isAnyContestantAFK() const { return m_IsAnyContestantAFK; }
        virtual void isAnyContestantAFK(bool value) { m_IsAnyContestantAFK = value; }
        // The loser when a contestant went away, otherwise none.
        virtual Contestant contestantAFK() const { return m_IsAnyContestantAFK ? loser() : nullptr; }
        virtual const Contestant& winner() const { return m_Winner; }
        virtual void winner(Contestant value) { m_Winner = std::move(value); }
        virtual Contestant loser() const;

    private:
        std::weak_ptr<PvPMatch> m_Match;
        bool m_IsAnyContestantAFK = false;
        Contestant m_Winner;
    };

    // Raised only when they have subscribers.
    engine::Event<> onMatchPrepared;
    engine::Event<> onMatchStarted;
    engine::Event<> onMatchCompleted;
    engine::Event<> onRoundCompleted;

    PvPMatch() = default;
    PvPMatch(const PvPMatch&) = delete;
    PvPMatch& operator=(const PvPMatch&) = delete;
    virtual ~PvPMatch() = default;

    virtual Status status() const { return m_Status; }
    virtual void status(Status value) { m_Status = value; }
    // The arena's rounds per match; 0 without an arena.
    virtual int32_t totalNumOfRounds() const;
    virtual int32_t currentNumOfRounds() const { return static_cast<int32_t>(m_Rounds.size()); }
    virtual const std::vector<std::shared_ptr<Round>>& rounds() const { return m_Rounds; }
    virtual void rounds(std::vector<std::shared_ptr<Round>> value) { m_Rounds = std::move(value); }
    // Every round played, or a side holding the majority of wins.
    virtual bool isAbleToComplete() const;
    virtual bool isCompleted() const { return m_Status == Status::Completed; }
    virtual bool isTournament() const;
    virtual bool isContainsLocalPlayer() const;
    // End data is set and its winner is the local contestant.
    virtual bool isVictory() const;
    virtual const engine::Ref<PvPArenaSO>& arenaSO() const { return m_ArenaSO; }
    virtual void arenaSO(engine::Ref<PvPArenaSO> value) { m_ArenaSO = std::move(value); }
    virtual const Contestant& contestantA() const { return m_ContestantA; }
    virtual void contestantA(Contestant value) { m_ContestantA = std::move(value); }
    virtual const Contestant& contestantB() const { return m_ContestantB; }
    virtual void contestantB(Contestant value) { m_ContestantB = std::move(value); }
    virtual const std::shared_ptr<EndgameData>& endgameData() const { return m_EndgameData; }
    virtual void endgameData(std::shared_ptr<EndgameData> value) { m_EndgameData = std::move(value); }

    virtual void NotifyMatchPreparedEvent() { Raise(onMatchPrepared); }
    virtual void NotifyMatchStartedEvent() { Raise(onMatchStarted); }
    virtual void NotifyMatchCompletedEvent() { Raise(onMatchCompleted); }
    virtual void NotifyRoundCompletedEvent() { Raise(onRoundCompleted); }

    template <class T> T* Cast() { return dynamic_cast<T*>(this); }
    virtual Contestant GetLocalPlayerInfo() const;
    virtual Contestant GetOpponentInfo() const;
    // With both contestants raises onMatchPrepared and gives true; otherwise logs "Bruhhh???".
    virtual bool PrepareMatch();
    virtual void StartMatch();
    virtual void EndMatch();
    // Records the round the end data describes (the majority at once for a contestant left alone), keeps
    // the end data once the match can complete, then raises onRoundCompleted.
    virtual void EndRound(const std::shared_ptr<EndgameData>& endgameData);
    virtual int32_t GetTotalNumOfWonRounds(const Contestant& contestant) const;
    virtual void RemoveAllListeners();

    // The wins that decide a match of this many rounds: ceil(rounds x 0.5).
    static int32_t MajorityOf(int32_t totalNumOfRounds);

    static std::shared_ptr<PvPMatch> CreateMatch(engine::Ref<PvPArenaSO> arenaSO, Contestant contestantA,
                                                 Contestant contestantB) {
        return CreateMatch<PvPMatch>(std::move(arenaSO), std::move(contestantA), std::move(contestantB));
    }
    template <class T>
    static std::shared_ptr<T> CreateMatch(engine::Ref<PvPArenaSO> arenaSO, Contestant contestantA,
                                          Contestant contestantB) {
        auto match = std::make_shared<T>();
        match->status(Status::Waiting);
        match->arenaSO(std::move(arenaSO));
        match->contestantA(std::move(contestantA));
        match->contestantB(std::move(contestantB));
        return match;
    }
    static std::shared_ptr<EndgameData> CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                                          Contestant winnerContestant,
                                                          bool isAnyContestantAFK) {
        return CreateEndgameData<EndgameData>(match, std::move(winnerContestant), isAnyContestantAFK);
    }
    template <class T>
    static std::shared_ptr<T> CreateEndgameData(const std::shared_ptr<PvPMatch>& match,
                                                Contestant winnerContestant, bool isAnyContestantAFK) {
        return std::make_shared<T>(match, std::move(winnerContestant), isAnyContestantAFK);
    }

private:
    static void Raise(engine::Event<>& event) {
        if (event.HasHandlers()) event.Invoke();
    }
    // The contestant of `match` that is not `winner`; none without a match or a winner.
    static Contestant OtherThan(const std::shared_ptr<PvPMatch>& match, const Contestant& winner);

    Status m_Status = Status::Waiting;
    std::vector<std::shared_ptr<Round>> m_Rounds;
    engine::Ref<PvPArenaSO> m_ArenaSO;
    Contestant m_ContestantA;
    Contestant m_ContestantB;
    std::shared_ptr<EndgameData> m_EndgameData;
};
ZR_ENUM(PvPMatch::Status, "Corvane::PvP::PvPMatch::Status", Waiting, InProgress, Completed)

} // namespace Corvane::PvP
