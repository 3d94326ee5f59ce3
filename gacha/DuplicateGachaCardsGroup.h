#pragma once
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace GachaSystem::Core {

class GachaCard;

// One shown stack of equal cards. `representativeCard` is the first card met and `cardsAmount` how
// many cards the stack counts; `cards` holds every member in the order met, since equal cards can
// differ (currency cards of one currency with different amounts): show and grant by the members. A
// bonus group (made by the opening sequence) has no card.
struct DuplicateGachaCardsGroup {
    engine::Ref<GachaCard> representativeCard;
    int32_t cardsAmount = 0;
    bool isBonusCard = false;
    std::vector<engine::Ref<GachaCard>> cards;
};

} // namespace GachaSystem::Core
