/*
 * Divides the standard pack's price by the amount of Standard currency it holds, and falls back to
 * a neutral ratio while no pack is assigned.
 */
#include "items/ShopProductExchangeRatioVariable.h"

#include "engine/assets/TypeBuilder.h"

float ShopProductExchangeRatioVariable::value() const {
    const CurrencyProductSO* product = m_StandardPackProduct.get();
    if (product == nullptr) {
        return 1.0f;
    }
    // A price of 5 for 100 units gives 0.05.
    return product->price / product->currencyItems.Item(CurrencyType::Standard).value;
}

void ShopProductExchangeRatioVariable::Reflect(engine::TypeBuilder<ShopProductExchangeRatioVariable>& t) {
    t.Base<FloatVariableReference>();
    t.Field("m_StandardPackProduct", &ShopProductExchangeRatioVariable::m_StandardPackProduct).Protected();
}
