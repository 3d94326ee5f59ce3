/*
 * Registers a pack reference and its chance, the pair that makes up a collection entry.
 */
#include "gacha/PackRngInfo.h"

#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaPack.h"

namespace GachaSystem::Core {

void PackRngInfo::Reflect(engine::TypeBuilder<PackRngInfo>& t) {
    t.Field("pack", &PackRngInfo::pack);
    t.Field("probability", &PackRngInfo::probability);
}

} // namespace GachaSystem::Core
