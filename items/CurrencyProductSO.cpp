#include "items/CurrencyProductSO.h"

#include "engine/assets/TypeBuilder.h"

void CurrencyProductSO::Reflect(engine::TypeBuilder<CurrencyProductSO>& t) {
    t.Base<ShopProductSO>();
    t.Field("currencyType", &CurrencyProductSO::currencyType);
}
