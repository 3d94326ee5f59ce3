#pragma once
#include "core/persistence/PlayerPrefPersistent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "levels/LevelAsset.h"

#include <memory>

class PPrefIntVariable;

namespace Corvane {

class LevelStorage;
class RoutineRunner;

// The framework's level loop: starts the level after the last one achieved, tracks the states Prepare,
// Playing, Pause and GameEnded, and stores the achieved level ("PLAYER_ACHIEVED_LEVEL", -1 before the
// first) after a victory. Starts run one at a time on a routine runner under this object: a start asked
// for while one runs is dropped. The game's own levels are driven by the game controller instead; this
// one runs only where a scene holds it.
class StateGameController : public engine::Behaviour {
public:
    enum class State {
        Prepare = 0,
        Playing = 1,
        Pause = 2,
        GameEnded = 3,
    };

    engine::Event<> StateChanged = engine::Event<>::WithEmptyHandler();

    State CurrentState() const noexcept { return currentState; }
    // Raises StateChanged only when the state changes.
    void CurrentState(State value);
    LevelStorage* levelStorage() const;
    void levelStorage(engine::Ref<LevelStorage> storage);
    const std::shared_ptr<GameSession>& CurrentSession() const noexcept { return currentSession; }

    // Unloads the current level, loads this one and runs its loop (ignored while a start runs).
    virtual void StartLevel(LevelAsset& level);
    // The level after the achieved one, looping back at the end of the storage; a warning without a storage.
    virtual void StartNextLevel();
    // Only from GameEnded.
    virtual void Prepare();
    // Only from Playing: the level pauses, then the state.
    virtual void Pause();
    // Only from Pause: the level resumes, then the state.
    virtual void Resume();

    static void Reflect(engine::TypeBuilder<StateGameController>& t);

protected:
    void Awake() override;

    virtual engine::Routine UnloadLevel();
    virtual engine::Routine StartGameLoop(engine::Ref<LevelAsset> level);
    virtual engine::Routine GameLoopCR(std::shared_ptr<GameSession> session);

    // Where the achieved level is kept; the game's subclass keeps it in its own variable.
    virtual int32_t ReadAchievedLevel() const { return playerAchievedLevel.Value(); }
    virtual void WriteAchievedLevel(int32_t level) { playerAchievedLevel.Value(level); }

    State currentState = State::GameEnded;
    engine::Ref<LevelStorage> m_LevelStorage;
    PlayerPrefPersistent::Int playerAchievedLevel{"PLAYER_ACHIEVED_LEVEL", -1};
    std::shared_ptr<GameSession> currentSession;
    engine::Ref<RoutineRunner> levelLoadingRunner;
};
ZR_ENUM(StateGameController::State, "Corvane::StateGameController::State", Prepare, Playing, Pause, GameEnded)

} // namespace Corvane

// The game's state game controller: announces every state change on the bus
// (StateGameControllerEventCode::OnGameStateChanged with [the controller, the new state]), keeps the
// achieved level in its own preference variable (the base's key while it has none), and unloads a
// finished level at once.
class CustomStateGameController : public Corvane::StateGameController {
public:
    void playerAchievedLevelVariable(engine::Ref<PPrefIntVariable> variable);

    static void Reflect(engine::TypeBuilder<CustomStateGameController>& t);

protected:
    void Awake() override;
    engine::Routine GameLoopCR(std::shared_ptr<Corvane::GameSession> session) override;

    int32_t ReadAchievedLevel() const override;
    void WriteAchievedLevel(int32_t level) override;

private:
    void AnnounceState();

    engine::Ref<PPrefIntVariable> m_PlayerAchievedLevel;
};
