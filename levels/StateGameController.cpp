/*
 * Runs levels as a chain of routines that share currentSession and currentState. StartNextLevel
 * picks a level and StartLevel puts StartGameLoop on the child runner, which unloads the old
 * level, loads the new one and hands a fresh session to GameLoopCR. That loop plays until the
 * level ends or its object is gone, then sets GameEnded and stores a victory. Awake has to come
 * before the first start, since it makes the runner. The custom subclass hooks into the same chain
 * to announce states, redirect the stored level and unload afterwards.
 */
#include "levels/StateGameController.h"

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefIntVariable.h"
#include "core/runtime/RoutineRunner.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Waits.h"
#include "levels/LevelStorage.h"
#include "levels/StateGameControllerEventCode.h"

namespace Corvane {

void StateGameController::CurrentState(State value) {
    // Setting the same state again is silent; otherwise the field is written before the event, so
    // listeners read the new state.
    if (currentState == value) return;
    currentState = value;
    StateChanged();
}

LevelStorage* StateGameController::levelStorage() const {
    return m_LevelStorage.get();
}

void StateGameController::levelStorage(engine::Ref<LevelStorage> storage) {
    m_LevelStorage = std::move(storage);
}

void StateGameController::Awake() {
    RoutineRunner& runner = RoutineRunner::CreateRoutineRunner(false);
    // As a child of this object the runner is destroyed along with it, which is why StartLevel
    // checks the reference.
    runner.transform().SetParent(&transform(), false);
    levelLoadingRunner = engine::Ref<RoutineRunner>(&runner);
}

void StateGameController::StartLevel(LevelAsset& level) {
    RoutineRunner* runner = levelLoadingRunner.get();
    if (runner == nullptr) return; // the runner went with this object
    // The runner is busy only while a level unloads and loads. The play loop is started on this
    // object instead, so a new start is accepted while a level is being played.
    runner->StartManagedRoutine(StartGameLoop(engine::Ref<LevelAsset>(&level)),
                                RoutineRunner::InteruptBehaviour::Ignore);
}

void StateGameController::StartNextLevel() {
    const LevelStorage* storage = m_LevelStorage.get();
    if (storage == nullptr) {
        engine::Log::Warning("LevelStorage is null");
        return;
    }
    // With the base's default of -1 the first start asks for index 0; after a victory at index 2
    // it asks for 3.
    LevelAsset* level =
        storage->GetLevel(ReadAchievedLevel() + 1, LevelStorage::EndOfLevelBehaviour::LoopBack);
    if (level == nullptr) {
        engine::Log::Error("The level storage has no level to start");
        return;
    }
    StartLevel(*level);
}

void StateGameController::Prepare() {
    if (currentState == State::GameEnded) CurrentState(State::Prepare);
}

void StateGameController::Pause() {
    if (currentState != State::Playing) return;
    // Without a session or a live controller there is no level to pause, yet the state still
    // changes.
    if (LevelController* controller = currentSession ? currentSession->levelController() : nullptr) {
        controller->PauseLevel();
    }
    CurrentState(State::Pause);
}

void StateGameController::Resume() {
    if (currentState != State::Pause) return;
    if (LevelController* controller = currentSession ? currentSession->levelController() : nullptr) {
        controller->ResumeLevel();
    }
    CurrentState(State::Playing);
}

engine::Routine StateGameController::UnloadLevel() {
    if (!currentSession) co_return;
    LevelAsset* asset = currentSession->levelAsset();
    if (asset == nullptr) co_return;
    const std::shared_ptr<LevelAsset::IAsyncLevelUnload> unload =
        asset->UnLoadLevelAsync(currentSession->levelController());
    if (!unload) co_return;
    // The lambda may capture the local by reference because the suspended routine keeps its locals
    // alive until the wait is over.
    co_yield engine::WaitUntil([&unload] { return unload->Finished(); });
}

engine::Routine StateGameController::StartGameLoop(engine::Ref<LevelAsset> level) {
    co_yield UnloadLevel();
    // The unload can span several frames, so the asset reference is tested again only after it.
    if (!level) co_return;
    const std::shared_ptr<LevelAsset::IAsyncLevelLoad> load = level->LoadLevelAsync();
    if (!load) co_return;
    co_yield engine::WaitUntil([&load] { return load->Finished(); });
    LevelController* controller = load->GetLevelController();
    if (controller == nullptr) {
        // Nothing to play: the state stays as it was.
        engine::Log::Error("Level " + (level ? level->name() : std::string("?")) +
                           " gave no level controller");
        co_return;
    }
    // Started separately rather than yielded, so this routine finishes and frees the runner for
    // the next start.
    StartRoutine(GameLoopCR(std::make_shared<GameSession>(level, engine::Ref<LevelController>(controller))));
}

engine::Routine StateGameController::GameLoopCR(std::shared_ptr<GameSession> session) {
    currentSession = session;
    CurrentState(State::Playing);
    const engine::Ref<LevelController> controller(session->levelController());
    // The flag is shared with the handler, so it stays valid for as long as either the handler or
    // this routine holds it.
    auto ended = std::make_shared<bool>(false);
    const auto onEnded = [ended](LevelController&) { *ended = true; };
    const auto listener =
        controller->LevelEnded.Add(engine::Delegate<void(LevelController&)>::Bound(*this, onEnded));
    // A level object destroyed without ending counts as an end without a victory.
    co_yield engine::WaitUntil([&ended, &controller] { return *ended || !controller; });
    if (LevelController* live = controller.get()) live->LevelEnded.Remove(listener);
    // A level unloaded by a newer start leaves the state to that start's loop.
    if (currentSession != session) co_return;
    // Listeners of GameEnded run before the achieved level is written, so during that event
    // ReadAchievedLevel still gives the earlier value.
    CurrentState(State::GameEnded);
    if (*ended && controller && controller->IsVictory()) {
        const LevelStorage* storage = m_LevelStorage.get();
        if (storage != nullptr) WriteAchievedLevel(storage->GetLevelIndex(session->levelAsset()));
    }
}

void StateGameController::Reflect(engine::TypeBuilder<StateGameController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("levelStorage", &StateGameController::m_LevelStorage).Protected();
}

} // namespace Corvane

