#pragma once
#include "items/ShopProductSO.h"

// A shop product that sells a currency pack.
class CurrencyProductSO : public ShopProductSO {
public:
    static void Reflect(engine::TypeBuilder<CurrencyProductSO>& t);
};
