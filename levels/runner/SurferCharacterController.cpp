/*
 * Moves the hero along the track and settles what the runner touches. Physics steps call Step: the
 * root moves first, then the body settles on the ground, contacts change the cube stack, walls are
 * looked up and the drag is applied last. Init comes before a run along a spline, since it
 * supplies the spline and its length and empties the hurdle table. Pickup and hurdle breaking
 * change the layer of what they used up, so later casts pass it by. Hurdle breaking and the wall
 * search share overlapHits, so its content holds just until the next overlap call.
 */
#include "levels/runner/SurferCharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Destroy.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/spline/SplineContainer.h"
#include "engine/tween/TweenShortcuts.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/feedback/TextManager.h"
#include "levels/feedback/UIManager.h"
#include "levels/feedback/VFXPool.h"
#include "levels/phases/LevelPhaseBase.h"
#include "levels/phases/SurferUI.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/RunnerTrigger.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const std::string k_MouseXAxis = "Mouse X";
const std::string k_Running = "Running";
const std::string k_StandingIdle = "Standing Idle";
constexpr float k_PickupTextOffset = 0.5f;
constexpr float k_PickupTextDuration = 1.0f;
constexpr float k_PickupTextFontSize = 70.0f;
constexpr float k_MinBreakSpeed = 5.0f;
constexpr float k_BreakSpeedPerUnit = 5.0f;
constexpr float k_BreakScatter = 0.5f;
constexpr int32_t k_MinSpin = -10;
constexpr int32_t k_MaxSpin = 10;

void PlaySound(SFX sound) {
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlaySFX(engine::EnumKey(sound), 1.0f);
}

void PlayHaptic(HapticTypes type) {
    if (HapticManager* haptics = HapticManager::Instance()) haptics->PlayFlashHaptic(type);
}

// Needs both a live prefab and the pool; with either one gone it does nothing, so callers pass
// their effect reference unchecked.
void PlayEffect(const engine::Ref<engine::ParticleSystem>& prefab, const engine::Vector3& position,
                engine::Transform* parent) {
    engine::ParticleSystem* effect = prefab.get();
    VFXPool* pool = VFXPool::Instance();
    if (effect != nullptr && pool != nullptr)
        pool->Play(*effect, position, engine::Quaternion::identity(), parent);
}

// Gives null when the game, its level or the current phase is absent; BreakHurdle then hands
// SetParent no parent.
engine::Transform* CurrentPhaseTransform() {
    const GameController* game = GameController::Instance();
    const ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    LevelPhaseBase* phase = level != nullptr ? level->CurrentPhase() : nullptr;
    return phase != nullptr ? &phase->transform() : nullptr;
}

bool HasTag(const engine::Collider& collider, std::string_view tag) {
    return collider.sceneObject().tag() == tag;
}

} // namespace

// Without a parent the id is 0, so hurdles that have no container are told apart by height alone.
HurdleHitInfo HurdleHitInfo::Of(int32_t index, engine::Transform* container) {
    return HurdleHitInfo{index, engine::Ref<engine::Transform>(container),
                         container != nullptr ? container->GetInstanceID() : 0};
}

// Orders by height row first and by container id second: row 0 of container 7 comes before row 1
// of container 3. The reference itself must stay out of the comparison, because a map key may not
// change its order when the object behind it dies.
bool operator<(const HurdleHitInfo& a, const HurdleHitInfo& b) noexcept {
    if (a.hurdleIndex != b.hurdleIndex) return a.hurdleIndex < b.hurdleIndex;
    return a.hurdleContainerId < b.hurdleContainerId;
}

// Tests the same two values as operator<, so two keys are equal exactly when neither sorts before
// the other.
bool operator==(const HurdleHitInfo& a, const HurdleHitInfo& b) noexcept {
    return a.hurdleIndex == b.hurdleIndex && a.hurdleContainerId == b.hurdleContainerId;
}

engine::Transform* SurferCharacterController::characterTransform() const {
    const engine::Animator* model = m_Animator.get();
    return model != nullptr ? &model->transform() : nullptr;
}

