#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Ref.h"
#include "items/ResourceLocationProvider.h"
#include "items/ShopBuyButton.h"

class CurrencyProductSO;
class CurrencySO;

// Buys its product with game currency at the product's price. Affordability follows the balance (tested
// with the price as it is), while the spend is the price rounded half to even. The result goes on the bus
// (OnPurchaseItemCompleted or OnPurchaseUnaffordableItem, payload [CurrencyBuyButton*]) and to
// OnPurchaseItem. An unaffordable product stays clickable: OnInteractiveChanged only changes its look.
class CurrencyBuyButton : public ShopBuyButton {
public:
    bool IsInteractiable() const override { return ShopBuyButton::IsInteractiable(); }
    void IsInteractiable(bool value) override;
    void SetupView() override;
    void OnButtonClicked() override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void CheckButtonInteractive() override;

    CurrencyProductSO* currencyProductSO() const;
    // The product's currency from the currency manager; none without a manager or a product.
    CurrencySO* currencySO() const;

    engine::WiredEvent<bool> OnPurchaseItem;

    void SetSinkLocationProvider(ResourceLocationProvider provider) {
        sinkLocationProvider = std::move(provider);
    }

    static void Reflect(engine::TypeBuilder<CurrencyBuyButton>& t);

protected:
    ResourceLocationProvider sinkLocationProvider;

private:
    void OnCurrencyChanged(Tessarine::Events::ValueDataChanged<float>) { CheckButtonInteractive(); }

    // The currency listened to, left on unsubscribing whether or not the manager is still there: the
    // asset outlives this button.
    engine::Ref<CurrencySO> m_SubscribedCurrency;
};
