#pragma once
#include "items/CurrencyType.h"
#include "items/ShopProductSO.h"

// A shop product bought with a game currency at its price.
class CurrencyProductSO : public ShopProductSO {
public:
    ::CurrencyType currencyType = ::CurrencyType::Standard;

    static void Reflect(engine::TypeBuilder<CurrencyProductSO>& t);
};
