/*
 * Switches a set of ragdoll bodies between simulation and animation, and offers tools to fill or
 * strip the set. The enable, disable, wake and validate hooks lead to SetPhysical, which applies
 * one state to each body. The other methods walk the same bodies through rigidbodies() or Slots(),
 * whose shared order ties body lists, slots and bones together by index.
 */
#include "levels/gameplay/DragdollController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"

#include <array>
#include <cstddef>

namespace Corvane {

// Gives writable access to the members in the order of rigidbodies(); the two lists must be
// changed together. The pointers lead into this component and are valid only while it lives.
std::vector<engine::Ref<engine::Rigidbody>*> DragdollController::Slots() {
    return {&m_Pelvis, &m_LHip, &m_LKnee,  &m_RHip,   &m_RKnee, &m_LArm,
            &m_LElbow, &m_RArm, &m_RElbow, &m_MSpine, &m_Head};
}

std::vector<engine::Rigidbody*> DragdollController::rigidbodies() const {
    return {m_Pelvis.get(), m_LHip.get(), m_LKnee.get(),  m_RHip.get(),   m_RKnee.get(), m_LArm.get(),
            m_LElbow.get(), m_RArm.get(), m_RElbow.get(), m_MSpine.get(), m_Head.get()};
}

// A short list clears the remaining slots and extra entries are ignored: three bodies set the
// pelvis, left hip and left knee and empty the other eight. The new bodies keep their physical
// state until SetPhysical next runs.
void DragdollController::rigidbodies(const std::vector<engine::Rigidbody*>& bodies) {
    const std::vector<engine::Ref<engine::Rigidbody>*> slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        *slots[i] = i < bodies.size() ? bodies[i] : nullptr;
    }
}

// Content has no editor pass, so the state that matches the flag is applied when the ragdoll wakes.
void DragdollController::Awake() {
    SetPhysical(enabled());
}

void DragdollController::OnEnable() {
    SetPhysical(true);
}

void DragdollController::OnDisable() {
    SetPhysical(false);
}

// Brings the bodies back in line with the enabled flag after the component's values have been
// edited.
void DragdollController::OnValidate() {
    SetPhysical(enabled());
}

void DragdollController::SetPhysical(bool physical) {
    for (engine::Rigidbody* body : rigidbodies()) {
        if (body == nullptr) continue;
        // Kinematic is the inverse of physical: a simulated body must not be kinematic.
        body->isKinematic(!physical);
        // One collider is looked up per body; a body without one still changes its kinematic
        // state.
        if (auto* collider = body->GetComponent<engine::Collider>()) {
            collider->enabled(physical);
        }
    }
}

void DragdollController::AddForce(const engine::Vector3& force, const engine::Vector3& position,
                                  float falloff, engine::ForceMode mode) {
    // Written as a negated comparison so that NaN is turned away along with zero and negatives,
    // before the division below.
    if (!(falloff > 0.0f)) return;
    for (engine::Rigidbody* body : rigidbodies()) {
        if (body == nullptr) continue;
        const float distance = engine::Vector3::Distance(body->position(), position);
        // The push fades linearly: with a falloff of 4, a body 1 away gets 0.75 of the force, one
        // 3 away 0.25, and from 4 on it gets zero. Distance is measured to the body's position,
        // while the force acts at the given point.
        const float factor = engine::Mathf::Clamp(1.0f - distance / falloff, 0.0f, 1.0f);
        body->AddForceAtPosition(force * factor, position, mode);
    }
}

void DragdollController::AutoDetect() {
    const engine::Animator* animator = sceneObject().GetComponentInChildren<engine::Animator>(true);
    // Without an animator the present slots are kept. Once one is found each slot is overwritten,
    // and a missing bone or a bone without a body empties its slot.
    if (animator == nullptr) return;
    using Bone = engine::HumanBodyBones;
    // Must follow the order of Slots(), since entry i fills slot i; the chest, for instance,
    // stands tenth to fill the middle spine.
    constexpr std::array<Bone, 11> k_Bones = {Bone::Hips,          Bone::LeftUpperLeg,  Bone::LeftLowerLeg,
                                              Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::LeftUpperArm,
                                              Bone::LeftLowerArm,  Bone::RightUpperArm, Bone::RightLowerArm,
                                              Bone::Chest,         Bone::Head};
    const std::vector<engine::Ref<engine::Rigidbody>*> slots = Slots();
    for (std::size_t i = 0; i < k_Bones.size(); ++i) {
        const engine::Transform* bone = animator->GetBoneTransform(k_Bones[i]);
        *slots[i] = bone != nullptr ? bone->GetComponent<engine::Rigidbody>() : nullptr;
    }
}

void DragdollController::DestroyAllRigidbody() {
    for (engine::Rigidbody* body : rigidbodies()) {
        if (body == nullptr) continue;
        // The joint goes before the body it links, so none is left behind on an object whose body
        // is gone. Colliders stay, in whatever enabled state they had.
        if (auto* joint = body->GetComponent<engine::CharacterJoint>()) {
            engine::DestroyImmediate(joint);
        }
        engine::DestroyImmediate(body);
    }
}

void DragdollController::ClearRagdoll() {
    for (engine::Rigidbody* body : rigidbodies()) {
        if (body == nullptr) continue;
        if (auto* collider = body->GetComponent<engine::Collider>()) {
            engine::DestroyImmediate(collider);
        }
        if (auto* joint = body->GetComponent<engine::CharacterJoint>()) {
            engine::DestroyImmediate(joint);
        }
        // The body goes last because the collider and joint are looked up through it.
        engine::DestroyImmediate(body);
    }
}

void DragdollController::Reflect(engine::TypeBuilder<DragdollController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("pelvis", &DragdollController::m_Pelvis).Private();
    t.Field("lHip", &DragdollController::m_LHip).Private();
    t.Field("lKnee", &DragdollController::m_LKnee).Private();
    t.Field("rHip", &DragdollController::m_RHip).Private();
    t.Field("rKnee", &DragdollController::m_RKnee).Private();
    t.Field("lArm", &DragdollController::m_LArm).Private();
    t.Field("lElbow", &DragdollController::m_LElbow).Private();
    t.Field("rArm", &DragdollController::m_RArm).Private();
    t.Field("rElbow", &DragdollController::m_RElbow).Private();
    t.Field("mSpine", &DragdollController::m_MSpine).Private();
    t.Field("head", &DragdollController::m_Head).Private();
}

} // namespace Corvane
