#include "items/ShopProductSO.h"

#include "engine/assets/TypeBuilder.h"

void ShopProductSO::DiscountableValue::Reflect(engine::TypeBuilder<DiscountableValue>& t) {
    t.Field("value", &DiscountableValue::value);
    t.Field("originalValue", &DiscountableValue::originalValue);
}

void ShopProductSO::Reflect(engine::TypeBuilder<ShopProductSO>& t) {
    t.Base<engine::DataAsset>();
    t.Field("price", &ShopProductSO::price);
    t.Field("currencyItems", &ShopProductSO::currencyItems);
}
