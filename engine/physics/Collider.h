#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/HierarchyHooks.h"

#include <cstdint>
#include <memory>

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderNative;
struct PhysicsWorld;
struct ContactAccess;
} // namespace detail

// The shape a collider has in world space, as the physics world last placed it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;     // box
    float radius = 0.0f;     // sphere, capsule
    float halfLength = 0.0f; // capsule: half the distance between its end spheres' centres
    int axis = 1;            // capsule: its axis in the object's space (0 x, 1 y, 2 z)

    // Capsule: the centres of its end spheres.
    Vector3 SegmentA() const;
    Vector3 SegmentB() const;
    Vector3 ClosestPoint(const Vector3& position) const;
    Bounds bounds() const;
};

// A shape in the physics world. It takes part while it is enabled and its object is active in the
// hierarchy. A collider belongs to the nearest rigid body at or above its object (its attached rigid
// body); without one it is static and follows its transform. Triggers report overlaps instead of
// colliding.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const noexcept { return m_IsTrigger; }
    void isTrigger(bool value);
    // Layers this collider never makes contacts with (queries ignore it).
    int excludeLayers() const noexcept { return m_ExcludeLayers; }
    void excludeLayers(int mask) noexcept {
        if (mask == m_ExcludeLayers) return;
        m_ExcludeLayers = mask;
        detail::LayerChanged(); // the step's filters are read again
    }
    const Vector3& center() const noexcept { return m_Center; }
    void center(const Vector3& value);

    Rigidbody* attachedRigidbody() const;
    // The axis-aligned box around the collider in world space.
    Bounds bounds() const;
    // The point of the collider nearest to `position` (the position itself when it lies inside).
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }
    // The world shape from the current transform (its pose read again only once it has moved).
    ColliderShape worldShape() const;

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    Collider();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The world shape for an object at this pose and lossy scale (the centre offset applied).
    virtual ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                                  const Vector3& scale) const = 0;
    // Sizes changed: the world rebuilds the shape at the next sync.
    void ShapeChanged();
    Vector3 CenterAt(const Vector3& position, const Quaternion& rotation, const Vector3& scale) const;

private:
    friend struct detail::PhysicsWorld;
    friend struct detail::ContactAccess;

    // The transform's world pose and lossy scale as `worldShape()` last read them, kept while the
    // transform's pose version stays the same (the sizes are applied afresh at every read).
    struct Pose {
        std::uint64_t version = 0; // transform versions start at 1
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    bool m_IsTrigger = false;
    int m_ExcludeLayers = 0;
    Vector3 m_Center;
    std::unique_ptr<detail::ColliderNative> m_Native;
    mutable Pose m_Pose;
};

} // namespace engine
