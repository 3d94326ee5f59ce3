#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Boxed.h"
#include "engine/object/Behaviour.h"

namespace Corvane::Monetization {

// Books a completed currency purchase: while enabled it listens to EconomyEventCode::OnPurchaseItemCompleted,
// whose first payload element is the currency buy button that made the purchase, and marks that button's
// product purchased.
class CurrencyProductPurchasingHandler : public engine::Behaviour {
public:
    // The button of the last purchase seen; none before the first.
    const engine::Boxed& currencyBuyButton() const noexcept { return m_CurrencyBuyButton; }

    virtual void OnProcessPurchase(const Tessarine::Events::Payload& payload);

    static void Reflect(engine::TypeBuilder<CurrencyProductPurchasingHandler>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Boxed m_CurrencyBuyButton; // runtime only
};

} // namespace Corvane::Monetization
