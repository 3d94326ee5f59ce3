/*
 * Moves an object towards stored targets a little each frame, in three channels: position,
 * rotation and scale. In Lazy mode a setter stores the target, raises that channel's dirty flag
 * and notes in its keepW flag whether the world or the local value rules. LateUpdate then runs the
 * three steps, which pick the target by that flag and drop the dirty flag on arrival. The channels
 * are independent except that a world scale is converted with the object's current axes, so
 * rotation can affect scale.
 */
#include "ui/LazyTransform.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// A squared length, so the arrival distance is about 0.00001 units.
constexpr float k_ArrivedSqrDistance = 9.9999994e-11f;
constexpr float k_MinStep = 0.001f;
// In degrees, the unit AngleBetween returns; with the same dt and delayTime it takes over below
// 0.25 degrees.
constexpr float k_MinAngleStep = 0.01f;
// The dot product is the cosine of half the angle, so this limit is about 0.16 degrees; closer
// rotations count as equal.
constexpr float k_SameRotationDot = 0.999999f;

// The result lies in 0 to 180 degrees. A quaternion and its negative are the same rotation, so the
// sign of the dot is dropped to measure the shorter way: -0.7071 gives 2 * 45 = 90 degrees, not
// 270.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float dot = std::fabs(engine::Quaternion::Dot(a, b));
    return dot > k_SameRotationDot ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
}

} // namespace

// The targets and flags are described along with the settings, so a motion under way is part of
// the reflected state. The names are separate strings: renaming a member does not rename its
// field.
void LazyTransform::Reflect(engine::TypeBuilder<LazyTransform>& t) {
    t.Base<engine::Behaviour>();
    t.Field("lPosition", &LazyTransform::lPosition);
    t.Field("lRotation", &LazyTransform::lRotation);
    t.Field("lScale", &LazyTransform::lScale);
    t.Field("wPosition", &LazyTransform::wPosition);
    t.Field("wRotation", &LazyTransform::wRotation);
    t.Field("wScale", &LazyTransform::wScale);
    t.Field("keepWPositionTarget", &LazyTransform::keepWPositionTarget);
    t.Field("keepWRotationTarget", &LazyTransform::keepWRotationTarget);
    t.Field("keepWScaleTarget", &LazyTransform::keepWScaleTarget);
    t.Field("positionDirty", &LazyTransform::positionDirty);
    t.Field("rotationDirty", &LazyTransform::rotationDirty);
    t.Field("scaleDirty", &LazyTransform::scaleDirty);
    t.Field("delayTime", &LazyTransform::delayTime);
    t.Field("updateMode", &LazyTransform::updateMode);
}

void LazyTransform::LocalPosition(const engine::Vector3& v) {
    engine::Transform& own = transform();
    if (updateMode == UpdateMode::Immediately) {
        own.localPosition(v);
        lPosition = v;
        return;
    }
    keepWPositionTarget = false;
    lPosition = v;
    positionDirty = true;
    // Converted with the parent as it stands now. StepPosition follows lPosition while
    // keepWPositionTarget is false, so the object goes along with a parent that moves later, and
    // this value is not renewed.
    wPosition = own.parent() != nullptr ? own.parent()->TransformPoint(v) : v;
}

void LazyTransform::Position(const engine::Vector3& v) {
    engine::Transform& own = transform();
    if (updateMode == UpdateMode::Immediately) {
        own.position(v);
        // Drops a lazy motion still under way, which the next LateUpdate would otherwise continue.
        positionDirty = false;
        keepWPositionTarget = false;
        wPosition = v;
        return;
    }
    wPosition = v;
    positionDirty = true;
    // Pins the target in the world: the step heads for wPosition even while the parent moves, and
    // lPosition is only the local equivalent at this moment.
    keepWPositionTarget = true;
    lPosition = own.parent() != nullptr ? own.parent()->InverseTransformPoint(v) : v;
}

void LazyTransform::LocalRotation(const engine::Quaternion& q) {
    engine::Transform& own = transform();
    if (updateMode == UpdateMode::Immediately) {
        own.localRotation(q);
        lRotation = q;
        return;
    }
    keepWRotationTarget = false;
    lRotation = q;
    rotationDirty = true;
    const engine::Transform* parent = own.parent();
    // Forward gives the facing and up fixes the roll about it. With q as identity, the two
    // directions are the parent's own forward and up.
    wRotation =
        parent != nullptr
            ? engine::Quaternion::LookRotation(parent->TransformDirection(q * engine::Vector3::forward()),
                                               parent->TransformDirection(q * engine::Vector3::up()))
            : q;
}

void LazyTransform::Rotation(const engine::Quaternion& q) {
    engine::Transform& own = transform();
    if (updateMode == UpdateMode::Immediately) {
        own.rotation(q);
        wRotation = q;
        rotationDirty = false;
        keepWRotationTarget = false;
        return;
    }
    wRotation = q;
    rotationDirty = true;
    keepWRotationTarget = true;
    const engine::Transform* parent = own.parent();
    // Takes the parent's turn out of both axes: if q equals the parent's rotation, they come back
    // as plain forward and up, and lRotation is the identity.
    lRotation = parent != nullptr ? engine::Quaternion::LookRotation(
                                        parent->InverseTransformDirection(q * engine::Vector3::forward()),
                                        parent->InverseTransformDirection(q * engine::Vector3::up()))
                                  : q;
}

