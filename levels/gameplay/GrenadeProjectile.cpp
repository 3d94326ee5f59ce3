/*
 * Takes a pooled grenade from launch to blast. Launch runs the base launch, picks an aim point,
 * has CalculateTrajectory store the velocity and flight time, turns the body over to physics and
 * starts ParabolicFlight, which watches the flight frame by frame and ends it through
 * ExplodeAtPosition. These steps share m_IsFlying: Launch sets it, the explosion and both pool
 * calls clear it, and the routine stops once it is false. The trajectory must be computed before
 * the routine starts, because the routine reads its results.
 */
#include "levels/gameplay/GrenadeProjectile.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "rpg/entities/Entity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float k_MinHorizontalDistance = 1e-5f;
constexpr float k_DistancePerSecond = 20.0f;
constexpr float k_MinFlightTime = 0.1f;
// With a life time of 5 seconds, the flight time is capped at 4.5.
constexpr float k_LifeTimeShare = 0.9f;
constexpr float k_MaxSpin = 10.0f;
constexpr float k_FlightTimeMargin = 1.5f;
constexpr float k_ArrivalDistance = 1.0f;
constexpr float k_RestingSpeed = 1.0f;
constexpr float k_LostDrop = 10.0f;

} // namespace

void GrenadeProjectile::Awake() {
    FindParts();
}

// Looks up only references that are still empty, so parts assigned beforehand are kept. It is
// called from each entry point that needs the parts, so none of them depends on Awake having run
// first.
void GrenadeProjectile::FindParts() {
    if (!m_GrenadeRigidbody) m_GrenadeRigidbody = GetComponent<engine::Rigidbody>();
    if (!m_GrenadeCollider) m_GrenadeCollider = GetComponent<engine::Collider>();
    if (!m_TrajectoryLine) m_TrajectoryLine = GetComponent<engine::LineRenderer>();
}

// Clears both velocities before the body turns kinematic, so no motion is carried from one flight
// into the next. Without a body it does nothing.
void GrenadeProjectile::StopBody() {
    if (engine::Rigidbody* body = m_GrenadeRigidbody.get()) {
        body->velocity(engine::Vector3::zero());
        body->angularVelocity(engine::Vector3::zero());
        body->isKinematic(true);
    }
}

void GrenadeProjectile::HidePreview() {
    if (engine::LineRenderer* line = m_TrajectoryLine.get()) {
        line->enabled(false);
    }
}

void GrenadeProjectile::OnCreate() {
    ProjectileOf::OnCreate();
    FindParts();
    if (engine::Rigidbody* body = m_GrenadeRigidbody.get()) {
        body->isKinematic(true);
        body->useGravity(false);
    }
    if (engine::Collider* collider = m_GrenadeCollider.get()) {
        collider->enabled(false);
        collider->isTrigger(true);
    }
}

void GrenadeProjectile::OnTakeFromPool() {
    ProjectileOf::OnTakeFromPool();
    FindParts();
    StopBody();
    if (engine::Collider* collider = m_GrenadeCollider.get()) {
        collider->enabled(false);
    }
    m_IsFlying = false;
}

void GrenadeProjectile::OnReturnToPool() {
    ProjectileOf::OnReturnToPool();
    m_IsFlying = false;
    // The handle is emptied after the stop, so the next Launch does not try to stop a routine from
    // an earlier flight.
    if (m_FlightRoutine) {
        StopRoutine(m_FlightRoutine);
    }
    m_FlightRoutine = engine::RoutineHandle();
    StopBody();
    if (engine::Collider* collider = m_GrenadeCollider.get()) {
        collider->enabled(false);
    }
    HidePreview();
}

// The mask lives on the collider, where Launch writes it; without a collider the answer is 0.
int GrenadeProjectile::excludeLayers() const {
    const engine::Collider* collider = m_GrenadeCollider.get();
    return collider != nullptr ? collider->excludeLayers() : 0;
}

