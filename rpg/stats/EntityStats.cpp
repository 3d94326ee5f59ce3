/*
 * Keeps the stats of one entity in a map keyed by stat type, fed by contributors that supply base
 * amounts and modifiers, and reports changes through three events. Objects cycle through a shared
 * pool: Create takes one, clears its listeners and fills it, and Release empties it and puts it
 * back. Stats appear on demand, so a modifier or base amount for an absent type first creates that
 * stat with base 0.
 */
#include "rpg/stats/EntityStats.h"

#include "engine/base/Error.h"
#include "engine/object/Object.h"

#include <exception>

namespace Corvane::RPG {

EntityStats::Pool EntityStats::s_EntityStatsPool([] { return std::make_shared<EntityStats>(); }, {}, {}, {},
                                                 true, 10, 10000);

namespace {

// One shared empty event per set of argument types, built on first use, so it is ready even for an
// EntityStats constructed during static initialization.
template <class... Args> const engine::Event<Args...>& EmptyEvent() {
    static const auto empty = engine::Event<Args...>::WithEmptyHandler();
    return empty;
}

bool IsAlive(const IStatContributor* contributor) {
    if (contributor == nullptr) return false;
    // A contributor that is an engine object counts as missing once it is destroyed.
    const auto* object = dynamic_cast<const engine::Object*>(contributor);
    return object == nullptr || object->IsAlive();
}

} // namespace

EntityStats::EntityStats() {
    ResetEvents();
}

void EntityStats::ResetEvents() {
    onStatChanged = EmptyEvent<StatType>();
    onModifierAdded = EmptyEvent<const std::shared_ptr<StatModifier>&>();
    onModifierRemoved = EmptyEvent<const std::shared_ptr<StatModifier>&>();
}

std::shared_ptr<EntityStats> EntityStats::Create(Contributors statContributors) {
    std::shared_ptr<EntityStats> stats = s_EntityStatsPool.Get();
    // Drops the listeners of the previous user before the stats are filled in, so the initial
    // changes reach nobody; listeners have to be attached after Create returns.
    stats->ResetEvents();
    stats->Initialize(statContributors);
    return stats;
}

// With releaseRuntimeStats false the stats are only dropped from the map and releaseModifiers has
// no effect. If several stats refuse, the first exception is the one rethrown.
void EntityStats::Release(const std::shared_ptr<EntityStats>& entityStats, bool releaseRuntimeStats,
                          bool releaseModifiers) {
    if (!entityStats) return;
    // As for a stat: a refused give-back is reported once everything else is back in its pool.
    std::exception_ptr refused;
    if (releaseRuntimeStats) {
        for (const auto& [type, stat] : entityStats->m_RuntimeStats) {
            try {
                RuntimeStat::Release(stat, releaseModifiers);
            } catch (...) {
                if (!refused) refused = std::current_exception();
            }
        }
    }
    entityStats->m_RuntimeStats.Clear();
    s_EntityStatsPool.Release(entityStats);
    if (refused) std::rethrow_exception(refused);
}

void EntityStats::NotifyStatChangedEvent(StatType statType) {
    onStatChanged.Invoke(statType);
}

void EntityStats::NotifyModifierAddedEvent(const std::shared_ptr<StatModifier>& modifier) {
    onModifierAdded.Invoke(modifier);
}

void EntityStats::NotifyModifierRemovedEvent(const std::shared_ptr<StatModifier>& modifier) {
    onModifierRemoved.Invoke(modifier);
}

std::shared_ptr<RuntimeStat> EntityStats::GetStat(StatType statType) const {
    const auto found = m_RuntimeStats.find(statType);
    return found != m_RuntimeStats.end() ? found->second : nullptr;
}

// The default is for a missing stat only; one whose value is 0 returns 0.
float EntityStats::GetStatValue(StatType statType, float defaultValue) const {
    const auto found = m_RuntimeStats.find(statType);
    return found != m_RuntimeStats.end() ? found->second->value() : defaultValue;
}

void EntityStats::AddStat(const std::shared_ptr<RuntimeStat>& stat) {
    if (!stat) throw engine::ArgumentNullError("Value cannot be null. (Parameter 'stat')");
    if (!m_RuntimeStats.TryAdd(stat->statType(), stat))
        throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                    engine::EnumText(stat->statType()));
    // Raised after the insert, so a handler that calls GetStat finds the new stat. A duplicate
    // type throws before this and leaves the stored stat in place.
    NotifyStatChangedEvent(stat->statType());
}

