/*
 * Builds the fallback price texts of a real-money product and registers its own fields on top of
 * those of its shop-product base.
 */
#include "live/purchasing/IAPProductSO.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"

namespace Corvane::Monetization {

namespace {
// The dollar sign is fixed text; only {0} is replaced, so a price of 5 gives "$5".
constexpr const char* k_DefaultPriceFormat = "${0}";
} // namespace

std::string IAPProductSO::defaultPrice() const {
    return engine::Format(k_DefaultPriceFormat, price);
}

std::string IAPProductSO::defaultOriginalPrice() const {
    return engine::Format(k_DefaultPriceFormat, originalPrice);
}

void IAPProductSO::Reflect(engine::TypeBuilder<IAPProductSO>& t) {
    t.Base<ShopProductSO>();
    t.Field("itemID", &IAPProductSO::itemID);
    t.Field("itemType", &IAPProductSO::itemType);
    t.Field("isRemoveAds", &IAPProductSO::isRemoveAds);
}

} // namespace Corvane::Monetization
