/*
 * Simulates a store with a buy-or-cancel panel. PurchaseItem opens the panel, records a pending
 * entry and hooks a handler for it onto each of the two buttons. Either click leads to Answer,
 * which unhooks both handlers, closes the panel, drops the entry and sends the outcome.
 */
#include "live/purchasing/EditorIAPService.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "live/IAPEventCode.h"
#include "live/purchasing/CV_IAPButton.h"

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

void EditorIAPService::PurchaseItem(CV_IAPButton* button) {
    if (!isSimulateAdsBehaviour) {
        AbstractIAPService::PurchaseItem(button);
        return;
    }
    if (engine::SceneObject* panel = IAPPanel.get()) panel->SetActive(true);
    PendingPurchase& purchase = m_Pending.emplace_back();
    purchase.button = engine::Ref<CV_IAPButton>(button);
    PendingPurchase* entry = &purchase;
    if (engine::Button* buy = buyBtn.get())
        purchase.buyHandler = buy->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, entry] { Answer(entry, true); }));
    if (engine::Button* cancel = cancelBtn.get())
        purchase.cancelHandler = cancel->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, entry] { Answer(entry, false); }));
    // Sent last, once the panel is open and the handlers are attached; the outcome notices follow
    // only on a click.
    GameEventHandler::Invoke(IAPEventCode::OnPurchaseItemStarted);
}

void EditorIAPService::Answer(PendingPurchase* purchase, bool bought) {
    // Both handlers go, not just the clicked one: the other would keep pointing at the entry
    // erased below.
    if (engine::Button* buy = buyBtn.get()) buy->onClick().RemoveListener(purchase->buyHandler);
    if (engine::Button* cancel = cancelBtn.get()) cancel->onClick().RemoveListener(purchase->cancelHandler);
    if (engine::SceneObject* panel = IAPPanel.get()) panel->SetActive(false);
    // Copied out because the next step destroys the entry; purchase must not be dereferenced after
    // that.
    const engine::Ref<CV_IAPButton> button = purchase->button;
    // Compares addresses, not buttons, so two pending purchases from the same button stay
    // distinct.
    m_Pending.remove_if([purchase](const PendingPurchase& pending) { return &pending == purchase; });
    if (!bought) {
        GameEventHandler::Invoke(IAPEventCode::OnPurchaseItemFailed);
        return;
    }
    // A button destroyed while the panel was open has nothing left to buy.
    if (CV_IAPButton* buyer = button.get()) CompletePurchase(*buyer);
}

void EditorIAPService::Reflect(engine::TypeBuilder<EditorIAPService>& t) {
    t.Base<AbstractIAPService>();
    t.Field("isSimulateAdsBehaviour", &EditorIAPService::isSimulateAdsBehaviour);
    t.Field("IAPPanel", &EditorIAPService::IAPPanel);
    t.Field("buyBtn", &EditorIAPService::buyBtn);
    t.Field("cancelBtn", &EditorIAPService::cancelBtn);
}

} // namespace Corvane::Monetization
