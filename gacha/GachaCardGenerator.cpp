/*
 * Holds the base Generate, which yields no list for any product, and registers the templates that
 * GenerateRepeat passes to its sequences.
 */
#include "gacha/GachaCardGenerator.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ShopProductSO.h"

namespace GachaSystem::Core {

std::optional<std::vector<engine::Ref<GachaCard>>> GachaCardGenerator::Generate(const ShopProductSO&) {
    return std::nullopt;
}

void GachaCardGenerator::Reflect(engine::TypeBuilder<GachaCardGenerator>& t) {
    t.Base<Singleton<GachaCardGenerator>>();
    t.Field("cardTemplates", &GachaCardGenerator::cardTemplates).Private();
}

} // namespace GachaSystem::Core
