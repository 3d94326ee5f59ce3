#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

// A transform's position, rotation (kept as Euler angles in degrees, each in [0, 360)) and scale.
class TransformData {
public:
    TransformData() = default;
    // Self: local position, local Euler angles and local scale; World: world position, world Euler
    // angles and the lossy scale.
    TransformData(const engine::Transform& transform, engine::Space space);
    TransformData(const engine::Vector3& position, const engine::Quaternion& rotation,
                  const engine::Vector3& scale);
    TransformData(const engine::Vector3& position, const engine::Vector3& eulerAngles,
                  const engine::Vector3& scale)
        : m_Position(position), m_EulerAngles(eulerAngles), m_LocalScale(scale) {}

    static TransformData Default() {
        return {engine::Vector3::zero(), engine::Vector3::zero(), engine::Vector3::one()};
    }

    const engine::Vector3& position() const noexcept { return m_Position; }
    void position(const engine::Vector3& value) noexcept { m_Position = value; }
    const engine::Vector3& scale() const noexcept { return m_LocalScale; }
    void scale(const engine::Vector3& value) noexcept { m_LocalScale = value; }
    const engine::Vector3& eulerAngles() const noexcept { return m_EulerAngles; }
    engine::Quaternion rotation() const { return engine::Quaternion::Euler(m_EulerAngles); }
    void rotation(const engine::Quaternion& value) { m_EulerAngles = value.eulerAngles(); }

    bool operator==(const TransformData&) const = default;

    static void Reflect(engine::TypeBuilder<TransformData>& t);

private:
    engine::Vector3 m_Position;
    engine::Vector3 m_EulerAngles;
    engine::Vector3 m_LocalScale = engine::Vector3::one();
};
