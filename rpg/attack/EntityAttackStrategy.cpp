/*
 * Starts an attack on the animator and holds its targets until the clip's hit frame. PerformAttack
 * sets the trigger and stores the list; the animation event comes later, and a subclass's handler
 * then draws the targets from GetValidAttackTargets. OnEntityStarted attaches to the event relay
 * and the attack speed stat, and Unsubscribe undoes both on destruction. The controller found in
 * Initialize is held weakly, so range checks fail once it is gone.
 */
#include "rpg/attack/EntityAttackStrategy.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/attack/EntityAttackController.h"
#include "rpg/entities/Entity.h"

namespace Corvane::RPG {

void EntityAttackStrategy::Initialize(Entity& owner) {
    EntityComponent::Initialize(owner);
    m_AttackController = owner.GetEntityComponent<EntityAttackController>();
}

void EntityAttackStrategy::OnEntityStarted() {
    // A repeated start would otherwise register the handlers twice, and one hit frame would run
    // twice.
    Unsubscribe();
    // A strategy without its relay cannot hear the hit frame; it still follows the attack speed.
    if (AnimationEventTrigger* trigger = m_AnimationEventTrigger.get()) {
        trigger->OnAnimationEventTriggered.Add(this, &EntityAttackStrategy::OnAnimationEventTriggered);
        m_SubscribedTrigger = trigger;
    }
    m_AttackSpeedStat = GetStat(StatType::AttackSpeed);
    if (m_AttackSpeedStat != nullptr) {
        m_AttackSpeedStat->onValueChanged.Add(this, &EntityAttackStrategy::OnAttackSpeedChanged);
        const float speed = m_AttackSpeedStat->value();
        // Pushes the current value through the handler, since the event reports only later
        // changes: a stat at 1.5 sets the animator float to 1.5 at once.
        OnAttackSpeedChanged({speed, speed});
    } else {
        OnAttackSpeedChanged({1.0f, 1.0f});
    }
}

void EntityAttackStrategy::OnEntityDestroyed() {
    Unsubscribe();
}

void EntityAttackStrategy::Unsubscribe() {
    // Uses the relay that took the handler, as the animationEventTrigger setter may have replaced
    // the other reference since.
    if (AnimationEventTrigger* trigger = m_SubscribedTrigger.get()) {
        trigger->OnAnimationEventTriggered.Remove(this, &EntityAttackStrategy::OnAnimationEventTriggered);
    }
    m_SubscribedTrigger.reset();
    if (m_AttackSpeedStat != nullptr) {
        m_AttackSpeedStat->onValueChanged.Remove(this, &EntityAttackStrategy::OnAttackSpeedChanged);
        m_AttackSpeedStat.reset();
    }
}

void EntityAttackStrategy::OnAnimationEventTriggered(AnimationEventTrigger::TriggeredEventData) {}

void EntityAttackStrategy::OnAttackSpeedChanged(Tessarine::Events::ValueDataChanged<float> changed) {
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetFloat(s_AttackSpeedID, changed.newValue());
    }
}

bool EntityAttackStrategy::IsValidToAttack(Entity* attackTarget) {
    if (attackTarget == nullptr || attackTarget->IsDead() ||
        !attackTarget->sceneObject().activeInHierarchy()) {
        return false;
    }
    const std::shared_ptr<EntityAttackController> controller = attackController();
    return controller != nullptr && controller->IsInAttackRange(attackTarget);
}

// Validity is tested on resumption, so if hitting the first target kills the second, the second is
// skipped.
Generator<Entity*> EntityAttackStrategy::GetValidAttackTargets() {
    // By index, re-reading the list at every step: a hit may change what is remembered.
    for (std::size_t i = 0; i < m_AttackTargets.size(); ++i) {
        Entity* target = m_AttackTargets[i].get();
        if (IsValidToAttack(target)) {
            co_yield target;
        }
    }
}

void EntityAttackStrategy::PerformAttack(const EntityList& attackTargets) {
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetTrigger(s_AttackID);
    }
    m_AttackTargets.clear();
    for (Entity* target : attackTargets) {
        m_AttackTargets.emplace_back(target);
    }
}

void EntityAttackStrategy::CancelAttack() {
    if (engine::Animator* animator = m_Animator.get()) {
        // A trigger not yet consumed would start the attack after the cancel.
        animator->ResetTrigger(s_AttackID);
        animator->Play("MovingBlendTree", 0, 0.0f);
    }
    m_AttackTargets.clear();
}

void EntityAttackStrategy::Reflect(engine::TypeBuilder<EntityAttackStrategy>& t) {
    t.Base<EntityComponent>();
    t.Field("m_Animator", &EntityAttackStrategy::m_Animator).Protected();
    t.Field("m_AnimationEventTrigger", &EntityAttackStrategy::m_AnimationEventTrigger).Protected();
}

} // namespace Corvane::RPG
