/*
 * Fills a transform record from a live transform or from separate values, and describes its fields
 * for reflection.
 */
#include "ui/TransformData.h"

#include "engine/assets/TypeBuilder.h"

// The space is not stored, so the reader of a record has to know which one it was taken in; a
// value other than Self takes the world branch.
TransformData::TransformData(const engine::Transform& transform, engine::Space space) {
    if (space == engine::Space::Self) {
        m_Position = transform.localPosition();
        m_EulerAngles = transform.localEulerAngles();
        m_LocalScale = transform.localScale();
    } else {
        m_Position = transform.position();
        m_EulerAngles = transform.eulerAngles();
        m_LocalScale = transform.lossyScale();
    }
}

// Only the Euler angles are kept; rotation() builds a quaternion from them again.
TransformData::TransformData(const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector3& scale)
    : m_Position(position), m_EulerAngles(rotation.eulerAngles()), m_LocalScale(scale) {}

void TransformData::Reflect(engine::TypeBuilder<TransformData>& t) {
    t.Field("m_Position", &TransformData::m_Position).Private();
    t.Field("m_EulerAngles", &TransformData::m_EulerAngles).Private();
    t.Field("m_LocalScale", &TransformData::m_LocalScale).Private();
}
