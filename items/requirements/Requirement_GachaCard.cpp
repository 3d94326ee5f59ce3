/*
 * Compares an item's card count with the required number, takes the cards on execution and returns
 * them on GiveBack. Both changes go through AddCards, which reads the current count, applies a
 * signed delta and writes the result back.
 */
#include "items/requirements/Requirement_GachaCard.h"

#include "engine/assets/TypeBuilder.h"
#include "items/ItemSO.h"
#include "items/ItemSOExtensions.h"

#include <algorithm>
#include <limits>

int32_t Requirement_GachaCard::currentNumOfCards() const {
    const ItemSO* item = m_GachaItemSO.get();
    return item != nullptr ? ItemSOExtensions::GetNumOfCards(*item) : 0;
}

bool Requirement_GachaCard::IsMeetRequirement() const {
    // Without an item the count is 0, so a required number of 0 is still met.
    return currentNumOfCards() >= m_RequiredNumOfCards;
}

void Requirement_GachaCard::ExecuteRequirement() {
    // Widened before the minus sign, because negating the lowest int32_t does not fit in 32 bits.
    AddCards(-static_cast<int64_t>(m_RequiredNumOfCards));
}

void Requirement_GachaCard::GiveBack() {
    AddCards(m_RequiredNumOfCards);
}

// Worked out wide and kept within the int range, so an extreme count cannot overflow.
void Requirement_GachaCard::AddCards(int64_t delta) {
    const ItemSO* item = m_GachaItemSO.get();
    if (item == nullptr) return;
    const int64_t count = static_cast<int64_t>(ItemSOExtensions::GetNumOfCards(*item)) + delta;
    // A count of 2147483647 with a delta of 5 stays at 2147483647 instead of wrapping.
    const int64_t bounded =
        std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ItemSOExtensions::UpdateNumOfCards(*item, static_cast<int32_t>(bounded), true);
}

void Requirement_GachaCard::Reflect(engine::TypeBuilder<Requirement_GachaCard>& t) {
    t.Base<Requirement>();
    t.Field("m_RequiredNumOfCards", &Requirement_GachaCard::m_RequiredNumOfCards).Protected();
    t.Field("m_GachaItemSO", &Requirement_GachaCard::m_GachaItemSO).Protected();
}
