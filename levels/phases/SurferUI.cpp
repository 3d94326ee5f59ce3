/*
 * Passes show and hide requests for the runner's hint on to its visibility panel, doing nothing
 * without one, and registers the screen and the collider marker for reflection.
 */
#include "levels/phases/SurferUI.h"

#include "engine/assets/TypeBuilder.h"
#include "ui/visibility/CanvasGroupVisibility.h"

void SurferUI::Show() {
    if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Show();
}

void SurferUI::Hide() {
    if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Hide();
}

void SurferUI::Reflect(engine::TypeBuilder<SurferUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("visibility", &SurferUI::visibility);
}

void SurferColliderHandle::Reflect(engine::TypeBuilder<SurferColliderHandle>& t) {
    t.Base<engine::Behaviour>();
}
