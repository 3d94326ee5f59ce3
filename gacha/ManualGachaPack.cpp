/*
 * Makes a pack's cards from a shop product by passing it to the shared card generator.
 */
#include "gacha/ManualGachaPack.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaCardGenerator.h"
#include "items/ShopProductSO.h"

namespace GachaSystem::Core {

std::optional<GachaPack::CardList> ManualGachaPack::GenerateCards() {
    GachaCardGenerator* generator = GachaCardGenerator::Instance();
    const ShopProductSO* product = m_ShopProductSO.get();
    // Without a generator or a product the answer is no list, not the empty list of the base
    // class, so callers must test the optional before reading it.
    if (generator == nullptr || product == nullptr) return std::nullopt;
    return generator->Generate(*product);
}

void ManualGachaPack::Reflect(engine::TypeBuilder<ManualGachaPack>& t) {
    t.Base<GachaPack>();
    t.Field("m_ShopProductSO", &ManualGachaPack::m_ShopProductSO).Protected();
}

} // namespace GachaSystem::Core
