#pragma once
#include "rpg/attack/EntityAttackController.h"

namespace engine {
template <class T> class TypeBuilder;
}

// Every combatant's attack component. Unlike the framework's it never turns to face the target first:
// the targets go to the attack strategy at once, so the attack animation starts in the same frame.
class ZR_EntityAttackController : public Corvane::RPG::EntityAttackController {
public:
    // ArgumentError "Attack targets cannot be null or empty" without targets. The cooldown restarts
    // at 1 / FireRate; tweens running on the transform are killed.
    void PerformAttack(const EntityList* attackTargets, int facingTargetIndex) override;
    using EntityAttackController::PerformAttack;

    static void Reflect(engine::TypeBuilder<ZR_EntityAttackController>& t);
};
