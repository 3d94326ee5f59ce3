#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "items/RarityType.h"

#include <cstdint>

namespace GachaSystem::Core {

// How many cards of one rarity a pack promises at least.
struct GuaranteedCardsCount {
    RarityType rarity = RarityType::Common;
    int32_t count = 0;

    static void Reflect(engine::TypeBuilder<GuaranteedCardsCount>& t);
};

} // namespace GachaSystem::Core
