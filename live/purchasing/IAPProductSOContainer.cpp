/*
 * Looks products up by walking a list in order, once for real-money products by store id and once
 * for game-currency products by name. Both searches skip empty references and compare text
 * exactly, and the returned pointer still belongs to the list's reference.
 */
#include "live/purchasing/IAPProductSOContainer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "items/CurrencyProductSO.h"
#include "live/purchasing/IAPProductSO.h"

namespace Corvane::Monetization {

IAPProductSO* IAPProductSOContainer::GetIAPProductSO(const std::string& productID) const {
    for (const engine::Ref<IAPProductSO>& product : list)
        if (product && product->itemID == productID) return product.get();
    // An unknown store id is logged, while the currency lookup below answers a miss silently.
    engine::Log::Error("Can't get product SO (please check the using IAPProductSOContainer)");
    return nullptr;
}

void IAPProductSOContainer::Reflect(engine::TypeBuilder<IAPProductSOContainer>& t) {
    t.Base<engine::DataAsset>();
    t.Field("list", &IAPProductSOContainer::list);
}

CurrencyProductSO* CurrencyProductSOContainer::GetProductSO(const std::string& productName) const {
    for (const engine::Ref<CurrencyProductSO>& product : list)
        if (product && product->productName == productName) return product.get();
    return nullptr;
}

void CurrencyProductSOContainer::Reflect(engine::TypeBuilder<CurrencyProductSOContainer>& t) {
    t.Base<engine::DataAsset>();
    t.Field("list", &CurrencyProductSOContainer::list);
}

} // namespace Corvane::Monetization
