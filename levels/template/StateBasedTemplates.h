#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "levels/StateGameController.h"

#include <string>

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class Text;
} // namespace engine

// The framework's template components: a complete level loop around a Corvane::StateGameController
// with no game code. Each follows the controller's StateChanged and reads its state and session. The
// game's own levels run under GameController; these act only where a scene holds them. A component
// whose controller is left empty takes the one on its own object when it is created.
namespace Corvane::Template {

// The game-over panel: replay and next buttons (raising Replay and Next) and a title.
class GameOverUI : public engine::Behaviour {
public:
    engine::Event<> Replay = engine::Event<>::WithEmptyHandler();
    engine::Event<> Next = engine::Event<>::WithEmptyHandler();

    void SetTitle(const std::string& text);
    virtual void SetButtonGroup(bool enableReplay, bool enableNext);

    static void Reflect(engine::TypeBuilder<GameOverUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnReplayClicked() { Replay.Invoke(); }
    void OnNextClicked() { Next.Invoke(); }

    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> title;
};

// Shows the game-over panel for GameEnded and hides it for the other states, through the panel
// object's visibility controller.
class StateUIController : public engine::Behaviour {
public:
    const engine::Ref<Template::GameOverUI>& GameOverUI() const noexcept { return gameOverUI; }

    void SetState(StateGameController::State state);
    void SetPrepareUI();
    void SetPlayingUI();
    void SetPauseUI();
    void SetGameOverUI();

    static void Reflect(engine::TypeBuilder<StateUIController>& t);

private:
    void SetPanelVisible(bool visible);

    engine::Ref<Template::GameOverUI> gameOverUI;
};

// Starts the next level at the first frame; the panel replays a lost level or goes on after a won one.
class StateBasedGameLoopManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<StateBasedGameLoopManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateStateUI();
    void UpdateButtons();
    void OnReplay();
    void OnNext();

    engine::Ref<StateGameController> gameController;
    engine::Ref<StateUIController> stateUI;
};

// The one raiser of the framework's level events: Playing sends LevelStarted, GameEnded LevelAchieved on
// a victory and LevelFailed otherwise, each with the storage index of the session's level.
class StateBasedAnalyticsEmitter : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<StateBasedAnalyticsEmitter>& t);

protected:
    void Awake() override;

private:
    void OnStateChanged();

    engine::Ref<StateGameController> gameController;
};

// Plays the win or the lose sound when a level ends. It alone unsubscribes on destruction.
class StateBasedLevelEndSoundFX : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<StateBasedLevelEndSoundFX>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChanged();

    engine::Ref<StateGameController> _gameController;
    engine::Ref<engine::AudioSource> winSound;
    engine::Ref<engine::AudioSource> loseSound;
};

// Plays its particle effect when a level is won.
class StateBasedWinParticleController : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<StateBasedWinParticleController>& t);

protected:
    void Awake() override;

private:
    void OnStateChanged();

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<StateGameController> gameController;
};

// A session exists and its level was won (a level object destroyed without ending is no victory).
bool IsVictory(const StateGameController& controller);

} // namespace Corvane::Template