// Resets the progress but leaves the root's place and the control lock as they are. A null spline
// gives length 0, and FollowSpline then runs straight ahead instead of along a curve.
void SurferCharacterController::Init(engine::SplineContainer* spline) {
    splineContainer = engine::Ref<engine::SplineContainer>(spline);
    distanceTravelled = 0.0f;
    splineLength = spline != nullptr ? spline->CalculateLength() : 0.0f;
    isReachedFinalDest = false;
    isMoving = false;
    hurdles.clear();
}

void SurferCharacterController::MoveTo(const engine::Vector3& position, std::function<void()> callback) {
    if (engine::Animator* model = m_Animator.get()) model->CrossFade(k_Running, 0.0f);
    // The tween can outlive this object, so its completion holds a Ref and tests it instead of
    // using a bare this.
    const engine::Ref<SurferCharacterController> self(this);
    // With SetSpeedBased the third argument counts as units per second, not seconds: 10 units at a
    // forwardSpeed of 5 take 2 seconds. isMoving is not touched here; were a run on, FollowSpline
    // would write the root's position too.
    engine::DOMove(transform(), position, forwardSpeed)
        ->SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, arrived = std::move(callback)] {
            if (!self) return;
            if (engine::Animator* model = self->m_Animator.get()) model->CrossFade(k_StandingIdle, 0.0f);
            // Runs after the idle fade, so an animation that the callback starts is not
            // overwritten by it. An empty callback is allowed.
            if (arrived) arrived();
        });
    if (engine::Transform* body = m_bodyTrans.get()) {
        engine::DOLocalMove(*body, engine::Vector3::zero(), k_BodyToOriginSeconds)
            ->SetEase(engine::Ease::Linear);
    }
}

void SurferCharacterController::MoveBodyToOrigin() {
    if (engine::Transform* body = m_bodyTrans.get()) {
        engine::DOLocalMove(*body, engine::Vector3::zero(), k_BodyToOriginSeconds)
            ->SetEase(engine::Ease::Linear);
    }
    // The model has a local offset of its own, which moving the body does not clear.
    if (engine::Transform* model = characterTransform()) {
        engine::DOLocalMove(*model, engine::Vector3::zero(), k_BodyToOriginSeconds)
            ->SetEase(engine::Ease::Linear);
    }
}

void SurferCharacterController::ReachFinalDest() {
    // Both flags are set before the event goes out, so its listeners find the run already over.
    // SetAnimation reads isMoving and therefore picks the idle pose.
    isReachedFinalDest = true;
    isMoving = false;
    ZR_LevelController::OnEndPhase();
    SetAnimation();
}

void SurferCharacterController::SetAnimation() {
    engine::Animator* model = m_Animator.get();
    if (model == nullptr) return;
    const CubeStackManager* stack = cubeStackManager.get();
    // A missing stack manager counts as an empty stack, so the hero then runs on foot.
    const bool emptyStack = stack == nullptr || !stack->HasAnyCube();
    model->CrossFade(emptyStack && isMoving ? k_Running : k_StandingIdle, 0.0f);
}

void SurferCharacterController::FixedUpdate() {
    Step(engine::Time::deltaTime());
}

// The order matters. Starting the run first lets the opening drag move the root in the same step,
// the ground and contact casts need the root's new place, and Steer needs the wall flags of this
// step. Only the first two stages look at isMoving; ground, contacts and steering also work while
// the hero stands, and the rest of the step still runs after the final point is reached.
void SurferCharacterController::Step(float delta) {
    TryStartRun(delta);
    FollowSpline(delta);
    KeepOnGround(delta);
    HandleContacts();
    FindWalls();
    Steer(delta);
}

void SurferCharacterController::TryStartRun(float delta) {
    if (isLockControl || isMoving || !engine::Input::GetMouseButton(0)) return;
    // The test is for exactly zero, so the slightest horizontal motion starts the run, while
    // holding the button still does not. A horizontalSpeed or delta of 0 also keeps the run from
    // starting.
    if (engine::Input::GetAxis(k_MouseXAxis) * horizontalSpeed * delta == 0.0f) return;
    isMoving = true;
    // Has to follow the change of isMoving, which decides between the two animations.
    SetAnimation();
    if (UIManager* screens = UIManager::Instance()) {
        if (SurferUI* hint = screens->surferUI.get()) hint->Hide();
    }
}

