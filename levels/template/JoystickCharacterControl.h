#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>

class VirtualJoyStickSharedData;
namespace engine {
class Animator;
}
namespace Corvane {
class DragdollController;
class ForceBasedCharacterController;
} // namespace Corvane

namespace Corvane::Template {

// Walks a force-driven character by the virtual joystick: every physics step the move direction is
// (drag x, 0, drag y) of the normalised drag and the animator float movingBlendKey its length.
class JoystickCharacterControl : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<JoystickCharacterControl>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<VirtualJoyStickSharedData> input;
    engine::Ref<ForceBasedCharacterController> characterController;
    engine::Ref<DragdollController> dragdollController;
    engine::Ref<engine::Animator> animator;
    std::string movingBlendKey = "MovingBlendKey";
};

} // namespace Corvane::Template
