#pragma once
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "levels/LevelController.h"
#include "levels/ZR_LevelAsset.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine

class LevelPhaseBase;
class Player;
class RPGPhase;
class ZR_LevelAsset;

// The level controller that ends a level on the bus codes Tessarine::Events::LevelEventCode OnWinLevel
// (victory) and OnLoseLevel (loss), heard from its creation to its destruction.
class BaseLevelController : public Corvane::LevelController {
public:
    bool isVictory = false;

    bool IsVictory() const override { return isVictory; }

    static void Reflect(engine::TypeBuilder<BaseLevelController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnWinLevel();
    virtual void OnLoseLevel();
};

// The game's level: builds the chain of combat and runner phases in the frame of Init (combat 0,
// runner 0, combat 1, ...), laid end to end, and enters the phases one by one on OnEndPhase once the
// game is Playing. Only a window around the current phase (one behind, three ahead) is active.
//
// The three static events are how phases, this controller and the end screens talk: a phase raises
// OnEndPhase when it is done (every live controller advances), OnLevelCompleted follows the last phase
// (and every later NextPhase), and the combat phase raises OnLevelFailed when the hero dies.
//
// On a replay the runners are drawn at random from their pools and each is mirrored with odds one half;
// every draw goes through engine::Random in chain order, so a seed fixes the chain.
class ZR_LevelController : public BaseLevelController {
public:
    static inline engine::Event<> OnEndPhase;
    static inline engine::Event<> OnLevelCompleted;
    static inline engine::Event<> OnLevelFailed;

    engine::Ref<engine::Transform> _firstRoad;
    engine::Ref<RPGPhase> _rpgPhasePrefab;
    engine::Ref<engine::SceneObject> surferCam;
    engine::Ref<engine::SceneObject> rpgCam;
    int32_t beforeVisiblePhases = 1;
    int32_t afterVisiblePhases = 3;
    int32_t phasesPerFrame = 1; // kept for the editor data; the chain is built in one frame
    // The runner pools used when the level asset lists none. Content cannot name a component of a
    // template from a data asset, so a level template may carry its runner prototypes (inactive
    // children) and list them here instead.
    std::vector<RunnerPool> runnerPools;

    // Stores the asset, holds the loading screen until the chain is built, and builds it.
    void Init(ZR_LevelAsset& levelAsset);
    // Leaves the current phase and enters the next; past the last one the level is completed.
    void NextPhase();

    // The hero: the first Player among the level object's children, found at creation.
    ::Player* Player() const;
    LevelPhaseBase* CurrentPhase() const;
    ZR_LevelAsset* LevelAsset() const;
    int32_t CurrentPhaseIndex() const noexcept { return currentPhaseIndex; }
    int32_t PhaseCount() const noexcept { return static_cast<int32_t>(phases.size()); }
    // The wave shown to the player: a combat phase and the runner after it make one wave.
    int32_t CurrentWaveIndex() const;
    int32_t WaveCount() const;
    const std::vector<engine::Ref<LevelPhaseBase>>& Phases() const noexcept { return phases; }
    bool InitCompleted() const noexcept { return _initCompleted; }
    int32_t VisiblePhaseStart() const noexcept { return visiblePhaseStart; }
    int32_t VisiblePhaseEnd() const noexcept { return visiblePhaseEnd; }

    static void Reflect(engine::TypeBuilder<ZR_LevelController>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Logs every fault of the level's content (LevelContentCheck) as an error naming its file.
    void CheckContent(const ZR_LevelAsset& asset) const;
    engine::Routine CreateMapRoutine();
    engine::Routine EnterFirstPhase();
    void UpdateVisiblePhaseRange();
    void UpdatePhaseVisibility();

    engine::Ref<::Player> player;
    std::vector<engine::Ref<LevelPhaseBase>> phases;
    int32_t currentPhaseIndex = -1;
    engine::Ref<LevelPhaseBase> currentPhase;
    engine::Ref<ZR_LevelAsset> levelAsset;
    int32_t visiblePhaseStart = 0;
    int32_t visiblePhaseEnd = 0;
    bool _initCompleted = false;
};