std::shared_ptr<RuntimeStat> EntityStats::AddStat(StatType statType, float baseValue, Modifiers modifiers) {
    std::shared_ptr<RuntimeStat> stat = RuntimeStat::Create(statType, baseValue, modifiers);
    AddStat(stat);
    return stat;
}

bool EntityStats::RemoveStat(StatType statType, bool releaseRuntimeStats, bool releaseModifiers) {
    const std::shared_ptr<RuntimeStat> stat = GetStat(statType);
    if (!stat) return false;
    // The local pointer keeps the stat alive for the release below, and handlers of the event
    // already find it gone from the map.
    m_RuntimeStats.Erase(statType);
    if (releaseRuntimeStats) RuntimeStat::Release(stat, releaseModifiers);
    NotifyStatChangedEvent(statType);
    return true;
}

void EntityStats::AddModifier(const std::shared_ptr<StatModifier>& modifier, bool notify) {
    if (!modifier) return;
    std::shared_ptr<RuntimeStat> stat = GetStat(modifier->statType());
    // AddStat raises its own change event whatever notify says. With notify true a new stat
    // therefore gives changed, added, changed; with false it gives one changed.
    if (!stat) stat = AddStat(modifier->statType(), 0.0f);
    stat->AddModifier(modifier);
    if (notify) {
        NotifyModifierAddedEvent(modifier);
        NotifyStatChangedEvent(modifier->statType());
    }
}

void EntityStats::AddModifiers(Modifiers modifiers, bool notify) {
    for (const auto& modifier : modifiers)
        AddModifier(modifier, notify);
}

void EntityStats::RemoveModifier(const std::shared_ptr<StatModifier>& modifier, bool notify) {
    if (!modifier) return;
    const std::shared_ptr<RuntimeStat> stat = GetStat(modifier->statType());
    if (!stat) return;
    stat->RemoveModifier(modifier);
    if (notify) {
        NotifyModifierRemovedEvent(modifier);
        NotifyStatChangedEvent(modifier->statType());
    }
}

void EntityStats::RemoveModifiers(Modifiers modifiers, bool notify) {
    for (const auto& modifier : modifiers)
        RemoveModifier(modifier, notify);
}

// Raises one change event for each stat, touched or not, and no removal events. The map is being
// walked meanwhile, so handlers must not add or remove stats.
void EntityStats::RemoveAllModifiersFromSource(const void* source) {
    for (const auto& [type, stat] : m_RuntimeStats) {
        stat->RemoveAllModifiersFromSource(source);
        NotifyStatChangedEvent(type);
    }
}

void EntityStats::Initialize(Contributors statContributors) {
    m_RuntimeStats.Clear();
    AddStatContributors(statContributors, true);
}

// Base amounts add up: contributors giving 10 and 5 to the same new type leave a base of 15. The
// notify flag covers only the modifiers; each base amount raises a change event regardless.
void EntityStats::AddStatContributor(const IStatContributor* statContributor, bool notify) {
    if (!IsAlive(statContributor)) return;
    for (const auto& [type, amount] : statContributor->GetBaseValueStats()) {
        std::shared_ptr<RuntimeStat> stat = GetStat(type);
        if (!stat) stat = AddStat(type, 0.0f);
        stat->baseValue(stat->baseValue() + amount);
        NotifyStatChangedEvent(type);
    }
    for (const auto& modifier : statContributor->GetStatModifiers())
        AddModifier(modifier, notify);
}

void EntityStats::AddStatContributors(Contributors statContributors, bool notify) {
    for (const IStatContributor* contributor : statContributors)
        AddStatContributor(contributor, notify);
}

} // namespace Corvane::RPG
