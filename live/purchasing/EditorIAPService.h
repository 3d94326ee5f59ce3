#pragma once
#include "engine/base/Delegate.h"
#include "engine/object/Ref.h"
#include "live/purchasing/AbstractIAPService.h"

#include <list>

namespace engine {
class Button;
class SceneObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane::Monetization {

// The working store of this build. While simulating, a purchase opens a panel: buy processes and
// completes it, cancel fails it (OnPurchaseItemFailed only; nothing is bought). Without simulation a
// purchase goes through at once, as in the base service. Always initialised.
class EditorIAPService : public AbstractIAPService {
public:
    bool HasInitialized() const override { return true; }
    void PurchaseItem(CV_IAPButton* button) override;

    bool isSimulateAdsBehaviour = false;
    engine::Ref<engine::SceneObject> IAPPanel;
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Button> cancelBtn;

    static void Reflect(engine::TypeBuilder<EditorIAPService>& t);

private:
    // One purchase waiting for the panel's answer; its handlers stay on the buttons until then.
    struct PendingPurchase {
        engine::Ref<CV_IAPButton> button;
        engine::Delegate<void()> buyHandler;
        engine::Delegate<void()> cancelHandler;
    };

    void Answer(PendingPurchase* purchase, bool bought);

    // Stable addresses: the buttons' handlers point at their entry.
    std::list<PendingPurchase> m_Pending;
};

} // namespace Corvane::Monetization
