#pragma once
#include "items/ShopProductSO.h"
#include "live/purchasing/ItemType.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// A shop product sold for real money under the store's product id. A remove-ads product switches the
// ads off once bought (or restored, unless it is consumable).
class IAPProductSO : public ShopProductSO {
public:
    std::string itemID;
    Corvane::Monetization::ItemType itemType = Corvane::Monetization::ItemType::gemPack;
    bool isRemoveAds = false;

    // "$" and the price (or the original price) in the current culture's general number form: what a
    // button shows when the store gives no price.
    std::string defaultPrice() const;
    std::string defaultOriginalPrice() const;

    static void Reflect(engine::TypeBuilder<IAPProductSO>& t);
};

} // namespace Corvane::Monetization
