/*
 * Forwards purchasing calls to the service held in mobileService and gives a neutral answer when
 * there is none. Queries then return false, an empty string or 0, while purchase and restore
 * requests do nothing. CV_IAPButton builds its price texts on these answers.
 */
#include "live/purchasing/IAPManager.h"

#include "engine/assets/TypeBuilder.h"
#include "live/purchasing/AbstractIAPService.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/IAPProductSO.h"

#include <utility>

namespace Corvane::Monetization {

bool IAPManager::HasInitialized() const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr && store->HasInitialized();
}

void IAPManager::PurchaseItem(CV_IAPButton* button) {
    // Without a service the request ends here with no notice at all, so a caller must not count on
    // a failure event.
    if (AbstractIAPService* store = mobileService.get()) store->PurchaseItem(button);
}

// False also stands for a missing service, so it does not prove that the product is unowned.
bool IAPManager::IsPurchased(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr && store->IsPurchased(product);
}

bool IAPManager::IsConsumable(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr && store->IsConsumable(product);
}

bool IAPManager::IsNoAdsItem(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr && store->IsNoAdsItem(product);
}

std::string IAPManager::GetLocalizedPriceString(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr ? store->GetLocalizedPriceString(product) : std::string();
}

std::string IAPManager::GetISOCurrencySymbol(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr ? store->GetISOCurrencySymbol(product) : std::string();
}

// Gives 0 without a service. With one, the base implementation throws FormatError for a price text
// it can't read, and that passes through to the caller.
double IAPManager::GetPriceInLocalCurrency(const IAPProductSO& product) const {
    const AbstractIAPService* store = mobileService.get();
    return store != nullptr ? store->GetPriceInLocalCurrency(product) : 0.0;
}

void IAPManager::RestorePurchases(RestoredCallback onPurchasesRestoredAction) {
    if (AbstractIAPService* store = mobileService.get())
        store->RestorePurchases(std::move(onPurchasesRestoredAction));
}

void IAPManager::Reflect(engine::TypeBuilder<IAPManager>& t) {
    t.Base<Singleton<IAPManager>>();
    t.Field("mobileService", &IAPManager::mobileService).Private();
    t.Field("editorService", &IAPManager::editorService).Private();
    // Registered under the plain name but bound to the variant without a callback, so a call by
    // reflected name passes none.
    t.Method("RestorePurchases", &IAPManager::RestorePurchasesWithoutCallback);
}

} // namespace Corvane::Monetization
