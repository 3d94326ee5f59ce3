#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/base/Event.h"
#include "engine/pool/ObjectPool.h"
#include "rpg/stats/StatModifier.h"
#include "rpg/stats/StatType.h"

#include <memory>
#include <span>
#include <vector>

namespace Corvane::RPG {

// One stat of an entity at run time: a base value and the modifiers on it, in the order they were
// added. The value is computed on every read:
//   value = M x ((1 + P) x (base + F))
// with F the sum of the flat amounts, P the sum of the percentages and M the product of the factors,
// all in single precision in list order. The stat does not own its modifiers.
class RuntimeStat {
public:
    using Changed = Tessarine::Events::ValueDataChanged<float>;
    using ModifierList = std::vector<std::shared_ptr<StatModifier>>;
    using Pool = engine::ObjectPool<std::shared_ptr<RuntimeStat>>;

    // Raised after every change of base or modifiers with the value before and after, also when they
    // are equal.
    engine::Event<Changed> onValueChanged;

    // A pooled stat with fresh handlers (one that does nothing), the type, the base and the given
    // modifiers, without notification.
    static std::shared_ptr<RuntimeStat>
    Create(StatType statType, float baseValue,
           std::span<const std::shared_ptr<StatModifier>> statModifiers = {});
    // Gives the stat back to the pool, with its pooled modifiers when releaseModifiers. Its handlers stay
    // until the next Create. A second release is refused by the pool (InvalidOperationError).
    static void Release(const std::shared_ptr<RuntimeStat>& stat, bool releaseModifiers);

    StatType statType() const noexcept { return m_StatType; }
    float baseValue() const noexcept { return m_BaseValue; }
    void baseValue(float value);
    const ModifierList& statModifiers() const noexcept { return m_StatModifiers; }
    float value() const noexcept;

    // Appends (the same modifier may be added twice).
    void AddModifier(const std::shared_ptr<StatModifier>& modifier);
    // Removes the first occurrence of that very modifier; notifies even when it was not there.
    void RemoveModifier(const std::shared_ptr<StatModifier>& modifier);
    // Removes every modifier of that very source (a null source: those without one); notifies once.
    // Nothing goes back to the pool.
    void RemoveAllModifiersFromSource(const void* source);
    template <class S>
    requires(!std::is_void_v<S>) void RemoveAllModifiersFromSource(const S* source) {
        RemoveAllModifiersFromSource(StatModifier::SourceOf(source));
    }
    // Empties the list without giving anything back; notifies once.
    void RemoveAllModifiers();
    void NotifyValueChangedEvent(const Changed& data);

    static const Pool& pool() noexcept { return s_RuntimeStatPool; }

private:
    static Pool s_RuntimeStatPool;

    StatType m_StatType = StatType::MaxHealth;
    float m_BaseValue = 0.0f;
    ModifierList m_StatModifiers;
};

} // namespace Corvane::RPG
