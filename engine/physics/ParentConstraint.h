#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {

class Transform;
template <class T>
class TypeBuilder;

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;

    static void Reflect(TypeBuilder<ConstraintSource>& t);
};

// Makes its object follow the weighted pose of its sources: each source's pose with the source's
// offsets (translation in the source's space, rotation in Euler degrees after the source's), blended
// by the sources' weights, then from the rest pose by `weight`. Applied while active and enabled,
// after each physics step and again after LateUpdate, so a visible object follows a simulated body.
class ParentConstraint : public Behaviour {
public:
    bool constraintActive() const noexcept { return m_Active; }
    void constraintActive(bool value) noexcept { m_Active = value; }
    float weight() const noexcept { return m_Weight; }
    void weight(float value) noexcept { m_Weight = value; }
    const Vector3& translationAtRest() const noexcept { return m_TranslationAtRest; }
    void translationAtRest(const Vector3& value) noexcept { m_TranslationAtRest = value; }
    const Vector3& rotationAtRest() const noexcept { return m_RotationAtRest; }
    void rotationAtRest(const Vector3& value) noexcept { m_RotationAtRest = value; }

    int sourceCount() const noexcept { return static_cast<int>(m_Sources.size()); }
    // Returns the new source's index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    const ConstraintSource& GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    void SetTranslationOffset(int index, const Vector3& offset);
    Vector3 GetTranslationOffset(int index) const;
    void SetRotationOffset(int index, const Vector3& eulerDegrees);
    Vector3 GetRotationOffset(int index) const;

    // Moves the object to the constrained pose now.
    void Apply();

    static void Reflect(TypeBuilder<ParentConstraint>& t);

protected:
    void OnEnable() override;

private:
    void CheckIndex(int index) const;

    bool m_Active = false;
    float m_Weight = 1.0f;
    Vector3 m_TranslationAtRest;
    Vector3 m_RotationAtRest;
    std::vector<ConstraintSource> m_Sources;
    std::vector<Vector3> m_TranslationOffsets;
    std::vector<Vector3> m_RotationOffsets;
};

} // namespace engine
