#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/pool/ObjectPool.h"
#include "rpg/stats/StatModifierType.h"
#include "rpg/stats/StatType.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Corvane::RPG {

// One change to one stat. Modifiers made by Create come from a shared pool and belong to whoever made
// them: that owner takes them off the stat and releases them. Modifiers held by assets are templates;
// Clone them before adding them to a stat.
class StatModifier {
public:
    using Pool = engine::ObjectPool<std::shared_ptr<StatModifier>>;

    StatModifier() = default;

    static std::shared_ptr<StatModifier> Create(StatType statType, StatModifierType modifierType, float value,
                                                const void* source = nullptr);
    // A source is compared by identity only; a polymorphic source is reduced to its whole object, so a
    // removal through another base of the same object still finds it.
    template <class S>
    requires(!std::is_void_v<S>) static std::shared_ptr<StatModifier> Create(StatType statType,
                                                                             StatModifierType modifierType,
                                                                             float value, const S* source) {
        return Create(statType, modifierType, value, SourceOf(source));
    }
    // A pooled copy of the four fields.
    static std::shared_ptr<StatModifier> Clone(const StatModifier& modifier);
    // Gives a pooled modifier back; others (asset-held ones) are left alone. Giving one back twice is
    // refused by the pool (InvalidOperationError).
    static void Release(const std::shared_ptr<StatModifier>& modifier);

    StatType statType() const noexcept { return m_StatType; }
    void statType(StatType value) noexcept { m_StatType = value; }
    StatModifierType modifierType() const noexcept { return m_ModifierType; }
    void modifierType(StatModifierType value) noexcept { m_ModifierType = value; }
    float value() const noexcept { return m_Value; }
    void value(float v) noexcept { m_Value = v; }
    const void* source() const noexcept { return m_Source; }
    void source(const void* value) noexcept { m_Source = value; }
    template <class S>
    requires(!std::is_void_v<S>) void source(const S* value) noexcept { m_Source = SourceOf(value); }
    bool isFromPool() const noexcept { return m_IsFromPool; }

    // "+5", "-25%", "x1.5": the amount in the general number format.
    std::string shortDescription() const;
    // The short description, a space and the stat's alias from the global stat table (its id when the
    // table has no row for it).
    std::string description() const;

    template <class S> static const void* SourceOf(const S* source) noexcept {
        if constexpr (std::is_polymorphic_v<S>) {
            return source != nullptr ? dynamic_cast<const void*>(source) : nullptr;
        } else {
            return source;
        }
    }

    // The shared pool, for tools and tests.
    static const Pool& pool() noexcept { return s_ModifierPool; }

    static void Reflect(engine::TypeBuilder<StatModifier>& t);

private:
    void WriteShortDescription(std::string& out) const;

    static Pool s_ModifierPool;
    // One builder for every description text (main thread only).
    static std::string s_StringBuilder;

    StatType m_StatType = StatType::MaxHealth;
    StatModifierType m_ModifierType = StatModifierType::Flat;
    float m_Value = 0.0f;
    const void* m_Source = nullptr; // runtime only
    bool m_IsFromPool = false;      // runtime only
};

} // namespace Corvane::RPG
