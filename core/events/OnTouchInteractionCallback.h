#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"

#include <optional>

namespace Tessarine::Events {

// Relays the pointer callbacks of its own scene object: each one fires its wired event (when content
// made it) with the pointer data, then its code event.
class OnTouchInteractionCallback : public engine::Behaviour,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerClickHandler,
                                   public engine::IDragHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IEndDragHandler {
public:
    using PointerWiredEvent = engine::WiredEvent<engine::PointerEventData&>;
    using PointerEvent = engine::Event<engine::PointerEventData&>;

    // Made only when content names them; one left out is skipped.
    std::optional<PointerWiredEvent> onBeginDragEvent;
    std::optional<PointerWiredEvent> onEndDragEvent;
    std::optional<PointerWiredEvent> onDragEvent;
    std::optional<PointerWiredEvent> onPointerDownEvent;
    std::optional<PointerWiredEvent> onPointerUpEvent;
    std::optional<PointerWiredEvent> onPointerClickEvent;

    PointerEvent onBeginDrag;
    PointerEvent onEndDrag;
    PointerEvent onDrag;
    PointerEvent onPointerDown;
    PointerEvent onPointerUp;
    PointerEvent onPointerClick;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Reflect(engine::TypeBuilder<OnTouchInteractionCallback>& t);

private:
    // A failing listener ends the relay here; the engine's pointer dispatch logs it.
    static void Relay(const std::optional<PointerWiredEvent>& wired, const PointerEvent& code,
                      engine::PointerEventData& eventData);
};

} // namespace Tessarine::Events
