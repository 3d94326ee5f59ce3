/*
 * Builds levels from template phases and checks how the level controller lays them end to end and
 * then walks through them. A test fills the level asset with fights and pools of runners and calls
 * Init, which creates the whole chain at once. Later tests call NextPhase, which exits one phase
 * and enters the next while it moves a window of active phases, switches cameras and sends design
 * events. First plays take runners in the order given; replays shuffle and mirror them by random
 * rolls, which the tests script.
 */
#include "items/CurrencyDictionarySO.h"
#include "items/CurrencyIconsEmitter.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "levels/GameController.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/analytics/AnalyticsManager.h"
#include "levels/analytics/AnalyticsService.h"
#include "levels/analytics/DesignEvent.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/SurferPhase.h"
#include "tests/support/DesignEventTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/spline/SplineContainer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace LevelControllerTest {

// A phase that counts how often the level controller enters and leaves it.
class CountingRunner : public SurferPhase {
public:
    // Neither override calls the base class, so entering a runner here only counts and none of the
    // base's own behaviour starts.
    void EnterPhase() override { ++entered; }
    void ExitPhase() override { ++exited; }
    int entered = 0;
    int exited = 0;

    static void Reflect(engine::TypeBuilder<CountingRunner>& t) { t.Base<SurferPhase>(); }
};

} // namespace LevelControllerTest

namespace {

using design_event_test::RecordingSink;
using LevelControllerTest::CountingRunner;

bool Near(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude() < 1e-4f;
}

// Template objects: a fight ending 10 ahead, runner "RunA" ending 20 ahead turned 90 degrees right,
// runner "RunB" ending at (5, 0, 30) facing on. Templates stay inactive, as they would in the editor.
class LevelControllerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Register<RecordingSink>();
        engine::Register<CountingRunner>();
        const auto report = engine::AssetDatabase::LoadFiles({
            {"lv/Level.asset.json", R"({"type": "ZR_LevelAsset", "fields": {}})"},
            {"resources/Corvane/GlobalGameConfig.asset.json",
             R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", "fields": {"m_IsDevModeEnabled": false}})"},
        });
        ASSERT_TRUE(report.ok()) << report.errors.front();
        asset = engine::AssetDatabase::Load<ZR_LevelAsset>("lv/Level");

        fight = Template<RPGPhase>("Fight", Vector3(0, 0, 10), Quaternion::identity());
        runA = Template<CountingRunner>("RunA", Vector3(0, 0, 20), Quaternion::Euler(0, 90, 0));
        runB = Template<CountingRunner>("RunB", Vector3(5, 0, 30), Quaternion::identity());

