#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/HierarchyHooks.h"

#include <memory>

namespace engine {

namespace detail {
struct BodyNative;
struct PhysicsWorld;
struct ContactAccess;
} // namespace detail

// How AddForce and AddTorque apply their vector: over the next physics step (Force: newtons,
// Acceleration: ignoring mass) or at once (Impulse: mass-weighted, VelocityChange: ignoring mass).
enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };
ZR_ENUM(ForceMode, "engine::ForceMode", Force, Acceleration, Impulse, VelocityChange)

enum class RigidbodyInterpolation { None = 0 };
ZR_ENUM(RigidbodyInterpolation, "engine::RigidbodyInterpolation", None)

// A simulated body: the colliders at and below its object (down to the next body) are its shape.
// A dynamic body is moved by the physics step, which writes its pose back to the transform; moving
// the transform from code teleports it. A kinematic body follows its transform and pushes dynamic
// bodies without being pushed. It takes part while enabled and active in the hierarchy.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const noexcept { return m_IsKinematic; }
    void isKinematic(bool value);
    bool useGravity() const noexcept { return m_UseGravity; }
    void useGravity(bool value);
    float mass() const noexcept { return m_Mass; }
    // Values of 1e-7 or less are raised to it.
    void mass(float value);
    // Fraction of linear and angular velocity lost per second (0..1).
    float drag() const noexcept { return m_Drag; }
    void drag(float value);
    float angularDrag() const noexcept { return m_AngularDrag; }
    void angularDrag(float value);
    // Layers this body's colliders never make contacts with, besides each collider's own.
    int excludeLayers() const noexcept { return m_ExcludeLayers; }
    void excludeLayers(int mask) noexcept {
        if (mask == m_ExcludeLayers) return;
        m_ExcludeLayers = mask;
        detail::LayerChanged(); // the step's filters are read again
    }
    RigidbodyInterpolation interpolation() const noexcept { return RigidbodyInterpolation::None; }
    void interpolation(RigidbodyInterpolation) noexcept {}

    Vector3 velocity() const;
    void velocity(const Vector3& value);
    Vector3 linearVelocity() const { return velocity(); }
    void linearVelocity(const Vector3& value) { velocity(value); }
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void angularVelocity(const Vector3& value);
    float speed() const { return velocity().magnitude(); }

    // The body's pose: the transform's world values; setting them teleports the body.
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    void MovePosition(const Vector3& value) { position(value); }
    void MoveRotation(const Quaternion& value) { rotation(value); }

    // Ignored by kinematic bodies.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world position: the force plus the torque it makes about the body's origin.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    static void Reflect(TypeBuilder<Rigidbody>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsWorld;
    friend struct detail::ContactAccess;

    bool m_IsKinematic = false;
    bool m_UseGravity = true;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    int m_ExcludeLayers = 0;
    std::unique_ptr<detail::BodyNative> m_Native;
};

} // namespace engine
