/*
 * Registers EventSystem and exposes its drag threshold under the field name "m_DragThreshold",
 * which differs from the member's name pixelDragThreshold.
 */
#include "engine/input/InputTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/EventSystem.h"
#include "engine/object/Behaviour.h"

namespace engine {

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Base<Behaviour>();
    t.Field("m_DragThreshold", &EventSystem::pixelDragThreshold);
}

void RegisterInputTypes() {
    Register<EventSystem>();
}

} // namespace engine