        SceneObject& level = SceneObject::Create("Level");
        controller = level.AddComponent<ZR_LevelController>();
        controller->_rpgPhasePrefab = engine::Ref<RPGPhase>(fight);
        road = &SceneObject::Create("Road").transform();
        road->SetParent(&level.transform(), false);
        // An uneven world position, set after the parent, so a test can tell whether the road
        // keeps its place when it is moved under a phase.
        road->position(Vector3(1, 2, 3));
        controller->_firstRoad = engine::Ref<engine::Transform>(road);
        surferCam = &SceneObject::Create("SurferCam");
        rpgCam = &SceneObject::Create("RpgCam");
        controller->surferCam = engine::Ref<SceneObject>(surferCam);
        controller->rpgCam = engine::Ref<SceneObject>(rpgCam);
    }

    template <class T> T* Template(const char* name, const Vector3& end, const Quaternion& endRotation) {
        SceneObject& object = SceneObject::Create(name);
        object.SetActive(false);
        T* phase = object.AddComponent<T>();
        // Decided at compile time, so the branch that is not taken need not compile for T: one
        // sets splineContainer, the other roadLength.
        if constexpr (std::is_base_of_v<SurferPhase, T>) {
            // A runner ends at its spline's last knot.
            SceneObject& track = SceneObject::Create("Track");
            track.transform().SetParent(&object.transform(), false);
            auto* spline = track.AddComponent<engine::SplineContainer>();
            // Stays at its default, the start of the runner, so the end given is relative to where
            // the phase begins.
            engine::BezierKnot first;
            engine::BezierKnot last;
            last.position = end;
            last.rotation = endRotation;
            spline->spline(engine::Spline({first, last}, false, engine::SplineType::Linear));
            phase->splineContainer = engine::Ref<engine::SplineContainer>(spline);
        } else {
            // A fight's road runs straight ahead: only its length is given.
            EXPECT_EQ(end.x, 0.0f);
            EXPECT_EQ(end.y, 0.0f);
            EXPECT_TRUE(Quaternion::Angle(endRotation, Quaternion::identity()) < 1e-3f);
            // Only z is used, so the expectations above catch a fight asked to end anywhere but
            // straight ahead.
            phase->roadLength = end.z;
        }
        return phase;
    }

    // Combat entries with the given sub-wave counts (no enemies) and the runner pools.
    void Build(const std::vector<int>& subWaves, std::vector<RunnerPool> pools) {
        // A count of 0 still adds an entry, one without sub-waves, which is how a test asks for an
        // empty fight.
        for (int count : subWaves) {
            RPGPhaseData data;
            data.subPhaseDatas.resize(static_cast<size_t>(count));
            asset->levelBasedRPGPhaseDatas.push_back(data);
        }
        asset->runnerPools = std::move(pools);
        // The chain exists when Init returns, so tests look at it without stepping the world
        // first.
        controller->Init(*asset);
    }

    // The order of the list matters: a first play takes from the front, a replay shuffles it
    // first.
    RunnerPool Pool(int amount, std::vector<SurferPhase*> phases) {
        RunnerPool pool;
        pool.phaseAmountToPick = amount;
        for (SurferPhase* phase : phases)
            pool.phases.emplace_back(phase);
        return pool;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& phase : controller->Phases())
            names.push_back(phase->sceneObject().name());
        return names;
    }
    // Covers only the chain itself: a fight's later sub-waves hang on nextRPGPhase and have no
    // index of their own.
    LevelPhaseBase& At(size_t i) const { return *controller->Phases().at(i); }
    std::vector<bool> Active() const {
        std::vector<bool> active;
        for (const auto& phase : controller->Phases())
            active.push_back(phase->sceneObject().activeSelf());
        return active;
    }

    void AddAnalytics() { sink = &design_event_test::AddRecordingAnalytics(); }

    engine::testing::World world;
    ZR_LevelAsset* asset = nullptr;
    RPGPhase* fight = nullptr;
    CountingRunner* runA = nullptr;
    CountingRunner* runB = nullptr;
    ZR_LevelController* controller = nullptr;
    engine::Transform* road = nullptr;
    SceneObject* surferCam = nullptr;
    SceneObject* rpgCam = nullptr;
    RecordingSink* sink = nullptr;
};

TEST_F(LevelControllerFixture, FirstPlayLaysFightsAndRunnersEndToEnd) {
    // Three runners for two fights: the third is never placed.
    Build({2, 1}, {Pool(1, {runA, runB}), Pool(1, {runB, runA}), Pool(1, {runA})});

    // The two sub-waves of fight 0 take one place in the chain. Pool 0 gives its first entry,
    // RunA, and pool 1 its first, RunB.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Fight (0_0)", "RunA (0)", "Fight (1_0)", "RunB (1)"}));
    auto& head = dynamic_cast<RPGPhase&>(At(0));
    RPGPhase* second = head.nextRPGPhase.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneObject().name(), "Fight (0_1)");
    EXPECT_EQ(second->nextRPGPhase.get(), nullptr);
    EXPECT_FALSE(head.shouldPickPerk) << "the first fight never offers the perk shop";
    EXPECT_FALSE(second->shouldPickPerk);
    EXPECT_TRUE(dynamic_cast<RPGPhase&>(At(2)).shouldPickPerk);
    EXPECT_EQ(dynamic_cast<SurferPhase&>(At(1)).prefabName, "RunA");
    EXPECT_EQ(dynamic_cast<SurferPhase&>(At(3)).prefabName, "RunB");

    // Each phase starts where the one before ends, facing the way it ends.
    EXPECT_TRUE(Near(head.transform().position(), Vector3(0, 0, 0)));
    // Both sub-waves of 10 bring the road to z = 20; RunA adds 20 and turns right, so the next
    // fight starts at (0, 0, 40) and its 10 run along x to (10, 0, 40).
    EXPECT_TRUE(Near(second->transform().position(), Vector3(0, 0, 10)));
    EXPECT_TRUE(Near(At(1).transform().position(), Vector3(0, 0, 20)));
    EXPECT_TRUE(Near(At(2).transform().position(), Vector3(0, 0, 40)));
    EXPECT_TRUE(Near(At(2).transform().forward(), Vector3(1, 0, 0)));
    EXPECT_TRUE(Near(At(3).transform().position(), Vector3(10, 0, 40)));
    EXPECT_TRUE(Near(At(3).transform().localScale(), Vector3(1, 1, 1))) << "no mirror on a first play";

    // The first road hangs under the last sub-wave of the first fight, where it was.
    EXPECT_EQ(road->parent(), &second->transform());
    EXPECT_TRUE(Near(road->position(), Vector3(1, 2, 3)));

    // Building the chain alone counts as a play; no phase has been entered yet.
    EXPECT_EQ(engine::Prefs::GetInt("Level-Level", 0), 1);
    EXPECT_FALSE(controller->InitCompleted()) << "the loading screen waits one frame";
    world.Step();
    EXPECT_TRUE(controller->InitCompleted());
}

