#pragma once
#include "core/serialization/SerializableDataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "services/popups/IPopup.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace engine {
class ObjectTemplate;
}

namespace Corvane::PopupManagement {

class Popup;

// A popup described by data: its screen is made from the template m_PopupPrefab (whose root carries
// the Popup) on first use, and again after that screen was destroyed. Every show/hide operation and
// event goes to the screen.
class PopupSO : public SerializableDataAsset, public IPopup, public IUIVisibilityController {
public:
    virtual bool isShowImmediately() const { return m_IsShowImmediately; }
    virtual bool overrideCanvasSortingOrder() const { return m_OverrideCanvasSortingOrder; }
    // The screen, made from the template when none is alive.
    virtual IPopup& popup();
    virtual void popup(Popup* instance);
    // Whether the popup may be queued now.
    virtual bool EvaluateCondition() { return true; }
    // Promotional popups count against the queue's promotional rate limit.
    virtual bool isPromotional() const { return false; }

    bool IsPopupNull() const noexcept { return !m_PopupInstance; }
    void priority(int value) noexcept { m_Priority = value; }
    void popupPrefab(engine::ObjectTemplate* prefab);

    int GetPriorityOrder() override { return m_Priority; }
    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;
    SubscriptionEvent& GetOnStartShowEvent() override;
    SubscriptionEvent& GetOnEndShowEvent() override;
    SubscriptionEvent& GetOnStartHideEvent() override;
    SubscriptionEvent& GetOnEndHideEvent() override;

    static void Reflect(engine::TypeBuilder<PopupSO>& t);

private:
    bool m_IsShowImmediately = false;
    bool m_OverrideCanvasSortingOrder = true;
    int m_Priority = 10;
    engine::Ref<engine::ObjectTemplate> m_PopupPrefab;
    engine::Ref<Popup> m_PopupInstance;
};

} // namespace Corvane::PopupManagement
