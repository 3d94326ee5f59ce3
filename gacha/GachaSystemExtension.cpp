/*
 * Collapses a list of cards into groups of equal ones in a single pass. Each card is looked up by
 * hash among the groups so far, then confirmed with Equals, and either joins a group or starts
 * one. For cards A, B, A the result is A with two cards, then B with one.
 */
#include "gacha/GachaSystemExtension.h"

#include "engine/log/Log.h"
#include "gacha/GachaCard.h"

#include <string>
#include <unordered_map>

namespace GachaSystem::Core {

std::vector<DuplicateGachaCardsGroup>
GachaSystemExtension::GroupDuplicate(const std::vector<engine::Ref<GachaCard>>& cards,
                                     std::string_view owner) {
    std::vector<DuplicateGachaCardsGroup> groups;
    // Hash -> the groups whose first card has it; a card joins the first of them its key equals.
    std::unordered_multimap<int32_t, size_t> byHash;
    int32_t missing = 0;
    for (const engine::Ref<GachaCard>& card : cards) {
        const GachaCard* current = card.get();
        if (current == nullptr) {
            ++missing;
            continue;
        }
        const int32_t hash = current->GetHashCode();
        DuplicateGachaCardsGroup* group = nullptr;
        const auto [first, last] = byHash.equal_range(hash);
        for (auto it = first; it != last && group == nullptr; ++it) {
            DuplicateGachaCardsGroup& candidate = groups[it->second];
            // An equal hash alone is not enough: unequal cards that share one end up in separate
            // groups.
            if (candidate.representativeCard->Equals(current)) group = &candidate;
        }
        if (group == nullptr) {
            // The map keeps an index, since emplace_back may move the groups; the index is taken
            // before the group is added, so it is the new group's own.
            byHash.emplace(hash, groups.size());
            group = &groups.emplace_back();
            group->representativeCard = card;
        }
        ++group->cardsAmount;
        group->cards.push_back(card);
    }
    if (missing > 0)
        engine::Log::Error(std::to_string(missing) + " missing card(s) left out of the cards of " +
                           (owner.empty() ? std::string("an unnamed list") : std::string(owner)));
    return groups;
}

} // namespace GachaSystem::Core
