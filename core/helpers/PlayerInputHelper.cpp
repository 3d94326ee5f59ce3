/*
 * Asks the event system about each current touch by its finger id and stops at the first hit; with
 * no touches the answer is false.
 */
#include "core/helpers/PlayerInputHelper.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

bool PlayerInputHelper::IsPressedGUIElement() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (events->IsPointerOverGameObject(engine::Input::GetTouch(i).fingerId)) {
            return true;
        }
    }
    return false;
}
