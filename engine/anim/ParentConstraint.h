#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

// A transform that drives a constraint, with its share of the result.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
    static void Reflect(TypeBuilder<ConstraintSource>& t);
};

// Moves and turns its object as if it were a child of its sources (a visible model following a
// physics body). Each source's pose is taken with that source's translation offset (in the
// source's axes, unscaled) and rotation offset; several sources are averaged by their weights.
// The result is blended from the rest pose (translationAtRest / rotationAtRest, local to the
// parent) by `weight`: 1 follows fully, 0 stays at rest, as does a constraint whose live sources
// weigh nothing. Only an active, enabled constraint moves its object, once per frame after the
// animators (before LateUpdate), so it sees where physics and Update left the sources.
class ParentConstraint : public Behaviour {
public:
    static void Reflect(TypeBuilder<ParentConstraint>& t);
    ParentConstraint();
    ~ParentConstraint() override;

    bool constraintActive = false;
    float weight() const { return m_Weight; }
    void weight(float w);
    Vector3 translationAtRest;
    Vector3 rotationAtRest; // Euler degrees

    int sourceCount() const { return static_cast<int>(m_Sources.size()); }
    // Returns the new source's index.
    int AddSource(const ConstraintSource& source);
    void RemoveSource(int index);
    ConstraintSource GetSource(int index) const;
    void SetSource(int index, const ConstraintSource& source);
    void SetSources(const std::vector<ConstraintSource>& sources);
    Vector3 GetTranslationOffset(int index) const;
    void SetTranslationOffset(int index, const Vector3& offset);
    Vector3 GetRotationOffset(int index) const; // Euler degrees
    void SetRotationOffset(int index, const Vector3& euler);

    // One evaluation (the constraint system calls it every frame).
    void Evaluate();
    static const std::vector<ParentConstraint*>& all() { return s_All; }

private:
    size_t Checked(int index) const;

    float m_Weight = 1.0f;
    std::vector<ConstraintSource> m_Sources;
    std::vector<Vector3> m_TranslationOffsets;
    std::vector<Vector3> m_RotationOffsets;
    static inline std::vector<ParentConstraint*> s_All;
};

// Puts constraint evaluation into the frame loop (after the animators); once per process.
void EnsureConstraintSystem();

} // namespace engine
