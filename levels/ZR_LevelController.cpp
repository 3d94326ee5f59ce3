/*
 * Builds a level as a row of combat and runner phases and walks through it. Init starts the
 * routine that places each phase where the one before it ends, then raises the flag the loading
 * screen waits for. Once the game is Playing, EnterFirstPhase calls NextPhase, and each OnEndPhase
 * event calls it again. NextPhase moves currentPhaseIndex, and the visibility window and the wave
 * number follow from that index. Separately, the base class turns the win and loss codes into
 * EndLevel.
 */
#include "levels/ZR_LevelController.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Waits.h"
#include "items/CurrencyManager.h"
#include "items/ItemSOExtensions.h"
#include "levels/GameController.h"
#include "levels/LevelContentCheck.h"
#include "levels/LevelEventCode.h"
#include "levels/ManualUpgradableLevelModule.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/characters/EntityAssets.h"
#include "levels/characters/Player.h"
#include "levels/perks/PerkSystem.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/SurferPhase.h"
#include "services/audio/SoundManager.h"
#include "services/loading/LoadingCanvas.h"

#include <algorithm>
#include <string>

namespace {

constexpr float k_MirrorTurnAngle = 2.0f;

// The name a template copy gets: "{name} ({suffix})".
std::string CopyName(const std::string& templateName, const std::string& suffix) {
    return templateName + " (" + suffix + ")";
}

} // namespace

void BaseLevelController::Awake() {
    using Tessarine::Events::GameEventHandler;
    using Tessarine::Events::LevelEventCode;
    // OnDestroy must remove the same object and method pairs that are added here.
    GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, this, &BaseLevelController::OnWinLevel);
    GameEventHandler::AddActionEvent(LevelEventCode::OnLoseLevel, this, &BaseLevelController::OnLoseLevel);
}

void BaseLevelController::OnDestroy() {
    using Tessarine::Events::GameEventHandler;
    using Tessarine::Events::LevelEventCode;
    GameEventHandler::RemoveActionEvent(LevelEventCode::OnWinLevel, this, &BaseLevelController::OnWinLevel);
    GameEventHandler::RemoveActionEvent(LevelEventCode::OnLoseLevel, this, &BaseLevelController::OnLoseLevel);
}

void BaseLevelController::OnWinLevel() {
    // Set before EndLevel, so whatever EndLevel triggers already reads the right result from
    // IsVictory.
    isVictory = true;
    EndLevel();
}

void BaseLevelController::OnLoseLevel() {
    isVictory = false;
    EndLevel();
}

void BaseLevelController::Reflect(engine::TypeBuilder<BaseLevelController>& t) {
    t.Base<Corvane::LevelController>();
    t.Field("isVictory", &BaseLevelController::isVictory);
}

void ZR_LevelController::Awake() {
    BaseLevelController::Awake();
    // The leading :: is needed because the member function Player hides the class name in this
    // scope.
    player = engine::Ref<::Player>(GetComponentInChildren<::Player>(true));
    OnEndPhase.Add(this, &ZR_LevelController::NextPhase);
}

void ZR_LevelController::OnDestroy() {
    BaseLevelController::OnDestroy();
    // OnEndPhase is static and outlives this controller, so a handler left behind would be called
    // on a destroyed object.
    OnEndPhase.Remove(this, &ZR_LevelController::NextPhase);
}

void ZR_LevelController::Start() {
    StartRoutine(EnterFirstPhase());
}

engine::Routine ZR_LevelController::EnterFirstPhase() {
    // A missing GameController counts as not yet playing, so the wait simply goes on until one
    // exists.
    co_yield engine::WaitUntil([] {
        const GameController* game = GameController::Instance();
        return game != nullptr && game->CurrentState() == GameController::GameState::Playing;
    });
    // The chain is tested once, right after the wait, so it must be built by then. An empty chain
    // leaves currentPhaseIndex at -1.
    if (!phases.empty()) NextPhase();
}

void ZR_LevelController::Init(ZR_LevelAsset& asset) {
    levelAsset = engine::Ref<ZR_LevelAsset>(&asset);
    // Faults are only reported; the level is built whatever the check finds.
    CheckContent(asset);
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) {
        // The callback holds a Ref instead of a bare this, so it can test that the controller is
        // still alive before it reads the flag.
        const engine::Ref<ZR_LevelController> self(this);
        loading->AddPostProcessingCallback([self] { return self && self->_initCompleted; });
    }
    StartRoutine(CreateMapRoutine());
}

