/*
 * Feeds joystick input to a force-based character and its animator. Awake puts the object in
 * walking mode, with the character controller and animator on and the dragdoll controller off;
 * FixedUpdate then passes on the drag.
 */
#include "levels/template/JoystickCharacterControl.h"

#include "engine/anim/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "levels/ForceBasedCharacterController.h"
#include "levels/gameplay/DragdollController.h"
#include "levels/gameplay/VirtualJoyStick.h"

namespace Corvane::Template {

void JoystickCharacterControl::Awake() {
    if (characterController) characterController->enabled(true);
    if (dragdollController) dragdollController->enabled(false);
    if (animator) animator->enabled(true);
}

void JoystickCharacterControl::FixedUpdate() {
    // Without an input a default vector is still sent on, so direction and blend are written every
    // step. Screen y becomes world z: a drag of (0.6, 0.8) gives direction (0.6, 0, 0.8) and blend
    // 1.
    const engine::Vector2 drag = input ? input->NormalizedDrag() : engine::Vector2();
    if (characterController) characterController->SetMoveDirection(engine::Vector3(drag.x, 0.0f, drag.y));
    if (animator) animator->SetFloat(movingBlendKey, drag.magnitude());
}

void JoystickCharacterControl::Reflect(engine::TypeBuilder<JoystickCharacterControl>& t) {
    t.Base<engine::Behaviour>();
    t.Field("input", &JoystickCharacterControl::input).Private();
    t.Field("characterController", &JoystickCharacterControl::characterController).Private();
    t.Field("dragdollController", &JoystickCharacterControl::dragdollController).Private();
    t.Field("animator", &JoystickCharacterControl::animator).Private();
    t.Field("movingBlendKey", &JoystickCharacterControl::movingBlendKey).Private();
}

} // namespace Corvane::Template
