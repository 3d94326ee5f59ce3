#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace Corvane {

// A humanoid ragdoll of eleven rigid bodies. While the component is enabled the bodies are simulated
// with their colliders on; while it is disabled they are kinematic with their colliders off (the
// animation moves them). Missing bodies are skipped.
class DragdollController : public engine::Behaviour {
public:
    engine::Rigidbody* RootRb() const noexcept { return m_Pelvis.get(); }
    // A new list of the eleven bodies: pelvis, left hip and knee, right hip and knee, left arm and
    // elbow, right arm and elbow, middle spine, head (none where one is missing).
    std::vector<engine::Rigidbody*> rigidbodies() const;
    // Sets the eleven bodies in the order of rigidbodies().
    void rigidbodies(const std::vector<engine::Rigidbody*>& bodies);

    // Pushes every body with `force` x clamp(1 - distance(body, position) / falloff, 0, 1) at
    // `position`; a falloff of 0 or less pushes nothing.
    void AddForce(const engine::Vector3& force, const engine::Vector3& position, float falloff,
                  engine::ForceMode mode = engine::ForceMode::Force);

    // Content tool: takes the bodies on the bones of the humanoid animator below this object (hips,
    // upper and lower legs, upper and lower arms, chest, head).
    void AutoDetect();
    // Content tools: strip the ragdoll. The first removes each body's joint and the body; the second
    // also each body's collider.
    void DestroyAllRigidbody();
    void ClearRagdoll();

    static void Reflect(engine::TypeBuilder<DragdollController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;

private:
    void SetPhysical(bool physical);
    std::vector<engine::Ref<engine::Rigidbody>*> Slots();

    engine::Ref<engine::Rigidbody> m_Pelvis;
    engine::Ref<engine::Rigidbody> m_LHip;
    engine::Ref<engine::Rigidbody> m_LKnee;
    engine::Ref<engine::Rigidbody> m_RHip;
    engine::Ref<engine::Rigidbody> m_RKnee;
    engine::Ref<engine::Rigidbody> m_LArm;
    engine::Ref<engine::Rigidbody> m_LElbow;
    engine::Ref<engine::Rigidbody> m_RArm;
    engine::Ref<engine::Rigidbody> m_RElbow;
    engine::Ref<engine::Rigidbody> m_MSpine;
    engine::Ref<engine::Rigidbody> m_Head;
};

} // namespace Corvane
