/*
 * Hands the levels module's types to the engine's type registration, one group of calls per area
 * of the game. RegisterLevelsTypes is the way in: it runs the registrations of the services and
 * rpg modules, then the groups defined here. The groups keep no state and pass nothing to each
 * other. Within a group, nested types and data held by value come ahead of the type that owns
 * them, so a new type belongs above whatever embeds it. The runner group does more than register,
 * because it also names the layers and tags.
 */
#include "levels/LevelsTypes.h"

#include "core/CoreTypes.h"
#include "core/serialization/EditorAttributes.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/runtime/Startup.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "levels/CustomScrollRect.h"
#include "levels/FTUEManager.h"
#include "levels/ForceBasedCharacterController.h"
#include "levels/GameController.h"
#include "levels/LevelAsset.h"
#include "levels/LevelController.h"
#include "levels/LevelEventCode.h"
#include "levels/LevelStorage.h"
#include "levels/ManualUpgradableLevelModule.h"
#include "levels/PolyPath.h"
#include "levels/StateGameController.h"
#include "levels/StateGameControllerEventCode.h"
#include "levels/TriggerEvent.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/ZRAnalyticsService.h"
#include "levels/battle/SimpleTurnBasedController.h"
#include "levels/chapters/Requirement_PPrefIndex.h"
#include "levels/chapters/ThemedComponents.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Character.h"
#include "levels/characters/ConditionalStatModifierEffect.h"
#include "levels/characters/EntityAssets.h"
#include "levels/characters/Player.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "levels/debug/Cheats.h"
#include "levels/debug/DebugConsoleScreen.h"
#include "levels/feedback/TextManager.h"
#include "levels/feedback/UIManager.h"
#include "levels/feedback/VFXPool.h"
#include "levels/feedback/ZR_EntityEffectSystem.h"
#include "levels/gameplay/PhysicalCharacterTypes.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/RPGTileContainer.h"
#include "levels/phases/SurferPhase.h"
#include "levels/phases/SurferUI.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/RunnerTrigger.h"
#include "levels/runner/SurferCharacterController.h"
#include "levels/screens/BattleProgressUI.h"
#include "levels/screens/EndScreens.h"
#include "levels/template/JoystickCharacterControl.h"
#include "levels/template/StateBasedTemplates.h"
#include "rpg/RpgTypes.h"
#include "services/ServicesTypes.h"

