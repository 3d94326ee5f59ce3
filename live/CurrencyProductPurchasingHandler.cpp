/*
 * Remembers the first payload element of the latest completed purchase event while the component
 * is enabled. OnEnable and OnDisable must name the same key, object and method, so that the
 * removal matches the subscription.
 */
#include "live/CurrencyProductPurchasingHandler.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "items/EconomyEventCode.h"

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
    // An event without a payload clears the button kept from an earlier purchase, and guards the
    // payload[0] access.
    m_CurrencyBuyButton = payload.empty() ? engine::Boxed() : payload[0];
}

void CurrencyProductPurchasingHandler::Reflect(engine::TypeBuilder<CurrencyProductPurchasingHandler>& t) {
    // The remembered button is left out, so it is not part of the reflected content.
    t.Base<engine::Behaviour>();
}

} // namespace Corvane::Monetization