void SurferCharacterController::FollowSpline(float delta) {
    if (!isMoving || isReachedFinalDest) return;
    engine::Transform& root = transform();
    const engine::SplineContainer* spline = splineContainer.get();
    if (spline == nullptr) {
        // Without a spline there is no length to use up, so this branch does not end the run by
        // itself.
        root.position(root.position() + root.forward() * (forwardSpeed * delta));
        return;
    }
    // Clamping keeps t at 1 or below and makes the last step land exactly on the end. At speed 5
    // and a step of 0.02 the runner gains 0.1 units; on a spline of length 50 that raises t by
    // 0.002.
    distanceTravelled = std::min(distanceTravelled + forwardSpeed * delta, splineLength);
    // A spline without length is over as soon as it starts.
    const float t = splineLength > 0.0f ? distanceTravelled / splineLength : 1.0f;
    engine::Vector3 position;
    engine::Vector3 tangent;
    spline->Evaluate(t, position, tangent);
    root.position(position);
    // A tangent of almost no length has no usable direction, so the root keeps its last rotation
    // there.
    if (tangent.sqrMagnitude() >= k_MinTangentSqrLength)
        root.rotation(engine::Quaternion::LookRotation(tangent));
    // Comes after the root was placed, so the end of the phase is raised with the runner standing
    // at the end point.
    if (t >= 1.0f) ReachFinalDest();
}

void SurferCharacterController::KeepOnGround(float delta) {
    engine::Transform* body = m_bodyTrans.get();
    if (body == nullptr) return;
    engine::Vector3 position = body->position();
    // The ray starts 20 above the root, at the body's own x and z, and is 40 long, so it finds
    // ground from 20 above the root to 20 below it, even ground that is higher than the body.
    const engine::Vector3 origin(position.x, transform().position().y + k_CastHeight, position.z);
    engine::RaycastHit ground;
    const int mask = engine::Layers::GetMask({RunnerContent::k_GroundLayer});
    // The fall has a constant speed and no stored velocity: 9.81 x 0.02 lowers the body by about
    // 0.196 in a step.
    const float fallen = position.y - gravity * delta;
    if (!engine::Physics::Raycast(origin, engine::Vector3::down(), ground, k_CastLength, mask)) {
        // With no ground in reach the world height 0 acts as the floor.
        position.y = std::max(fallen, 0.0f);
    } else if (ground.point.y <= position.y) {
        // The higher of the two stops the body at the surface: from 1.0 it would fall to about
        // 0.804, but ground at 0.9 holds it at 0.9.
        position.y = std::max(fallen, ground.point.y);
    } else {
        // Ground above the body lifts it at once, with no climbing speed, so slopes and steps
        // cannot swallow it.
        position.y = ground.point.y;
    }
    body->position(position);
}

void SurferCharacterController::HandleContacts() {
    const engine::Transform* body = m_bodyTrans.get();
    const engine::Vector3 bodyPosition = body != nullptr ? body->position() : transform().position();
    const engine::Vector3 origin(bodyPosition.x, transform().position().y + k_CastHeight, bodyPosition.z);
    // At most 30 contacts fit the buffer. What was moved to "Ignore Raycast" is outside the
    // default layers and takes no place in it.
    const int count = engine::Physics::SphereCastNonAlloc(
        origin, radius, engine::Vector3::down(), hits, k_CastLength, engine::Physics::k_DefaultRaycastLayers);
    for (int i = 0; i < count; ++i) {
        engine::Collider* hit = hits[static_cast<size_t>(i)].collider;
        // An earlier contact of this step may have taken this collider into the stack or destroyed it.
        if (hit == nullptr || hit->sceneObject().isBeingDestroyed()) continue;
        // Tags are read when a contact's turn comes, not when the cast ran. A cube that AddCube
        // has just untagged, or a hurdle piece just broken, is therefore skipped if it appears
        // later in the same buffer. With ignoreObstacles set, cubes and triggers still work.
        if (HasTag(*hit, RunnerContent::k_CubeTag)) {
            PickUpCubes(*hit);
        } else if (HasTag(*hit, RunnerContent::k_HurdleTag)) {
            if (!ignoreObstacles) HitHurdle(*hit);
        } else if (HasTag(*hit, RunnerContent::k_PoolTag)) {
            if (!ignoreObstacles) HitPool(*hit);
        } else if (HasTag(*hit, RunnerContent::k_RunnerTriggerTag)) {
            if (auto* trigger = hit->GetComponent<RunnerTrigger>()) trigger->TryTrigger();
        }
    }
}