void CustomStateGameController::Awake() {
    // The base call creates the routine runner; leaving it out would make StartLevel return
    // without starting anything.
    StateGameController::Awake();
    StateChanged.Add(this, &CustomStateGameController::AnnounceState);
}

void CustomStateGameController::AnnounceState() {
    Tessarine::Events::GameEventHandler::Invoke(
        StateGameControllerEventCode::OnGameStateChanged,
        {engine::Boxed(engine::Ref<CustomStateGameController>(this)), engine::Boxed(currentState)});
}

engine::Routine CustomStateGameController::GameLoopCR(std::shared_ptr<Corvane::GameSession> session) {
    // Waits for the whole base loop, because it asks the live controller for the victory and that
    // must happen before the level is unloaded.
    co_yield StateGameController::GameLoopCR(std::move(session));
    StartRoutine(UnloadLevel());
}

int32_t CustomStateGameController::ReadAchievedLevel() const {
    const PPrefIntVariable* variable = m_PlayerAchievedLevel.get();
    // Reading and writing choose between the variable and the base's key by the same test, so both
    // must change together.
    return variable != nullptr ? variable->value() : StateGameController::ReadAchievedLevel();
}

void CustomStateGameController::WriteAchievedLevel(int32_t level) {
    if (PPrefIntVariable* variable = m_PlayerAchievedLevel.get()) {
        variable->value(level);
    } else {
        StateGameController::WriteAchievedLevel(level);
    }
}

void CustomStateGameController::playerAchievedLevelVariable(engine::Ref<PPrefIntVariable> variable) {
    m_PlayerAchievedLevel = std::move(variable);
}

void CustomStateGameController::Reflect(engine::TypeBuilder<CustomStateGameController>& t) {
    t.Base<Corvane::StateGameController>();
    t.Field("m_PlayerAchievedLevel", &CustomStateGameController::m_PlayerAchievedLevel).Private();
}
