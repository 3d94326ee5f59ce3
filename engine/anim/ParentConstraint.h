#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <vector>

namespace engine {

// One transform a constraint follows, with its weight.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
    static void Reflect(TypeBuilder<ConstraintSource>& t) {
        t.Name("engine::ConstraintSource");
        t.Field("sourceTransform", &ConstraintSource::sourceTransform);
        t.Field("weight", &ConstraintSource::weight);
    }
};

// Moves its object as if it were a child of its sources, late in each frame, while active (a new
// constraint starts inactive). The offsets to each source are taken when it becomes active; the
// position is the weighted mean over the live sources, the rotation follows the heaviest one.
class ParentConstraint : public Behaviour {
public:
    bool constraintActive() const noexcept { return m_Active; }
    void constraintActive(bool value);
    float weight() const noexcept { return m_Weight; }
    void weight(float value) noexcept { m_Weight = value; }

    int sourceCount() const noexcept { return static_cast<int>(m_Sources.size()); }
    int AddSource(const ConstraintSource& source);
    const ConstraintSource& GetSource(int index) const;
    void RemoveSource(int index);

    static void Reflect(TypeBuilder<ParentConstraint>& t);

protected:
    void LateUpdate() override;

private:
    struct Offset {
        Vector3 position;
        Quaternion rotation = Quaternion::identity();
    };
    void TakeOffsets();

    bool m_Active = false;
    float m_Weight = 1.0f;
    std::vector<ConstraintSource> m_Sources;
    std::vector<Offset> m_Offsets;
};

} // namespace engine
