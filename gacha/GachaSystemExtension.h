#pragma once
#include "engine/object/Ref.h"
#include "gacha/DuplicateGachaCardsGroup.h"

#include <string_view>
#include <vector>

namespace GachaSystem::Core {

class GachaCard;

class GachaSystemExtension {
public:
    GachaSystemExtension() = delete;

    // Groups equal cards (by the cards' own Equals and GetHashCode) in the order their first card
    // appears. Missing cards (a pack whose template is gone) are left out with one error naming
    // `owner`, the pack or screen the list came from. The cards are not changed.
    static std::vector<DuplicateGachaCardsGroup>
    GroupDuplicate(const std::vector<engine::Ref<GachaCard>>& cards, std::string_view owner = {});
};

} // namespace GachaSystem::Core
