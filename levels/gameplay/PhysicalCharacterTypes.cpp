/*
 * Gathers the type registrations for the gameplay components in one function, mixing engine
 * groups, the RPG types and the individual classes. A class registered here describes its fields
 * in its own Reflect, so a new component needs both that method and a line in this list.
 */
#include "levels/gameplay/PhysicalCharacterTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/camera/CameraTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "levels/ForceBasedCharacterController.h"
#include "levels/TriggerEvent.h"
#include "levels/gameplay/AutoSpinAround.h"
#include "levels/gameplay/CallbackRelays.h"
#include "levels/gameplay/CameraEffects.h"
#include "levels/gameplay/ColliderEvent.h"
#include "levels/gameplay/DragdollController.h"
#include "levels/gameplay/GrenadeProjectile.h"
#include "levels/gameplay/ObjectPlacer.h"
#include "levels/gameplay/VirtualJoyStick.h"
#include "rpg/RpgTypes.h"

void RegisterPhysicalCharacterTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    RegisterRpgTypes();
    engine::Register<GrenadeProjectile>();
    engine::Register<Corvane::DragdollController>();
    engine::Register<Corvane::ForceBasedCharacterController>();
    engine::Register<Corvane::ForceBasedCharacterController::Link>();
    // The abstract placer is registered too, since BoxObjectPlacer names it as its base and the
    // template field is described there.
    engine::Register<Corvane::ObjectPlacer>();
    engine::Register<Corvane::BoxObjectPlacer>();
    engine::Register<TriggerEvent>();
    engine::Register<ColliderEvent>();
    engine::Register<TriggerCallbackRelay>();
    engine::Register<CollisionCallbackRelay>();
    engine::Register<AutoSpinAround>();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    // This one is a data asset rather than a component; the joystick and its visual each hold a
    // reference to it.
    engine::Register<VirtualJoyStickSharedData>();
    engine::Register<VirtualJoyStick>();
    engine::Register<VirtualJoyStickVisual>();
    engine::Register<CameraFloatPerlin>();
    engine::Register<ShakeCamController>();
}