void GrenadeProjectile::Launch(Corvane::RPG::Entity* attackSource, Corvane::RPG::Entity* attackTarget,
                               int excludeLayers, int maxRicochets, bool resetDamagedTargetsHistory,
                               HitHandler onTargetHitHandler, LifeHandler onLifeTimeEndedHandler) {
    // The handlers are moved into the base call and must not be used after it.
    ProjectileOf::Launch(attackSource, attackTarget, excludeLayers, maxRicochets, resetDamagedTargetsHistory,
                         std::move(onTargetHitHandler), std::move(onLifeTimeEndedHandler));
    FindParts();
    const engine::Transform& own = transform();
    // Aims above the target's origin by half the height of its bounds' centre: a centre y of 1.8
    // raises the point by 0.9. Without a target the grenade is thrown 10 units straight ahead.
    const engine::Vector3 target =
        attackTarget == nullptr
            ? own.position() + own.forward() * k_DistanceWithoutTarget
            : attackTarget->transform().position() +
                  engine::Vector3::up() * (0.5f * attackTarget->GetVisualBounds().center().y);
    engine::Collider* collider = m_GrenadeCollider.get();
    if (collider != nullptr) {
        collider->enabled(true);
        collider->excludeLayers(excludeLayers);
    }
    CalculateTrajectory(own.position(), target);
    // The arc assumes a body moved by gravity, so the body is made dynamic here. The launch
    // velocity itself is applied later, by ParabolicFlight.
    if (engine::Rigidbody* body = m_GrenadeRigidbody.get()) {
        body->isKinematic(false);
        body->useGravity(true);
        body->velocity(engine::Vector3::zero());
        body->angularVelocity(engine::Vector3::zero());
    }
    if (collider != nullptr) {
        collider->enabled(true);
        collider->isTrigger(true);
    }
    // Must be set before the routine starts: the routine tests it and would otherwise end with no
    // explosion.
    m_IsFlying = true;
    // A second launch during a flight replaces the old routine, so two of them never watch the
    // same grenade.
    if (m_FlightRoutine) {
        StopRoutine(m_FlightRoutine);
    }
    m_FlightRoutine = StartRoutine(ParabolicFlight());
    engine::Log::Info(engine::Format("Grenade launched from {0} to {1} with flight time {2:F2}s",
                                     m_StartPosition, m_TargetPosition, m_FlightTime));
}

void GrenadeProjectile::CalculateTrajectory(const engine::Vector3& start, const engine::Vector3& target) {
    m_StartPosition = start;
    m_TargetPosition = target;
    const engine::Vector3 flat(target.x - start.x, 0.0f, target.z - start.z);
    const float d = flat.magnitude();
    const float dy = target.y - start.y;
    // With the target almost straight above or below there is no usable horizontal direction; zero
    // avoids the division and leaves a purely vertical throw.
    const engine::Vector3 u = d <= k_MinHorizontalDistance ? engine::Vector3::zero() : flat / d;
    // The formulas below take gravity as a positive size pulling down along y.
    const float g = std::abs(engine::Physics::gravity().y);

    bool timed = !useFixedAngle;
    if (useFixedAngle) {
        const float theta = launchAngle * engine::Mathf::Deg2Rad;
        const float cosTheta = std::cos(theta);
        // Comes from solving the arc through (d, dy) for the speed at a given angle. At 45 degrees
        // with d = 10, dy = 0 and g = 9.81 the denominator is 10, the speed about 9.9 and the time
        // about 1.43 seconds.
        const float denominator = d * std::sin(2.0f * theta) - 2.0f * dy * cosTheta * cosTheta;
        // A negative denominator gives not-a-number here, and a target straight below gives a
        // speed of 0 and then 0 / 0 for the time. The finite checks below catch both.
        const float v = std::sqrt(d * d * g / denominator);
        const float time = d / (v * cosTheta);
        // Out of the angle's reach: the timed rule below throws it instead.
        if (denominator > 0.0f && std::isfinite(v) && std::isfinite(time)) {
            m_FlightTime = time;
            m_InitialVelocity = u * (v * cosTheta) + engine::Vector3::up() * (v * std::sin(theta));
        } else {
            timed = true;
        }
    }
    if (timed) {
        // Takes the middle between a lower and an upper time. With the default limits and d = 10,
        // the lower one is max(1, 0.5) = 1 and the upper one min(3, 5) = 3, so the flight takes 2
        // seconds.
        const float t0 = std::max(minFlightTime, d / k_DistancePerSecond);
        const float time = t0 + (std::min(maxFlightTime, d * 0.5f) - t0) * 0.5f;
        m_FlightTime = time;
        // The upward speed makes up for the fall during the flight: with dy = 0, g = 9.81 and 2
        // seconds it is 9.81, while the horizontal speed for d = 10 is 5.
        m_InitialVelocity = u * (d / time) + engine::Vector3::up() * ((dy + 0.5f * g * time * time) / time);
    }
    // Tested low end first: a life whose share is below the minimum gives its share.
    m_FlightTime = engine::Mathf::Clamp(m_FlightTime, k_MinFlightTime, k_LifeTimeShare * config().lifeTime());
    DrawPreview();
}

