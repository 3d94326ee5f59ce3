/*
 * Restarts the cooldown, stops tweens on the transform and hands a copy of the targets to the
 * attack strategy.
 */
#include "levels/characters/ZR_EntityAttackController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/pool/ListPool.h"
#include "engine/tween/TweenShortcuts.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/entities/Entity.h"

void ZR_EntityAttackController::PerformAttack(const EntityList* attackTargets, int /*facingTargetIndex*/) {
    if (attackTargets == nullptr || attackTargets->empty()) {
        throw engine::ArgumentError("Attack targets cannot be null or empty");
    }
    // A FireRate of 4 gives a cooldown of 0.25 seconds; 1.0 is the fallback passed for the stat.
    m_AttackCooldown = 1.0f / GetStatValue(Corvane::RPG::StatType::FireRate, 1.0f);
    // The strategy may change the caller's list while it attacks: it works on a copy.
    auto targets = engine::ListPool<Corvane::RPG::Entity*>::Scoped();
    targets->assign(attackTargets->begin(), attackTargets->end());
    // False means the tweens are not completed: a running move ends where it is instead of jumping
    // to its target.
    engine::DOKill(transform(), false);
    if (const auto strategy = attackStrategy()) strategy->PerformAttack(*targets);
}

void ZR_EntityAttackController::Reflect(engine::TypeBuilder<ZR_EntityAttackController>& t) {
    t.Base<Corvane::RPG::EntityAttackController>();
}
