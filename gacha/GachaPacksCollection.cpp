/*
 * Filters the weighted packs and hands them to the strategy asset for a pick. The list and the
 * strategy are both asset fields, and the choice itself is left wholly to the strategy.
 */
#include "gacha/GachaPacksCollection.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaPack.h"
#include "gacha/RandomPackStrategySO.h"

namespace GachaSystem::Core {

std::vector<engine::Ref<GachaPack>> GachaPacksCollection::GetAllAvailablePacks() const {
    std::vector<engine::Ref<GachaPack>> available;
    for (const PackRngInfo& info : packRngInfos) {
        // An exact comparison, so even a tiny chance counts; an entry without a pack is not
        // filtered out.
        if (info.probability != 0.0f) available.push_back(info.pack);
    }
    return available;
}

engine::Ref<GachaPack> GachaPacksCollection::GetRandom() {
    RandomPackStrategySO* strategy = m_RandomPackStrategySO.get();
    // The strategy gets the whole list, entries with chance 0 included.
    return strategy != nullptr ? strategy->GetRandom(packRngInfos) : engine::Ref<GachaPack>();
}

void GachaPacksCollection::Reflect(engine::TypeBuilder<GachaPacksCollection>& t) {
    t.Base<engine::DataAsset>();
    t.Field("packRngInfos", &GachaPacksCollection::packRngInfos).Private();
    t.Field("randomPackStrategySO", &GachaPacksCollection::m_RandomPackStrategySO).Private();
}

} // namespace GachaSystem::Core