void ZR_LevelController::CheckContent(const ZR_LevelAsset& asset) const {
    std::vector<std::string> failures = LevelContentCheck::CheckLevel(asset, *this);
    if (const PerkSystem* perks = PerkSystem::Instance()) {
        // The perk system may live in another scene than the level, so its faults are filed under
        // its own scene: one named "Battle" gives "scenes/Battle.scene.json".
        const std::string file = "scenes/" + perks->sceneObject().scene().name() + ".scene.json";
        for (std::string& failure : LevelContentCheck::CheckPerks(*perks, file))
            failures.push_back(std::move(failure));
    }
    const std::string scene = "scenes/" + sceneObject().scene().name() + ".scene.json";
    for (std::string& failure : LevelContentCheck::CheckSounds(Corvane::Template::SoundManager::Instance(),
                                                               LevelContentCheck::PlayedSoundKeys(), scene))
        failures.push_back(std::move(failure));
    LevelContentCheck::Report(failures);
}

engine::Routine ZR_LevelController::CreateMapRoutine() {
    ZR_LevelAsset* asset = levelAsset.get();
    const RPGPhase* prefab = _rpgPhasePrefab.get();
    if (asset == nullptr) co_return;
    // Read before the end of this routine sets the flag. On a first play the runners come from
    // GetPhases and none is mirrored.
    const bool played = asset->hasPlayed();

    // The pools are flattened in list order, and runner i follows combat entry i. If two pools
    // give 2 and 3 runners, entry 2 is followed by the first runner of the second pool.
    std::vector<engine::Ref<SurferPhase>> runners;
    for (const RunnerPool& pool : asset->runnerPools.empty() ? runnerPools : asset->runnerPools) {
        for (auto& runner : played ? pool.GetRandomPhases() : pool.GetPhases())
            runners.push_back(runner);
    }

    // The cursor is the pose at which the next phase is placed; every placed phase moves it on to
    // its own end.
    engine::Vector3 cursorPosition = engine::Vector3::zero();
    engine::Quaternion cursorRotation = engine::Quaternion::identity();
    const int32_t windowSize = beforeVisiblePhases + afterVisiblePhases + 1;
    visiblePhaseEnd = std::min(windowSize, PhaseCount());
    bool mirrored = false;
    engine::Ref<engine::Transform> lastRunner;

    for (size_t i = 0; i < asset->levelBasedRPGPhaseDatas.size(); ++i) {
        const RPGPhaseData& data = asset->levelBasedRPGPhaseDatas[i];
        RPGPhase* previous = nullptr;
        bool headActive = true;
        for (size_t j = 0; j < data.subPhaseDatas.size() && prefab != nullptr; ++j) {
            RPGPhase& phase = engine::Instantiate(*prefab, &transform());
            // Only the first sub-wave, the head, joins phases. The later ones hang off it through
            // nextRPGPhase, so an entry takes one chain index however many sub-waves it has.
            if (j == 0) {
                phases.emplace_back(&phase);
                phase.shouldPickPerk = i != 0;
                // The head is already counted here. With the default window of 1 + 3 + 1 = 5,
                // heads at index 0 to 3 start active, and a head at index 4 makes the count 5 and
                // starts inactive.
                headActive = PhaseCount() < windowSize;
            } else {
                previous->nextRPGPhase = engine::Ref<RPGPhase>(&phase);
                phase.shouldPickPerk = false;
            }
            previous = &phase;
            // The second sub-wave of the third entry gets the suffix "2_1".
            phase.sceneObject().name(
                CopyName(prefab->sceneObject().name(), std::to_string(i) + "_" + std::to_string(j)));
            engine::Transform& pose = phase.transform();
            pose.SetPositionAndRotation(cursorPosition, cursorRotation);
            if (mirrored) {
                // A mirrored runner leaves the road facing back: turn the fight after it to match.
                const engine::Transform* runner = lastRunner.get();
                if (runner != nullptr &&
                    engine::Vector3::Angle(pose.forward(), runner->forward()) > k_MirrorTurnAngle) {
                    // The turn is made once: clearing the flag stops later sub-waves from turning
                    // again, as they inherit the new direction through cursorRotation. If the
                    // angle is within the limit, the flag stays set for the next combat phase
                    // placed.
                    pose.rotation(pose.rotation() * engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
                    mirrored = false;
                }
            }
            // Taken after the possible turn, so that the next phase continues from the final pose.
            cursorPosition = phase.GetEndPos();
            cursorRotation = pose.rotation();
            if (i == 0) {
                // This runs for each sub-wave of the first entry, so with several of them the road
                // ends up under the last.
                if (engine::Transform* road = _firstRoad.get()) road->SetParent(&pose, true);
            }
            const RPGSubPhaseData& wave = data.subPhaseDatas[j];
            for (size_t k = 0; k < wave.enemies.size(); ++k) {
                const EnemyData& enemy = wave.enemies[k];
                const EnemySO* item = enemy.enemySO.get();
                if (item == nullptr) continue;
                // The level is put on the item's module before SetupEnemy runs for this enemy.
                if (const auto module = item->GetModule<ManualUpgradableLevelModule>()) {
                    module->SetUpgradeLevel(enemy.level);
                }
                const engine::Ref<engine::ObjectTemplate> model =
                    ItemSOExtensions::GetModelPrefabAsGameObject(*item);
                if (!model) continue;
                engine::SceneObject& copy = engine::Instantiate(*model, &pose);
                // The suffix is the index in the wave's data, so skipped enemies leave gaps in the
                // numbering.
                copy.name(CopyName(model->name(), std::to_string(k)));
                phase.SetupEnemy(copy, enemy);
            }
            // Later sub-waves keep the state they were made with: their head's window flag.
            phase.sceneObject().SetActive(headActive);
        }

        // With fewer runners than combat entries, the remaining fights follow one another
        // directly; surplus runners are not used.
        if (i < runners.size()) {
            const SurferPhase* runnerPrefab = runners[i].get();
            if (runnerPrefab == nullptr) continue;
            SurferPhase& runner = engine::Instantiate(*runnerPrefab, &transform());
            engine::Transform& pose = runner.transform();
            lastRunner = engine::Ref<engine::Transform>(&pose);
            if (played) {
                // One draw for each runner placed on a replay. All pool draws have been made by
                // now, so moving either changes the chain a seed gives.
                if (engine::Random::value() < 0.5f) {
                    engine::Vector3 scale = pose.localScale();
                    // A negative x scale flips the runner left to right.
                    scale.x = -scale.x;
                    pose.localScale(scale);
                    mirrored = true;
                } else {
                    mirrored = false;
                }
            }
            // Unlike a combat head, the runner is tested before it joins the chain, so the count
            // equals its own index: at index 3 the test is 3 < 5.
            runner.sceneObject().SetActive(PhaseCount() < windowSize);
            phases.emplace_back(&runner);
            const std::string& templateName = runnerPrefab->sceneObject().name();
            runner.sceneObject().name(CopyName(templateName, std::to_string(i)));
            // Keeps the plain template name, without the copy's suffix.
            runner.prefabName = templateName;
            pose.SetPositionAndRotation(cursorPosition, cursorRotation);
            cursorPosition = runner.GetEndPos();
            // A runner may bend, so its exit direction comes from GetEndRot, while a combat phase
            // passes on its own rotation.
            cursorRotation = runner.GetEndRot();
        }
    }

    // Set when the chain is built, not when the level is won, so a lost first attempt also counts
    // as played.
    asset->hasPlayed(true);
    if (const CurrencyManager* currencies = CurrencyManager::Instance()) {
        if (CurrencySO* tile = currencies->GetCurrencySO(CurrencyType::Tile)) tile->value(0.0f);
    }
    // The flag is raised only after the routine resumes, so the loading callback still reads false
    // during this yield.
    co_yield nullptr;
    _initCompleted = true;
}

void ZR_LevelController::NextPhase() {
    // There is nothing to leave on the first call, when the index goes from -1 to 0.
    if (LevelPhaseBase* leaving = currentPhase.get()) leaving->ExitPhase();
    ++currentPhaseIndex;
    using Corvane::Analytics::AnalyticsManager;
    if (currentPhaseIndex >= PhaseCount()) {
        // Listeners run before the chapter event is sent. currentPhase still refers to the last
        // phase, and the window and cameras stay as they were.
        OnLevelCompleted();
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
            DesignEvent::Design_ChapterComplete(*analytics);
        }
        return;
    }
    currentPhase = phases[static_cast<size_t>(currentPhaseIndex)];
    LevelPhaseBase* entered = currentPhase.get();
    // The phase is entered before the window moves, so it relies on the previous window having
    // activated it. With afterVisiblePhases at 0, a phase after the first would be entered while
    // still inactive.
    if (entered != nullptr) entered->EnterPhase();
    UpdateVisiblePhaseRange();
    UpdatePhaseVisibility();

    // A phase that no longer exists gives a null pointer here and is treated like a runner.
    const bool combat = dynamic_cast<RPGPhase*>(entered) != nullptr;
    if (engine::SceneObject* camera = surferCam.get()) camera->SetActive(!combat);
    if (engine::SceneObject* camera = rpgCam.get()) camera->SetActive(combat);
    // The temporary perk effects of the fights end with the runner phase.
    if (!combat) {
        if (PerkSystem* perks = PerkSystem::Instance()) perks->ClearAllTempEffect();
    }
    // The wave number rises on entering a runner when the chain starts with combat, so a later
    // fight would repeat the number already sent. In a chain C R C R C, indices 0, 1 and 3 send
    // waves 0, 1 and 2.
    if (combat && currentPhaseIndex != 0) return;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        DesignEvent::Design_LevelStart(*analytics, CurrentWaveIndex());
    }
}

