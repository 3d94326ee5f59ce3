/*
 * Ties a page's input to its visibility. Each of the four show and hide calls runs the base
 * version first and then either records and disables the raycasters below the page or puts the
 * recorded states back. The immediate and the animated calls share one record, so either kind of
 * hide can be followed by either kind of show.
 */
#include "ui/navigation/DockerTab.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/GraphicRaycaster.h"

void DockerTab::Hide() {
    ComposeCanvasElementVisibilityController::Hide();
    DisableRaycasters();
}

void DockerTab::HideImmediately() {
    ComposeCanvasElementVisibilityController::HideImmediately();
    DisableRaycasters();
}

void DockerTab::Show() {
    ComposeCanvasElementVisibilityController::Show();
    RestoreRaycasters();
}

void DockerTab::ShowImmediately() {
    ComposeCanvasElementVisibilityController::ShowImmediately();
    RestoreRaycasters();
}

void DockerTab::DisableRaycasters() {
    // The old record is dropped first, so raycasters that have since gone do not pile up in it.
    m_RaycasterActiveStateDictionary.clear();
    for (engine::GraphicRaycaster* raycaster : GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
        // The state is read before the raycaster is disabled on the next statement; the other way
        // round, the record would hold false for each one.
        m_RaycasterActiveStateDictionary[engine::Ref<engine::GraphicRaycaster>(raycaster)] =
            raycaster->enabled();
        raycaster->enabled(false);
    }
}

// Raycasters that were not recorded are left alone, and the record stays for the next show.
void DockerTab::RestoreRaycasters() {
    // A page shown before it was ever hidden has no record, and its raycasters stay as they are.
    if (m_RaycasterActiveStateDictionary.empty()) {
        return;
    }
    for (engine::GraphicRaycaster* raycaster : GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
        const auto found =
            m_RaycasterActiveStateDictionary.find(engine::Ref<engine::GraphicRaycaster>(raycaster));
        if (found != m_RaycasterActiveStateDictionary.end()) {
            raycaster->enabled(found->second);
        }
    }
}

void DockerTab::Reflect(engine::TypeBuilder<DockerTab>& t) {
    t.Base<Corvane::ComposeCanvasElementVisibilityController>();
    t.Field("buttonType", &DockerTab::m_ButtonType).Private();
}