void GrenadeProjectile::DrawPreview() {
    engine::LineRenderer* line = m_TrajectoryLine.get();
    if (!showTrajectoryPreview || line == nullptr) return;
    line->enabled(true);
    const int count = std::max(trajectoryPoints, 0);
    line->positionCount(count);
    // Keeps its sign, unlike the size used in CalculateTrajectory, because it is added directly to
    // the height.
    const float gravityY = engine::Physics::gravity().y;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point exactly at the flight time: with 50 points,
        // index 49 gives the full time. A single point stays at the start, which avoids dividing
        // by zero.
        const float t =
            count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) * m_FlightTime : 0.0f;
        line->SetPosition(i, m_StartPosition + m_InitialVelocity * t +
                                 engine::Vector3(0.0f, 0.5f * gravityY * t * t, 0.0f));
    }
}

// Applies the launch velocity, then waits for the first end condition. Without a body it logs an
// error and ends with no explosion.
engine::Routine GrenadeProjectile::ParabolicFlight() {
    engine::Rigidbody* body = m_GrenadeRigidbody.get();
    if (body == nullptr) {
        engine::Log::Error("GrenadeProjectile: No Rigidbody found for parabolic flight!");
        co_return;
    }
    body->velocity(m_InitialVelocity);
    body->angularVelocity(engine::Vector3{engine::Random::Range(-k_MaxSpin, k_MaxSpin),
                                          engine::Random::Range(-k_MaxSpin, k_MaxSpin),
                                          engine::Random::Range(-k_MaxSpin, k_MaxSpin)});
    float elapsed = 0.0f;
    // A flight time of 2 seconds gives up after 3, which ends flights that miss the target.
    while (m_IsFlying && elapsed < m_FlightTime * k_FlightTimeMargin) {
        elapsed += engine::Time::deltaTime();
        const engine::Vector3 at = transform().position();
        // Tested before the first yield, so a target already within 1 unit sets the grenade off
        // without waiting a frame.
        if (engine::Vector3::Distance(at, m_TargetPosition) < k_ArrivalDistance ||
            body->speed() < k_RestingSpeed || at.y < m_StartPosition.y - k_LostDrop) {
            break;
        }
        co_yield engine::NextFrame{};
    }
    // False here means the flight was ended elsewhere, so there is nothing left to explode.
    if (m_IsFlying) {
        ExplodeAtPosition(transform().position());
    }
}

void GrenadeProjectile::ExplodeAtPosition(const engine::Vector3& position) {
    if (!m_IsFlying) return;
    // Cleared before the hit handling runs, so a call that comes back here returns at once and
    // each flight explodes at most once.
    m_IsFlying = false;
    StopBody();
    transform().position(position);
    // The sphere gets its own object, so it can be destroyed while the grenade goes back to its
    // pool.
    engine::SceneObject& blast = engine::SceneObject::Create("GrenadeExplosion");
    blast.transform().position(position);
    auto* sphere = blast.AddComponent<engine::SphereCollider>();
    sphere->isTrigger(true);
    sphere->radius(k_ExplosionRadius);
    // Stored before HitTarget, so that OnTriggerEnter can already recognise the sphere.
    m_Explosion = sphere;
    HitTarget(sphere);
    HidePreview();
    engine::Destroy(&blast, k_ExplosionLifetime);
    engine::Log::Info(engine::Format("Grenade exploded at position: {0}", position));
}

// The explosion's own sphere is handed to the hit handling once, not again as a contact.
void GrenadeProjectile::OnTriggerEnter(engine::Collider& other) {
    if (&other == m_Explosion.get()) return;
    ProjectileOf::OnTriggerEnter(other);
}

// Registers the settings and part references only; the flight state is rebuilt by each launch.
void GrenadeProjectile::Reflect(engine::TypeBuilder<GrenadeProjectile>& t) {
    t.Base<ProjectileOf<Corvane::RPG::BaseProjectileConfigSO>>();
    t.Field("launchAngle", &GrenadeProjectile::launchAngle);
    t.Field("minFlightTime", &GrenadeProjectile::minFlightTime);
    t.Field("maxFlightTime", &GrenadeProjectile::maxFlightTime);
    t.Field("useFixedAngle", &GrenadeProjectile::useFixedAngle);
    t.Field("bounceDecay", &GrenadeProjectile::bounceDecay);
    t.Field("grenadeRigidbody", &GrenadeProjectile::m_GrenadeRigidbody).Private();
    t.Field("grenadeCollider", &GrenadeProjectile::m_GrenadeCollider).Private();
    t.Field("trajectoryLine", &GrenadeProjectile::m_TrajectoryLine).Private();
    t.Field("trajectoryPoints", &GrenadeProjectile::trajectoryPoints);
    t.Field("showTrajectoryPreview", &GrenadeProjectile::showTrajectoryPreview);
}
