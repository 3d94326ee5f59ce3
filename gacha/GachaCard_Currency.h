#pragma once
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"
#include "items/CurrencyType.h"

#include <memory>
#include <vector>

class IResourceLocationProvider;

namespace GachaSystem::Core {

// The thumbnail a currency card shows for one currency.
struct CurrencyTypeMap {
    ::CurrencyType currencyType = ::CurrencyType::Standard;
    engine::Ref<engine::Sprite> thumbnail;

    static void Reflect(engine::TypeBuilder<CurrencyTypeMap>& t);
};

// An amount of one currency, carried by the card's CurrencyRewardModule. Cards of one currency are
// equal whatever their amounts.
class GachaCard_Currency : public GachaCard {
public:
    // The reward module's amount; 0 without the module, where a set does nothing.
    int32_t Amount() const;
    void Amount(int32_t value);
    // Standard without the module. A set stores the type and shows the thumbnail mapped to it.
    ::CurrencyType CurrencyType() const;
    void CurrencyType(::CurrencyType value);
    // Where the granted amount counts as earned; nothing without the module.
    void ResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> provider);

    // Parameters: [0] int amount, [1] CurrencyType, [2] resource location provider (optional).
    engine::Ref<GachaCard> Clone(const Params& _params) const override;

    bool Equals(const GachaCard* other) const override;
    int32_t GetHashCode() const override { return static_cast<int32_t>(CurrencyType()); }
    // "<currency>Card<amount>", as "StandardCard57".
    std::string ToString() const override;

    const std::vector<CurrencyTypeMap>& currencyTypeMapping() const noexcept { return m_CurrencyTypeMapping; }

    static void Reflect(engine::TypeBuilder<GachaCard_Currency>& t);

private:
    std::vector<CurrencyTypeMap> m_CurrencyTypeMapping;
};

} // namespace GachaSystem::Core
