#pragma once
#include <functional>
#include <string>

namespace Corvane::Monetization {

class CV_IAPButton;
class IAPProductSO;

// What the purchase manager and every store service offer. A purchase is told on the bus
// (IAPEventCode): started, the purchase to process [product id, button], completed [button] or failed.
class IInAppPurchasing {
public:
    using RestoredCallback = std::function<void(bool)>;

    virtual ~IInAppPurchasing() = default;

    virtual bool HasInitialized() const = 0;
    virtual void PurchaseItem(CV_IAPButton* button) = 0;
    virtual bool IsPurchased(const IAPProductSO& product) const = 0;
    virtual bool IsConsumable(const IAPProductSO& product) const = 0;
    virtual bool IsNoAdsItem(const IAPProductSO& product) const = 0;
    virtual std::string GetLocalizedPriceString(const IAPProductSO& product) const = 0;
    virtual std::string GetISOCurrencySymbol(const IAPProductSO& product) const = 0;
    // The number in the localized price, read in the current culture; FormatError "Can't convert the
    // price string" when it holds none.
    virtual double GetPriceInLocalCurrency(const IAPProductSO& product) const = 0;
    virtual void RestorePurchases(RestoredCallback onPurchasesRestoredAction) = 0;

protected:
    IInAppPurchasing() = default;
    IInAppPurchasing(const IInAppPurchasing&) = default;
    IInAppPurchasing& operator=(const IInAppPurchasing&) = default;
};

} // namespace Corvane::Monetization
