#pragma once
#include "core/serialization/OrderedDictionary.h"
#include "engine/base/Event.h"
#include "engine/pool/ObjectPool.h"
#include "rpg/stats/IStatContributor.h"
#include "rpg/stats/RuntimeStat.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatType.h"

#include <initializer_list>
#include <memory>
#include <span>

namespace Corvane::RPG {

// The stat table of one entity: at most one runtime stat per stat type, filled from stat contributors
// and changed by modifiers. Reads never add a stat; callers pass the value to use when one is missing.
class EntityStats {
public:
    using Map = Tessarine::SerializedDataStructure::OrderedDictionary<StatType, std::shared_ptr<RuntimeStat>>;
    using Contributors = std::span<const IStatContributor* const>;
    using Modifiers = std::span<const std::shared_ptr<StatModifier>>;
    using Pool = engine::ObjectPool<std::shared_ptr<EntityStats>>;

    // Each starts with one handler that does nothing, also after every take from the pool.
    engine::Event<StatType> onStatChanged;
    engine::Event<const std::shared_ptr<StatModifier>&> onModifierAdded;
    engine::Event<const std::shared_ptr<StatModifier>&> onModifierRemoved;

    EntityStats();
    virtual ~EntityStats() = default;

    // A pooled table with fresh events, initialised from the contributors.
    static std::shared_ptr<EntityStats> Create(Contributors statContributors);
    static std::shared_ptr<EntityStats>
    Create(std::initializer_list<const IStatContributor*> statContributors) {
        return Create(Contributors(statContributors.begin(), statContributors.size()));
    }
    // Gives the table back, with its stats (and their pooled modifiers) on request.
    static void Release(const std::shared_ptr<EntityStats>& entityStats, bool releaseRuntimeStats,
                        bool releaseModifiers);

    const Map& runtimeStats() const noexcept { return m_RuntimeStats; }

    virtual void NotifyStatChangedEvent(StatType statType);
    virtual void NotifyModifierAddedEvent(const std::shared_ptr<StatModifier>& modifier);
    virtual void NotifyModifierRemovedEvent(const std::shared_ptr<StatModifier>& modifier);
    // The stat, or none; never adds one.
    virtual std::shared_ptr<RuntimeStat> GetStat(StatType statType) const;
    virtual float GetStatValue(StatType statType, float defaultValue) const;
    // A type already present is ArgumentError.
    virtual void AddStat(const std::shared_ptr<RuntimeStat>& stat);
    virtual std::shared_ptr<RuntimeStat> AddStat(StatType statType, float baseValue,
                                                 Modifiers modifiers = {});
    // False when absent; the stat goes back to its pool only when releaseRuntimeStats.
    virtual bool RemoveStat(StatType statType, bool releaseRuntimeStats, bool releaseModifiers);
    // Adds the modifier's stat with base 0 when the table lacks it.
    virtual void AddModifier(const std::shared_ptr<StatModifier>& modifier, bool notify);
    virtual void AddModifiers(Modifiers modifiers, bool notify);
    // Nothing when the table lacks the modifier's stat.
    virtual void RemoveModifier(const std::shared_ptr<StatModifier>& modifier, bool notify);
    virtual void RemoveModifiers(Modifiers modifiers, bool notify);
    // Every stat loses that source's modifiers and reports a change, whether it held any or not.
    virtual void RemoveAllModifiersFromSource(const void* source);
    template <class S>
    requires(!std::is_void_v<S>) void RemoveAllModifiersFromSource(const S* source) {
        RemoveAllModifiersFromSource(StatModifier::SourceOf(source));
    }
    // Drops every stat (not given back) and adds the contributors.
    virtual void Initialize(Contributors statContributors);
    // A missing or destroyed contributor is skipped. Its base amounts add to the stat bases and always
    // report the change; its modifiers are added with the given notify.
    virtual void AddStatContributor(const IStatContributor* statContributor, bool notify);
    virtual void AddStatContributors(Contributors statContributors, bool notify);

    static const Pool& pool() noexcept { return s_EntityStatsPool; }

private:
    void ResetEvents();

    static Pool s_EntityStatsPool;

    Map m_RuntimeStats;
};

} // namespace Corvane::RPG