void SurferCharacterController::PickUpCubes(engine::Collider& hit) {
    engine::Transform* group = hit.transform().parent();
    m_GroupColliders.clear();
    if (group != nullptr) {
        // Touching one cube takes its whole group. The list is complete before the loop starts,
        // because AddCube moves the cubes to another parent and would change the children during a
        // walk over them.
        m_GroupColliders = group->sceneObject().GetComponentsInChildren<engine::Collider>();
    } else {
        m_GroupColliders.push_back(&hit);
    }
    if (m_GroupColliders.empty()) return;
    const int ignoreRaycast = engine::Layers::NameToLayer(RunnerContent::k_IgnoreRaycastLayer);
    CubeStackManager* stack = cubeStackManager.get();
    for (engine::Collider* cube : m_GroupColliders) {
        // Carried cubes sit right under the casts: off the cast layers they cannot fill the buffer.
        cube->sceneObject().layer(ignoreRaycast);
        if (stack != nullptr) stack->AddCube(cube->sceneObject());
    }
    engine::Transform& first = m_GroupColliders.front()->transform();
    PlayEffect(stackParticle, first.position(), &first);
    // The number shown is the count of colliders in the group, so a group of three gives one "+3"
    // text instead of three texts.
    TextManager::ShowStackText("+" + std::to_string(m_GroupColliders.size()), engine::Color::white(),
                               first.position() + transform().right() * k_PickupTextOffset,
                               k_PickupTextDuration, k_PickupTextFontSize);
    PlaySound(SFX::TileCollect);
    PlayHaptic(HapticTypes::MediumImpact);
}

void SurferCharacterController::HitHurdle(engine::Collider& hit) {
    // Doubling the height before the floor makes rows half a unit tall: a collider at 0.25 gives
    // 0, one at 0.75 gives 1. Colliders of one parent in the same band share one count.
    const HurdleHitInfo key = HurdleHitInfo::Of(
        engine::Mathf::FloorToInt(hit.transform().position().y * 2.0f), hit.transform().parent());
    // A row met for the first time enters the table with 0. The count lasts over steps until Init
    // clears it, so staying in contact does not cost more than four cubes.
    int32_t& taken = hurdles[key];
    CubeStackManager* stack = cubeStackManager.get();
    bool tookAny = false;
    for (int i = 0; i < k_MaxCubesPerHurdleRow; ++i) {
        // Once four cubes are taken the row is paid for, and the remaining passes do nothing, even
        // with an empty stack.
        if (taken > k_MaxCubesPerHurdleRow - 1) continue;
        if (stack != nullptr && stack->HasAnyCube()) {
            ++taken;
            // The cube stays behind in the world, in front of the hurdle.
            stack->RemoveFirstCube(false);
            tookAny = true;
        } else {
            // Reached when the row still wants cubes and the stack has none: with two cubes left,
            // two passes take them and the third breaks the hurdle.
            BreakHurdle(hit);
            break;
        }
    }
    if (tookAny) PlaySound(SFX::Jump);
}

