/*
 * Decides whether a perk can still be taken and whether it can be paid for, asking the perk system
 * for counts and the currency manager for money.
 */
#include "rpg/perks/PerkSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencyManager.h"
#include "rpg/perks/PerkSystem.h"

namespace Corvane::RPG {

bool PerkSO::IsAvailable() const {
    if (maxStacks() < 0) {
        return true;
    }
    // With a maximum of 3, counts 0 to 2 pass and 3 does not; a maximum of 0 never passes. Without
    // a perk system the count is taken as 0.
    const PerkSystem* system = PerkSystem::Instance();
    const int32_t taken = system != nullptr ? system->GetStackCount(this) : 0;
    return taken < maxStacks();
}

bool PerkSO::Apply() {
    if (cost() <= 0) {
        return true;
    }
    // Without a currency manager a perk with a cost is refused, while a free one has already
    // succeeded above.
    CurrencyManager* manager = CurrencyManager::Instance();
    return manager != nullptr &&
           manager->Spend(costCurrencyType(), static_cast<float>(cost()), GetLocation(), GetItemId());
}

bool PerkSO::IsAffordable() const {
    if (cost() <= 0) {
        return true;
    }
    const CurrencyManager* manager = CurrencyManager::Instance();
    return manager != nullptr && manager->IsAffordable(costCurrencyType(), static_cast<float>(cost()));
}

void PerkSO::Reflect(engine::TypeBuilder<PerkSO>& t) {
    t.Base<engine::DataAsset>();
}

} // namespace Corvane::RPG
