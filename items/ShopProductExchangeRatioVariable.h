#pragma once
#include "core/variables/ValueVariables.h"
#include "engine/object/Ref.h"
#include "items/CurrencyProductSO.h"

// Read-only: the price of one unit of Standard currency in the standard pack (1 without a pack),
// computed on every read. Writes are ignored and no event is ever raised.
class ShopProductExchangeRatioVariable : public FloatVariableReference {
public:
    float value() const override;
    void value(float) override {}

    static void Reflect(engine::TypeBuilder<ShopProductExchangeRatioVariable>& t);

protected:
    engine::Ref<CurrencyProductSO> m_StandardPackProduct;
};