void LazyTransform::LocalScale(const engine::Vector3& v) {
    if (updateMode == UpdateMode::Immediately) {
        transform().localScale(v);
        lScale = v;
        return;
    }
    scaleDirty = true;
    // Makes StepScale use lScale as given, with no conversion through the parent.
    keepWScaleTarget = false;
    lScale = v;
}

void LazyTransform::Scale(const engine::Vector3& v) {
    if (updateMode == UpdateMode::Immediately) {
        transform().localScale(World2LocalScale(v));
        wScale = v;
        return;
    }
    wScale = v;
    lScale = World2LocalScale(v);
    scaleDirty = true;
    keepWScaleTarget = true;
}

// Scales each of the object's world axes by its component, takes it into the parent's space and
// measures its length. Under an unrotated parent scaled by 2, a world scale of (4, 4, 4) gives (2,
// 2, 2). Because the object's own axes are used, the result under an unevenly scaled parent
// depends on the object's current rotation.
engine::Vector3 LazyTransform::World2LocalScale(const engine::Vector3& w) const {
    const engine::Transform& own = transform();
    const engine::Transform* parent = own.parent();
    if (parent == nullptr) {
        return w;
    }
    return {parent->InverseTransformVector(own.right() * w.x).magnitude(),
            parent->InverseTransformVector(own.up() * w.y).magnitude(),
            parent->InverseTransformVector(own.forward() * w.z).magnitude()};
}

void LazyTransform::Stop() {
    const UpdateMode previous = updateMode;
    // In this mode Position and Rotation write at once and clear their dirty flags; in Lazy mode
    // the same calls would start new motions. The caller's mode is put back at the end.
    updateMode = UpdateMode::Immediately;
    engine::Transform& own = transform();
    Position(own.position());
    Rotation(own.rotation());
    LocalScale(own.localScale());
    updateMode = previous;
}

void LazyTransform::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    StepPosition(dt);
    StepRotation(dt);
    // Runs after StepRotation because a world scale target is converted with the object's axes,
    // which should be this frame's.
    StepScale(dt);
}

void LazyTransform::StepPosition(float dt) {
    if (!positionDirty) {
        return;
    }
    engine::Transform& own = transform();
    // Current value, target and the write below must share one space, so the same flag chooses all
    // three.
    const engine::Vector3 current = keepWPositionTarget ? own.position() : own.localPosition();
    const engine::Vector3 target = keepWPositionTarget ? wPosition : lPosition;
    const float step = std::max(dt * engine::Vector3::Distance(current, target) / delayTime, k_MinStep);
    const engine::Vector3 next = engine::Vector3::MoveTowards(current, target, step);
    keepWPositionTarget ? own.position(next) : own.localPosition(next);
    if ((next - target).sqrMagnitude() < k_ArrivedSqrDistance) {
        positionDirty = false;
    }
}

void LazyTransform::StepRotation(float dt) {
    if (!rotationDirty) {
        return;
    }
    engine::Transform& own = transform();
    const engine::Quaternion current = keepWRotationTarget ? own.rotation() : own.localRotation();
    const engine::Quaternion target = keepWRotationTarget ? wRotation : lRotation;
    const float angle = AngleBetween(current, target);
    const float step = std::max(dt * angle / delayTime, k_MinAngleStep);
    // A zero angle goes straight to the target, which also avoids dividing by zero. The cap at 1
    // stops the unclamped slerp from overshooting when a frame lasts longer than delayTime: dt 0.6
    // with delayTime 0.5 would give 1.2.
    const engine::Quaternion next =
        angle == 0.0f ? target
                      : engine::Quaternion::SlerpUnclamped(current, target, std::min(step / angle, 1.0f));
    keepWRotationTarget ? own.rotation(next) : own.localRotation(next);
    if (engine::Quaternion::Dot(next, target) > k_SameRotationDot) {
        rotationDirty = false;
    }
}

void LazyTransform::StepScale(float dt) {
    if (!scaleDirty) {
        return;
    }
    engine::Transform& own = transform();
    // A world target is converted anew each frame, so changes in the parent's scale or the
    // object's rotation are taken in; the lScale stored by Scale is not used here.
    const engine::Vector3 target = keepWScaleTarget ? World2LocalScale(wScale) : lScale;
    const engine::Vector3 current = own.localScale();
    const float step = std::max(dt * engine::Vector3::Distance(current, target) / delayTime, k_MinStep);
    const engine::Vector3 next = engine::Vector3::MoveTowards(current, target, step);
    own.localScale(next);
    if ((next - target).sqrMagnitude() < k_ArrivedSqrDistance) {
        scaleDirty = false;
    }
}