TEST_F(LevelControllerFixture, OnlyTheFirstWindowStartsActive) {
    Build({1, 2, 1, 1}, {Pool(1, {runB}), Pool(1, {runB}), Pool(1, {runB}), Pool(1, {runB})});

    EXPECT_EQ(Names(), (std::vector<std::string>{"Fight (0_0)", "RunB (0)", "Fight (1_0)", "RunB (1)",
                                                 "Fight (2_0)", "RunB (2)", "Fight (3_0)", "RunB (3)"}));
    // Eight phases are in the chain, of which the first four are active before any is entered.
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_TRUE(dynamic_cast<RPGPhase&>(At(2)).nextRPGPhase->sceneObject().activeSelf())
        << "a later sub-wave keeps its head's state";
}

TEST_F(LevelControllerFixture, AnEmptyFightLeavesItsRunnerAfterThePreviousOne) {
    Build({1, 0, 1}, {Pool(1, {runB}), Pool(1, {runB}), Pool(1, {runB})});

    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Fight (0_0)", "RunB (0)", "RunB (1)", "Fight (2_0)", "RunB (2)"}));
    // RunB (0) runs from (0, 0, 10) to (5, 0, 40). The empty fight adds no length, so RunB (1)
    // starts right there and ends at (10, 0, 70). The numbers in the names still count the empty
    // fight, hence 2 for the last one.
    EXPECT_TRUE(Near(At(2).transform().position(), Vector3(5, 0, 40)));
    EXPECT_TRUE(Near(At(3).transform().position(), Vector3(10, 0, 70)));
}

TEST_F(LevelControllerFixture, ReplayDrawsRunnersAndMirrorsThemInChainOrder) {
    // Set before Build, since Init chooses between the fixed order and the random draw from it.
    asset->hasPlayed(true);
    // Pool 0 shuffles its two runners (0.9 swaps: RunB first; 0.0 for the last slot), pool 1 the same
    // way keeping order (0.0, 0.0); then one draw per placed runner: 0.2 mirrors RunB, 0.7 keeps RunB.
    engine::Random::Script({0.9f, 0.0f, 0.0f, 0.0f, 0.2f, 0.7f});
    // Two pools for three fights: the last fight has no runner after it, so the chain ends on a
    // fight.
    Build({1, 1, 1}, {Pool(1, {runA, runB}), Pool(1, {runB, runA})});

    EXPECT_EQ(Names(), (std::vector<std::string>{"Fight (0_0)", "RunB (0)", "Fight (1_0)", "RunB (1)",
                                                 "Fight (2_0)"}));
    // No roll left over means that all six were drawn; one draw more or less along the way would
    // shift the meaning of the later rolls.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    // A mirrored runner has a negative x scale, which flips its end from 5 right to 5 left: from
    // (0, 0, 10) it reaches (-5, 0, 40) and not (5, 0, 40).
    EXPECT_LT(At(1).transform().localScale().x, 0.0f);
    EXPECT_GT(At(3).transform().localScale().x, 0.0f);
    // The mirrored runner ends on the other side; a fight after a runner that leaves the road straight
    // is not turned.
    EXPECT_TRUE(Near(At(2).transform().position(), Vector3(-5, 0, 40)));
    EXPECT_TRUE(Near(At(2).transform().forward(), Vector3(0, 0, 1)));
    EXPECT_TRUE(Near(At(4).transform().forward(), Vector3(0, 0, 1)));
}

