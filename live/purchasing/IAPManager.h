#pragma once
#include "core/runtime/Singleton.h"
#include "engine/object/Ref.h"
#include "live/purchasing/IInAppPurchasing.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

class AbstractIAPService;

// The one door to real-money purchases: every operation goes to the mobile store service. It keeps no
// state: purchases live with the products and remove-ads in its preference variable. Without a service
// nothing is initialised and no purchase starts; prices are empty and 0.
class IAPManager : public Singleton<IAPManager>, public IInAppPurchasing {
public:
    AbstractIAPService* service() const { return mobileService.get(); }
    void service(engine::Ref<AbstractIAPService> value) { mobileService = std::move(value); }

    bool HasInitialized() const override;
    void PurchaseItem(CV_IAPButton* button) override;
    bool IsPurchased(const IAPProductSO& product) const override;
    bool IsConsumable(const IAPProductSO& product) const override;
    bool IsNoAdsItem(const IAPProductSO& product) const override;
    std::string GetLocalizedPriceString(const IAPProductSO& product) const override;
    std::string GetISOCurrencySymbol(const IAPProductSO& product) const override;
    double GetPriceInLocalCurrency(const IAPProductSO& product) const override;
    void RestorePurchases(RestoredCallback onPurchasesRestoredAction) override;
    // The restore wired to a button in content: no callback.
    void RestorePurchasesWithoutCallback() { RestorePurchases({}); }

    static void Reflect(engine::TypeBuilder<IAPManager>& t);

private:
    engine::Ref<AbstractIAPService> mobileService;
    engine::Ref<AbstractIAPService> editorService;
};

} // namespace Corvane::Monetization
