/*
 * Base behaviour of a card: icon and reward are looked up in its modules on each call, and copies
 * come from the engine's Instantiate.
 */
#include "gacha/GachaCard.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "items/ImageItemModule.h"
#include "items/RewardModule.h"

namespace GachaSystem::Core {

engine::Ref<engine::Sprite> GachaCard::Icon() const {
    const auto image = GetModule<ImageItemModule>();
    return image ? image->thumbnailImage() : engine::Ref<engine::Sprite>();
}

void GachaCard::GrantReward() {
    if (const auto reward = GetModule<RewardModule>()) reward->GrantReward();
}

engine::Ref<GachaCard> GachaCard::Copy() const {
    return engine::Ref<GachaCard>(&engine::Instantiate(*this));
}

// Reads no parameters; the kinds that do start from Copy() and configure the result.
engine::Ref<GachaCard> GachaCard::Clone(const Params&) const {
    return Copy();
}

void GachaCard::Reflect(engine::TypeBuilder<GachaCard>& t) {
    t.Base<ItemSO>();
}

} // namespace GachaSystem::Core
