#pragma once
#include "engine/object/Ref.h"
#include "gacha/GachaPack.h"

class ShopProductSO;

namespace GachaSystem::Core {

// A pack whose cards are those of a shop product, made by the scene's card generator. No product is
// turned into cards yet, so such a pack gives no list (read as no cards).
class ManualGachaPack : public GachaPack {
public:
    std::optional<CardList> GenerateCards() override;

    static void Reflect(engine::TypeBuilder<ManualGachaPack>& t);

protected:
    ManualGachaPack() = default;

    engine::Ref<ShopProductSO> m_ShopProductSO;
};

} // namespace GachaSystem::Core
