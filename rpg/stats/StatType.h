#pragma once
#include "engine/base/Enum.h"

namespace Corvane::RPG {

// Every combat value an entity can have. 0-22 belong to the combat framework, 23-28 to the game's own
// rules. The stat table meets the enum by the value's name, so renaming a value renames its row id.
enum class StatType {
    MaxHealth = 0,
    MovementSpeed = 1,
    RotationSpeed = 2,
    FireRate = 3,
    AttackDamage = 4,
    AttackRange = 5,
    AttackAngle = 6,
    AttackSpeed = 7,
    MaxAttackTargets = 8,
    CriticalHitChance = 9,
    CriticalDamageMultiplier = 10,
    ProjectileSpeed = 11,
    ProjectileCapacity = 12,
    RicochetCapacity = 13,
    DodgeChance = 14,
    KnockbackStrength = 15,
    InstantKillChance = 16,
    DamageReflectionPercentage = 17,
    DamageReflectionChance = 18,
    DamageReductionPercentage = 19,
    DamageAreaRadius = 20,
    DamageAreaAngle = 21,
    LifeStealPercentage = 22,
    TileAmountAtBegin = 23,
    Defense = 24,
    TileOnHitEnemyPercentage = 25,
    TileOnEnemyDie = 26,
    DoubleAttackPercentage = 27,
    MoreAttackOnKillPercentage = 28,
};
ZR_ENUM(StatType, "Corvane::RPG::StatType", MaxHealth, MovementSpeed, RotationSpeed, FireRate, AttackDamage,
        AttackRange, AttackAngle, AttackSpeed, MaxAttackTargets, CriticalHitChance, CriticalDamageMultiplier,
        ProjectileSpeed, ProjectileCapacity, RicochetCapacity, DodgeChance, KnockbackStrength,
        InstantKillChance, DamageReflectionPercentage, DamageReflectionChance, DamageReductionPercentage,
        DamageAreaRadius, DamageAreaAngle, LifeStealPercentage, TileAmountAtBegin, Defense,
        TileOnHitEnemyPercentage, TileOnEnemyDie, DoubleAttackPercentage, MoreAttackOnKillPercentage)

} // namespace Corvane::RPG
