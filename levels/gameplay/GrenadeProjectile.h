#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Routine.h"
#include "rpg/attack/BaseProjectileConfigSO.h"
#include "rpg/attack/ProjectileOf.h"

// A thrown projectile: it flies a ballistic arc under the physics world's gravity to the target's body
// and explodes there through the framework's hit handling (a 0.5 trigger sphere, for the config's area
// damage). The arc is either thrown at `launchAngle` or timed between `minFlightTime` and
// `maxFlightTime`; a target the angle cannot reach (too high, or straight above or below) is timed
// instead, so no launch ever gives an endless or not-a-number speed. The flight ends in an explosion
// within 1 unit of the target, below a speed of 1, more than 10 units below the start or after 1.5
// flight times; touching a collider on the way runs the hit handling as for any projectile. Body,
// collider and preview line are taken from the object when not set.
class GrenadeProjectile : public Corvane::RPG::ProjectileOf<Corvane::RPG::BaseProjectileConfigSO> {
public:
    static constexpr float k_DistanceWithoutTarget = 10.0f;
    static constexpr float k_ExplosionRadius = 0.5f;
    static constexpr float k_ExplosionLifetime = 0.1f;

    float launchAngle = 45.0f;
    float minFlightTime = 1.0f;
    float maxFlightTime = 3.0f;
    bool useFixedAngle = true;
    float bounceDecay = 0.7f;
    int trajectoryPoints = 50;
    bool showTrajectoryPreview = true;

    engine::Rigidbody* grenadeRigidbody() const noexcept { return m_GrenadeRigidbody.get(); }
    void grenadeRigidbody(engine::Rigidbody* value) { m_GrenadeRigidbody = value; }
    engine::Collider* grenadeCollider() const noexcept { return m_GrenadeCollider.get(); }
    void grenadeCollider(engine::Collider* value) { m_GrenadeCollider = value; }
    engine::LineRenderer* trajectoryLine() const noexcept { return m_TrajectoryLine.get(); }
    void trajectoryLine(engine::LineRenderer* value) { m_TrajectoryLine = value; }

    const engine::Vector3& startPosition() const noexcept { return m_StartPosition; }
    const engine::Vector3& targetPosition() const noexcept { return m_TargetPosition; }
    const engine::Vector3& initialVelocity() const noexcept { return m_InitialVelocity; }
    float flightTime() const noexcept { return m_FlightTime; }
    bool isFlying() const noexcept { return m_IsFlying; }

    void OnCreate() override;
    void OnTakeFromPool() override;
    void OnReturnToPool() override;
    int excludeLayers() const override;
    void Launch(Corvane::RPG::Entity* attackSource, Corvane::RPG::Entity* attackTarget, int excludeLayers,
                int maxRicochets, bool resetDamagedTargetsHistory, HitHandler onTargetHit,
                LifeHandler onLifeTimeEnded) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Sets start and target, the launch velocity and the flight time (clamped to [0.1, 0.9 x the
    // config's life time]) and draws the preview when it is on.
    void CalculateTrajectory(const engine::Vector3& start, const engine::Vector3& target);
    // Only while flying.
    void ExplodeAtPosition(const engine::Vector3& position);

    static void Reflect(engine::TypeBuilder<GrenadeProjectile>& t);

protected:
    void Awake() override;

private:
    void FindParts();
    void StopBody();
    void HidePreview();
    void DrawPreview();
    engine::Routine ParabolicFlight();

    engine::Ref<engine::Rigidbody> m_GrenadeRigidbody;
    engine::Ref<engine::Collider> m_GrenadeCollider;
    engine::Ref<engine::LineRenderer> m_TrajectoryLine;
    engine::Vector3 m_StartPosition;
    engine::Vector3 m_TargetPosition;
    engine::Vector3 m_InitialVelocity;
    float m_FlightTime = 0.0f;
    bool m_IsFlying = false;
    engine::RoutineHandle m_FlightRoutine;
    engine::Ref<engine::Collider> m_Explosion;
};
