/*
 * Funnels six pointer callbacks into one static helper, each passing its own pair of events and
 * the same event data. Relay alone decides what is raised and in which order, so a change there
 * affects every gesture.
 */
#include "core/events/OnTouchInteractionCallback.h"

#include "engine/assets/TypeBuilder.h"

namespace Tessarine::Events {

// Both events get the same eventData by reference, so what a wired listener changes in it is seen
// by the code handlers. The wired event goes first: if it throws, the code event is not raised for
// that callback.
void OnTouchInteractionCallback::Relay(const std::optional<PointerWiredEvent>& wired,
                                       const PointerEvent& code, engine::PointerEventData& eventData) {
    // Tests whether the optional holds an event, not whether that event has listeners.
    if (wired) {
        wired->Invoke(eventData);
    }
    if (code.HasHandlers()) {
        code.Invoke(eventData);
    }
}

void OnTouchInteractionCallback::OnPointerDown(engine::PointerEventData& eventData) {
    Relay(onPointerDownEvent, onPointerDown, eventData);
}

void OnTouchInteractionCallback::OnPointerUp(engine::PointerEventData& eventData) {
    Relay(onPointerUpEvent, onPointerUp, eventData);
}

void OnTouchInteractionCallback::OnPointerClick(engine::PointerEventData& eventData) {
    Relay(onPointerClickEvent, onPointerClick, eventData);
}

void OnTouchInteractionCallback::OnDrag(engine::PointerEventData& eventData) {
    Relay(onDragEvent, onDrag, eventData);
}

void OnTouchInteractionCallback::OnBeginDrag(engine::PointerEventData& eventData) {
    Relay(onBeginDragEvent, onBeginDrag, eventData);
}

void OnTouchInteractionCallback::OnEndDrag(engine::PointerEventData& eventData) {
    Relay(onEndDragEvent, onEndDrag, eventData);
}

// Registers the optional wired events only, so the code events are not part of the described
// content.
void OnTouchInteractionCallback::Reflect(engine::TypeBuilder<OnTouchInteractionCallback>& t) {
    t.Base<engine::Behaviour>();
    t.Field("onBeginDragEvent", &OnTouchInteractionCallback::onBeginDragEvent);
    t.Field("onEndDragEvent", &OnTouchInteractionCallback::onEndDragEvent);
    t.Field("onDragEvent", &OnTouchInteractionCallback::onDragEvent);
    t.Field("onPointerDownEvent", &OnTouchInteractionCallback::onPointerDownEvent);
    t.Field("onPointerUpEvent", &OnTouchInteractionCallback::onPointerUpEvent);
    t.Field("onPointerClickEvent", &OnTouchInteractionCallback::onPointerClickEvent);
}

} // namespace Tessarine::Events
