#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "levels/LevelAsset.h"

#include <cstdint>
#include <vector>

class ItemSO;
class SurferPhase;

// A pool of runner phases of a level.
struct RunnerPool {
    int32_t phaseAmountToPick = 0;
    std::vector<engine::Ref<SurferPhase>> phases;

    // The first phaseAmountToPick entries (fewer when the pool is shorter).
    std::vector<engine::Ref<SurferPhase>> GetPhases() const;
    // The first phaseAmountToPick entries of a shuffled copy (draws through engine::Random).
    std::vector<engine::Ref<SurferPhase>> GetRandomPhases() const;

    static void Reflect(engine::TypeBuilder<RunnerPool>& t);
};

// One enemy of a sub-wave: its item, its grid cell from the phase's spawn pivot (sideways, forward) and
// its upgrade level.
struct EnemyData {
    engine::Ref<ItemSO> enemySO;
    engine::Vector2Int gridPosition;
    int32_t level = 1;

    static void Reflect(engine::TypeBuilder<EnemyData>& t);
};

struct RPGSubPhaseData {
    std::vector<EnemyData> enemies;

    static void Reflect(engine::TypeBuilder<RPGSubPhaseData>& t);
};

// One combat phase: its sub-waves in order.
struct RPGPhaseData {
    std::vector<RPGSubPhaseData> subPhaseDatas;

    static void Reflect(engine::TypeBuilder<RPGPhaseData>& t);
};

// One level of a chapter: an object template whose root carries the level controller, with the runner
// pools and the combat phases the controller lays out.
class ZR_LevelAsset : public Corvane::PrefabBasedLevelAsset {
public:
    std::vector<RunnerPool> runnerPools;
    std::vector<RPGPhaseData> levelBasedRPGPhaseDatas;

    // Whether the level was played before: the preference int "Level-" + the asset's name is 1.
    bool hasPlayed() const;
    void hasPlayed(bool value);

    static void Reflect(engine::TypeBuilder<ZR_LevelAsset>& t);
};
