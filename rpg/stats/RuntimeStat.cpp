/*
 * Keeps a stat's base and modifier list and works the value out afresh on each read, so no cached
 * result can go stale. Create takes a stat from the pool and overwrites what its last user left;
 * Release empties it and hands it back. The methods that change a stat in use share one pattern:
 * read value(), change the state, then pass the old and new value to NotifyValueChangedEvent.
 * Handlers therefore run once the change is in place.
 */
#include "rpg/stats/RuntimeStat.h"

#include <algorithm>
#include <exception>

namespace Corvane::RPG {

RuntimeStat::Pool RuntimeStat::s_RuntimeStatPool([] { return std::make_shared<RuntimeStat>(); }, {}, {}, {},
                                                 true, 10, 10000);

namespace {

// Copying a shared empty event is cheaper than building a new one for every stat taken from the pool.
const engine::Event<RuntimeStat::Changed>& EmptyChanged() {
    static const auto empty = engine::Event<RuntimeStat::Changed>::WithEmptyHandler();
    return empty;
}

} // namespace

std::shared_ptr<RuntimeStat>
RuntimeStat::Create(StatType statType, float baseValue,
                    std::span<const std::shared_ptr<StatModifier>> statModifiers) {
    std::shared_ptr<RuntimeStat> stat = s_RuntimeStatPool.Get();
    // A stat comes back from the pool with its last user's handlers, so they are replaced here
    // before anyone sees it.
    stat->onValueChanged = EmptyChanged();
    stat->m_StatType = statType;
    stat->m_BaseValue = baseValue;
    stat->m_StatModifiers.clear();
    stat->m_StatModifiers.insert(stat->m_StatModifiers.end(), statModifiers.begin(), statModifiers.end());
    return stat;
}

void RuntimeStat::Release(const std::shared_ptr<RuntimeStat>& stat, bool releaseModifiers) {
    if (!stat) return;
    // A refused modifier must not keep the stat and the others out of their pools: finish, then report.
    std::exception_ptr refused;
    if (releaseModifiers) {
        for (const auto& modifier : stat->m_StatModifiers) {
            try {
                StatModifier::Release(modifier);
            } catch (...) {
                // The first failure is kept and later ones are dropped. A pooled modifier listed
                // twice ends up here, as the pool refuses its second release.
                if (!refused) refused = std::current_exception();
            }
        }
    }
    // Drops the shared pointers before the stat goes idle, so a pooled stat keeps no modifier
    // alive.
    stat->m_StatModifiers.clear();
    s_RuntimeStatPool.Release(stat);
    if (refused) std::rethrow_exception(refused);
}

// Sorts the modifiers into three totals in one pass, then combines them, so the kinds may be mixed
// in any order. Base 10 with flat 5, percentages 0.25 and 0.25 and factor 2 gives 1.5 x 15 = 22.5,
// then 45.
float RuntimeStat::value() const noexcept {
    float flat = 0.0f;
    float percent = 0.0f;
    float factor = 1.0f;
    for (const auto& modifier : m_StatModifiers) {
        if (!modifier) continue;
        switch (modifier->modifierType()) {
        case StatModifierType::Flat:
            flat += modifier->value();
            break;
        case StatModifierType::PercentageAdditive:
            percent += modifier->value();
            break;
        case StatModifierType::Multiplicative:
            factor *= modifier->value();
            break;
        }
    }
    const float scaled = (1.0f + percent) * (m_BaseValue + flat);
    return factor * scaled;
}

void RuntimeStat::baseValue(float value) {
    // The parameter hides the method of the same name, hence this->.
    const float before = this->value();
    m_BaseValue = value;
    NotifyValueChangedEvent(Changed(before, this->value()));
}

void RuntimeStat::AddModifier(const std::shared_ptr<StatModifier>& modifier) {
    const float before = value();
    m_StatModifiers.push_back(modifier);
    NotifyValueChangedEvent(Changed(before, value()));
}

void RuntimeStat::RemoveModifier(const std::shared_ptr<StatModifier>& modifier) {
    const float before = value();
    const auto found = std::find(m_StatModifiers.begin(), m_StatModifiers.end(), modifier);
    // Erasing end() is undefined, so a modifier that is not in the list leaves it untouched.
    if (found != m_StatModifiers.end()) m_StatModifiers.erase(found);
    NotifyValueChangedEvent(Changed(before, value()));
}

void RuntimeStat::RemoveAllModifiersFromSource(const void* source) {
    const float before = value();
    std::erase_if(m_StatModifiers, [source](const auto& modifier) { return modifier->source() == source; });
    NotifyValueChangedEvent(Changed(before, value()));
}

void RuntimeStat::RemoveAllModifiers() {
    const float before = value();
    m_StatModifiers.clear();
    NotifyValueChangedEvent(Changed(before, value()));
}

void RuntimeStat::NotifyValueChangedEvent(const Changed& data) {
    onValueChanged.Invoke(data);
}

} // namespace Corvane::RPG