TEST_F(LevelControllerFixture, AFightAfterAMirroredTurnIsTurnedAround) {
    asset->hasPlayed(true);
    // One runner (RunA turns the road by 90 degrees), shuffled with one roll, mirrored with 0.1.
    engine::Random::Script({0.0f, 0.1f});
    Build({1, 2}, {Pool(1, {runA})});

    // RunA goes from z = 10 to z = 30. Unmirrored it would leave the road facing (1, 0, 0); the
    // mirror makes that (-1, 0, 0), so the sub-wave lies 10 further on at (-10, 0, 30).
    auto& next = dynamic_cast<RPGPhase&>(At(2));
    EXPECT_LT(At(1).transform().localScale().x, 0.0f);
    // The head's direction differs from the runner's: it turns around and the flag is cleared, so its
    // sub-wave keeps the head's direction without a second turn.
    EXPECT_TRUE(Near(next.transform().position(), Vector3(0, 0, 30)));
    EXPECT_TRUE(Near(next.transform().forward(), Vector3(-1, 0, 0)));
    EXPECT_TRUE(Near(next.nextRPGPhase->transform().position(), Vector3(-10, 0, 30)));
    EXPECT_TRUE(Near(next.nextRPGPhase->transform().forward(), Vector3(-1, 0, 0)));
}

// --- entering phases ------------------------------------------------------------------------------

TEST_F(LevelControllerFixture, NextPhaseMovesTheWindowCamerasAndDesignEvents) {
    // Done before Build and the first step, so that no event can be sent unrecorded.
    AddAnalytics();
    Build({2, 1, 1, 1}, {Pool(1, {runB}), Pool(1, {runB}), Pool(1, {runB}), Pool(1, {runB})});
    ASSERT_EQ(controller->PhaseCount(), 8);
    world.Step();

    // What to expect after one NextPhase call. start is the first active phase and end the one
    // after the last active.
    struct Step {
        int index;
        int start, end;
        bool surfer;
        int wave;
    };
    // The window keeps one phase behind the current one and three ahead: start = max(index - 1, 0)
    // and end = min(index + 4, 8). Index 2 gives 1 to 6, index 6 gives 5 to 8. The wave goes up at
    // each runner, so it is (index + 1) / 2 rounded down: 3 for both 5 and 6.
    const std::vector<Step> steps = {
        {.index = 0, .start = 0, .end = 4, .surfer = false, .wave = 0},
        {.index = 1, .start = 0, .end = 5, .surfer = true, .wave = 1},
        {.index = 2, .start = 1, .end = 6, .surfer = false, .wave = 1},
        {.index = 3, .start = 2, .end = 7, .surfer = true, .wave = 2},
        {.index = 4, .start = 3, .end = 8, .surfer = false, .wave = 2},
        {.index = 5, .start = 4, .end = 8, .surfer = true, .wave = 3},
        {.index = 6, .start = 5, .end = 8, .surfer = false, .wave = 3},
        {.index = 7, .start = 6, .end = 8, .surfer = true, .wave = 4},
    };
    std::vector<std::string> expected;
    for (const Step& step : steps) {
        // The controller starts at index -1, so the first call enters phase 0.
        controller->NextPhase();
        SCOPED_TRACE("index " + std::to_string(step.index));
        EXPECT_EQ(controller->CurrentPhaseIndex(), step.index);
        EXPECT_EQ(controller->CurrentPhase(), &At(static_cast<size_t>(step.index)));
        EXPECT_EQ(controller->VisiblePhaseStart(), step.start);
        EXPECT_EQ(controller->VisiblePhaseEnd(), step.end);
        std::vector<bool> active(8);
        for (int p = 0; p < 8; ++p)
            active[static_cast<size_t>(p)] = step.start <= p && p < step.end;
        EXPECT_EQ(Active(), active);
        EXPECT_EQ(dynamic_cast<RPGPhase&>(At(0)).nextRPGPhase->sceneObject().activeSelf(), active[0])
            << "the sub-wave follows its head";
        EXPECT_EQ(surferCam->activeSelf(), step.surfer);
        EXPECT_EQ(rpgCam->activeSelf(), !step.surfer);
        EXPECT_EQ(controller->CurrentWaveIndex(), step.wave);
        // Fights after the first count as the same wave as the runner before them.
        if (step.surfer || step.index == 0) expected.push_back("LevelStart " + std::to_string(step.wave));
    }
    EXPECT_EQ(controller->WaveCount(), 4);
    // Five events come out, LevelStart 0 to LevelStart 4: one for the first fight and one for each
    // of the four runners.
    EXPECT_EQ(sink->events, expected);

    int completed = 0;
    // The event belongs to the class, not to this controller, and the lambda refers to a local
    // count, so the handler has to be removed before the test ends.
    const auto onCompleted = ZR_LevelController::OnLevelCompleted.Add([&completed] { ++completed; });
    auto& lastRunner = dynamic_cast<CountingRunner&>(At(7));
    // Index 7 is the last, so this call has no phase to enter: it exits the runner and reports the
    // level as complete.
    controller->NextPhase();
    EXPECT_EQ(lastRunner.exited, 1);
    EXPECT_EQ(completed, 1);
    // A later call completes again, and exits the last phase again.
    controller->NextPhase();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(lastRunner.exited, 2);
    EXPECT_EQ(lastRunner.entered, 1);
    ZR_LevelController::OnLevelCompleted.Remove(onCompleted);
    expected.push_back("ChapterComplete");
    expected.push_back("ChapterComplete");
    EXPECT_EQ(sink->events, expected);
}

