#pragma once
#include "arena/PvPTournamentSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/ItemSO.h"
#include "items/PunishmentModule.h"
#include "items/RewardModule.h"
#include "items/requirements/Requirement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GachaSystem::Core {
class GachaPacksCollection;
}

namespace Corvane::PvP {

// One arena of a tournament: rounds per match, what entering takes, what winning gives and losing
// costs, and the player's match counts here, kept in the preference store under the arena's guid +
// "_TotalNumOfWonMatches", "_TotalNumOfLostMatches" and "_TotalNumOfAbandonedMatches" (ints, 0 while
// absent), read and written on every access. Concrete kinds say what a match is worth in points.
class PvPArenaSO : public ItemSO {
public:
    template <class T> using Predicate = std::function<bool(const T&)>;
    using RewardList = std::vector<std::shared_ptr<RewardModule>>;
    using PunishmentList = std::vector<std::shared_ptr<PunishmentModule>>;

    static constexpr const char* k_WonMatchesKeySuffix = "_TotalNumOfWonMatches";
    static constexpr const char* k_LostMatchesKeySuffix = "_TotalNumOfLostMatches";
    static constexpr const char* k_AbandonedMatchesKeySuffix = "_TotalNumOfAbandonedMatches";

    virtual float wonNumOfPoints() const = 0;
    virtual float lostNumOfPoints() const = 0;
    // The place of this arena in its tournament's list; -1 when it is not listed or has no tournament.
    virtual int32_t index() const;
    virtual int32_t numOfRounds() const { return m_NumOfRounds; }
    virtual int32_t totalNumOfPlayedMatches() const;
    virtual int32_t totalNumOfWonMatches() const;
    virtual void totalNumOfWonMatches(int32_t value);
    virtual int32_t totalNumOfLostMatches() const;
    virtual void totalNumOfLostMatches(int32_t value);
    virtual int32_t totalNumOfAbandonedMatches() const;
    virtual void totalNumOfAbandonedMatches(int32_t value);
    // The tournament's; without a tournament a single match.
    virtual bool isTournament() const;
    virtual PvPTournamentSO::Mode mode() const;
    virtual const engine::Ref<PvPTournamentSO>& tournament() const { return m_Tournament; }
    // The collection of the first reward that opens a random pack; none without such a reward.
    virtual engine::Ref<GachaSystem::Core::GachaPacksCollection> gachaPackCollection() const;
    virtual const PunishmentList& punishments() const { return m_Punishments; }
    virtual const RewardList& rewardItems() const { return m_RewardItems; }
    // The leaves of the entry tree that currently apply; none without a tree.
    virtual std::optional<RequirementList> entryRequirements() const;

    // The first entry requirement that is a T and that the predicate accepts (no predicate: any T).
    template <class T>
    bool TryGetEntryRequirement(std::shared_ptr<T>& requirement, const Predicate<T>& predicate = {}) const {
        requirement = nullptr;
        const auto leaves = entryRequirements();
        if (leaves) requirement = FindFirst<T>(*leaves, predicate);
        return requirement != nullptr;
    }
    template <class T> std::shared_ptr<T> GetEntryRequirement(const Predicate<T>& predicate = {}) const {
        std::shared_ptr<T> requirement;
        TryGetEntryRequirement<T>(requirement, predicate);
        return requirement;
    }
    // Every entry requirement is met; true when there is none (also without an entry tree).
    virtual bool IsMeetEntryRequirements() const;
    // Pays every entry requirement in order, testing none.
    virtual void ExecuteEntryRequirements();

    template <class T>
    bool TryGetPunishment(std::shared_ptr<T>& punishment, const Predicate<T>& predicate = {}) const {
        punishment = FindFirst<T>(m_Punishments, predicate);
        return punishment != nullptr;
    }
    template <class T> std::shared_ptr<T> GetPunishment(const Predicate<T>& predicate = {}) const {
        return FindFirst<T>(m_Punishments, predicate);
    }
    virtual void TakePunishments();

    template <class T>
    bool TryGetReward(std::shared_ptr<T>& reward, const Predicate<T>& predicate = {}) const {
        reward = FindFirst<T>(m_RewardItems, predicate);
        return reward != nullptr;
    }
    template <class T> std::shared_ptr<T> GetReward(const Predicate<T>& predicate = {}) const {
        return FindFirst<T>(m_RewardItems, predicate);
    }
    // Grants every reward the predicate accepts (all without one), in list order.
    virtual void GrantRewards(const std::function<bool(const IReward&)>& predicate = {});

    static void Reflect(engine::TypeBuilder<PvPArenaSO>& t);

protected:
    PvPArenaSO() = default;

    int32_t m_NumOfRounds = 1;
    engine::Ref<PvPTournamentSO> m_Tournament;
    std::shared_ptr<Requirement> m_EntryRequirementTree;
    RewardList m_RewardItems;
    PunishmentList m_Punishments;

private:
    std::string CounterKey(const char* suffix) const { return guid() + suffix; }

    template <class T, class List>
    static std::shared_ptr<T> FindFirst(const List& list, const Predicate<T>& predicate) {
        for (const auto& entry : list) {
            auto typed = std::dynamic_pointer_cast<T>(entry);
            if (typed && (!predicate || predicate(*typed))) return typed;
        }
        return nullptr;
    }
};

} // namespace Corvane::PvP
