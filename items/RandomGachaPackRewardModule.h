#pragma once
#include "engine/object/Ref.h"
#include "items/RewardModule.h"

#include <memory>

class IResourceLocationProvider;
namespace GachaSystem::Core {
class GachaPacksCollection;
}

// Draws a pack from a collection and asks the pack-opening screen to open it; the pack's cards count
// their currency as earned at this module's location, when it has one.
class RandomGachaPackRewardModule : public RewardModule {
public:
    const engine::Ref<GachaSystem::Core::GachaPacksCollection>& gachaPackCollection() const noexcept {
        return m_GachaPackCollection;
    }
    void gachaPackCollection(engine::Ref<GachaSystem::Core::GachaPacksCollection> collection) {
        m_GachaPackCollection = std::move(collection);
    }
    const std::shared_ptr<IResourceLocationProvider>& resourceLocationProvider() const noexcept {
        return m_ResourceLocationProvider;
    }
    void resourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
        m_ResourceLocationProvider = std::move(provider);
    }

    // Raises UnpackEventCode::OnUnpackStart with [none, a list holding the drawn pack, none]; a module
    // without a collection, or a collection that draws no pack, logs a warning and raises nothing.
    void GrantReward() override;

    static void Reflect(engine::TypeBuilder<RandomGachaPackRewardModule>& t);

private:
    engine::Ref<GachaSystem::Core::GachaPacksCollection> m_GachaPackCollection;
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};
