/*
 * Turns the begin and end drag events into a public flag that other code can read at any moment.
 */
#include "levels/CustomScrollRect.h"

#include "engine/assets/TypeBuilder.h"

void CustomScrollRect::OnBeginDrag(engine::PointerEventData&) {
    isDragging = true;
}

void CustomScrollRect::OnEndDrag(engine::PointerEventData&) {
    isDragging = false;
}

void CustomScrollRect::Reflect(engine::TypeBuilder<CustomScrollRect>& t) {
    t.Base<engine::Behaviour>();
    t.Field("isDragging", &CustomScrollRect::isDragging);
}
