/*
 * Runs a level from load to end. Start asks the chapter storage for the selected level and
 * StartLevel hands it to StartGameLoop, which unloads the previous session, loads the new level,
 * initialises its controller and starts GameLoopCR. GameLoopCR makes the session current, switches
 * to Playing and waits for LevelEnded. Pause, Resume and UnloadLevel reach the level through
 * currentSession, so they cannot act on a new level before GameLoopCR has stored it.
 */
#include "levels/GameController.h"

#include "core/runtime/RoutineRunner.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Waits.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "services/audio/BGM.h"
#include "services/audio/SoundManager.h"

namespace {
constexpr float k_GameplayMusicVolume = 0.3f;
}

void GameController::CurrentState(GameState value) {
    if (currentState == value) return;
    currentState = value;
    // The new value is stored before the event goes out, so a handler that reads CurrentState()
    // sees the state it is being told about.
    StateChanged();
}

ZR_LevelController* GameController::LevelController() const {
    return levelController.get();
}

void GameController::Awake() {
    Singleton<GameController>::Awake();
    // The base's Awake can leave this object no longer alive. No runner is made then, and
    // StartLevel returns at its own runner check.
    if (!IsAlive()) return;
    Corvane::RoutineRunner& runner = Corvane::RoutineRunner::CreateRoutineRunner(false);
    runner.transform().SetParent(&transform(), false);
    levelLoadingRunner = engine::Ref<Corvane::RoutineRunner>(&runner);
}

void GameController::Start() {
    StartCurrentLevel();
}

void GameController::StartCurrentLevel() {
    const ZR_ChapterStorage* storage = chapterStorage.get();
    ZR_LevelAsset* level = storage != nullptr ? storage->GetSelectedLevel() : nullptr;
    // Without a storage or a selected level nothing starts and the state is left alone.
    if (level == nullptr) return;
    StartLevel(*level);
}

void GameController::StartLevel(Corvane::LevelAsset& level) {
    Corvane::RoutineRunner* runner = levelLoadingRunner.get();
    if (runner == nullptr) return;
    runner->StartManagedRoutine(StartGameLoop(engine::Ref<Corvane::LevelAsset>(&level)),
                                Corvane::RoutineRunner::InteruptBehaviour::Ignore);
}

void GameController::Prepare() {
    if (currentState == GameState::GameEnded) CurrentState(GameState::Prepare);
}

void GameController::Pause() {
    if (currentState != GameState::Playing) return;
    // The level is told before the state changes, so StateChanged handlers find it already paused.
    // With no live level the state still switches.
    if (Corvane::LevelController* level = currentSession ? currentSession->levelController() : nullptr) {
        level->PauseLevel();
    }
    CurrentState(GameState::Pause);
}

void GameController::Resume() {
    if (currentState != GameState::Pause) return;
    if (Corvane::LevelController* level = currentSession ? currentSession->levelController() : nullptr) {
        level->ResumeLevel();
    }
    CurrentState(GameState::Playing);
}

engine::Routine GameController::UnloadLevel() {
    if (!currentSession) co_return;
    Corvane::LevelAsset* asset = currentSession->levelAsset();
    if (asset == nullptr) co_return;
    const auto unload = asset->UnLoadLevelAsync(currentSession->levelController());
    if (!unload) co_return;
    // The lambda may refer to the local because locals of a suspended coroutine live on in its
    // frame.
    co_yield engine::WaitUntil([&unload] { return unload->Finished(); });
}

engine::Routine GameController::StartGameLoop(engine::Ref<Corvane::LevelAsset> level) {
    co_yield UnloadLevel();
    if (!level) co_return;
    const auto load = level->LoadLevelAsync();
    if (!load) co_return;
    co_yield engine::WaitUntil([&load] { return load->Finished(); });
    Corvane::LevelController* loaded = load->GetLevelController();
    auto session =
        std::make_shared<Corvane::GameSession>(level, engine::Ref<Corvane::LevelController>(loaded));
    // A controller of another type casts to null here, so LevelController() then answers null
    // although the load itself gave an object.
    levelController = engine::Ref<ZR_LevelController>(dynamic_cast<ZR_LevelController*>(loaded));
    ZR_LevelController* game = levelController.get();
    auto* asset = dynamic_cast<ZR_LevelAsset*>(level.get());
    if (game == nullptr || asset == nullptr) {
        // Nothing the game can play: the state stays as it was.
        engine::Log::Error("Level " + level->name() + " gave no game level controller");
        co_return;
    }
    // Init comes before GameLoopCR, so the controller knows its asset by the time Playing is
    // announced.
    game->Init(*asset);
    if (auto* analytics = Corvane::Analytics::AnalyticsManager::Instance()) {
        const ZR_ChapterStorage* storage = chapterStorage.get();
        DesignEvent::Design_ChapterStart(*analytics,
                                         storage != nullptr ? storage->GetSelectedChapterUncapped() : 0);
    }
    StartRoutine(GameLoopCR(std::move(session)));
}

engine::Routine GameController::GameLoopCR(std::shared_ptr<Corvane::GameSession> session) {
    if (auto* sound = Corvane::Template::SoundManager::Instance()) {
        sound->SetGlobalBGMVolume(k_GameplayMusicVolume);
        sound->PlayBGM(BGM::Gameplay);
    }
    // Stored ahead of the state change, so a StateChanged handler that asks for CurrentSession()
    // gets this level and not the previous one.
    currentSession = session;
    CurrentState(GameState::Playing);
    const engine::Ref<Corvane::LevelController> controller(session->levelController());
    // The flag is shared with the delegate, which keeps its own reference. It stays valid for the
    // event even if this routine's frame goes first.
    auto ended = std::make_shared<bool>(false);
    const auto onEnded = [ended](Corvane::LevelController&) { *ended = true; };
    const auto listener =
        controller->LevelEnded.Add(engine::Delegate<void(Corvane::LevelController&)>::Bound(*this, onEnded));
    controller->transform().SetParent(&transform(), true);
    co_yield engine::WaitUntil([&ended] { return *ended; });
    // The level may have been destroyed during the wait, so the reference is read again before the
    // listener is removed.
    if (Corvane::LevelController* live = controller.get()) live->LevelEnded.Remove(listener);
    CurrentState(GameState::GameEnded);
    ZR_ChapterStorage* storage = chapterStorage.get();
    // GameEnded is set before the storage moves on. A lost level, or one the storage does not
    // count as its current level, leaves the selection where it is.
    if (controller && controller->IsVictory() && storage != nullptr && storage->IsPlayingCurrentLevel()) {
        storage->GoNextLevel();
    }
}

void GameController::Reflect(engine::TypeBuilder<GameController>& t) {
    t.Base<Singleton<GameController>>();
    t.Field("chapterStorage", &GameController::chapterStorage);
}
