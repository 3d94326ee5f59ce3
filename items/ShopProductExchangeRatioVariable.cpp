#include "items/ShopProductExchangeRatioVariable.h"

float ShopProductExchangeRatioVariable::value() const {
    const CurrencyProductSO* product = m_StandardPackProduct.get();
    if (product == nullptr) {
        return 1.0f;
    }
    return product->price / product->currencyItems.Item(CurrencyType::Standard).value;
}
