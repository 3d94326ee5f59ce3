#pragma once
#include "arena/PlayerDatabaseSO.h"
#include "core/persistence/SavedData.h"
#include "core/persistence/SavedDataSO.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}
namespace Corvane::PvP {
class PvPArenaSO;
}
class FloatVariable;

// Bus keys of the leaderboard. OnTopMilestoneRankPassed carries [milestone rank (int)].
enum class LeaderboardEventCode { OnTopMilestoneRankPassed = 0 };
ZR_ENUM(LeaderboardEventCode, "LeaderboardEventCode", OnTopMilestoneRankPassed)

// One row of the simulation table: when more than Seconds passed between two openings, every rival
// fights Times times.
class FightTimesPerPeriod {
public:
    int32_t Seconds = 0;
    int32_t Times = 0;

    static void Reflect(engine::TypeBuilder<FightTimesPerPeriod>& t);
};

// The leaderboard's saved record: the last opening in whole seconds since 1970-01-01 UTC (0 = never)
// and the best milestone rank announced (entry 0; entry 1 is kept and never read).
class LeaderboardSaveData : public SavedData {
public:
    int64_t lastOpenTime = 0;
    std::vector<int32_t> topMilestoneRanks;

    // An entry the list does not hold reads as "no milestone announced" (the int maximum).
    int32_t GetTopMilestoneRank(int32_t index) const;
    // The list grows as needed, new entries reading as the int maximum.
    void SetTopMilestoneRank(int32_t value, int32_t index);

    static void Reflect(engine::TypeBuilder<LeaderboardSaveData>& t);
};

// The leaderboard's data: every profile of the player database sorted by points, highest first (no
// second key: equal points keep no defined order), the rivals advanced by the real time between two
// openings, and the player's rank watched for milestones. With no arenas an opening only stores its
// time. With no milestones the default record holds the int maximum and no milestone ever fires.
class LeaderboardManagerSO : public SavedDataSO<LeaderboardSaveData> {
public:
    using Entry = std::shared_ptr<PersonalInfo>;

    // The sorted profiles, made on first use from the database and kept (later profiles are not added).
    virtual const std::vector<Entry>& Entries();
    // The 0-based place of the first local profile; -1 without one.
    virtual int32_t PlayerRank();
    virtual int64_t LastOpenTime();
    virtual void LastOpenTime(int64_t value);
    virtual const std::vector<FightTimesPerPeriod>& Periods() const { return periods; }
    const std::vector<int32_t>& TrackingMilestones() const { return trackingMilestones; }

    virtual void Sort();
    void Load() override;
    std::shared_ptr<LeaderboardSaveData> defaultData() const override;

    // Stores the opening time and lets the rivals fight for the time since the last opening.
    virtual void TriggerSimulation();
    virtual void Simulate(int32_t fightTimes);
    // Announces the best milestone the improved rank has reached, once.
    virtual void TrackPassingMilestone(int32_t previousPlayerRank, int32_t currentPlayerRank);
    virtual void OnPlayerNumOfPointsChanged(const Tessarine::Events::ValueDataChanged<float>& change);

    static void Reflect(engine::TypeBuilder<LeaderboardManagerSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<PersonalInfoListVariable> playerDatabaseSO;
    engine::Ref<FloatVariable> playerNumOfPoints;
    std::vector<engine::Ref<Corvane::PvP::PvPArenaSO>> arenas;
    std::vector<int32_t> trackingMilestones;
    std::vector<FightTimesPerPeriod> periods;
    std::shared_ptr<std::vector<Entry>> entries; // run time
    engine::Ref<FloatVariable> m_Subscribed;     // run time: the points variable followed
};
