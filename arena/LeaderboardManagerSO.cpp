/*
 * Ranks the database's profiles by points, plays the rivals' fights for the time the player was
 * away, and announces rank milestones. The sorted list shares its profiles with the database, so a
 * change of points shows at once, but the order is right only after Sort. A change of the player's
 * points arrives through the subscribed variable, which leads to a new sort and a milestone check.
 * The opening time and the best milestone live in the saved record.
 */
#include "arena/LeaderboardManagerSO.h"

#include "arena/PvPArenaSO.h"
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/DateTime.h"
#include "engine/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// A lower rank is better, so the maximum loses to any real milestone.
constexpr int32_t k_NoMilestone = std::numeric_limits<int32_t>::max();

// A NaN sorts as the lowest score, so the order stays a strict weak one.
float SortKey(PersonalInfo& profile) {
    const float points = profile.GetTotalNumOfPoints();
    return std::isnan(points) ? -std::numeric_limits<float>::infinity() : points;
}

} // namespace

int32_t LeaderboardSaveData::GetTopMilestoneRank(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= topMilestoneRanks.size()) return k_NoMilestone;
    return topMilestoneRanks[static_cast<std::size_t>(index)];
}

void LeaderboardSaveData::SetTopMilestoneRank(int32_t value, int32_t index) {
    if (index < 0) return;
    // Writing index 1 into an empty list gives the maximum at 0 and the value at 1.
    if (static_cast<std::size_t>(index) >= topMilestoneRanks.size())
        topMilestoneRanks.resize(static_cast<std::size_t>(index) + 1, k_NoMilestone);
    topMilestoneRanks[static_cast<std::size_t>(index)] = value;
}

const std::vector<LeaderboardManagerSO::Entry>& LeaderboardManagerSO::Entries() {
    if (!entries) {
        // The list must exist before Sort is called below, because Sort calls back here when there
        // is none.
        entries = std::make_shared<std::vector<Entry>>();
        if (playerDatabaseSO) {
            for (const Entry& profile : *playerDatabaseSO->value())
                if (profile) entries->push_back(profile);
        }
        Sort();
    }
    return *entries;
}

int32_t LeaderboardManagerSO::PlayerRank() {
    const auto& sorted = Entries();
    const auto found =
        std::find_if(sorted.begin(), sorted.end(), [](const Entry& e) { return e->isLocal(); });
    return found == sorted.end() ? -1 : static_cast<int32_t>(found - sorted.begin());
}

int64_t LeaderboardManagerSO::LastOpenTime() {
    return data()->lastOpenTime;
}

void LeaderboardManagerSO::LastOpenTime(int64_t value) {
    data()->lastOpenTime = value;
}

void LeaderboardManagerSO::Sort() {
    if (!entries) {
        Entries(); // makes and sorts the list
        return;
    }
    std::sort(entries->begin(), entries->end(),
              [](const Entry& a, const Entry& b) { return SortKey(*a) > SortKey(*b); });
}

void LeaderboardManagerSO::Load() {
    SavedDataSO<LeaderboardSaveData>::Load();
    Sort();
}

std::shared_ptr<LeaderboardSaveData> LeaderboardManagerSO::defaultData() const {
    auto record = std::make_shared<LeaderboardSaveData>();
    // One above the first milestone, so that the first can still be announced: 100, 50, 10 gives
    // 101, and 100 is below that.
    const int32_t first = trackingMilestones.empty() ? k_NoMilestone : trackingMilestones.front() + 1;
    record->topMilestoneRanks = {first, first};
    return record;
}

void LeaderboardManagerSO::TriggerSimulation() {
    const int64_t now = engine::DateTime::UtcNow().ToUnixSeconds();
    const int64_t last = LastOpenTime();
    // Nothing was stored before, so there is no time span to simulate; this opening just starts
    // the clock.
    if (last == 0) {
        LastOpenTime(now);
        return;
    }
    const int64_t elapsed = now - last;
    // The clock was set back; counting starts again from the present time without any fights.
    if (elapsed < 0) {
        LastOpenTime(now);
        return;
    }
    const FightTimesPerPeriod* chosen = nullptr;
    for (const FightTimesPerPeriod& period : periods) {
        // The last matching row wins, so the table has to be in ascending order. With rows at 3600
        // and 86400 seconds, 7200 picks the first, and exactly 3600 picks none.
        if (period.Seconds < elapsed) chosen = &period;
    }
    // The stored time is left alone, so several short absences add up until they pass the first
    // row.
    if (chosen == nullptr) return;
    LastOpenTime(now);
    Simulate(chosen->Times);
}

