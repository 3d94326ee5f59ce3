#pragma once
#include "core/runtime/InternalLogger.h"
#include "engine/object/Behaviour.h"
#include "live/purchasing/IInAppPurchasing.h"

#include <string>
#include <string_view>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Corvane::Monetization {

// The base of every store service. By default a purchase succeeds at once: started, the purchase to
// process [the button's product id, button], completed [button]. Prices are the product's own ("$4.99"),
// the ISO symbol "$"; nothing is a remove-ads item to the store; a restore only logs and never calls
// back. A service is not initialised unless it says so.
class AbstractIAPService : public engine::Behaviour, public IInAppPurchasing {
public:
    bool HasInitialized() const override { return hasInitialized; }
    void PurchaseItem(CV_IAPButton* button) override;
    bool IsPurchased(const IAPProductSO& product) const override;
    bool IsConsumable(const IAPProductSO& product) const override;
    bool IsNoAdsItem(const IAPProductSO& product) const override;
    std::string GetLocalizedPriceString(const IAPProductSO& product) const override;
    std::string GetISOCurrencySymbol(const IAPProductSO& product) const override;
    double GetPriceInLocalCurrency(const IAPProductSO& product) const override;
    void RestorePurchases(RestoredCallback onPurchasesRestoredAction) override;

    // The number in a localized price: every character but the digits, "." and "," goes, and the rest is
    // read as a number of any style in the current culture. FormatError "Can't convert the price string"
    // when that fails.
    static double PriceFromLocalizedString(std::string_view localizedPrice);

    static void Reflect(engine::TypeBuilder<AbstractIAPService>& t);

protected:
    AbstractIAPService() = default;

    // The bus notices of a purchase that went through, for the button's product.
    static void CompletePurchase(CV_IAPButton& button);

    Corvane::InternalLogger logger;
    bool hasInitialized = false;
};

// Placeholders for the stores the game may ship with (the engine's own store module, a publisher's
// store SDK). No store is part of this build: with them nothing initialises and no purchase starts.
class StoreIAPService : public AbstractIAPService {
public:
    static void Reflect(engine::TypeBuilder<StoreIAPService>& t);
};

class PublisherIAPService : public AbstractIAPService {
public:
    static void Reflect(engine::TypeBuilder<PublisherIAPService>& t);
};

} // namespace Corvane::Monetization
