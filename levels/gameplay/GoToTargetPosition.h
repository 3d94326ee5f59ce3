#pragma once
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "services/statemachine/StateMachine.h"

// A state behaviour that walks an actor to a target over the navigation mesh. The target point is the
// ground under `targetPosition` (the transform's position when nothing lies below). While the agent
// stands on the mesh the actor heads for the next corner of a path to it and `PathFound` tells whether
// the path's end lies on the target point; off the mesh (or without an agent) it heads straight for it.
// The actor is given the unit direction times min(distance to the waypoint, 1). Without an actor or a
// target nothing moves.
class GoToTargetPosition : public Corvane::StateMachine::StateMachine::Behaviour {
public:
    class IMoveActor {
    public:
        virtual void SetMoveDirection(const engine::Vector3& direction) = 0;
        virtual engine::Vector3 GetPosition() const = 0;
        virtual ~IMoveActor() = default;
    };

    static constexpr float k_DefaultReachThreshold = 0.4f;

    void Init(IMoveActor& actor);

    engine::Transform* targetPosition() const noexcept { return m_TargetPosition.get(); }
    void targetPosition(engine::Transform* value) { m_TargetPosition = value; }
    engine::NavMeshAgent* navMeshAgent() const noexcept { return m_NavMeshAgent.get(); }
    void navMeshAgent(engine::NavMeshAgent* value) { m_NavMeshAgent = value; }
    float reachThreshold() const noexcept { return m_ReachThreshold; }
    void reachThreshold(float value) noexcept { m_ReachThreshold = value; }

    bool ReachTargetPosition() const noexcept { return m_ReachTargetPosition; }
    bool CanRun() const noexcept { return m_CanRun; }
    bool PathFound() const noexcept { return m_PathFound; }

    void Disable() override;
    void Update() override;

    // Whether a path over the mesh reaches the target point; true off the mesh, false without a
    // working agent.
    bool IsClearPathFound();
    // Where a path over the mesh ends; the actor's position without a path, zero without an agent or
    // an actor.
    engine::Vector3 GetNavMeshEndPoint();
    // The ground under `targetPosition`, or its position.
    engine::Vector3 TargetPoint() const;

private:
    bool PathEndsOnTarget(const engine::Vector3& targetPoint) const;

    IMoveActor* m_Actor = nullptr;
    engine::Ref<engine::Transform> m_TargetPosition;
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    float m_ReachThreshold = k_DefaultReachThreshold;
    engine::NavMeshPath m_NavMeshPath;
    bool m_ReachTargetPosition = false;
    bool m_CanRun = false;
    bool m_PathFound = false;
};
