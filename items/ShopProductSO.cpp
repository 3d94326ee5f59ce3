/*
 * Keeps a product's purchase record in the preference store and does the arithmetic behind its
 * discounts. The record is read and written straight through its two keys, with no copy held in
 * the asset. The product's own rate is a stored field refreshed by the change handlers, while each
 * content value computes its rate on demand.
 */
#include "items/ShopProductSO.h"

#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/storage/Prefs.h"
#include "items/ItemSO.h"

#include <algorithm>
#include <cmath>

float ShopProductSO::DiscountableValue::discountRate() const {
    return static_cast<float>(DiscountRate(originalValue, value));
}

int32_t ShopProductSO::DiscountRate(float original, float current) {
    // Written as a negation so that a NaN original ends here too.
    if (!(original > 0.0f)) {
        return 0;
    }
    // From 8 down to 7 is 12.5 percent, which gives 12.
    const float percent = std::nearbyint((original - current) / original * 100.0f);
    if (std::isnan(percent)) {
        return 0;
    }
    // The clamp comes before the cast because converting a float beyond the integer's range is
    // undefined. A current value above the original ends at 0.
    return static_cast<int32_t>(std::clamp(percent, 0.0f, 100.0f));
}

int32_t ShopProductSO::PurchasedTime() const {
    return engine::Prefs::GetInt(PurchasedTimeKey(), 0);
}

void ShopProductSO::PurchasedTime(int32_t count) {
    engine::Prefs::SetInt(PurchasedTimeKey(), count);
}

bool ShopProductSO::IsPurchased() const {
    return productType != ProductType::Consumable && engine::Prefs::GetInt(IsPurchasedKey(), 0) == 1;
}

void ShopProductSO::IsPurchased(bool purchased) {
    if (purchased) {
        // The count is stored before the event, so listeners already read the new total. Passing
        // false leaves the count alone.
        PurchasedTime(PurchasedTime() + 1);
        OnProductPurchased.Invoke(this);
    }
    if (productType != ProductType::Consumable) {
        engine::Prefs::SetInt(IsPurchasedKey(), purchased ? 1 : 0);
    }
}

void ShopProductSO::ResetData() {
    engine::Prefs::DeleteKey(PurchasedTimeKey());
    engine::Prefs::DeleteKey(IsPurchasedKey());
}

void ShopProductSO::OnPriceChange() {
    // A price of 12 over an original of 10 lifts the original to 12 with rate 0; a price of 8
    // keeps 10 and gives 20.
    originalPrice = std::max(originalPrice, price);
    discountRate = DiscountRate(originalPrice, price);
}

void ShopProductSO::OnOriginalPriceChange() {
    discountRate = DiscountRate(originalPrice, price);
}

void ShopProductSO::OnDiscountRateChange() {
    discountRate = std::clamp(discountRate, 0, 100);
    // At 100 % and above no original price gives the price back; the one there stays.
    if (discountRate < 100) {
        // The price is the fixed side here: 8 at 20 percent gives an original of 10.
        originalPrice = price / (1.0f - static_cast<float>(discountRate) / 100.0f);
    }
}

void ShopProductSO::DiscountableValue::Reflect(engine::TypeBuilder<DiscountableValue>& t) {
    t.Field("value", &DiscountableValue::value);
    t.Field("originalValue", &DiscountableValue::originalValue);
}

void ShopProductSO::Reflect(engine::TypeBuilder<ShopProductSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("productType", &ShopProductSO::productType);
    t.Field("shopPackType", &ShopProductSO::shopPackType);
    t.Field("productName", &ShopProductSO::productName);
    t.Field("icon", &ShopProductSO::icon);
    t.Field("description", &ShopProductSO::description);
    t.Field("price", &ShopProductSO::price);
    t.Field("originalPrice", &ShopProductSO::originalPrice);
    t.Field("discountRate", &ShopProductSO::discountRate);
    t.Field("currencyItems", &ShopProductSO::currencyItems);
    t.Field("generalItems", &ShopProductSO::generalItems);
    t.Field("consumableItems", &ShopProductSO::consumableItems);
    t.Method("ResetData", &ShopProductSO::ResetData);
}
