/*
 * Forwards each show, hide and event call to a screen that popup() creates on demand and then
 * reuses while it lives. Even asking for an event can therefore create the screen. Priority and
 * the display flags come from the asset itself and need no screen.
 */
#include "services/popups/PopupSO.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "services/popups/Popup.h"

namespace Corvane::PopupManagement {

IPopup& PopupSO::popup() {
    // The reference tests as null once its screen is destroyed, so this branch also rebuilds a
    // lost screen.
    if (IsPopupNull()) {
        if (!m_PopupPrefab) {
            throw engine::NullReferenceError("Popup asset '" + assetPath() + "' has no popup template");
        }
        engine::SceneObject& copy = engine::Instantiate(*m_PopupPrefab);
        Popup* screen = copy.GetComponent<Popup>();
        if (screen == nullptr) {
            // The copy already exists at this point, so it is destroyed before the error leaves;
            // otherwise each failed call would add another one.
            engine::Destroy(copy);
            throw engine::NullReferenceError("The popup template of '" + assetPath() +
                                             "' has no Popup on its root");
        }
        m_PopupInstance = engine::Ref<Popup>(screen);
    }
    return *m_PopupInstance;
}

// Replaces the screen that later calls go to; passing null makes the next use create one from the
// template.
void PopupSO::popup(Popup* instance) {
    m_PopupInstance = engine::Ref<Popup>(instance);
}

void PopupSO::popupPrefab(engine::ObjectTemplate* prefab) {
    m_PopupPrefab = engine::Ref<engine::ObjectTemplate>(prefab);
}

void PopupSO::Show() {
    popup().Show();
}
void PopupSO::Hide() {
    popup().Hide();
}
void PopupSO::ShowImmediately() {
    popup().ShowImmediately();
}
void PopupSO::HideImmediately() {
    popup().HideImmediately();
}
SubscriptionEvent& PopupSO::GetOnStartShowEvent() {
    return popup().GetOnStartShowEvent();
}
SubscriptionEvent& PopupSO::GetOnEndShowEvent() {
    return popup().GetOnEndShowEvent();
}
SubscriptionEvent& PopupSO::GetOnStartHideEvent() {
    return popup().GetOnStartHideEvent();
}
SubscriptionEvent& PopupSO::GetOnEndHideEvent() {
    return popup().GetOnEndHideEvent();
}

// The live screen is not listed, as it is made at run time.
void PopupSO::Reflect(engine::TypeBuilder<PopupSO>& t) {
    t.Base<SerializableDataAsset>();
    t.Field("m_IsShowImmediately", &PopupSO::m_IsShowImmediately).Private();
    t.Field("m_OverrideCanvasSortingOrder", &PopupSO::m_OverrideCanvasSortingOrder).Private();
    t.Field("m_Priority", &PopupSO::m_Priority).Private();
    t.Field("m_PopupPrefab", &PopupSO::m_PopupPrefab).Private();
}

} // namespace Corvane::PopupManagement
