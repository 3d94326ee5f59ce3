#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a scene object and its place in the hierarchy: a parent and ordered
// children (inactive ones included). World values compose the parents' local values; rotation ignores
// the sign of scale, so a negative scale mirrors points and directions but not the rotation.
class Transform : public Component {
public:
    Transform() = default;

    // ---- hierarchy
    Transform* parent() const noexcept { return m_Parent; }
    // Same as SetParent(parent, true).
    void parent(Transform* value) { SetParent(value, true); }
    // Reparents; with worldPositionStays the world position, rotation and scale are kept, otherwise the
    // local ones. Refused with an error log when the parent is this transform or one of its descendants,
    // or is being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root() noexcept;
    int childCount() const noexcept { return static_cast<int>(m_Children.size()); }
    // Throws IndexOutOfRangeError for an index outside [0, childCount).
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const noexcept { return m_Children; }
    // True for this transform and for its descendants of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const noexcept;
    // Index among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    // Moves among the siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or by a path "a/b/c" of names below this one (inactive ones included).
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // ---- local values
    const Vector3& localPosition() const noexcept { return m_LocalPosition; }
    void localPosition(const Vector3& value);
    const Quaternion& localRotation() const noexcept { return m_LocalRotation; }
    void localRotation(const Quaternion& value);
    const Vector3& localScale() const noexcept { return m_LocalScale; }
    void localScale(const Vector3& value);
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void localEulerAngles(const Vector3& degrees) { localRotation(Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world values
    Vector3 position() const;
    void position(const Vector3& value);
    Quaternion rotation() const;
    void rotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(const Vector3& degrees) { rotation(Quaternion::Euler(degrees)); }
    // World scale as far as a scale vector can tell it (exact without skew).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void forward(const Vector3& value) { rotation(Quaternion::LookRotation(value)); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void right(const Vector3& value) { rotation(Quaternion::FromToRotation(Vector3::right(), value)); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void up(const Vector3& value) { rotation(Quaternion::FromToRotation(Vector3::up(), value)); }

    // Changes of the pose, without reading it back: every change of this transform's local values or
    // parent takes a new number from one process-wide count, so a later change has a larger number; a
    // setter handed the value already stored (bit for bit) changes nothing and takes none.
    // `poseVersion()` is the largest of this transform and its ancestors: while it stays the same, so
    // do the world position, rotation and scale (how the physics sees that a collider has not moved).
    std::uint64_t localVersion() const noexcept { return m_Version; }
    // The number the latest change of any transform (or the latest transform made) took: while it stays
    // the same, no pose anywhere has changed.
    static std::uint64_t latestVersion() noexcept { return s_Versions; }
    std::uint64_t poseVersion() const noexcept {
        std::uint64_t version = m_Version;
        for (const Transform* at = m_Parent; at != nullptr; at = at->m_Parent)
            version = at->m_Version > version ? at->m_Version : version;
        return version;
    }

    // Kept from the last read while no transform anywhere has changed since (the count above), so
    // reading positions of a world at rest multiplies no matrices; a kept matrix is the one the same
    // values give, bit for bit.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // Points: position, rotation and scale. Directions: rotation only. Vectors: rotation and scale.
    Vector3 TransformPoint(const Vector3& point) const {
        return localToWorldMatrix().MultiplyPoint3x4(point);
    }
    Vector3 InverseTransformPoint(const Vector3& point) const {
        return worldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }
    Vector3 TransformVector(const Vector3& vector) const {
        return localToWorldMatrix().MultiplyVector(vector);
    }
    Vector3 InverseTransformVector(const Vector3& vector) const {
        return worldToLocalMatrix().MultiplyVector(vector);
    }

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

protected:
    // Called after the parent changed (derived transforms such as the UI's react here).
    virtual void OnParentChanged() {}
    // Copies hierarchy links and local values from the transform this one replaces.
    virtual void TakeOver(Transform& previous);

private:
    friend class SceneObject;
    friend struct detail::LifecycleAccess;
    friend struct detail::SceneRegistry;

    void AssignScene(int scene);
    void Changed() noexcept { m_Version = ++s_Versions; }

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    static inline std::uint64_t s_Versions = 0;
    std::uint64_t m_Version = ++s_Versions;
    // localToWorldMatrix's last answer and the count it was computed at (0: none yet).
    mutable Matrix4x4 m_World;
    mutable std::uint64_t m_WorldAt = 0;
};

} // namespace engine
