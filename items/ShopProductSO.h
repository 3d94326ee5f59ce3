#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/DataAsset.h"
#include "items/CurrencyType.h"

namespace engine { template <class T> class TypeBuilder; }

// A shop product: its price and the currencies it grants. (The product's other contents, its purchase
// record and its editing rules belong with the shop.)
class ShopProductSO : public engine::DataAsset {
public:
    struct DiscountableValue {
        float value = 0.0f;
        float originalValue = 0.0f;

        static void Reflect(engine::TypeBuilder<DiscountableValue>& t);
    };
    using CurrencyItems =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType, DiscountableValue>;

    float price = 0.0f;
    // Reading a currency without an entry is KeyNotFoundError.
    CurrencyItems currencyItems;

    static void Reflect(engine::TypeBuilder<ShopProductSO>& t);
};
