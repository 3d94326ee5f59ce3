/*
 * Implements an arena's place in its tournament, its match counters, and the steps of entering,
 * winning and losing. The counters hold no state in the object: each getter and setter goes
 * straight to the preference store under a key made from the arena's guid, so changing a guid
 * starts its counts from 0. Entry works on the leaves taken from the requirement tree, with
 * testing and paying as separate calls that the caller has to put in order. Null list elements are
 * tolerated throughout.
 */
#include "arena/PvPArenaSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "gacha/GachaPacksCollection.h"
#include "items/RandomGachaPackRewardModule.h"

#include <algorithm>

namespace Corvane::PvP {

int32_t PvPArenaSO::index() const {
    const PvPTournamentSO* owner = m_Tournament.get();
    if (owner == nullptr) return -1;
    const auto& list = owner->arenas();
    // Matches by address and counts from 0, so the third arena of the list gives 2.
    const auto found = std::find_if(list.begin(), list.end(), [this](const engine::Ref<PvPArenaSO>& arena) {
        return arena.get() == this;
    });
    return found != list.end() ? static_cast<int32_t>(found - list.begin()) : -1;
}

int32_t PvPArenaSO::totalNumOfPlayedMatches() const {
    // The three outcomes are added up, so 5 won, 3 lost and 1 abandoned give 9. A match must be
    // recorded under one outcome only, or it counts twice here.
    return totalNumOfWonMatches() + totalNumOfLostMatches() + totalNumOfAbandonedMatches();
}

int32_t PvPArenaSO::totalNumOfWonMatches() const {
    return engine::Prefs::GetInt(CounterKey(k_WonMatchesKeySuffix), 0);
}
// Replaces the stored total instead of adding to it: to record a win after 4, the caller passes 5.
void PvPArenaSO::totalNumOfWonMatches(int32_t value) {
    engine::Prefs::SetInt(CounterKey(k_WonMatchesKeySuffix), value);
}
int32_t PvPArenaSO::totalNumOfLostMatches() const {
    return engine::Prefs::GetInt(CounterKey(k_LostMatchesKeySuffix), 0);
}
void PvPArenaSO::totalNumOfLostMatches(int32_t value) {
    engine::Prefs::SetInt(CounterKey(k_LostMatchesKeySuffix), value);
}
int32_t PvPArenaSO::totalNumOfAbandonedMatches() const {
    return engine::Prefs::GetInt(CounterKey(k_AbandonedMatchesKeySuffix), 0);
}
void PvPArenaSO::totalNumOfAbandonedMatches(int32_t value) {
    engine::Prefs::SetInt(CounterKey(k_AbandonedMatchesKeySuffix), value);
}

bool PvPArenaSO::isTournament() const {
    const PvPTournamentSO* owner = m_Tournament.get();
    return owner != nullptr && owner->isTournament();
}

PvPTournamentSO::Mode PvPArenaSO::mode() const {
    const PvPTournamentSO* owner = m_Tournament.get();
    return owner != nullptr ? owner->mode() : PvPTournamentSO::Mode::SingleMatch;
}

engine::Ref<GachaSystem::Core::GachaPacksCollection> PvPArenaSO::gachaPackCollection() const {
    const auto reward = GetReward<RandomGachaPackRewardModule>();
    return reward ? reward->gachaPackCollection() : engine::Ref<GachaSystem::Core::GachaPacksCollection>();
}

std::optional<RequirementList> PvPArenaSO::entryRequirements() const {
    return Requirement::GetAvailableLeafRequirements(m_EntryRequirementTree);
}

bool PvPArenaSO::IsMeetEntryRequirements() const {
    const auto leaves = entryRequirements();
    // No tree means no condition. An empty list of leaves gives true as well, since all_of holds
    // for an empty range.
    if (!leaves) return true;
    return std::all_of(leaves->begin(), leaves->end(), [](const std::shared_ptr<Requirement>& leaf) {
        return leaf == nullptr || leaf->IsMeetRequirement();
    });
}

void PvPArenaSO::ExecuteEntryRequirements() {
    // The leaves are collected once before the first payment, so paying one does not change which
    // others are walked. Nothing is tested here; call IsMeetEntryRequirements first.
    const auto leaves = entryRequirements();
    if (!leaves) return;
    for (const auto& leaf : *leaves) {
        if (leaf) leaf->ExecuteRequirement();
    }
}

void PvPArenaSO::TakePunishments() {
    for (const auto& punishment : m_Punishments) {
        if (punishment) punishment->TakePunishment();
    }
}

void PvPArenaSO::GrantRewards(const std::function<bool(const IReward&)>& predicate) {
    for (const auto& reward : m_RewardItems) {
        // The null test comes first because the predicate receives a reference to the reward.
        if (reward && (!predicate || predicate(*reward))) reward->GrantReward();
    }
}

// wonNumOfPoints and lostNumOfPoints have no field here; concrete arenas supply them.
void PvPArenaSO::Reflect(engine::TypeBuilder<PvPArenaSO>& t) {
    t.Base<ItemSO>();
    t.Field("m_NumOfRounds", &PvPArenaSO::m_NumOfRounds).Protected();
    t.Field("m_Tournament", &PvPArenaSO::m_Tournament).Protected();
    t.Field("m_EntryRequirementTree", &PvPArenaSO::m_EntryRequirementTree).Protected();
    t.Field("m_RewardItems", &PvPArenaSO::m_RewardItems).Protected();
    t.Field("m_Punishments", &PvPArenaSO::m_Punishments).Protected();
}

} // namespace Corvane::PvP