void ZR_LevelController::UpdateVisiblePhaseRange() {
    const int32_t count = PhaseCount();
    // The range is half open, start included and end excluded. With 7 phases and the default
    // window, index 5 gives start 4 and end min(7, 9) = 7.
    visiblePhaseStart = std::min(std::max(0, currentPhaseIndex - beforeVisiblePhases), count);
    visiblePhaseEnd = std::max(0, std::min(count, currentPhaseIndex + afterVisiblePhases + 1));
}

void ZR_LevelController::UpdatePhaseVisibility() {
    for (int32_t p = 0; p < PhaseCount(); ++p) {
        const bool visible = visiblePhaseStart <= p && p < visiblePhaseEnd;
        LevelPhaseBase* phase = phases[static_cast<size_t>(p)].get();
        if (phase == nullptr) continue;
        phase->sceneObject().SetActive(visible);
        auto* combat = dynamic_cast<RPGPhase*>(phase);
        // Later sub-waves are not in phases, so they are reached through their links and share the
        // head's state. The links must not form a loop, or this walk would not end.
        for (RPGPhase* wave = combat != nullptr ? combat->nextRPGPhase.get() : nullptr; wave != nullptr;
             wave = wave->nextRPGPhase.get()) {
            wave->sceneObject().SetActive(visible);
        }
    }
}

