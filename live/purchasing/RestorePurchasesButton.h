#pragma once
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
} // namespace engine

namespace Corvane::Monetization {

// The "restore purchases" button. No store of this build restores anything, so it hides itself at
// creation (OnHide); its click, wired in content, asks the purchase manager to restore.
class RestorePurchasesButton : public engine::Behaviour {
public:
    engine::WiredEvent<> OnShow;
    engine::WiredEvent<> OnHide;

    void HandleButtonClicked();

    static void Reflect(engine::TypeBuilder<RestorePurchasesButton>& t);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> button;
};

} // namespace Corvane::Monetization
