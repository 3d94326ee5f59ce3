/*
 * Registers the rarity and its promised count, the two values of a pack's guarantee entry.
 */
#include "gacha/GuaranteedCardsCount.h"

#include "engine/assets/TypeBuilder.h"

namespace GachaSystem::Core {

void GuaranteedCardsCount::Reflect(engine::TypeBuilder<GuaranteedCardsCount>& t) {
    t.Field("rarity", &GuaranteedCardsCount::rarity);
    t.Field("count", &GuaranteedCardsCount::count);
}

} // namespace GachaSystem::Core
