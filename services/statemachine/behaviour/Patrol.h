#pragma once
#include "levels/PolyPath.h"
#include "services/statemachine/behaviour/StateBehaviour.h"

namespace Corvane::StateMachineBehaviour {

// Walks the route point after point: on reaching its target it heads for the first point, in route
// order from the nearest one, that lies beyond the reach threshold.
class Patrol : public MovingBehaviour {
public:
    void patrolRoute(PolyPath* value) { m_PatrolRoute = engine::Ref<PolyPath>(value); }
    void reachCheckPointThreshold(float value) noexcept { m_ReachCheckPointThreshold = value; }
    void PatrolSpeed(float value) noexcept { m_PatrolSpeed = value; }
    const engine::Vector3& TargetPosition() const noexcept { return m_TargetPosition; }
    bool reachTarget() const noexcept { return m_ReachTarget; }

    void UpdateBehaviour() override;

    static void Reflect(engine::TypeBuilder<Patrol>& t);

protected:
    void Awake() override;

private:
    void UpdateTarget();

    engine::Ref<PolyPath> m_PatrolRoute;
    float m_ReachCheckPointThreshold = 1.0f;
    float m_PatrolSpeed = 0.2f;
    engine::Vector3 m_TargetPosition;
    bool m_ReachTarget = false;
};

} // namespace Corvane::StateMachineBehaviour
