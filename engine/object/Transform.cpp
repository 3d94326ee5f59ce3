/*
 * Stores a local pose per transform and derives world values by going up the parent chain. World
 * setters convert into the parent's space and end in the local setters, which take a new number
 * from the shared count and so make the kept world matrices stale. SetParent keeps the parent's
 * child list, the scene's root list and the scene number in step, then reports the change and
 * activates or deactivates the object if its active state came out different.
 */
#include "engine/object/Transform.h"

#include "engine/base/Error.h"
#include "engine/log/Log.h"
#include "engine/math/SameBits.h"
#include "engine/object/HierarchyHooks.h"
#include "engine/object/Lifecycle.h"
#include "engine/runtime/SceneRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The signed scale of a matrix along the axes of `rotation` (exact without skew, keeps mirroring).
Vector3 ScaleAlong(const Matrix4x4& m, const Quaternion& rotation) {
    // Each column is the image of one local axis. Projecting it on the rotated axis keeps the
    // sign: a local x scale of -2 gives -2, where the column's length would give 2.
    const Vector4 c0 = m.GetColumn(0), c1 = m.GetColumn(1), c2 = m.GetColumn(2);
    return {Vector3::Dot({c0.x, c0.y, c0.z}, rotation * Vector3::right()),
            Vector3::Dot({c1.x, c1.y, c1.z}, rotation * Vector3::up()),
            Vector3::Dot({c2.x, c2.y, c2.z}, rotation * Vector3::forward())};
}

} // namespace

// A setter handed the value already stored (bit for bit) changes nothing, so the pose keeps its version
// and whatever was kept against it stays valid.
void Transform::localPosition(const Vector3& value) {
    if (SameBits(value, m_LocalPosition)) return;
    m_LocalPosition = value;
    Changed();
}
void Transform::localRotation(const Quaternion& value) {
    if (SameBits(value, m_LocalRotation)) return;
    m_LocalRotation = value;
    Changed();
}
void Transform::localScale(const Vector3& value) {
    if (SameBits(value, m_LocalScale)) return;
    m_LocalScale = value;
    Changed();
}

// Both values are stored under a single new number; the call is skipped only when neither differs.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (SameBits(position, m_LocalPosition) && SameBits(rotation, m_LocalRotation)) return;
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    Changed();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The count is shared, so a change to any transform makes this miss. Making a transform
    // already raises the count to at least 1, so the initial m_WorldAt of 0 never matches.
    if (m_WorldAt == s_Versions) return m_World;
    const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The recursion refreshes the ancestors' kept matrices too, so siblings read next reuse the
    // parent's product.
    m_World = m_Parent != nullptr ? m_Parent->localToWorldMatrix() * local : local;
    m_WorldAt = s_Versions;
    return m_World;
}

// Only the parent's matrix is needed: this transform's own rotation and scale do not move its
// origin.
Vector3 Transform::position() const {
    return m_Parent != nullptr ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::position(const Vector3& value) {
    localPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    return m_Parent != nullptr ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

// World rotation is parent * local, so local is inverse(parent) * world: under a parent turned 90
// degrees about up, a wanted 120 about up is stored as 30.
void Transform::rotation(const Quaternion& value) {
    localRotation(m_Parent != nullptr ? Quaternion::Inverse(m_Parent->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
    // A root's is its own scale exactly; read back through a turned matrix it would carry rounding.
    if (m_Parent == nullptr) return m_LocalScale;
    return ScaleAlong(localToWorldMatrix(), rotation());
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    this->position(position);
    this->rotation(rotation);
}

Transform& Transform::root() noexcept {
    Transform* at = this;
    while (at->m_Parent != nullptr) {
        at = at->m_Parent;
    }
    return *at;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw IndexOutOfRangeError("Child index " + std::to_string(index) + " is out of range: \"" + name() +
                                   "\" has " + std::to_string(childCount()) + " children");
    }
    return *m_Children[static_cast<size_t>(index)];
}

// The walk starts at this transform itself, which lets SetParent refuse both a self-parent and a
// loop with one test.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* at = this; at != nullptr; at = at->m_Parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Naming the present parent again changes nothing, so it does not move the object to the end
    // of its siblings either.
    if (newParent == m_Parent) {
        return;
    }
    SceneObject& self = sceneObject();
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Error("Cannot make \"" + name() + "\" a child of \"" + newParent->name() +
                   "\": that is the object itself or one of its descendants");
        return;
    }
    if (newParent != nullptr && (newParent->sceneObject().isBeingDestroyed() || !newParent->IsAlive())) {
        Log::Error("Cannot make \"" + name() + "\" a child of \"" + newParent->name() +
                   "\": that object is being destroyed");
        return;
    }
    // World pose and active state must be read before the links change; afterwards they would
    // already be those under the new parent.
    const Matrix4x4 world = localToWorldMatrix();
    const Quaternion worldRotation = rotation();
    const bool wasActive = self.activeInHierarchy();
    if (m_Parent != nullptr) detail::HierarchyChanged(*m_Parent);

    if (m_Parent != nullptr) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        // The object leaves the root list while its m_Scene still names the old scene; AssignScene
        // overwrites that further down.
        detail::SceneRegistry::RemoveRoot(self);
    }
    m_Parent = newParent;
    // Needed even when the local values stay, since the new parent alone changes the world pose
    // and the kept matrices must not be reused.
    Changed();
    if (newParent != nullptr) {
        newParent->m_Children.push_back(this);
        AssignScene(newParent->sceneObject().m_Scene);
    } else {
        // Detaching leaves m_Scene alone: the object becomes a root of the scene it was already
        // in.
        detail::SceneRegistry::AddRoot(self.m_Scene, self);
    }

    if (worldPositionStays) {
        // Under a parent at x = 10 with scale 2, a child kept at world x = 14 with scale 1 gets
        // local x = (14 - 10) / 2 = 2 and local scale 0.5.
        const Matrix4x4 local = newParent != nullptr ? newParent->worldToLocalMatrix() * world : world;
        m_LocalPosition = local.GetPosition();
        m_LocalRotation =
            newParent != nullptr ? Quaternion::Inverse(newParent->rotation()) * worldRotation : worldRotation;
        // m_LocalRotation has to be set by now, because the scale is measured along its axes.
        m_LocalScale = ScaleAlong(local, m_LocalRotation);
        // The fields were written directly, past the setters, so the new pose needs its own
        // number.
        Changed();
    }
    OnParentChanged();
    detail::HierarchyChanged(*this);

    const bool isActive = self.activeInHierarchy();
    // Activation comes last, when links, scene and pose are final. Objects in a batch or being
    // destroyed are left out.
    if (wasActive != isActive && !self.m_InBatch && !self.isBeingDestroyed()) {
        if (isActive) {
            detail::LifecycleAccess::Activate(self);
        } else {
            detail::LifecycleAccess::Deactivate(self);
        }
    }
}

