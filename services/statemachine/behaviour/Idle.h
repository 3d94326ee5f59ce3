/*
 * A moving behaviour that applies a zero vector on each update and keeps no data of its own.
 */
#pragma once
#include "services/statemachine/behaviour/StateBehaviour.h"

namespace Corvane::StateMachineBehaviour {

// Stands still.
class Idle : public MovingBehaviour {
public:
    void UpdateBehaviour() override { Apply(engine::Vector3::zero()); }

    static void Reflect(engine::TypeBuilder<Idle>& t);
};

} // namespace Corvane::StateMachineBehaviour
