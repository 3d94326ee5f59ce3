#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"
#include "levels/LevelAsset.h"

#include <cstdint>
#include <vector>

class IntVariable;

namespace Corvane {

// Maps a level number to a level asset. A number outside the list after the mapping gives nullptr.
class LevelStorage : public engine::DataAsset {
public:
    enum class EndOfLevelBehaviour { Stay = 0, LoopBack = 1 };

    const std::vector<engine::Ref<LevelAsset>>& LevelAssets() const noexcept { return m_LevelAssets; }
    void LevelAssets(std::vector<engine::Ref<LevelAsset>> assets) { m_LevelAssets = std::move(assets); }

    // Stay clamps the number to the list; LoopBack takes it modulo the count (an empty list keeps it);
    // any other behaviour takes the number as given.
    virtual LevelAsset* GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const;
    // The asset's place in the list, or -1.
    virtual int32_t GetLevelIndex(const LevelAsset* levelAsset) const;

    static void Reflect(engine::TypeBuilder<LevelStorage>& t);

protected:
    LevelAsset* At(int64_t index) const;
    // Stay: the number clamped to [0, count - 1].
    LevelAsset* Clamped(int32_t index) const;
    // LoopBack of the loop-back storages: a number below the count stays; later ones cycle through the
    // levels from `loopBackStartLevel` (clamped to the list) on.
    LevelAsset* LoopedBackFrom(int32_t loopBackStartLevel, int32_t index) const;
    // GetLevel of the loop-back storages: Stay clamps, LoopBack loops back from `loopBackStartLevel`.
    LevelAsset* LoopBackStorageLevel(int32_t loopBackStartLevel, int32_t index,
                                     EndOfLevelBehaviour behaviour) const;

private:
    std::vector<engine::Ref<LevelAsset>> m_LevelAssets;
};
ZR_ENUM(LevelStorage::EndOfLevelBehaviour, "Corvane::LevelStorage::EndOfLevelBehaviour", Stay, LoopBack)

} // namespace Corvane

// A storage whose levels, once all played, repeat from `loopBackStartLevel` on (the first ones are
// played once).
class LoopBackLevelStorage : public Corvane::LevelStorage {
public:
    int32_t loopBackStartLevel = 3;

    const engine::Ref<IntVariable>& PlayerAchievedContinuousLevel() const noexcept {
        return m_PlayerAchievedContinuousLevel;
    }

    Corvane::LevelAsset* GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const override;

    static void Reflect(engine::TypeBuilder<LoopBackLevelStorage>& t);

private:
    engine::Ref<IntVariable> m_PlayerAchievedContinuousLevel; // not read
};

// The game's loop-back storage, for a state game controller given one in a scene; the game's own levels
// are kept by the chapter storage.
class ZR_LevelStorage : public Corvane::LevelStorage {
public:
    int32_t loopBackStartLevel = 3;

    Corvane::LevelAsset* GetLevel(int32_t index, EndOfLevelBehaviour behaviour) const override;

    static void Reflect(engine::TypeBuilder<ZR_LevelStorage>& t);
};
