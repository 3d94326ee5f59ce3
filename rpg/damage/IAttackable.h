#pragma once

namespace Corvane::RPG {

class Entity;

// What a hit carries.
class IAttackable {
public:
    virtual ~IAttackable() = default;
    virtual float GetInstantKillChance() const = 0;
    virtual float GetCriticalHitChance() const = 0;
    virtual float GetCriticalDamageMultiplier() const = 0;
    virtual float GetAttackDamage() const = 0;
    // The entity that caused the hit, or none.
    virtual Entity* GetAttackSource() const = 0;
};

} // namespace Corvane::RPG
