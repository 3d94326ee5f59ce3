#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"
#include "gacha/GuaranteedCardsCount.h"
#include "items/ItemSO.h"
#include "items/RarityType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractPack;
class IResourceLocationProvider;

namespace GachaSystem::Core {

class GachaCardTemplates;

// A pack: an item that turns into cards when opened. It says how many cards it holds, how long it takes
// to unlock in the dock and which rarities it guarantees; whoever hands it out says where the currency
// of its cards counts as earned.
class GachaPack : public ItemSO {
public:
    using GuaranteedCardsCountList = std::vector<GuaranteedCardsCount>;
    using CardList = std::vector<engine::Ref<GachaCard>>;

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
    // A fresh list of the pack's cards; here an empty one. A kind may give no list at all, which
    // callers read as no cards.
    virtual std::optional<CardList> GenerateCards();
    // The name module's untranslated name; "empty" without a name module.
    virtual std::string GetDisplayName() const;

    // The model the opening sequence shows.
    const engine::Ref<AbstractPack>& PackPrefab() const noexcept { return packPrefab; }
    const engine::Ref<GachaCardTemplates>& CardTemplates() const noexcept { return cardTemplates; }
    void CardTemplates(engine::Ref<GachaCardTemplates> value) { cardTemplates = std::move(value); }

    const GuaranteedCardsCountList& guaranteedCardsCountList() const noexcept {
        return m_GuaranteedCardsCountList;
    }
    static GuaranteedCardsCountList DefaultGuaranteedCardsCountList();

    static void Reflect(engine::TypeBuilder<GachaPack>& t);

protected:
    GachaPack() = default;

private:
    engine::Ref<GachaCardTemplates> cardTemplates;
    engine::Ref<AbstractPack> packPrefab;
    int32_t totalCardsCount = 0;
    int32_t unlockedDuration = 0;
    GuaranteedCardsCountList m_GuaranteedCardsCountList = DefaultGuaranteedCardsCountList();
    std::shared_ptr<IResourceLocationProvider> m_ResourceLocationProvider; // runtime only
};

} // namespace GachaSystem::Core
