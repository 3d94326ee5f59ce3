/*
 * Registers the list of packs as the one field this asset adds to DataAsset.
 */
#include "gacha/GachaPacksList.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaPack.h"

namespace GachaSystem::Core {

void GachaPacksList::Reflect(engine::TypeBuilder<GachaPacksList>& t) {
    t.Base<engine::DataAsset>();
    t.Field("packs", &GachaPacksList::packs).Private();
}

} // namespace GachaSystem::Core
