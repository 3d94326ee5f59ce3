/*
 * Hides the restore button as soon as it awakes and forwards its click to the purchase manager.
 * The click handler is registered by name so that content can wire to it.
 */
#include "live/purchasing/RestorePurchasesButton.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "live/purchasing/IAPManager.h"

namespace Corvane::Monetization {

void RestorePurchasesButton::Awake() {
    sceneObject().SetActive(false);
    OnHide.Invoke();
}

void RestorePurchasesButton::HandleButtonClicked() {
    // The empty callback means no restore result comes back here; without a manager the click does
    // nothing.
    if (IAPManager* manager = IAPManager::Instance()) manager->RestorePurchases({});
}

void RestorePurchasesButton::Reflect(engine::TypeBuilder<RestorePurchasesButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("OnShow", &RestorePurchasesButton::OnShow);
    t.Field("OnHide", &RestorePurchasesButton::OnHide);
    t.Field("button", &RestorePurchasesButton::button).Private();
    t.Method("HandleButtonClicked", &RestorePurchasesButton::HandleButtonClicked);
}

} // namespace Corvane::Monetization
