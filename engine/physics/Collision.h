#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point of a contact: `normal` points from the other collider towards this one; `separation`
// is negative while the shapes overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

// A contact between two solid colliders, as seen by one side: `collider()` is the other one.
// Two records are equal when they are between the same two colliders, seen from the same side, so a
// list of the contacts in progress can take an exit's record out again.
class Collision {
public:
    Collision() = default;
    Collision(Collider& self, Collider& other, Vector3 relativeVelocity, std::vector<ContactPoint> contacts);

    // The other collider, its body, object and transform; none once it is destroyed.
    Collider* collider() const { return m_Other.get(); }
    Rigidbody* rigidbody() const;
    SceneObject* sceneObject() const;
    Transform* transform() const;
    Collider* thisCollider() const { return m_Self.get(); }
    // This side's velocity minus the other side's at the start of the step.
    const Vector3& relativeVelocity() const noexcept { return m_RelativeVelocity; }
    const std::vector<ContactPoint>& contacts() const noexcept { return m_Contacts; }
    int contactCount() const noexcept { return static_cast<int>(m_Contacts.size()); }
    const ContactPoint& GetContact(int index) const;

    bool operator==(const Collision& other) const noexcept {
        return m_Self == other.m_Self && m_Other == other.m_Other;
    }

private:
    Ref<Collider> m_Self;
    Ref<Collider> m_Other;
    Vector3 m_RelativeVelocity;
    std::vector<ContactPoint> m_Contacts;
};

} // namespace engine