TEST_F(LevelControllerFixture, OnEndPhaseAdvancesAndTheFirstPhaseWaitsForPlaying) {
    Build({1}, {Pool(1, {runB})});
    // A game controller without a chapter storage starts nothing itself.
    GameController* game = SceneObject::Create("Game").AddComponent<GameController>();
    world.Step(3);
    EXPECT_EQ(controller->CurrentPhaseIndex(), -1) << "no phase before the game plays";
    // Setting the state by hand takes the place of starting a level; the next frame sees it and
    // enters phase 0.
    game->CurrentState(GameController::GameState::Playing);
    world.Step();
    EXPECT_EQ(controller->CurrentPhaseIndex(), 0);
    // Called on the class, it moves the level on before it returns: index 1 is read without
    // another step.
    ZR_LevelController::OnEndPhase();
    EXPECT_EQ(controller->CurrentPhaseIndex(), 1);
    EXPECT_EQ(dynamic_cast<CountingRunner&>(At(1)).entered, 1);
}

} // namespace

// Building the chain empties the Tile balance, first play or replay.
TEST_F(LevelControllerFixture, BuildingTheChainEmptiesTheTileBalance) {
    const auto report = engine::AssetDatabase::LoadFiles({
        {"c/Tile.asset.json",
         R"({"type": "CurrencySO", "fields": {"m_Key": "tile", "currencyType": "Tile"}})"},
        {"c/All.asset.json", R"({"type": "CurrencyDictionarySO", "fields": {"m_InitialValue": {
            "m_Keys": ["Tile"], "m_Values": [{"$asset": "c/Tile"}]}}})"},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front();
    SceneObject& currencies = SceneObject::Create("Currencies");
    // Inactive until the emitter has its dictionary and the manager its emitter, so both become
    // active fully set.
    currencies.SetActive(false);
    currencies.AddComponent<engine::RectTransform>();
    auto* emitter = currencies.AddComponent<CurrencyIconsEmitter>();
    emitter->dictionary(engine::AssetDatabase::Load<CurrencyDictionarySO>("c/All"));
    currencies.AddComponent<CurrencyManager>()->emitter(emitter);
    currencies.SetActive(true);
    auto* tile = engine::AssetDatabase::Load<CurrencySO>("c/Tile");
    // A balance other than 0 makes the reset visible.
    tile->value(37.0f);

    // The currency objects have to be active before this, since Init empties the balance while it
    // builds the chain.
    Build({1}, {Pool(1, {runA})});
    EXPECT_EQ(tile->value(), 0.0f);
    EXPECT_TRUE(asset->hasPlayed());
}