void LeaderboardManagerSO::Simulate(int32_t fightTimes) {
    if (arenas.empty()) return;
    const int32_t arenaCount = static_cast<int32_t>(arenas.size());
    for (const Entry& profile : Entries()) {
        if (profile->isLocal()) continue;
        for (int32_t fight = 0; fight < fightTimes; ++fight) {
            const Corvane::PvP::PvPArenaSO* arena =
                arenas[static_cast<std::size_t>(engine::Random::Range(0, arenaCount))].get();
            // Drawn before the arena is tested, so a fight takes two random draws even when its
            // arena slot is empty.
            const bool won = engine::Random::value() < 0.5f;
            if (arena == nullptr) continue;
            const float gain = won ? arena->wonNumOfPoints() : arena->lostNumOfPoints();
            profile->SetTotalNumOfPoints(profile->GetTotalNumOfPoints() + gain);
        }
    }
    // Sorting waits until the loop is done, as it would move the entries being walked through.
    Sort();
}

// The list runs from the largest milestone to the smallest, and the last one above the 0-based
// rank counts. With 100, 50, 10, a climb from 60 to 40 reaches 50. Falling to 70 and returning to
// 45 reaches 50 again, but it is no better than the stored one and stays silent. A jump to 5
// announces 10 alone.
void LeaderboardManagerSO::TrackPassingMilestone(int32_t previousPlayerRank, int32_t currentPlayerRank) {
    if (currentPlayerRank >= previousPlayerRank) return;
    const int32_t* reached = nullptr;
    for (const int32_t& milestone : trackingMilestones) {
        if (milestone > currentPlayerRank) reached = &milestone;
    }
    if (reached == nullptr) return;
    const std::shared_ptr<LeaderboardSaveData> record = data();
    if (*reached >= record->GetTopMilestoneRank(0)) return;
    // Stored before the event goes out, so a handler that causes another check finds this
    // milestone already recorded.
    record->SetTopMilestoneRank(*reached, 0);
    Tessarine::Events::GameEventHandler::Invoke(LeaderboardEventCode::OnTopMilestoneRankPassed,
                                                {engine::Boxed(*reached)});
}

void LeaderboardManagerSO::OnPlayerNumOfPointsChanged(const Tessarine::Events::ValueDataChanged<float>&) {
    // The list still has the order of the last sort, which makes this the rank before the change;
    // after Sort it would be lost.
    const int32_t previous = PlayerRank();
    Sort();
    TrackPassingMilestone(previous, PlayerRank());
}

void LeaderboardManagerSO::OnEnable() {
    SavedDataSO<LeaderboardSaveData>::OnEnable();
    if (playerNumOfPoints) {
        // Remembered so that OnDisable unsubscribes from this same variable, even if
        // playerNumOfPoints refers to another one by then.
        m_Subscribed = playerNumOfPoints;
        playerNumOfPoints->onValueChanged.Add(this, &LeaderboardManagerSO::OnPlayerNumOfPointsChanged);
    }
}

void LeaderboardManagerSO::OnDisable() {
    if (m_Subscribed)
        m_Subscribed->onValueChanged.Remove(this, &LeaderboardManagerSO::OnPlayerNumOfPointsChanged);
    m_Subscribed = {};
    SavedDataSO<LeaderboardSaveData>::OnDisable();
}

void FightTimesPerPeriod::Reflect(engine::TypeBuilder<FightTimesPerPeriod>& t) {
    t.Field("Seconds", &FightTimesPerPeriod::Seconds);
    t.Field("Times", &FightTimesPerPeriod::Times);
}

void LeaderboardSaveData::Reflect(engine::TypeBuilder<LeaderboardSaveData>& t) {
    t.Base<SavedData>();
    t.Field("lastOpenTime", &LeaderboardSaveData::lastOpenTime);
    t.Field("topMilestoneRanks", &LeaderboardSaveData::topMilestoneRanks);
}

// The sorted list and the followed variable are left out, being rebuilt at run time.
void LeaderboardManagerSO::Reflect(engine::TypeBuilder<LeaderboardManagerSO>& t) {
    t.Base<SavedDataSO<LeaderboardSaveData>>();
    t.Field("playerDatabaseSO", &LeaderboardManagerSO::playerDatabaseSO).Private();
    t.Field("playerNumOfPoints", &LeaderboardManagerSO::playerNumOfPoints).Private();
    t.Field("arenas", &LeaderboardManagerSO::arenas).Private();
    t.Field("trackingMilestones", &LeaderboardManagerSO::trackingMilestones).Private();
    t.Field("periods", &LeaderboardManagerSO::periods).Private();
}
