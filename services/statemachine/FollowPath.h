/*
 * Declares a state behaviour that drives an actor through a small interface, so it needs no
 * knowledge of the actor's class. The owner calls Init and sets the route, optionally with a mesh
 * agent; the running state then calls Enable, Update and Disable. The getters report what the last
 * target choice and steering step produced.
 */
#pragma once
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Ref.h"
#include "levels/PolyPath.h"
#include "services/statemachine/StateMachine.h"

namespace Corvane::StateMachine {

// Steers an actor from point to point of a route, over the navigation mesh when the actor stands on it.
class FollowPath : public StateMachine::Behaviour {
public:
    class IMovingActor {
    public:
        // The length of the argument carries the speed, from 0 to 1; zero means stop.
        virtual void SetMoveDirection(const engine::Vector3& velocity) = 0;
        virtual engine::Vector3 GetPosition() const = 0;

    protected:
        // Protected and not virtual: actors are not deleted through this interface.
        ~IMovingActor() = default;
    };

    static constexpr float k_DefaultReachThreshold = 0.4f;

    void Init(IMovingActor& actor);

    PolyPath* MovingPath() const noexcept { return m_MovingPath.get(); }
    // Does not choose a new target by itself; that waits for Enable, for the old target to be
    // reached, or for a call of UpdateTargetPosition.
    void MovingPath(PolyPath* value) { m_MovingPath = engine::Ref<PolyPath>(value); }
    engine::NavMeshAgent* NavMeshAgent() const noexcept { return m_NavMeshAgent.get(); }
    void NavMeshAgent(engine::NavMeshAgent* value) {
        m_NavMeshAgent = engine::Ref<engine::NavMeshAgent>(value);
    }
    float targetReachThreshold() const noexcept { return m_TargetReachThreshold; }
    void targetReachThreshold(float value) noexcept { m_TargetReachThreshold = value; }
    bool loop() const noexcept { return m_Loop; }
    void loop(bool value) noexcept { m_Loop = value; }
    const engine::Vector3& TargetPosition() const noexcept { return m_TargetPosition; }
    bool FoundPath() const noexcept { return m_FoundPath; }
    bool CanRun() const noexcept { return m_CanRun; }

    void Enable() override;
    void Disable() override;
    void Update() override;

    // Straight down onto whatever lies below; the point itself when nothing does.
    static engine::Vector3 ProjectPosition(const engine::Vector3& position);
    bool ReachCurrentTarget() const;
    void UpdateTargetPosition();

private:
    engine::Vector3 SteerPoint();

    // Not owned; the actor must outlive its use here.
    IMovingActor* m_MovingActor = nullptr;
    engine::Ref<PolyPath> m_MovingPath;
    float m_TargetReachThreshold = k_DefaultReachThreshold;
    engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
    bool m_Loop = false;
    engine::Vector3 m_TargetPosition;
    engine::NavMeshPath m_NavMeshPath;
    // False when the last steering over the mesh gave no path that ends at the target.
    bool m_FoundPath = true;
    bool m_CanRun = true;
};

} // namespace Corvane::StateMachine
