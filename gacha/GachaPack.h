#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "gacha/GuaranteedCardsCount.h"
#include "items/ItemSO.h"
#include "items/RarityType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IResourceLocationProvider;

namespace GachaSystem::Core {

// A pack: an item that turns into cards when opened. It says how many cards it holds, how long it takes
// to unlock in the dock and which rarities it guarantees; whoever hands it out says where the currency
// of its cards counts as earned.
class GachaPack : public ItemSO {
public:
    using GuaranteedCardsCountList = std::vector<GuaranteedCardsCount>;

    virtual int32_t TotalCardsCount() const { return totalCardsCount; }
    virtual void TotalCardsCount(int32_t value) { totalCardsCount = value; }
    // Seconds.
    virtual int32_t UnlockedDuration() const { return unlockedDuration; }
    virtual void UnlockedDuration(int32_t value) { unlockedDuration = value; }
    virtual const std::shared_ptr<IResourceLocationProvider>& ResourceLocationProvider() const {
        return m_ResourceLocationProvider;
    }
    virtual void ResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider) {
        m_ResourceLocationProvider = std::move(provider);
    }
    // The count of the first entry of that rarity; 0 without one.
    virtual int32_t GetGuaranteedCardsCount(RarityType rarity) const;
    // Changes the first entry of that rarity; a rarity without an entry gains none.
    virtual void SetGuaranteedCardsCount(RarityType rarity, int32_t count);
    // The name module's untranslated name; "empty" without a name module.
    virtual std::string GetDisplayName() const;

    const GuaranteedCardsCountList& guaranteedCardsCountList() const noexcept {
        return m_GuaranteedCardsCountList;
    }
    static GuaranteedCardsCountList DefaultGuaranteedCardsCountList();

    static void Reflect(engine::TypeBuilder<GachaPack>& t);

protected:
    GachaPack() = default;

private:
    int32_t totalCardsCount = 0;
    int32_t unlockedDuration = 0;
    GuaranteedCardsCountList m_GuaranteedCardsCountList = DefaultGuaranteedCardsCountList();
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};

} // namespace GachaSystem::Core
