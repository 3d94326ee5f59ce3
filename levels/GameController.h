#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "levels/LevelAsset.h"

#include <memory>

namespace Corvane {
class RoutineRunner;
}

class ZR_ChapterStorage;
class ZR_LevelController;

// The entry point of a level in the Gameplay scene: at its first frame it starts the level selected in
// the chapter storage and runs its loop (state Playing until the level controller raises LevelEnded,
// which in the game's own flow never happens: the end screens carry a level's end). Starts run one at a
// time on a routine runner under this object: a start asked for while one runs is dropped; the loop
// itself runs on this component, so a later start can replace a level whose loop still waits.
class GameController : public Singleton<GameController> {
public:
    enum class GameState {
        Prepare = 0,
        Playing = 1,
        Pause = 2,
        GameEnded = 3,
    };

    engine::Event<> StateChanged = engine::Event<>::WithEmptyHandler();
    engine::Ref<ZR_ChapterStorage> chapterStorage;

    GameState CurrentState() const noexcept { return currentState; }
    // Raises StateChanged only when the state changes.
    void CurrentState(GameState value);
    const std::shared_ptr<Corvane::GameSession>& CurrentSession() const noexcept { return currentSession; }
    ZR_LevelController* LevelController() const;

    // Only from GameEnded.
    virtual void Prepare();
    // Only from Playing: the level pauses first.
    virtual void Pause();
    // Only from Pause: the level resumes first.
    virtual void Resume();
    virtual void StartCurrentLevel();
    virtual void StartLevel(Corvane::LevelAsset& level);

    static void Reflect(engine::TypeBuilder<GameController>& t);

protected:
    void Awake() override;
    void Start() override;

    virtual engine::Routine UnloadLevel();
    virtual engine::Routine StartGameLoop(engine::Ref<Corvane::LevelAsset> level);
    virtual engine::Routine GameLoopCR(std::shared_ptr<Corvane::GameSession> session);

    std::shared_ptr<Corvane::GameSession> currentSession;
    GameState currentState = GameState::GameEnded;
    engine::Ref<ZR_LevelController> levelController;
    engine::Ref<Corvane::RoutineRunner> levelLoadingRunner;
};
ZR_ENUM(GameController::GameState, "GameController::GameState", Prepare, Playing, Pause, GameEnded)
