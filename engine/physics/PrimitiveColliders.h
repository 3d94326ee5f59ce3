#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's space (scaled and turned with it).
class BoxCollider : public Collider {
public:
    const Vector3& size() const noexcept { return m_Size; }
    void size(const Vector3& value);

    static void Reflect(TypeBuilder<BoxCollider>& t);

protected:
    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) const override;

private:
    Vector3 m_Size = Vector3::one();
};

// A sphere of `radius` around `center`; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const noexcept { return m_Radius; }
    void radius(float value);

    static void Reflect(TypeBuilder<SphereCollider>& t);

protected:
    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) const override;

private:
    float m_Radius = 0.5f;
};

// A capsule along one axis of the object (`direction` 0 = x, 1 = y, 2 = z): `height` end to end,
// caps included, and `radius`. A height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
public:
    float radius() const noexcept { return m_Radius; }
    void radius(float value);
    float height() const noexcept { return m_Height; }
    void height(float value);
    int direction() const noexcept { return m_Direction; }
    void direction(int value);

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

protected:
    ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

} // namespace engine
