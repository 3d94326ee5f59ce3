/*
 * Turns a level number into an entry of the asset list. The behaviour picks the mapping, which
 * clamps the number or wraps it, and the result is read through At, which does the bounds check.
 * The two loop-back storages replace the plain modulo of the base GetLevel with a wrap that leaves
 * out the first levels.
 */
#include "levels/LevelStorage.h"

#include "core/variables/ValueVariables.h"
#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace Corvane {

LevelAsset* LevelStorage::At(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(m_LevelAssets.size())) return nullptr;
    // A slot inside the list can hold an empty reference, so nullptr does not prove that the
    // number was out of range.
    return m_LevelAssets[static_cast<size_t>(index)].get();
}

LevelAsset* LevelStorage::Clamped(int32_t index) const {
    const auto count = static_cast<int32_t>(m_LevelAssets.size());
    // Needed before the clamp: with a count of 0 the upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (count == 0) return nullptr;
    // With 5 levels, 9 gives index 4 and -2 gives index 0.
    return At(std::clamp(index, 0, count - 1));
}

LevelAsset* LevelStorage::LoopedBackFrom(int32_t loopBackStartLevel, int32_t index) const {
    const auto count = static_cast<int64_t>(m_LevelAssets.size());
    // Negative numbers take this way too and come back from At as nullptr.
    if (count == 0 || index < count) return At(index);
    // Capping the start at the last index keeps count - start at 1 or more, so the modulo below
    // cannot divide by zero.
    const int64_t start = std::clamp<int64_t>(loopBackStartLevel, 0, count - 1);
    // With 5 levels and a start of 3, the numbers 5, 6 and 7 give indices 3, 4 and 3. A start of
    // 10 is capped to 4, and the last level then repeats.
    return At(start + (static_cast<int64_t>(index) - start) % (count - start));
}

LevelAsset* LevelStorage::LoopBackStorageLevel(int32_t loopBackStartLevel, int32_t index,
                                               EndOfLevelBehaviour behaviour) const {
    switch (behaviour) {
    case EndOfLevelBehaviour::Stay:
        return Clamped(index);
    case EndOfLevelBehaviour::LoopBack:
        return LoopedBackFrom(loopBackStartLevel, index);
    }
    return At(index);
}

LevelAsset* LevelStorage::GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const {
    const auto count = static_cast<int32_t>(m_LevelAssets.size());
    switch (behaviour) {
    case EndOfLevelBehaviour::Stay:
        return Clamped(index);
    case EndOfLevelBehaviour::LoopBack:
        // With 5 levels, 7 gives index 2. The remainder keeps the sign of the number, so -1 stays
        // -1 and ends as nullptr.
        return At(count == 0 ? index : index % count);
    }
    return At(index);
}

int32_t LevelStorage::GetLevelIndex(const LevelAsset* levelAsset) const {
    for (size_t i = 0; i < m_LevelAssets.size(); ++i) {
        // The null test stops a null argument from matching an empty slot and returning its index.
        if (m_LevelAssets[i].get() == levelAsset && levelAsset != nullptr) return static_cast<int32_t>(i);
    }
    return -1;
}

void LevelStorage::Reflect(engine::TypeBuilder<LevelStorage>& t) {
    t.Base<engine::DataAsset>();
    t.Field("levelAssets", &LevelStorage::m_LevelAssets).Private();
}

} // namespace Corvane

using Corvane::LevelAsset;

LevelAsset* LoopBackLevelStorage::GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const {
    return LoopBackStorageLevel(loopBackStartLevel, index, behaviour);
}

void LoopBackLevelStorage::Reflect(engine::TypeBuilder<LoopBackLevelStorage>& t) {
    t.Base<Corvane::LevelStorage>();
    t.Field("loopBackStartLevel", &LoopBackLevelStorage::loopBackStartLevel);
    t.Field("playerAchievedContinuousLevel", &LoopBackLevelStorage::m_PlayerAchievedContinuousLevel)
        .Private();
}

LevelAsset* ZR_LevelStorage::GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const {
    return LoopBackStorageLevel(loopBackStartLevel, index, behaviour);
}

void ZR_LevelStorage::Reflect(engine::TypeBuilder<ZR_LevelStorage>& t) {
    t.Base<Corvane::LevelStorage>();
    t.Field("loopBackStartLevel", &ZR_LevelStorage::loopBackStartLevel);
}
