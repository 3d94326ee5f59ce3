/*
 * Supplies the default purchase flow and price queries that concrete stores inherit. PurchaseItem
 * announces the start, then CompletePurchase sends the process and completed notices, so the
 * outcome reaches the game as events and not as a return value. The numeric price is read from the
 * virtual price text, so a store that overrides the text changes both.
 */
#include "live/purchasing/AbstractIAPService.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "live/IAPEventCode.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/IAPProductSO.h"

#include <optional>

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

void AbstractIAPService::PurchaseItem(CV_IAPButton* button) {
    // Dropped before any notice goes out, so that no started notice is left without an outcome.
    if (button == nullptr || button->IAPProductSO() == nullptr) return;
    GameEventHandler::Invoke(IAPEventCode::OnPurchaseItemStarted);
    CompletePurchase(*button);
}

void AbstractIAPService::CompletePurchase(CV_IAPButton& button) {
    const IAPProductSO* product = button.IAPProductSO();
    // EditorIAPService calls this without the product check of PurchaseItem, so the product may be
    // null here; the id is then empty.
    const std::string itemID = product != nullptr ? product->itemID : std::string();
    // The process notice has to precede the completed one, on which CV_IAPButton rechecks whether
    // it may still be clicked.
    GameEventHandler::Invoke(IAPEventCode::OnProcessPurchase,
                             Payload{engine::Boxed(itemID), engine::Boxed(&button)});
    GameEventHandler::Invoke(IAPEventCode::OnPurchaseItemCompleted, Payload{engine::Boxed(&button)});
}

bool AbstractIAPService::IsPurchased(const IAPProductSO& product) const {
    return product.IsPurchased();
}

bool AbstractIAPService::IsConsumable(const IAPProductSO& product) const {
    return product.productType == ProductType::Consumable;
}

bool AbstractIAPService::IsNoAdsItem(const IAPProductSO& /*product*/) const {
    return false;
}

std::string AbstractIAPService::GetLocalizedPriceString(const IAPProductSO& product) const {
    return product.defaultPrice();
}

std::string AbstractIAPService::GetISOCurrencySymbol(const IAPProductSO& /*product*/) const {
    return "$";
}

double AbstractIAPService::GetPriceInLocalCurrency(const IAPProductSO& product) const {
    return PriceFromLocalizedString(GetLocalizedPriceString(product));
}

double AbstractIAPService::PriceFromLocalizedString(std::string_view localizedPrice) {
    std::string number;
    // Works byte by byte, which also drops the bytes of a multi-byte sign such as the euro's in
    // UTF-8. "$4.99" leaves "4.99".
    for (const char c : localizedPrice)
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') number += c;
    const std::optional<double> price =
        engine::TryParseDouble(number, *engine::Culture::Current(), engine::NumberStyles::Any);
    // CV_IAPButton catches this error and shows the product's default original price instead.
    if (!price) throw engine::FormatError("Can't convert the price string");
    return *price;
}

void AbstractIAPService::RestorePurchases(RestoredCallback /*onPurchasesRestoredAction*/) {
    engine::Log::Info("IAP_Debug:: RestorePurchases");
}

void AbstractIAPService::Reflect(engine::TypeBuilder<AbstractIAPService>& t) {
    t.Base<engine::Behaviour>();
    t.Field("logger", &AbstractIAPService::logger).Protected();
    t.Field("hasInitialized", &AbstractIAPService::hasInitialized).Protected().NotSerialized();
}

void StoreIAPService::Reflect(engine::TypeBuilder<StoreIAPService>& t) {
    t.Base<AbstractIAPService>();
}

void PublisherIAPService::Reflect(engine::TypeBuilder<PublisherIAPService>& t) {
    t.Base<AbstractIAPService>();
}

} // namespace Corvane::Monetization
