#pragma once
#include "engine/object/Ref.h"
#include "rpg/damage/IAttackable.h"

namespace Corvane::RPG {

// A shooter's hit read live from its stats at each use. Once the shooter is destroyed the hit has no
// source and carries nothing, so a late hit never reads a destroyed entity.
class ShooterAttack : public IAttackable {
public:
    explicit ShooterAttack(Entity* shooter);

    float GetInstantKillChance() const override;
    float GetCriticalHitChance() const override;
    float GetCriticalDamageMultiplier() const override;
    float GetAttackDamage() const override;
    Entity* GetAttackSource() const override;

private:
    engine::Ref<Entity> m_Shooter;
};

} // namespace Corvane::RPG