void SurferCharacterController::BreakHurdle(engine::Collider& hit) {
    const engine::Transform& root = transform();
    const engine::Vector3 runner = root.position();
    // The search is centred on the root, not on the touched collider, and covers the "Hurdle"
    // layer within 10 units.
    const int found = engine::Physics::OverlapSphereNonAlloc(
        runner, k_HurdleBreakRadius, overlapHits, engine::Layers::GetMask({RunnerContent::k_HurdleLayer}));
    if (found <= 0) return;
    engine::Transform* row = hit.transform().parent();
    const engine::Vector3 right = root.right();
    const int ignoreRaycast = engine::Layers::NameToLayer(RunnerContent::k_IgnoreRaycastLayer);
    for (int i = 0; i < found; ++i) {
        engine::Collider* piece = overlapHits[static_cast<size_t>(i)];
        // The sphere can also reach neighbouring hurdles; the shared parent limits the break to
        // the touched one.
        if (piece == nullptr || piece->transform().parent() != row) continue;
        const engine::Vector3 away = piece->transform().position() - runner;
        // Adds one unit sideways, to the side the piece is already on, so that pieces leave the
        // runner's path. A piece straight ahead has a dot product of 0 and goes left.
        engine::Vector3 direction = away + (engine::Vector3::Dot(away, right) > 0.0f ? right : -right);
        const float length = direction.magnitude();
        if (length > 1e-5f) direction = direction / length;
        // Layer and tag change even for a piece without a rigidbody, so it stops counting as a
        // hurdle although it is not thrown.
        piece->sceneObject().layer(ignoreRaycast);
        piece->sceneObject().tag(std::string(RunnerContent::k_UntaggedTag));
        engine::Rigidbody* body = piece->attachedRigidbody();
        if (body == nullptr) body = piece->GetComponent<engine::Rigidbody>();
        if (body == nullptr) continue;
        // A kinematic body does not react to forces, so this must come before the push.
        body->isKinematic(false);
        const engine::Vector3 scatter = engine::Random::insideUnitSphere() * k_BreakScatter;
        // The speed uses the length from before normalising: away (0.5, 0, 1) plus right (1, 0, 0)
        // has length 1.8 and gives about 9. Below length 1 the minimum of 5 applies.
        body->AddForce(direction * std::max(k_BreakSpeedPerUnit * length, k_MinBreakSpeed) + scatter,
                       engine::ForceMode::VelocityChange);
        const auto spin = static_cast<float>(engine::Random::Range(k_MinSpin, k_MaxSpin));
        body->AddTorque(engine::Vector3::up() * spin, engine::ForceMode::VelocityChange);
    }
    if (row != nullptr) {
        // The row keeps its world place while it changes parent, so the flying pieces do not jump.
        // The delay leaves them 3 seconds before they go.
        row->SetParent(CurrentPhaseTransform(), true);
        engine::Destroy(row->sceneObject(), k_HurdleDestroyDelay);
    }
}

void SurferCharacterController::HitPool(engine::Collider& hit) {
    CubeStackManager* stack = cubeStackManager.get();
    if (stack == nullptr || !stack->HasAnyCube()) return;
    const Cube* bottom = stack->cubes.front().get();
    if (bottom == nullptr) return;
    const engine::Vector3 cubePosition = bottom->transform().position();
    // The bottom cube is taken at a height of up to 0.125 above the pool's position: for a pool at
    // 0, a cube at 0.1 is lost and one at 0.2 is not yet.
    if (cubePosition.y > hit.transform().position().y + k_PoolDepth) return;
    PlayEffect(poolParticle, cubePosition, &transform());
    // The cube is destroyed here, so its position was copied and the effect placed beforehand. One
    // contact costs one cube.
    stack->RemoveFirstCube(true);
    PlayHaptic(HapticTypes::MediumImpact);
}