namespace {

// The framework level loop: level assets, controllers, storages and the state game controller.
void RegisterLevelLoopTypes() {
    using namespace Corvane;
    // The using-directive ends with this function; groups without one spell the namespace out, as
    // in Corvane::PolyPath.
    engine::Register<LevelController>();
    engine::Register<LevelAsset>();
    engine::Register<PrefabBasedLevelAsset>();
    // From here to RPGPhaseData come plain data types that ZR_LevelAsset holds by value, listed
    // from the inside out: EnemyData sits in RPGSubPhaseData, which sits in RPGPhaseData, and the
    // asset keeps a list of those beside its list of RunnerPool.
    engine::Register<RunnerPool>();
    engine::Register<EnemyData>();
    engine::Register<RPGSubPhaseData>();
    engine::Register<RPGPhaseData>();
    engine::Register<ZR_LevelAsset>();
    engine::Register<LevelStorage::EndOfLevelBehaviour>();
    engine::Register<LevelStorage>();
    engine::Register<LoopBackLevelStorage>();
    engine::Register<ZR_LevelStorage>();
    // StateGameController reflects no field of this enum, but CustomStateGameController boxes a
    // State into the payload of its bus event.
    engine::Register<StateGameController::State>();
    engine::Register<StateGameController>();
    engine::Register<CustomStateGameController>();
    // Enums that serve as bus keys take this call instead of Register; AnnounceState passes
    // OnGameStateChanged to GameEventHandler::Invoke as such a key.
    core::RegisterEventCodeEnum<StateGameControllerEventCode>();
    core::RegisterEventCodeEnum<Tessarine::Events::LevelEventCode>();
}

// The game's level loop: the game controller, the level controller and its phases.
void RegisterGameLoopTypes() {
    engine::Register<ManualUpgradableLevelModule>();
    engine::Register<LevelPhaseBase>();
    engine::Register<RPGPhase>();
    engine::Register<RPGTileContainer>();
    // RunnerPool is registered with the level loop, before this group runs, and already refers to
    // SurferPhase. The order used here follows embedding by value, not references between objects.
    engine::Register<SurferPhase>();
    engine::Register<BaseLevelController>();
    engine::Register<ZR_LevelController>();
    engine::Register<GameController::GameState>();
    engine::Register<GameController>();
}

// The runner: the hero's runner controller, its cube stack and what lies on the track. The layers and
// tags it works with are named now and again at every boot (a fresh engine forgets them).
void RegisterRunnerTypes() {
    engine::Register<SurferUI>();
    engine::Register<SurferColliderHandle>();
    engine::Register<Cube>();
    engine::Register<CubeStack>();
    engine::Register<CubeStackManager>();
    engine::Register<SurferCharacterController>();
    engine::Register<TriggerResponder>();
    engine::Register<RunnerTrigger>();
    // Without the direct call the names would be absent until a BeforeSplash phase comes round,
    // and without the hook a later boot would lack them. NameLayersAndTags therefore has to bear
    // being run more than once.
    RunnerContent::NameLayersAndTags();
    engine::OnStartupOnce(engine::StartupPhase::BeforeSplash, &RunnerContent::NameLayersAndTags);
}

// The combatants: the hero and the enemies, their assets, attack component and conditional effect.
void RegisterCharacterTypes() {
    engine::Register<BaseEntitySO>();
    // EnemyData::enemySO is declared as a reference to ItemSO, not to EnemySO, so the level data's
    // field type does not narrow the choice to this type.
    engine::Register<EnemySO>();
    engine::Register<HeroSO>();
    engine::Register<Character>();
    engine::Register<Player>();
    engine::Register<ZR_EntityAttackController>();
    // This group names just the two nested types of ConditionalStatModifierEffect, not the effect
    // itself.
    engine::Register<ConditionalStatModifierEffect::Data>();
    engine::Register<ConditionalStatModifierEffect::HpPercenTarget>();
}

// Feedback and screen holders of the Gameplay scene.
void RegisterGameplayFeedbackTypes() {
    engine::Register<TextManager>();
    engine::Register<VFXAutoReturn>();
    engine::Register<VFXPool>();
    engine::Register<ZR_EntityEffectSystem>();
    engine::Register<UIManager>();
}

// The in-level perk shop: perks, their filters and the roll settings.
void RegisterPerkTypes() {
    engine::Register<CardType>();
    // IPerkFilter stands ahead of the concrete filters. A new kind of filter needs its own line
    // among these, since each Register call names one type.
    engine::Register<IPerkFilter>();
    engine::Register<FreePerkFilter>();
    engine::Register<BuyablePerkFilter>();
    engine::Register<PlayerCurrentHelthPerkFilter>();
    engine::Register<CurrencyPerkFilter>();
    engine::Register<TriggerCountPerkFilter>();
    engine::Register<PerkSO>();
    engine::Register<PerkContainer>();
    // The roll settings nested in PerkSystem go in before PerkSystem itself.
    engine::Register<PerkSystem::PerkRandomStretagy>();
    engine::Register<PerkSystem::PerkRandomSet>();
    engine::Register<PerkSystem::PerkRandomTier>();
    engine::Register<PerkSystem>();
    engine::Register<TickBoxUI>();
    engine::Register<PerkCardUI>();
    engine::Register<PerkUI>();
}

// The fight: the turn-based battle controller.
void RegisterBattleTypes() {
    engine::Register<SimpleTurnBasedController::TurnState>();
    engine::Register<SimpleTurnBasedController>();
}

// The level's own screens: the battle progress and the end-of-level screens.
void RegisterLevelScreenTypes() {
    engine::Register<BattleProgressUI>();
    engine::Register<WinScreen>();
    engine::Register<LoseScreen>();
    engine::Register<FTUEManager>();
    engine::Register<FTUEShowOnce>();
}

// The chapters: the chapter asset, its storage, a requirement and the themed components, with
// ThemedComponent ahead of the more specific ones.
void RegisterChapterTypes() {
    engine::Register<ZR_ChapterSO>();
    engine::Register<ZR_ChapterStorage>();
    engine::Register<Requirement_PPrefIndex>();
    engine::Register<ThemedComponent>();
    engine::Register<ThemedEnableGameObject>();
    engine::Register<ThemedHurdleRenderer>();
    engine::Register<ThemedPoolRenderer>();
    engine::Register<ThemedRoadRenderer>();
    engine::Register<ThemedSkybox>();
}

// The analytics types: the engine's ProgressionStatus, the framework's service and manager under
// Corvane::Analytics, and the game's own ZRAnalyticsService in the global namespace.
void RegisterAnalyticsTypes() {
    engine::Register<engine::ProgressionStatus>();
    engine::Register<Corvane::Analytics::AnalyticsService>();
    engine::Register<Corvane::Analytics::AnalyticsManager>();
    engine::Register<ZRAnalyticsService>();
}

// General gameplay components: the drag relay of scroll views, the route, the trigger volume and the
// force-driven mover the state-machine behaviours use.
void RegisterGameplayComponentTypes() {
    engine::Register<CustomScrollRect>();
    // PolyPath serializes a list of Point, so the element type goes in first.
    engine::Register<Corvane::PolyPath::Point>();
    engine::Register<Corvane::PolyPath>();
    engine::Register<TriggerEvent>();
    engine::Register<Corvane::ForceBasedCharacterController>();
}

// The state-based template loop with its UI, sound and particle pieces, then the joystick control,
// the debug console and the cheats. CheatRoot::CheatButtonData goes in ahead of the CheatRoot that
// declares it.
void RegisterTemplateLoopTypes() {
    using namespace Corvane::Template;
    engine::Register<GameOverUI>();
    engine::Register<StateUIController>();
    engine::Register<StateBasedGameLoopManager>();
    engine::Register<StateBasedAnalyticsEmitter>();
    engine::Register<StateBasedLevelEndSoundFX>();
    engine::Register<StateBasedWinParticleController>();
    engine::Register<JoystickCharacterControl>();
    engine::Register<DebugConsoleScreen>();
    engine::Register<AbsCheat>();
    engine::Register<CheatAddPerk>();
    engine::Register<CheatPlayerCurrentHP>();
    engine::Register<CheatRoot::CheatButtonData>();
    engine::Register<CheatRoot>();
}

} // namespace

// The groups report nothing back, so a group dropped from this list gives no sign here: its types
// are just not registered by this run.
void RegisterLevelsTypes() {
    RegisterServicesTypes();
    RegisterRpgTypes();
    RegisterGameplayComponentTypes();
    RegisterLevelLoopTypes();
    RegisterGameLoopTypes();
    RegisterGameplayFeedbackTypes();
    RegisterRunnerTypes();
    RegisterCharacterTypes();
    RegisterPerkTypes();
    RegisterBattleTypes();
    RegisterLevelScreenTypes();
    RegisterChapterTypes();
    RegisterAnalyticsTypes();
    // Like the services and rpg calls at the top, this one runs a function from outside this
    // source; the calls between them run the local groups.
    RegisterPhysicalCharacterTypes();
    RegisterTemplateLoopTypes();
}
