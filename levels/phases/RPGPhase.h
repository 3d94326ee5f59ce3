#pragma once
#include "engine/base/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "levels/phases/LevelPhaseBase.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

struct EnemyData;

// A combat phase, one per sub-wave; the sub-waves of one fight are chained through nextRPGPhase. This is
// the part the level controller needs to lay the chain out: the fight itself comes with the combat code.
class RPGPhase : public LevelPhaseBase {
public:
    // A fight after the perk shop starts with the number of its sub-waves; each sub-wave's end follows.
    static inline engine::Event<int32_t> OnStartFight;
    static inline engine::Event<> OnEndFight;

    engine::Ref<RPGPhase> nextRPGPhase;
    // Whether the perk shop opens before this fight.
    bool shouldPickPerk = false;

    // The phases of the chain from this one to its last (1 without a next one).
    int32_t CountSubWave() const;
    // The chain's last phase (this one without a next one); its container gathers the chain's tiles.
    RPGPhase& FindLastRPGPhase();

    // Where the next phase starts: the end pivot, or this phase's own position without one.
    engine::Vector3 GetEndPos() const;
    // Places an enemy of this sub-wave on its grid cell: sideways x, forward y cells from the spawn
    // pivot (this phase without one), facing back along the phase.
    virtual void SetupEnemy(engine::SceneObject& enemy, const EnemyData& data);

    void endPoint(engine::Ref<engine::Transform> value) { m_EndPoint = std::move(value); }

    static void Reflect(engine::TypeBuilder<RPGPhase>& t);

protected:
    engine::Ref<engine::Transform> m_EndPoint;
    engine::Ref<engine::Transform> m_SpawnPivot;
    float m_CellSize = 1.5f;
};
