/*
 * Connects a StateGameController to the game-over panel, analytics, end sounds and win particles.
 * Each listening component subscribes to StateChanged in Awake, and its handler reads the current
 * state and session from the controller, since the event carries neither. The way back runs from
 * the panel's Replay and Next events through StateBasedGameLoopManager, which asks the controller
 * to start a level. IsVictory is the shared test that separates a win from any other outcome.
 */
#include "levels/template/StateBasedTemplates.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "levels/LevelAsset.h"
#include "levels/LevelController.h"
#include "levels/LevelStorage.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/LevelEvents.h"
#include "ui/visibility/IUIVisibilityController.h"

namespace Corvane::Template {

namespace {

using State = StateGameController::State;

// A controller assigned beforehand wins; otherwise one is looked for on the component's own
// object. The reference can still be empty afterwards, so callers test it before subscribing.
void TakeControllerOnObject(engine::Component& component, engine::Ref<StateGameController>& controller) {
    if (!controller)
        controller = engine::Ref<StateGameController>(component.GetComponent<StateGameController>());
}

} // namespace

// False also when there is no session or no level controller, so false alone does not mean a
// defeat. Callers combine it with the session or with the GameEnded state.
bool IsVictory(const StateGameController& controller) {
    const auto& session = controller.CurrentSession();
    const LevelController* level = session ? session->levelController() : nullptr;
    return level != nullptr && level->IsVictory();
}

// --- GameOverUI --------------------------------------------------------------------------------

void GameOverUI::Awake() {
    if (replayButton) replayButton->onClick().AddListener(this, &GameOverUI::OnReplayClicked);
    if (nextButton) nextButton->onClick().AddListener(this, &GameOverUI::OnNextClicked);
}

// Each delegate is built from the same object and method as in Awake, which is what identifies the
// listener to remove.
void GameOverUI::OnDestroy() {
    if (replayButton)
        replayButton->onClick().RemoveListener(engine::Delegate<void()>(this, &GameOverUI::OnReplayClicked));
    if (nextButton)
        nextButton->onClick().RemoveListener(engine::Delegate<void()>(this, &GameOverUI::OnNextClicked));
}

void GameOverUI::SetTitle(const std::string& text) {
    if (title) title->text(text);
}

// Deactivates the button objects themselves, so a disabled button disappears instead of staying
// visible but unresponsive.
void GameOverUI::SetButtonGroup(bool enableReplay, bool enableNext) {
    if (replayButton) replayButton->sceneObject().SetActive(enableReplay);
    if (nextButton) nextButton->sceneObject().SetActive(enableNext);
}

void GameOverUI::Reflect(engine::TypeBuilder<GameOverUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("replayButton", &GameOverUI::replayButton).Private();
    t.Field("nextButton", &GameOverUI::nextButton).Private();
    t.Field("title", &GameOverUI::title).Private();
}

// --- StateUIController -------------------------------------------------------------------------

void StateUIController::SetState(StateGameController::State state) {
    // GameEnded is the one state that shows the panel; the other three hide it, so starting a new
    // level from the panel also closes it once the state changes.
    switch (state) {
    case State::Prepare:
        SetPrepareUI();
        break;
    case State::Playing:
        SetPlayingUI();
        break;
    case State::Pause:
        SetPauseUI();
        break;
    case State::GameEnded:
        SetGameOverUI();
        break;
    }
}

void StateUIController::SetPanelVisible(bool visible) {
    if (!gameOverUI) return;
    // The panel is shown and hidden through the visibility controller found on its object. If
    // there is none, the call does nothing and the panel stays as it is.
    auto* visibility = gameOverUI->GetComponent<IUIVisibilityController>();
    if (visibility == nullptr) return;
    if (visible)
        visibility->Show();
    else
        visibility->Hide();
}

void StateUIController::SetPrepareUI() {
    SetPanelVisible(false);
}

void StateUIController::SetPlayingUI() {
    SetPanelVisible(false);
}

void StateUIController::SetPauseUI() {
    SetPanelVisible(false);
}

void StateUIController::SetGameOverUI() {
    SetPanelVisible(true);
}

void StateUIController::Reflect(engine::TypeBuilder<StateUIController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("gameOverUI", &StateUIController::gameOverUI).Private();
}

// --- StateBasedGameLoopManager -----------------------------------------------------------------

void StateBasedGameLoopManager::Awake() {
    // The controller has to be resolved before the subscriptions below, which are skipped when
    // none is found.
    TakeControllerOnObject(*this, gameController);
    if (gameController) {
        gameController->StateChanged.Add(this, &StateBasedGameLoopManager::UpdateStateUI);
        gameController->StateChanged.Add(this, &StateBasedGameLoopManager::UpdateButtons);
    }
    // The manager listens to the panel's own events and not to its buttons, so the panel needs no
    // knowledge of the game controller.
    if (stateUI && stateUI->GameOverUI()) {
        stateUI->GameOverUI()->Replay.Add(this, &StateBasedGameLoopManager::OnReplay);
        stateUI->GameOverUI()->Next.Add(this, &StateBasedGameLoopManager::OnNext);
    }
}

void StateBasedGameLoopManager::Start() {
    // The first level starts here and not in Awake, when this component's handlers are already
    // subscribed and can follow the first state changes.
    if (gameController) gameController->StartNextLevel();
}

void StateBasedGameLoopManager::UpdateStateUI() {
    if (stateUI && gameController) stateUI->SetState(gameController->CurrentState());
}

void StateBasedGameLoopManager::UpdateButtons() {
    if (!stateUI || !stateUI->GameOverUI() || !gameController) return;
    // With a session exactly one button is active: Next after a victory, Replay otherwise. Without
    // a session both are off. During play this means Replay is active, but the panel that holds it
    // is hidden by StateUIController.
    const bool session = gameController->CurrentSession() != nullptr;
    const bool victory = IsVictory(*gameController);
    stateUI->GameOverUI()->SetButtonGroup(session && !victory, session && victory);
}

void StateBasedGameLoopManager::OnReplay() {
    if (!gameController) return;
    const auto& session = gameController->CurrentSession();
    // Replay starts the asset of the current session again, while OnNext leaves the choice of
    // level to the controller. Without a session or asset nothing is started.
    if (LevelAsset* level = session ? session->levelAsset() : nullptr) gameController->StartLevel(*level);
}

void StateBasedGameLoopManager::OnNext() {
    if (gameController) gameController->StartNextLevel();
}

void StateBasedGameLoopManager::Reflect(engine::TypeBuilder<StateBasedGameLoopManager>& t) {
    t.Base<engine::Behaviour>();
    t.Field("gameController", &StateBasedGameLoopManager::gameController).Private();
    t.Field("stateUI", &StateBasedGameLoopManager::stateUI).Private();
}

// --- StateBasedAnalyticsEmitter ----------------------------------------------------------------

void StateBasedAnalyticsEmitter::Awake() {
    TakeControllerOnObject(*this, gameController);
    if (gameController) gameController->StateChanged.Add(this, &StateBasedAnalyticsEmitter::OnStateChanged);
}

void StateBasedAnalyticsEmitter::OnStateChanged() {
    auto* manager = Corvane::Analytics::AnalyticsManager::Instance();
    if (manager == nullptr || !gameController) return;
    const State state = gameController->CurrentState();
    // Prepare and Pause send no event, so they are dropped before any level lookup.
    if (state != State::Playing && state != State::GameEnded) return;
    const auto& session = gameController->CurrentSession();
    const LevelStorage* storage = gameController->levelStorage();
    // The index is -1 when there is no storage or no session; the event is still sent with that
    // value.
    const int index = storage != nullptr && session ? storage->GetLevelIndex(session->levelAsset()) : -1;
    // Playing is tested first, so the victory test is reached only for GameEnded. There, anything
    // that is not a victory counts as failed, including an end without a session.
    if (state == State::Playing)
        Corvane::Analytics::LevelStartedEvent::LevelStarted(*manager, index);
    else if (IsVictory(*gameController))
        Corvane::Analytics::LevelAchievedEvent::LevelAchieved(*manager, index);
    else
        Corvane::Analytics::LevelFailedEvent::LevelFailed(*manager, index);
}

void StateBasedAnalyticsEmitter::Reflect(engine::TypeBuilder<StateBasedAnalyticsEmitter>& t) {
    t.Base<engine::Behaviour>();
    t.Field("gameController", &StateBasedAnalyticsEmitter::gameController).Private();
}

// --- StateBasedLevelEndSoundFX -----------------------------------------------------------------

void StateBasedLevelEndSoundFX::Awake() {
    TakeControllerOnObject(*this, _gameController);
    if (_gameController) _gameController->StateChanged.Add(this, &StateBasedLevelEndSoundFX::OnStateChanged);
}

// Undoes the subscription from Awake, so the controller does not call this component after it is
// destroyed.
void StateBasedLevelEndSoundFX::OnDestroy() {
    if (_gameController)
        _gameController->StateChanged.Remove(this, &StateBasedLevelEndSoundFX::OnStateChanged);
}

void StateBasedLevelEndSoundFX::OnStateChanged() {
    if (!_gameController || _gameController->CurrentState() != State::GameEnded) return;
    // An end without a session is not a victory and therefore picks loseSound. Either sound may be
    // left unset, in which case that outcome is silent.
    const auto& sound = IsVictory(*_gameController) ? winSound : loseSound;
    if (sound) sound->Play();
}

void StateBasedLevelEndSoundFX::Reflect(engine::TypeBuilder<StateBasedLevelEndSoundFX>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_gameController", &StateBasedLevelEndSoundFX::_gameController).Private();
    t.Field("winSound", &StateBasedLevelEndSoundFX::winSound).Private();
    t.Field("loseSound", &StateBasedLevelEndSoundFX::loseSound).Private();
}

// --- StateBasedWinParticleController -----------------------------------------------------------

void StateBasedWinParticleController::Awake() {
    TakeControllerOnObject(*this, gameController);
    if (gameController)
        gameController->StateChanged.Add(this, &StateBasedWinParticleController::OnStateChanged);
}

// Reacts to a won end only; a lost level plays nothing here. The particle is optional and is
// tested just before it plays.
void StateBasedWinParticleController::OnStateChanged() {
    if (!gameController || gameController->CurrentState() != State::GameEnded) return;
    if (IsVictory(*gameController) && particle) particle->Play();
}

void StateBasedWinParticleController::Reflect(engine::TypeBuilder<StateBasedWinParticleController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("particle", &StateBasedWinParticleController::particle).Private();
    t.Field("gameController", &StateBasedWinParticleController::gameController).Private();
}

} // namespace Corvane::Template
