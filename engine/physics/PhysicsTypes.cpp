/*
 * Hands the collider, body and joint components and the physics enums to the type registry one by
 * one; it keeps no state and does nothing until its one function is called.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsTypes() {
    Register<Collider>();
    Register<BoxCollider>();
    Register<SphereCollider>();
    Register<CapsuleCollider>();
    Register<Rigidbody>();
    Register<CharacterJoint>();
    Register<ForceMode>();
    Register<RigidbodyInterpolation>();
    Register<QueryTriggerInteraction>();
    Register<SimulationMode>();
}

} // namespace engine
