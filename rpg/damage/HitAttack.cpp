/*
 * Holds a hit's numbers as copies and its source as a raw pointer paired with a weak life token.
 * Both are set together by the attackSource setter, which the constructors go through too.
 */
#include "rpg/damage/HitAttack.h"

#include "rpg/entities/Entity.h"

namespace Corvane::RPG {

HitAttack::HitAttack(float attackDamage, float criticalHitChance, float criticalDamageMultiplier,
                     float instantKillChance, Entity* attackSource)
    : m_AttackDamage(attackDamage), m_CriticalHitChance(criticalHitChance),
      m_CriticalDamageMultiplier(criticalDamageMultiplier), m_InstantKillChance(instantKillChance) {
    this->attackSource(attackSource);
}

// The stats are read once here, so later changes to the source do not alter this hit.
HitAttack::HitAttack(float attackDamage, Entity& attackSource)
    : HitAttack(attackDamage, attackSource.GetStatValue(StatType::CriticalHitChance, 0.0f),
                attackSource.GetStatValue(StatType::CriticalDamageMultiplier, 2.0f),
                attackSource.GetStatValue(StatType::InstantKillChance, 0.0f), &attackSource) {}

Entity* HitAttack::attackSource() const noexcept {
    // A null source leaves an empty token, which also counts as expired.
    return m_SourceLife.expired() ? nullptr : m_AttackSource;
}

void HitAttack::attackSource(Entity* value) {
    m_AttackSource = value;
    m_SourceLife = value ? value->LifeToken() : std::weak_ptr<const void>();
}

} // namespace Corvane::RPG
