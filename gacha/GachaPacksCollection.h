#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/PackRngInfo.h"

#include <vector>

namespace GachaSystem::Core {

class GachaPack;
class RandomPackStrategySO;

// The packs a reward can give, each with its chance, and the strategy that picks one.
class GachaPacksCollection : public engine::DataAsset {
public:
    virtual const std::vector<PackRngInfo>& PackRngInfos() const { return packRngInfos; }
    // The packs whose chance is not exactly 0, in list order.
    virtual std::vector<engine::Ref<GachaPack>> GetAllAvailablePacks() const;
    // The strategy's pick; none without a strategy or a pack.
    virtual engine::Ref<GachaPack> GetRandom();

    void randomPackStrategySO(engine::Ref<RandomPackStrategySO> strategy) {
        m_RandomPackStrategySO = std::move(strategy);
    }

    static void Reflect(engine::TypeBuilder<GachaPacksCollection>& t);

private:
    std::vector<PackRngInfo> packRngInfos;
    engine::Ref<RandomPackStrategySO> m_RandomPackStrategySO;
};

} // namespace GachaSystem::Core
