/*
 * Keeps both sides of a solid contact as checked references and looks up the other side's body,
 * object and transform on demand, so a record that outlives that collider answers null. The ray
 * hit lookups follow the same pattern and answer null when nothing was hit.
 */
#include "engine/physics/Collision.h"

#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <string>

namespace engine {

Collision::Collision(Collider& self, Collider& other, Vector3 relativeVelocity,
                     std::vector<ContactPoint> contacts)
    : m_Self(&self), m_Other(&other), m_RelativeVelocity(relativeVelocity), m_Contacts(std::move(contacts)) {}

Rigidbody* Collision::rigidbody() const {
    Collider* other = m_Other.get();
    return other != nullptr ? other->attachedRigidbody() : nullptr;
}

SceneObject* Collision::sceneObject() const {
    Collider* other = m_Other.get();
    return other != nullptr ? &other->sceneObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* other = m_Other.get();
    return other != nullptr ? &other->transform() : nullptr;
}

// The index must be in 0 to contactCount() - 1, so a record without contacts throws for every
// index. The returned reference points into this record and lasts no longer than it does.
const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        throw IndexOutOfRangeError("Contact index " + std::to_string(index) + " is outside the collision's " +
                                   std::to_string(contactCount()) + " contacts");
    }
    return m_Contacts[static_cast<std::size_t>(index)];
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider != nullptr ? &collider->transform() : nullptr;
}

} // namespace engine
