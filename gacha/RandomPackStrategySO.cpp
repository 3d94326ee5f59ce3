/*
 * Makes the plain weighted pick that a collection uses directly and the conditional strategy falls
 * back on.
 */
#include "gacha/RandomPackStrategySO.h"

#include "core/helpers/ArrayExtensions.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaPack.h"

namespace GachaSystem::Core {

engine::Ref<GachaPack> RandomPackStrategySO::GetRandom(const std::vector<PackRngInfo>& packRngInfos) {
    // Returns before the roll, so an empty list costs no draw.
    if (packRngInfos.empty()) return {};
    return ArrayExtensions::GetRandom(packRngInfos).pack;
}

void RandomPackStrategySO::Reflect(engine::TypeBuilder<RandomPackStrategySO>& t) {
    t.Base<engine::DataAsset>();
}

} // namespace GachaSystem::Core
