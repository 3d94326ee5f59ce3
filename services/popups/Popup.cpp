/*
 * Ties a popup screen to its asset: the priority comes from the asset, and Start applies it as the
 * canvas sorting order if the asset asks for that. Without an asset the priority is 0 and the
 * canvas is left untouched.
 */
#include "services/popups/Popup.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "services/popups/PopupSO.h"

namespace Corvane::PopupManagement {

int Popup::GetPriorityOrder() {
    return m_PopupSO ? m_PopupSO->GetPriorityOrder() : 0;
}

void Popup::popupSO(PopupSO* asset) {
    m_PopupSO = engine::Ref<PopupSO>(asset);
}

void Popup::rootCanvas(engine::Canvas* canvas) {
    m_RootCanvas = engine::Ref<engine::Canvas>(canvas);
}

void Popup::Start() {
    if (!m_PopupSO || !m_PopupSO->overrideCanvasSortingOrder()) {
        return;
    }
    // An assigned canvas wins. Otherwise the root of the first canvas found is used, so the order
    // applies to the whole screen, not to a nested canvas.
    if (!m_RootCanvas) {
        if (engine::Canvas* child = sceneObject().GetComponentInChildren<engine::Canvas>(true)) {
            m_RootCanvas = engine::Ref<engine::Canvas>(&child->rootCanvas());
        }
    }
    if (m_RootCanvas) {
        m_RootCanvas->overrideSorting(true);
        m_RootCanvas->sortingOrder(GetPriorityOrder());
    }
}

void Popup::Reflect(engine::TypeBuilder<Popup>& t) {
    t.Base<ComposeCanvasElementVisibilityController>();
    t.Field("m_RootCanvas", &Popup::m_RootCanvas).Private();
    t.Field("m_PopupSO", &Popup::m_PopupSO).Private();
}

} // namespace Corvane::PopupManagement
