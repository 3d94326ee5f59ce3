/*
 * Grants a random gacha pack by drawing it from the collection and announcing it through the
 * global event handler. Opening is left to the event's listeners; nothing is credited here.
 */
#include "items/RandomGachaPackRewardModule.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaPacksCollection.h"
#include "gacha/UnpackEventCode.h"
#include "items/IResourceLocationProvider.h"
#include "items/ItemSO.h"

#include <vector>

void RandomGachaPackRewardModule::GrantReward() {
    using GachaSystem::Core::GachaPack;
    GachaSystem::Core::GachaPacksCollection* collection = m_GachaPackCollection.get();
    engine::Ref<GachaPack> pack = collection != nullptr ? collection->GetRandom() : engine::Ref<GachaPack>();
    // A missing collection and a draw without a result both end here; the item's name, or "?"
    // without an item, tells which reward failed.
    if (!pack) {
        const ItemSO* item = itemSO().get();
        engine::Log::Warning("No pack to open for the reward of " +
                             (item != nullptr ? item->name() : std::string("?")));
        return;
    }
    // Set before the event is raised, so listeners receive a pack that already carries this
    // module's provider, even when that is null.
    pack->ResourceLocationProvider(m_ResourceLocationProvider);
    const std::vector<engine::Ref<GachaPack>> packs{pack};
    Tessarine::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                                                {engine::Boxed(), engine::Boxed(packs), engine::Boxed()});
}

void RandomGachaPackRewardModule::Reflect(engine::TypeBuilder<RandomGachaPackRewardModule>& t) {
    t.Base<RewardModule>();
    t.Field("m_GachaPackCollection", &RandomGachaPackRewardModule::m_GachaPackCollection).Private();
}
