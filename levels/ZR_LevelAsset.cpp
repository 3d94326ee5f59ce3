/*
 * Holds a level's authored data and picks runner phases from its pools. The structs nest by value
 * down to a single enemy, and each reflects its own fields. The played mark is kept in the
 * preferences, not in the asset.
 */
#include "levels/ZR_LevelAsset.h"

#include "core/helpers/ArrayExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"
#include "levels/characters/EntityAssets.h"
#include "levels/phases/SurferPhase.h"

#include <algorithm>

namespace {

std::vector<engine::Ref<SurferPhase>> FirstOf(std::vector<engine::Ref<SurferPhase>> list, int32_t amount) {
    // Clamping in 64 bits keeps the count within the list: from three phases, an amount of 5 keeps
    // 3 and an amount of -1 keeps none.
    const size_t keep =
        static_cast<size_t>(std::clamp<int64_t>(amount, 0, static_cast<int64_t>(list.size())));
    list.resize(keep);
    return list;
}

} // namespace

std::vector<engine::Ref<SurferPhase>> RunnerPool::GetPhases() const {
    return FirstOf(phases, phaseAmountToPick);
}

std::vector<engine::Ref<SurferPhase>> RunnerPool::GetRandomPhases() const {
    std::vector<engine::Ref<SurferPhase>> copy = phases;
    // Shuffles a copy, so the authored order that GetPhases relies on stays intact.
    ArrayExtensions::Shuffle(copy);
    return FirstOf(std::move(copy), phaseAmountToPick);
}

void RunnerPool::Reflect(engine::TypeBuilder<RunnerPool>& t) {
    t.Field("phaseAmountToPick", &RunnerPool::phaseAmountToPick);
    t.Field("phases", &RunnerPool::phases);
}

void EnemyData::Reflect(engine::TypeBuilder<EnemyData>& t) {
    t.Field("enemySO", &EnemyData::enemySO);
    t.Field("gridPosition", &EnemyData::gridPosition);
    t.Field("level", &EnemyData::level);
}

void RPGSubPhaseData::Reflect(engine::TypeBuilder<RPGSubPhaseData>& t) {
    t.Field("enemies", &RPGSubPhaseData::enemies);
}

void RPGPhaseData::Reflect(engine::TypeBuilder<RPGPhaseData>& t) {
    t.Field("subPhaseDatas", &RPGPhaseData::subPhaseDatas);
}

bool ZR_LevelAsset::hasPlayed() const {
    // A missing key reads as 0, meaning not played. The key is built from the name, so renaming an
    // asset loses its mark and assets with equal names share one.
    return engine::Prefs::GetInt("Level-" + name(), 0) == 1;
}

void ZR_LevelAsset::hasPlayed(bool value) {
    engine::Prefs::SetInt("Level-" + name(), value ? 1 : 0);
}

void ZR_LevelAsset::Reflect(engine::TypeBuilder<ZR_LevelAsset>& t) {
    t.Base<Corvane::PrefabBasedLevelAsset>();
    t.Field("runnerPools", &ZR_LevelAsset::runnerPools);
    t.Field("levelBasedRPGPhaseDatas", &ZR_LevelAsset::levelBasedRPGPhaseDatas);
}
