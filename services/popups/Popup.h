#pragma once
#include "engine/object/Ref.h"
#include "services/popups/IPopup.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

namespace engine {
class Canvas;
}

namespace Corvane::PopupManagement {

class PopupSO;

// The screen of a popup asset, which its template points back to. On its first frame it lifts its
// root canvas to the asset's priority, so higher-priority popups draw above lower ones.
class Popup : public ComposeCanvasElementVisibilityController, public IPopup {
public:
    virtual int GetPriorityOrder() override;
    void Show() override { ComposeCanvasElementVisibilityController::Show(); }
    void Hide() override { ComposeCanvasElementVisibilityController::Hide(); }
    void ShowImmediately() override { ComposeCanvasElementVisibilityController::ShowImmediately(); }
    void HideImmediately() override { ComposeCanvasElementVisibilityController::HideImmediately(); }
    SubscriptionEvent& GetOnStartShowEvent() override {
        return ComposeCanvasElementVisibilityController::GetOnStartShowEvent();
    }
    SubscriptionEvent& GetOnEndShowEvent() override {
        return ComposeCanvasElementVisibilityController::GetOnEndShowEvent();
    }
    SubscriptionEvent& GetOnStartHideEvent() override {
        return ComposeCanvasElementVisibilityController::GetOnStartHideEvent();
    }
    SubscriptionEvent& GetOnEndHideEvent() override {
        return ComposeCanvasElementVisibilityController::GetOnEndHideEvent();
    }

    PopupSO* popupSO() const noexcept { return m_PopupSO.get(); }
    void popupSO(PopupSO* asset);
    void rootCanvas(engine::Canvas* canvas);

    static void Reflect(engine::TypeBuilder<Popup>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::Canvas> m_RootCanvas;
    engine::Ref<PopupSO> m_PopupSO;
};

} // namespace Corvane::PopupManagement
