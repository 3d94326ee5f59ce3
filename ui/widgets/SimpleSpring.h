#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"

// A damped spring pulling a 3D offset back to zero, stepped by semi-implicit Euler: the velocity
// first, then the position with the new velocity.
class SimpleSpring {
public:
    void Reset();
    // One step: k = time x stiffness; v = v x (1 - loss) - position x k; position += v.
    engine::Vector3 Simulate(float time, float stiffness, float loss);
    // Moves 30% of the way toward the position displaced by `direction`.
    void Pinch(const engine::Vector3& direction);

    const engine::Vector3& position() const noexcept { return _position; }
    const engine::Vector3& velocity() const noexcept { return _v; }

    static void Reflect(engine::TypeBuilder<SimpleSpring>& t);

private:
    engine::Vector3 _position;
    engine::Vector3 _v;
};