// Each object stores its own scene number, so the whole subtree has to be visited.
void Transform::AssignScene(int scene) {
    sceneObject().m_Scene = scene;
    for (Transform* child : m_Children) {
        child->AssignScene(scene);
    }
}

int Transform::GetSiblingIndex() const {
    if (m_Parent != nullptr) {
        const auto& siblings = m_Parent->m_Children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    // Without a parent the order is that of the scene's root list, which holds scene objects, not
    // transforms. An unlisted object reports 0.
    if (const auto* roots = detail::SceneRegistry::Roots(sceneObject().m_Scene)) {
        const auto at = std::find(roots->begin(), roots->end(), &sceneObject());
        return at != roots->end() ? static_cast<int>(at - roots->begin()) : 0;
    }
    return 0;
}

namespace {

template <class T> void MoveWithin(std::vector<T*>& list, T* item, int index) {
    const auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) {
        return;
    }
    // The item is taken out first, so the index counts places in the shortened list and is where
    // the item ends up: moving A to 2 in A B C D gives B C A D.
    list.erase(at);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}

} // namespace

void Transform::SetSiblingIndex(int index) {
    if (m_Parent != nullptr) {
        MoveWithin(m_Parent->m_Children, this, index);
        detail::HierarchyChanged(*m_Parent);
    } else if (auto* roots = detail::SceneRegistry::Roots(sceneObject().m_Scene)) {
        MoveWithin(*roots, &sceneObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in MoveWithin: any index past the end means the last place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The rest of the path is empty after the last name, which ends the loop; "a/" therefore
        // finds the same child as "a".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->m_Children) {
            // The first child with the name wins. If the rest of the path fails below it, a later
            // sibling of the same name is not tried.
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    // SetParent erases the child from m_Children, so the list shrinks on each pass; a range loop
    // over it would be invalidated.
    while (!m_Children.empty()) {
        m_Children.back()->SetParent(nullptr, true);
    }
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // TransformDirection leaves scale out, so a Self move of (0, 0, 1) covers one world unit even
    // on an object scaled by 5.
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as in the other
        // branch, about the world's.
        localRotation(m_LocalRotation * delta);
    } else {
        rotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self) {
        localRotation(m_LocalRotation * delta);
    } else {
        rotation(delta * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    // The offset from the point is turned and added back: at (2, 0, 0), a half turn about up
    // around the origin leads to about (-2, 0, 0). The rotation then takes the same turn, so the
    // object keeps its side towards the point.
    position(point + delta * (position() - point));
    rotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::TakeOver(Transform& previous) {
    m_LocalPosition = previous.m_LocalPosition;
    m_LocalRotation = previous.m_LocalRotation;
    m_LocalScale = previous.m_LocalScale;
    m_Parent = previous.m_Parent;
    Changed();
    if (m_Parent != nullptr) {
        // Replacing the pointer in place keeps the sibling index. A root needs no such step, as
        // the root list holds scene objects.
        std::replace(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), &previous, this);
    }
    m_Children = std::move(previous.m_Children);
    // A moved-from vector has no guaranteed content; clearing it makes sure the old transform no
    // longer lists these children.
    previous.m_Children.clear();
    previous.m_Parent = nullptr;
    for (Transform* child : m_Children) {
        child->m_Parent = this;
        child->Changed();
    }
}

} // namespace engine
