#include "engine/anim/ParentConstraint.h"

#include "engine/base/Error.h"

namespace engine {

void ParentConstraint::Reflect(TypeBuilder<ParentConstraint>& t) {
    t.Name("engine::ParentConstraint");
    t.Base<Behaviour>();
    t.Field("m_Active", &ParentConstraint::m_Active);
    t.Field("m_Weight", &ParentConstraint::m_Weight);
    t.Field("m_Sources", &ParentConstraint::m_Sources);
}

void ParentConstraint::constraintActive(bool value) {
    if (value && !m_Active) {
        m_Active = true;
        TakeOffsets();
        return;
    }
    m_Active = value;
}

int ParentConstraint::AddSource(const ConstraintSource& source) {
    m_Sources.push_back(source);
    if (m_Active) {
        TakeOffsets();
    }
    return sourceCount() - 1;
}

const ConstraintSource& ParentConstraint::GetSource(int index) const {
    if (index < 0 || index >= sourceCount()) {
        throw IndexOutOfRangeError("Index was outside the bounds of the source list.");
    }
    return m_Sources[static_cast<std::size_t>(index)];
}

void ParentConstraint::RemoveSource(int index) {
    GetSource(index);
    m_Sources.erase(m_Sources.begin() + index);
    if (static_cast<std::size_t>(index) < m_Offsets.size()) {
        m_Offsets.erase(m_Offsets.begin() + index);
    }
}

void ParentConstraint::TakeOffsets() {
    const Transform& own = transform();
    m_Offsets.clear();
    for (const ConstraintSource& source : m_Sources) {
        Offset offset;
        if (const Transform* parent = source.sourceTransform.get()) {
            offset.position = parent->InverseTransformPoint(own.position());
            offset.rotation = Quaternion::Inverse(parent->rotation()) * own.rotation();
        }
        m_Offsets.push_back(offset);
    }
}

void ParentConstraint::LateUpdate() {
    if (!m_Active || m_Offsets.size() != m_Sources.size()) {
        return;
    }
    Vector3 position;
    float total = 0.0f;
    float heaviest = 0.0f;
    Quaternion rotation = transform().rotation();
    for (std::size_t i = 0; i < m_Sources.size(); ++i) {
        const Transform* parent = m_Sources[i].sourceTransform.get();
        const float w = m_Sources[i].weight;
        if (parent == nullptr || w <= 0.0f) {
            continue;
        }
        position += parent->TransformPoint(m_Offsets[i].position) * w;
        total += w;
        if (w > heaviest) {
            heaviest = w;
            rotation = parent->rotation() * m_Offsets[i].rotation;
        }
    }
    if (total <= 0.0f) {
        return;
    }
    Transform& own = transform();
    own.position(Vector3::Lerp(own.position(), position / total, m_Weight));
    own.rotation(Quaternion::Slerp(own.rotation(), rotation, m_Weight));
}

} // namespace engine
