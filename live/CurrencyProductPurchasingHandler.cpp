#include "live/CurrencyProductPurchasingHandler.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "items/CurrencyBuyButton.h"
#include "items/CurrencyProductSO.h"
#include "items/EconomyEventCode.h"

#include <optional>

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

void CurrencyProductPurchasingHandler::OnEnable() {
    GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                     &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnDisable() {
    GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted, this,
                                        &CurrencyProductPurchasingHandler::OnProcessPurchase);
}

void CurrencyProductPurchasingHandler::OnProcessPurchase(const Tessarine::Events::Payload& payload) {
    m_CurrencyBuyButton = payload.empty() ? engine::Boxed() : payload[0];
    // Other purchases (gacha packs, ads) raise the same code with other payloads: only a currency
    // buy button's product is booked here.
    const std::optional<CurrencyBuyButton*> button = m_CurrencyBuyButton.TryGet<CurrencyBuyButton*>();
    if (!button || *button == nullptr) {
        return;
    }
    if (CurrencyProductSO* product = (*button)->currencyProductSO()) {
        product->IsPurchased(true);
    }
}

void CurrencyProductPurchasingHandler::Reflect(engine::TypeBuilder<CurrencyProductPurchasingHandler>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::Monetization
