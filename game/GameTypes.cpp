/*
 * Prepares the engine's layers and the game's modules at boot in two separate steps: one registers
 * content types and adds the start-up hooks, the other makes sure the systems that work each frame
 * exist. Neither function keeps state of its own; both only call the entry points of the modules
 * in a fixed order.
 */
#include "game/GameTypes.h"

#include "arena/ArenaTypes.h"
#include "arena/trophyroad/TrophyRoadTypes.h"
#include "core/CoreTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiSystems.h"
#include "engine/ui/UiTypes.h"
#include "gacha/GachaTypes.h"
#include "items/ItemsTypes.h"
#include "levels/LevelsTypes.h"
#include "live/LiveTypes.h"
#include "rpg/RpgTypes.h"
#include "services/ServicesTypes.h"
#include "ui/UiToolkitTypes.h"

void RegisterGameTypes() {
    // Registration is idempotent, so a module may also register what it builds on.
    engine::RegisterTweenTypes();
    engine::RegisterUiTypes();
    engine::RegisterInputTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterNavTypes();
    engine::RegisterSplineTypes();
    engine::RegisterCameraTypes();
    // The engine's layers are done here and the game's modules follow. A new module with content
    // types needs its call in this function, or its types are registered only if some other module
    // does it.
    RegisterCoreTypes();
    RegisterUiToolkitTypes();
    RegisterServicesTypes();
    RegisterItemsTypes();
    RegisterRpgTypes();
    RegisterGachaTypes();
    RegisterTrophyRoadTypes();
    RegisterLiveTypes();
    RegisterLevelsTypes();
    RegisterArenaTypes();
    RegisterGachaTypes();
    // The managers are spawned before the first scene.
    AddServicesStartupHooks();
}

// Registering types does not by itself go through this list, so a caller that wants both has to
// call both functions. Physics, navigation, splines and cameras have types registered above but no
// entry here.
void InstallPresentationSystems() {
    engine::EnsureHapticsSystem();
    engine::EnsureTweenSystem();
    engine::EnsureInputSystem();
    engine::EnsureUiSystems();
    engine::EnsureAnimatorSystem();
    engine::EnsureConstraintSystem();
    engine::EnsureRenderSystems();
    engine::EnsureAudioSystem();
}
