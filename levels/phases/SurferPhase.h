#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "levels/phases/LevelPhaseBase.h"

#include <string>
#include <utility>

namespace engine {
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

// A runner phase. This is the part the level controller needs to lay the chain out; the run itself comes
// with the runner code.
class SurferPhase : public LevelPhaseBase {
public:
    // The name of the template this phase was made from (the analytics texts name the runner by it).
    std::string prefabName;

    // Where the next phase starts, and facing where: the end pivot's world pose, or this phase's own.
    engine::Vector3 GetEndPos() const;
    engine::Quaternion GetEndRot() const;

    void endPoint(engine::Ref<engine::Transform> value) { m_EndPoint = std::move(value); }

    static void Reflect(engine::TypeBuilder<SurferPhase>& t);

protected:
    engine::Ref<engine::Transform> m_EndPoint;
};
