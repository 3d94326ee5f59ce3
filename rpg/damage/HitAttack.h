#pragma once
#include "rpg/damage/IAttackable.h"

#include <memory>

namespace Corvane::RPG {

// A hit described by plain values. The source is watched: once its entity is destroyed the hit has
// no source.
class HitAttack : public IAttackable {
public:
    HitAttack(float attackDamage, float criticalHitChance, float criticalDamageMultiplier,
              float instantKillChance, Entity* attackSource);
    // Crit chance, crit multiplier and kill chance come from the source's stats; the source must be set.
    HitAttack(float attackDamage, Entity& attackSource);

    float attackDamage() const noexcept { return m_AttackDamage; }
    void attackDamage(float value) noexcept { m_AttackDamage = value; }
    float criticalHitChance() const noexcept { return m_CriticalHitChance; }
    void criticalHitChance(float value) noexcept { m_CriticalHitChance = value; }
    float criticalDamageMultiplier() const noexcept { return m_CriticalDamageMultiplier; }
    void criticalDamageMultiplier(float value) noexcept { m_CriticalDamageMultiplier = value; }
    float instantKillChance() const noexcept { return m_InstantKillChance; }
    void instantKillChance(float value) noexcept { m_InstantKillChance = value; }
    Entity* attackSource() const noexcept;
    void attackSource(Entity* value);

    float GetInstantKillChance() const override { return m_InstantKillChance; }
    float GetCriticalHitChance() const override { return m_CriticalHitChance; }
    float GetCriticalDamageMultiplier() const override { return m_CriticalDamageMultiplier; }
    float GetAttackDamage() const override { return m_AttackDamage; }
    Entity* GetAttackSource() const override { return attackSource(); }

private:
    float m_AttackDamage = 0.0f;
    float m_CriticalHitChance = 0.0f;
    float m_CriticalDamageMultiplier = 2.0f;
    float m_InstantKillChance = 0.0f;
    Entity* m_AttackSource = nullptr;
    std::weak_ptr<const void> m_SourceLife;
};

} // namespace Corvane::RPG
