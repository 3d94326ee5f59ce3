#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Corvane {

// Drives the character's rigid body toward a target velocity on the ground plane; gravity keeps the
// vertical part.
class ForceBasedCharacterController : public engine::Behaviour {
public:
    void SetMoveDirection(const engine::Vector3& direction);
    const engine::Vector3& moveDirection() const noexcept { return m_MoveDirection; }

    static void Reflect(engine::TypeBuilder<ForceBasedCharacterController>& t);

protected:
    void FixedUpdate() override;

private:
    engine::Vector3 m_MoveDirection;
};

} // namespace Corvane