::Player* ZR_LevelController::Player() const {
    return player.get();
}

LevelPhaseBase* ZR_LevelController::CurrentPhase() const {
    return currentPhase.get();
}

ZR_LevelAsset* ZR_LevelController::LevelAsset() const {
    return levelAsset.get();
}

int32_t ZR_LevelController::CurrentWaveIndex() const {
    const bool combatFirst =
        !phases.empty() && dynamic_cast<const RPGPhase*>(phases.front().get()) != nullptr;
    // After a combat start, indices 0 to 4 give waves 0, 1, 1, 2, 2; after a runner start they
    // give 0, 0, 1, 1, 2. At index -1 both forms give 0.
    return combatFirst ? (currentPhaseIndex + 1) / 2 : currentPhaseIndex / 2;
}

int32_t ZR_LevelController::WaveCount() const {
    // Rounds up, so 5 phases make 3 waves.
    return (PhaseCount() + 1) / 2;
}

void ZR_LevelController::Reflect(engine::TypeBuilder<ZR_LevelController>& t) {
    t.Base<BaseLevelController>();
    t.Field("_firstRoad", &ZR_LevelController::_firstRoad);
    t.Field("_rpgPhasePrefab", &ZR_LevelController::_rpgPhasePrefab);
    t.Field("surferCam", &ZR_LevelController::surferCam);
    t.Field("rpgCam", &ZR_LevelController::rpgCam);
    t.Field("runnerPools", &ZR_LevelController::runnerPools);
    t.Field("beforeVisiblePhases", &ZR_LevelController::beforeVisiblePhases);
    t.Field("afterVisiblePhases", &ZR_LevelController::afterVisiblePhases);
    t.Field("phasesPerFrame", &ZR_LevelController::phasesPerFrame);
}