void SurferCharacterController::FindWalls() {
    // Cleared before the early return, so a missing box or body leaves both sides open instead of
    // keeping old walls.
    m_BlockRight = false;
    m_BlockLeft = false;
    const engine::BoxCollider* box = m_BoxCollider.get();
    const engine::Transform* body = m_bodyTrans.get();
    if (box == nullptr || body == nullptr) return;
    const engine::Transform& boxTransform = box->transform();
    const engine::Vector3 scale = boxTransform.lossyScale();
    // The overlap takes half sizes, hence the 0.5: a size of 1 at scale 0.5 gives 0.25. The
    // absolute value keeps a mirrored scale from making an extent negative.
    const engine::Vector3 extents(std::fabs(box->size().x * scale.x) * 0.5f,
                                  std::fabs(box->size().y * scale.y) * 0.5f,
                                  std::fabs(box->size().z * scale.z) * 0.5f);
    const engine::Vector3 center = body->position();
    const int found = engine::Physics::OverlapBoxNonAlloc(
        center, extents, overlapHits, boxTransform.rotation(),
        engine::Layers::GetMask({RunnerContent::k_BlockHorizontalMoveLayer}));
    const engine::Vector3 right = boxTransform.right();
    for (int i = 0; i < found && !(m_BlockRight && m_BlockLeft); ++i) {
        const engine::Collider* wall = overlapHits[static_cast<size_t>(i)];
        if (wall == nullptr) continue;
        // The side comes from the centre of the wall's bounds relative to the body; a centre
        // exactly in line counts as left.
        if (engine::Vector3::Dot(right, wall->bounds().center() - center) > 0.0f) {
            m_BlockRight = true;
        } else {
            m_BlockLeft = true;
        }
    }
}

void SurferCharacterController::Steer(float delta) {
    if (isLockControl || engine::Input::touchCount() == 0) return;
    engine::Transform* body = m_bodyTrans.get();
    if (body == nullptr) return;
    // The drag is taken as a share of the screen width, so the same gesture steers equally on
    // different resolutions: a tenth of the width at speed 1 and a step of 0.02 moves the body by
    // 0.002.
    const float dx =
        delta * horizontalSpeedMobile *
        (engine::Input::GetTouch(0).deltaPosition.x / static_cast<float>(engine::Screen::width()));
    // Only motion towards the wall is refused; the runner can still steer away from it.
    if ((dx > 0.0f && m_BlockRight) || (dx < 0.0f && m_BlockLeft)) return;
    engine::Vector3 local = body->localPosition();
    local.x = engine::Mathf::Clamp(local.x + dx, min_X, max_X);
    body->localPosition(local);
}

// The hurdle table, the cast buffers and the wall flags are not registered, since they are rebuilt
// while running. The spline is registered but not serialized, because Init supplies it.
void SurferCharacterController::Reflect(engine::TypeBuilder<SurferCharacterController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_bodyTrans", &SurferCharacterController::m_bodyTrans);
    t.Field("m_Animator", &SurferCharacterController::m_Animator);
    t.Field("cubeStackManager", &SurferCharacterController::cubeStackManager);
    t.Field("m_BoxCollider", &SurferCharacterController::m_BoxCollider);
    t.Field("forwardSpeed", &SurferCharacterController::forwardSpeed);
    t.Field("horizontalSpeed", &SurferCharacterController::horizontalSpeed);
    t.Field("horizontalSpeedMobile", &SurferCharacterController::horizontalSpeedMobile);
    t.Field("gravity", &SurferCharacterController::gravity);
    t.Field("radius", &SurferCharacterController::radius);
    t.Field("poolRemoveTileInterval", &SurferCharacterController::poolRemoveTileInterval);
    t.Field("stackParticle", &SurferCharacterController::stackParticle);
    t.Field("poolParticle", &SurferCharacterController::poolParticle);
    t.Field("ignoreObstacles", &SurferCharacterController::ignoreObstacles);
    t.Field("max_X", &SurferCharacterController::max_X);
    t.Field("min_X", &SurferCharacterController::min_X);
    t.Field("splineContainer", &SurferCharacterController::splineContainer).NotSerialized();
    t.Field("distanceTravelled", &SurferCharacterController::distanceTravelled);
    t.Field("splineLength", &SurferCharacterController::splineLength);
    t.Field("poolRemoveTileTimestamp", &SurferCharacterController::poolRemoveTileTimestamp);
    t.Field("isReachedFinalDest", &SurferCharacterController::isReachedFinalDest);
    t.Field("isMoving", &SurferCharacterController::isMoving);
    t.Field("isLockControl", &SurferCharacterController::isLockControl);
}
