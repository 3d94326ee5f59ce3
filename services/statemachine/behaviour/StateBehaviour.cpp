/*
 * Turns a target and a speed into a direction, gives it to the character controller and gives its
 * length to the animator. The navigation agent supplies the path; the movement itself is left to
 * the character controller.
 */
#include "services/statemachine/behaviour/StateBehaviour.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace Corvane::StateMachineBehaviour {

namespace {
constexpr float k_MinimumLength = 0.00001f;
}

engine::Vector3 MovingBehaviour::SteerTowards(const engine::Vector3& target, float speed) {
    const engine::Vector3 own = transform().position();
    engine::Vector3 aim = target;
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.get(); agent != nullptr && agent->isOnNavMesh()) {
        // The agent is moved to the character first, so that the path starts where the character
        // stands.
        agent->Warp(own);
        if (!agent->CalculatePath(target, m_NavMeshPath) || m_NavMeshPath.corners().size() < 2) {
            Apply(engine::Vector3::zero());
            return engine::Vector3::zero();
        }
        // Corner 0 is the path's start, so corner 1 is the next point to walk to.
        aim = m_NavMeshPath.corners()[1];
    }
    const engine::Vector3 delta = aim - own;
    // A target closer than the minimum length gives no usable direction, so the character stands
    // still.
    const engine::Vector3 direction =
        delta.magnitude() <= k_MinimumLength ? engine::Vector3::zero() : delta.normalized() * speed;
    Apply(direction);
    return direction;
}

void MovingBehaviour::Apply(const engine::Vector3& direction) {
    if (ForceBasedCharacterController* controller = m_CharacterController.get()) {
        controller->SetMoveDirection(direction);
    }
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetFloat(m_MovingBlendKey, direction.magnitude());
    }
}

void StateBehaviour::Reflect(engine::TypeBuilder<StateBehaviour>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::StateMachineBehaviour
