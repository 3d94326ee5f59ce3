/*
 * Builds physics scenes in one line per object: Box and Ball each create a named object with one
 * collider and return that collider. Passing the result to Body adds a Rigidbody to the same
 * object; without that step the collider has none.
 */
#pragma once
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

#include <string>

namespace physics_test {

inline engine::BoxCollider& Box(const std::string& name, const engine::Vector3& position,
                                const engine::Vector3& size, int layer = 0, bool trigger = false) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.layer(layer);
    // The object is placed before its collider is added, so the collider is created at its final
    // position.
    object.transform().position(position);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->size(size);
    box->isTrigger(trigger);
    return *box;
}

inline engine::SphereCollider& Ball(const std::string& name, const engine::Vector3& position, float radius,
                                    int layer = 0, bool trigger = false) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.layer(layer);
    object.transform().position(position);
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->radius(radius);
    sphere->isTrigger(trigger);
    return *sphere;
}

// Any component serves as the handle, since only its scene object is used. The two flags are
// independent: asking for a kinematic body leaves gravity switched on unless it is also passed as
// false.
inline engine::Rigidbody& Body(engine::Component& on, bool kinematic = false, bool gravity = true) {
    auto* body = on.sceneObject().AddComponent<engine::Rigidbody>();
    body->isKinematic(kinematic);
    body->useGravity(gravity);
    return *body;
}

} // namespace physics_test
