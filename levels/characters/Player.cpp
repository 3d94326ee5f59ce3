/*
 * Switches the hero between running and fighting by enabling one set of components, disabling the
 * other and swapping the model's animator controller. Start prepares the fighting body's stats
 * once, whichever phase is active. References are tested before use, so a missing part skips only
 * its own step.
 */
#include "levels/characters/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/spline/SplineContainer.h"
#include "levels/characters/Character.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/SurferCharacterController.h"
#include "rpg/effects/CombatEffectListApplier.h"
#include "rpg/feedback/HealthBar.h"

// Null without a runner controller, in which case both phase switches leave the animator
// controller alone.
engine::Animator* Player::animator() const {
    const SurferCharacterController* runner = surferCharacterController.get();
    return runner != nullptr ? runner->animator() : nullptr;
}

void Player::InitSurferPhase(engine::SplineContainer* spline) {
    // The runner gets its spline before it is enabled below.
    if (SurferCharacterController* runner = surferCharacterController.get()) runner->Init(spline);
    if (Character* body = character.get()) body->enabled(false);
    if (CubeStackManager* stack = cubeStackManager.get()) stack->enabled(true);
    if (SurferCharacterController* runner = surferCharacterController.get()) runner->enabled(true);
    // A new controller starts from its own defaults: parameters are set after the swap.
    if (engine::Animator* model = animator()) model->runtimeAnimatorController(surferAnimatorController);
}

void Player::InitRPGPhase() {
    if (Character* body = character.get()) body->enabled(true);
    if (CubeStackManager* stack = cubeStackManager.get()) stack->enabled(false);
    if (SurferCharacterController* runner = surferCharacterController.get()) runner->enabled(false);
    // Works although the runner was just disabled: its reference, and so the model's animator, can
    // still be reached.
    if (engine::Animator* model = animator()) model->runtimeAnimatorController(rpgAnimatorController);
}

void Player::Start() {
    Character* body = character.get();
    if (body != nullptr) {
        // A HealthBar hides itself through its own method; a bar of another type has its whole
        // scene object switched off.
        if (auto* bar = dynamic_cast<Corvane::RPG::HealthBar*>(body->health().healthBar())) {
            bar->Hide();
        } else if (auto* plain = body->health().healthBar()) {
            plain->sceneObject().SetActive(false);
        }
    }
    // Must run before the loop below, which turns the bonuses into base values.
    if (Corvane::RPG::CombatEffectListApplier* effects = combatEffectListApplier.get()) effects->ApplyAll();
    if (body == nullptr || !body->entityStats()) return;
    for (const auto& [type, stat] : body->entityStats()->runtimeStats()) {
        // The value has to be read before the modifiers go: a base of 10 with a modifier of +5
        // becomes a base of 15 with none. In the other order the bonus would be lost.
        stat->baseValue(stat->value());
        stat->RemoveAllModifiers();
    }
}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<engine::Behaviour>();
    t.Field("surferCharacterController", &Player::surferCharacterController);
    t.Field("cubeStackManager", &Player::cubeStackManager);
    t.Field("character", &Player::character);
    t.Field("surferAnimatorController", &Player::surferAnimatorController);
    t.Field("rpgAnimatorController", &Player::rpgAnimatorController);
    t.Field("combatEffectListApplier", &Player::combatEffectListApplier);
}
