#include "levels/ForceBasedCharacterController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace Corvane {

void ForceBasedCharacterController::SetMoveDirection(const engine::Vector3& direction) {
    m_MoveDirection = engine::Vector3::ProjectOnPlane(direction, engine::Vector3::up());
}

// The change needed to reach the target velocity across the ground, applied each physics step.
void ForceBasedCharacterController::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        return;
    }
    const engine::Vector3 current = engine::Vector3::ProjectOnPlane(body->velocity(), engine::Vector3::up());
    body->AddForce(m_MoveDirection - current, engine::ForceMode::VelocityChange);
}

void ForceBasedCharacterController::Reflect(engine::TypeBuilder<ForceBasedCharacterController>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane
