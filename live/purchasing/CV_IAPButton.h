#pragma once
#include "engine/runtime/Routine.h"
#include "items/ShopBuyButton.h"
#include "live/purchasing/CartType.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

class IAPProductSO;

// The shop button of a real-money product. It sets itself up only once the purchase manager's store is
// initialised (waiting a frame at a time until then), shows the store's price, an original price in
// the same currency text and the discount, and a click buys through the store. A product that is not
// consumable stays clickable until purchased. The original price is the local price times the
// product's original price over its price, written "N0" from 1000 on and "N2" below, in the current
// culture; the store's currency text keeps its side of the number (after it when the price begins with
// a digit). Without a price above 0, or without a number in the store's price, it is the product's
// default original price.
class CV_IAPButton : public ShopBuyButton {
public:
    // The product as a real-money product; none for another kind of product.
    Corvane::Monetization::IAPProductSO* IAPProductSO() const;
    Corvane::Monetization::CartType CartType() const noexcept { return cartType; }
    void CartType(Corvane::Monetization::CartType value) noexcept { cartType = value; }

    void SetupView() override;
    void OnButtonClicked() override;
    void OverrideSetup(ShopProductSO* newProduct) override;
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    void CheckButtonInteractive() override;

    // The purchase manager exists and its store is initialised.
    static bool IsStoreReady();

    static void Reflect(engine::TypeBuilder<CV_IAPButton>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetupWhenStoreReady(bool isOverride, engine::Ref<ShopProductSO> newProduct);
    std::string OriginalPriceText(const Corvane::Monetization::IAPProductSO& shown,
                                  const std::string& localizedPrice) const;

    Corvane::Monetization::CartType cartType = Corvane::Monetization::CartType::shop;
    std::vector<engine::RoutineHandle> m_WaitingSetups;
};

} // namespace Corvane::Monetization
