/*
 * Answers every query about a hit by asking the shooter at that moment, so a stat change after the
 * shot still counts. Each getter takes the pointer from m_Shooter once and tests it before use.
 */
#include "rpg/attack/ShooterAttack.h"

#include "rpg/entities/Entity.h"

namespace Corvane::RPG {

ShooterAttack::ShooterAttack(Entity* shooter) : m_Shooter(shooter) {}

float ShooterAttack::GetInstantKillChance() const {
    const Entity* shooter = m_Shooter.get();
    return shooter ? shooter->GetInstantKillChance() : 0.0f;
}

float ShooterAttack::GetCriticalHitChance() const {
    const Entity* shooter = m_Shooter.get();
    return shooter ? shooter->GetCriticalHitChance() : 0.0f;
}

float ShooterAttack::GetCriticalDamageMultiplier() const {
    const Entity* shooter = m_Shooter.get();
    // The multiplier falls back to 2.0 rather than 0, but without a shooter GetAttackDamage gives
    // 0.
    return shooter ? shooter->GetCriticalDamageMultiplier() : 2.0f;
}

float ShooterAttack::GetAttackDamage() const {
    const Entity* shooter = m_Shooter.get();
    return shooter ? shooter->GetAttackDamage() : 0.0f;
}

Entity* ShooterAttack::GetAttackSource() const {
    return m_Shooter.get();
}

} // namespace Corvane::RPG
