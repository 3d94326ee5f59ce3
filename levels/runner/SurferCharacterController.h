#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class ParticleSystem;
class SplineContainer;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

class CubeStackManager;

// One row of a hurdle: the floor of twice the hurdle collider's world height, and the collider's parent.
// Keys compare by the parent's instance id, kept from the start, so a row destroyed later keeps its
// place in the table.
struct HurdleHitInfo {
    int32_t hurdleIndex = 0;
    engine::Ref<engine::Transform> hurdleContainer;
    int32_t hurdleContainerId = 0;

    static HurdleHitInfo Of(int32_t index, engine::Transform* container);

    friend bool operator<(const HurdleHitInfo& a, const HurdleHitInfo& b) noexcept;
    friend bool operator==(const HurdleHitInfo& a, const HurdleHitInfo& b) noexcept;
};

// The hero in a runner phase. Once the controls are unlocked the first drag with horizontal motion
// starts the run; then, in every physics step, the root follows the phase's spline by arc length at
// forwardSpeed, the body is kept on the "Ground" layer, and a sphere cast straight down finds what the
// runner touches: cube groups are picked up (their colliders leave the casts on "Ignore Raycast"),
// hurdle rows take up to four cubes and break when none is left, pools take the bottom cube while it
// is low enough, runner triggers fire once. Walls on "BlockHorizontalMove" block steering towards their
// side; steering keeps the body's local x inside [min_X, max_X]. At the spline's end it raises
// ZR_LevelController::OnEndPhase once and stops.
//
// Casts and overlaps write into the buffers below, so a step allocates nothing for them.
class SurferCharacterController : public engine::Behaviour {
public:
    static constexpr int k_BufferSize = 30;
    static constexpr float k_DefaultGravity = 9.81f;
    static constexpr float k_CastHeight = 20.0f;
    static constexpr float k_CastLength = 40.0f;
    static constexpr float k_MinTangentSqrLength = 1e-10f;
    static constexpr int k_MaxCubesPerHurdleRow = 4;
    static constexpr float k_HurdleBreakRadius = 10.0f;
    static constexpr float k_HurdleDestroyDelay = 3.0f;
    static constexpr float k_PoolDepth = 0.125f;
    static constexpr float k_BodyToOriginSeconds = 0.25f;

    engine::Ref<engine::Transform> m_bodyTrans;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<CubeStackManager> cubeStackManager;
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    float forwardSpeed = 5.0f;
    float horizontalSpeed = 5.0f;
    float horizontalSpeedMobile = 1.0f;
    float gravity = k_DefaultGravity;
    float radius = 0.3f;
    float poolRemoveTileInterval = 0.15f; // kept for the editor data
    engine::Ref<engine::ParticleSystem> stackParticle;
    engine::Ref<engine::ParticleSystem> poolParticle;
    bool ignoreObstacles = false;
    float max_X = 2.0f;
    float min_X = -2.0f;
    std::map<HurdleHitInfo, int32_t> hurdles;
    engine::Ref<engine::SplineContainer> splineContainer;
    float distanceTravelled = 0.0f;
    float splineLength = 0.0f;
    float poolRemoveTileTimestamp = 0.0f; // kept for the editor data
    bool isReachedFinalDest = false;
    bool isMoving = false;
    std::array<engine::RaycastHit, k_BufferSize> hits{};
    std::array<engine::Collider*, k_BufferSize> overlapHits{};
    bool isLockControl = false;

    engine::Transform* characterTransform() const;
    engine::Animator* animator() const { return m_Animator.get(); }
    engine::Transform* bodyTransform() const { return m_bodyTrans.get(); }
    float gravityValue() const noexcept { return gravity; }

    // A new run on the spline: distance 0, its world length, not moving, not at the end, no hurdle row.
    void Init(engine::SplineContainer* spline);
    // Runs the model, walks the root to the position at forwardSpeed (linear) and the body to its local
    // origin in 0.25 s; on arrival the model stands idle and the callback runs.
    void MoveTo(const engine::Vector3& position, std::function<void()> callback);
    // Body and model back to their local origins in 0.25 s each.
    void MoveBodyToOrigin();
    void StartMovement() noexcept { isMoving = true; }
    void SetLockControl(bool value) noexcept { isLockControl = value; }
    void ReachFinalDest();
    // "Running" while moving with an empty stack, else "Standing Idle".
    void SetAnimation();

    // One runner step of the given length (what each physics step runs).
    void Step(float delta);

    static void Reflect(engine::TypeBuilder<SurferCharacterController>& t);

protected:
    void FixedUpdate() override;

private:
    void TryStartRun(float delta);
    void FollowSpline(float delta);
    void KeepOnGround(float delta);
    void HandleContacts();
    void PickUpCubes(engine::Collider& hit);
    void HitHurdle(engine::Collider& hit);
    void BreakHurdle(engine::Collider& hit);
    void HitPool(engine::Collider& hit);
    void FindWalls();
    void Steer(float delta);

    // Scratch lists of the pickup, kept so a warm step allocates nothing.
    std::vector<engine::Collider*> m_GroupColliders;
    bool m_BlockRight = false;
    bool m_BlockLeft = false;
};
