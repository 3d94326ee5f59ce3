/*
 * Registers the service types with the engine's reflection and adds the start-up hooks of the
 * managers. RegisterServicesTypes is the way in: it registers the core types, then calls one
 * helper per service area. The helpers sit in an unnamed namespace, so other source files cannot
 * call them. AddServicesStartupHooks is a separate step that registers no types, and
 * RegisterServicesTypes does not call it.
 */
#include "services/ServicesTypes.h"

#include "core/CoreTypes.h"
#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/haptics/Haptics.h"
#include "engine/runtime/FrameSystems.h"
#include "engine/runtime/Startup.h"
#include "services/GlobalGameConfigSO.h"
#include "services/audio/AudioType.h"
#include "services/audio/BGM.h"
#include "services/audio/ButtonClickSound.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/MixerVolumeControl.h"
#include "services/audio/ReferentialAudioSource.h"
#include "services/audio/ReferentialSoundClip.h"
#include "services/audio/SFX.h"
#include "services/audio/SceneSoundLibrary.h"
#include "services/audio/SoundID.h"
#include "services/audio/SoundLibrarySO.h"
#include "services/audio/SoundManager.h"
#include "services/camera/CameraEventCode.h"
#include "services/gamemanagement/GameManager.h"
#include "services/gamemanagement/ManagerContainer.h"
#include "services/haptics/HapticManager.h"
#include "services/haptics/HapticResponse.h"
#include "services/haptics/HapticTypes.h"
#include "services/loading/LoadingCanvas.h"
#include "services/pools/ComponentObjectPool.h"
#include "services/pools/GlobalPoolConfigSO.h"
#include "services/pools/PoolManagementEventCode.h"
#include "services/pools/PoolManager.h"
#include "services/pools/PredefinedObjectPool.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "services/popups/Popup.h"
#include "services/popups/PopupManagementEventCode.h"
#include "services/popups/PopupManager.h"
#include "services/popups/PopupSO.h"
#include "services/popups/PromotionalPopupLimitConfig.h"
#include "services/popups/PromotionalPopupSO.h"
#include "services/scenemanagement/AddressableAssetManager.h"
#include "services/scenemanagement/SceneManagementEventCode.h"
#include "services/scenemanagement/SceneManager.h"
#include "services/scenemanagement/SceneName.h"
#include "services/statemachine/EditableStateMachineController.h"
#include "services/statemachine/StateSO.h"
#include "services/statemachine/TransitionSO.h"
#include "services/statemachine/behaviour/Chasing.h"
#include "services/statemachine/behaviour/Idle.h"
#include "services/statemachine/behaviour/Patrol.h"
#include "services/statemachine/behaviour/State.h"
#include "services/statemachine/behaviour/StateMachineController.h"
#include "services/statemachine/behaviour/TriggerVolumeEvents.h"
#include "services/statemachine/behaviour/WaitTrigger.h"

