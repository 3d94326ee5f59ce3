/*
 * Overrides a canvas's sorting once, on being enabled, and then gives up the component.
 */
#include "ui/widgets/CanvasSortOrderUpdater.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Destroy.h"
#include "engine/ui/Canvas.h"

void CanvasSortOrderUpdater::Reflect(engine::TypeBuilder<CanvasSortOrderUpdater>& t) {
    t.Base<engine::Behaviour>();
    t.Field("SortOrder", &CanvasSortOrderUpdater::SortOrder);
}

void CanvasSortOrderUpdater::OnEnable() {
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
        canvas->overrideSorting(true);
        canvas->sortingOrder(SortOrder);
    }
    // Runs with or without a canvas, so the component is used up either way.
    engine::Destroy(*this);
}
