/*
 * Turns purchase events from the game's event bus into lasting product state. The subscription
 * lives from enable to disable; each event is unpacked into a product id and a button, the id is
 * resolved through the container, and a product not yet purchased goes on to the booking step. The
 * lack of a button is what marks a purchase as restored.
 */
#include "live/purchasing/IAPPurchasingHandler.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "live/IAPEventCode.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/IAPProductSO.h"
#include "live/purchasing/IAPProductSOContainer.h"

#include <optional>
#include <string>

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

void IAPPurchasingHandler::OnEnable() {
    GameEventHandler::AddActionEvent(IAPEventCode::OnProcessPurchase, this,
                                     &IAPPurchasingHandler::OnProcessPurchase);
}

// Must name the same event code, object and method as OnEnable, since those three identify the
// subscription to take away.
void IAPPurchasingHandler::OnDisable() {
    GameEventHandler::RemoveActionEvent(IAPEventCode::OnProcessPurchase, this,
                                        &IAPPurchasingHandler::OnProcessPurchase);
}

void IAPPurchasingHandler::OnProcessPurchase(const Tessarine::Events::Payload& payload) {
    // A missing or wrongly typed id becomes an empty string and goes through the same lookup as
    // any other id.
    const std::string productID =
        payload.empty() ? std::string() : payload[0].TryGet<std::string>().value_or(std::string());
    CV_IAPButton* button =
        payload.size() > 1 ? payload[1].TryGet<CV_IAPButton*>().value_or(nullptr) : nullptr;
    // Stored before the product checks, so even an unknown or already purchased product replaces
    // the last button.
    _IAPButton = engine::Ref<CV_IAPButton>(button);
    const IAPProductSOContainer* products = _IAPProductSOContainer.get();
    IAPProductSO* product = products != nullptr ? products->GetIAPProductSO(productID) : nullptr;
    if (product == nullptr || product->IsPurchased()) return;
    HandleProcessPurchase(*product, button == nullptr);
}

void IAPPurchasingHandler::HandleProcessPurchase(IAPProductSO& product, bool processFromRestorePurchases) {
    product.IsPurchased(true);
    const bool consumable = product.productType == ProductType::Consumable;
    // A consumable remove-ads product bought with a button sets the flag; the same product coming
    // from a restore does not, because both halves of the inner test are then false.
    if (product.isRemoveAds && (!processFromRestorePurchases || !consumable))
        if (PPrefBoolVariable* flag = isRemoveAds.get()) flag->value(true);
}

void IAPPurchasingHandler::Reflect(engine::TypeBuilder<IAPPurchasingHandler>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_IAPProductSOContainer", &IAPPurchasingHandler::_IAPProductSOContainer).Protected();
    t.Field("isRemoveAds", &IAPPurchasingHandler::isRemoveAds).Protected();
    t.Field("_IAPButton", &IAPPurchasingHandler::_IAPButton).Protected().NotSerialized();
}

void ExampleIAPPurchasingHandler::Reflect(engine::TypeBuilder<ExampleIAPPurchasingHandler>& t) {
    t.Base<IAPPurchasingHandler>();
}

} // namespace Corvane::Monetization