namespace {

// Marks an enum whose values sound-id fields may name.
template <class E> void RegisterSoundIdEnum() {
    const engine::TypeInfo& info = engine::Register<E>();
    // The attribute is added only when it is absent, so running the registration again does not
    // attach a second one.
    if (!info.attributes().Has<SoundIDAttribute>()) {
        // Register returns a const TypeInfo while the builder takes a mutable one, hence the cast.
        engine::TypeBuilder<E>(const_cast<engine::TypeInfo&>(info)).Attribute(SoundIDAttribute{});
    }
}

void RegisterAudioServicesTypes() {
    engine::RegisterAudioTypes();
    // These three enums get the sound-id mark. An enum registered with plain engine::Register,
    // such as AudioType below, does not get it here, so a new enum of sound ids has to go through
    // RegisterSoundIdEnum.
    RegisterSoundIdEnum<SFX>();
    RegisterSoundIdEnum<GeneralSFX>();
    RegisterSoundIdEnum<BGM>();
    engine::Register<AudioType>();
    // This template instance is registered under a name spelled out by hand, so the string has to
    // be kept in step if the type is renamed.
    engine::Register<SerializedEnum<SoundIDAttribute>>("SerializedEnum<SoundIDAttribute>");
    engine::Register<SoundID>();
    engine::Register<SoundLibrarySO>();
    engine::Register<Corvane::MixerVolumeControl>();
    engine::Register<Corvane::ReferentialSoundClip>();
    engine::Register<Corvane::ReferentialAudioSource>();
    engine::Register<Corvane::Template::SoundManager>();
    engine::Register<Corvane::Template::SceneSoundLibrary>();
    engine::Register<ButtonClickSound>();
}

void RegisterHapticsTypes() {
    // Makes this helper do more than register types: the haptics system is set up first, as part
    // of registration.
    engine::EnsureHapticsSystem();
    engine::Register<HapticTypes>();
    // A nested type has its own registration; registering HapticResponse below is a separate call.
    engine::Register<HapticResponse::HapticUpdateMode>();
    engine::Register<HapticManager>();
    engine::Register<HapticResponse>();
}

void RegisterGameManagementTypes() {
    using namespace Corvane::GameManagement;
    engine::Register<GlobalGameConfigSO>();
    // Event code enums go through core's helper instead of engine::Register, here and in the
    // scene, pool, camera and popup groups. A new event code enum belongs with them.
    core::RegisterEventCodeEnum<ApplicationLifecycleEventCode>();
    engine::Register<GameManager>();
    engine::Register<ManagerContainer>();
}

void RegisterSceneTypes() {
    engine::Register<SceneName>();
    engine::Register<LoadingCanvas>();
    engine::Register<Corvane::GameManagement::SceneManager>();
    core::RegisterEventCodeEnum<SceneManagementEventCode>();
    engine::Register<AddressableAssetManager>();
    // Comes from a header shared with other scene types, and is a second event code enum beside
    // the scene manager's own.
    core::RegisterEventCodeEnum<AddressableAssetManagementEventCode>();
}

void RegisterPoolTypes() {
    using namespace Corvane::PoolManagement;
    // Covers the engine::Object instance of the pool template only, again under a name written by
    // hand.
    engine::Register<ComponentObjectPool<engine::Object>>(
        "Corvane::PoolManagement::ComponentObjectPool<engine::Object>");
    engine::Register<PredefinedObjectPool>();
    engine::Register<GlobalPoolConfigSO>();
    engine::Register<PoolManager>();
    core::RegisterEventCodeEnum<PoolManagementEventCode>();
}

// The route the behaviours walk, their trigger volume and their mover are level components
// (RegisterLevelsTypes).
void RegisterStateMachineTypes() {
    // Two separate state machines are registered here. The asset-based one comes first with fully
    // qualified names; the using directive for the behaviour-based one starts after it, which
    // keeps clear which names belong to which.
    engine::Register<Corvane::EditableStateMachine::StateSO>();
    engine::Register<Corvane::EditableStateMachine::TransitionSO>();
    engine::Register<Corvane::EditableStateMachine::EditableStateMachineController>();
    using namespace Corvane::StateMachineBehaviour;
    engine::Register<StateEvent>();
    engine::Register<EnterTrigger>();
    engine::Register<ExitTrigger>();
    engine::Register<WaitTrigger>();
    engine::Register<StateBehaviour>();
    engine::Register<Idle>();
    engine::Register<Chasing>();
    engine::Register<Patrol>();
    // The transition type is nested in State but registered by itself, ahead of State and the
    // controller.
    engine::Register<State::EventTriggerTransition>();
    engine::Register<State>();
    engine::Register<StateMachineController>();
}

void RegisterCameraSwitcherTypes() {
    // The camera group consists of its event codes alone; no camera component is registered here.
    core::RegisterEventCodeEnum<CameraEventCode>();
}

void RegisterPopupTypes() {
    using namespace Corvane::PopupManagement;
    // The popup assets and the limit settings are registered ahead of the global config and the
    // manager.
    engine::Register<PopupSO>();
    engine::Register<PromotionalPopupSO>();
    engine::Register<Popup>();
    engine::Register<PromotionalPopupLimitConfig>();
    engine::Register<GlobalPopupConfigSO>();
    engine::Register<PopupManager>();
    core::RegisterEventCodeEnum<PopupManagementEventCode>();
}

} // namespace

void RegisterServicesTypes() {
    // Core types go first, before the groups that use core's event code registration. A new helper
    // has to be called from this function to take effect, since nothing outside this source file
    // can reach it.
    RegisterCoreTypes();
    RegisterGameManagementTypes();
    RegisterSceneTypes();
    RegisterPoolTypes();
    RegisterPopupTypes();
    RegisterAudioServicesTypes();
    RegisterHapticsTypes();
    RegisterStateMachineTypes();
    RegisterCameraSwitcherTypes();
}

void AddServicesStartupHooks() {
    // Both managers hook the same phase, before a scene loads. What is passed is the address of a
    // function, so no manager object has to exist when the hooks are added.
    engine::OnStartupOnce(engine::StartupPhase::BeforeSceneLoad,
                          &Corvane::GameManagement::GameManager::OnRuntimeInitializeLoad);
    engine::OnStartupOnce(engine::StartupPhase::BeforeSceneLoad, &ManagerContainer::OnRuntimeInitializeLoad);
}
