// Building a level's phase chain: three combat entries of two sub-waves with four enemies each and two
// runners, laid end to end by the level controller, against instantiating the same templates at the
// same poses in a hand-written loop. Both pay for ending what they made (in batches, inside the loop).
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Destroy.h"
#include "engine/object/ObjectStore.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/EngineReset.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineTypes.h"
#include "engine/storage/Prefs.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/EntityAssets.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/SurferPhase.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int k_Entries = 3;
constexpr int k_SubWaves = 2;
constexpr int k_Enemies = 4;
// The 500 registered iterations are a multiple of this, so the tenth and last batch is also ended
// inside the timed loop. A count such as 520 would leave 20 levels whose ending is never measured.
constexpr int k_Batch = 50;

// Borrowed pointers: nothing here frees them. Setup fills all four after its engine reset, so a
// Content belongs to the benchmark run that asked for it.
struct Content {
    ZR_LevelAsset* asset = nullptr;
    RPGPhase* fight = nullptr;
    SurferPhase* runner = nullptr;
    const engine::ObjectTemplate* enemy = nullptr;
};

// The enemy as content (a template with its fighter and a collider), the fight and the runner as the
// inactive objects levels copy.
Content Setup() {
    // Setup runs for each benchmark, but the content folder and the type registrations are
    // installed once per process. They are expected to outlast the ResetEngine call below, which
    // runs every time.
    static bool registered = false;
    if (!registered) {
        registered = true;
        engine::InstallContent("/nonexistent");
        RegisterLevelsTypes();
        engine::RegisterSplineTypes();
    }
    engine::detail::ResetEngine();
    // The template's Character names b/Goon, and that asset's model module names b/GoonModel, so
    // the two refer to each other and are handed over in one call.
    engine::AssetDatabase::LoadFiles({
        {"b/GoonModel.template.json", R"({"object": {"name": "Goon", "components": [
            {"type": "engine::SphereCollider", "fields": {"m_Radius": 0.3}},
            {"type": "Character", "fields": {"m_EntitySO": {"$asset": "b/Goon"}}}]}})"},
        {"b/Goon.asset.json",
         R"({"type": "EnemySO", "fields": {"m_guid": "5b0c1d2e-0000-4000-8000-00000000b001",
            "m_ItemModules": [
              {"$type": "GameObjectModelPrefabItemModule", "m_ModelPrefab": {"$asset": "b/GoonModel"}},
              {"$type": "ManualUpgradableLevelModule"},
              {"$type": "Corvane::RPG::ListStatItemModule", "m_InitialStats": [{"m_StatType": "MaxHealth",
                "m_ValueProvider": {"$type": "Corvane::RPG::LevelBasedValueTable", "m_Values": [10]}}]}]}})"},
        {"b/Level.asset.json", R"({"type": "ZR_LevelAsset", "fields": {}})"},
    });
    Content content;
    content.enemy = engine::AssetDatabase::Load<engine::ObjectTemplate>("b/GoonModel");
    content.asset = engine::AssetDatabase::Load<ZR_LevelAsset>("b/Level");

    SceneObject& fight = SceneObject::Create("Fight");
    // Switched off before the phase component is added, so the prototype is never active with a
    // phase on it. The runner below is prepared in the same order.
    fight.SetActive(false);
    content.fight = fight.AddComponent<RPGPhase>();
    SceneObject& pivot = SceneObject::Create("EnemySpawnPivot", &fight.transform());
    // The pivot sits 6 ahead of the fight and is turned to face back along z, so a cell offset
    // changes sign in x and z when it passes through the pivot.
    pivot.transform().localPosition(Vector3(0.0f, 0.0f, 6.0f));
    pivot.transform().localRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    content.fight->enemySpawnPivot = engine::Ref<engine::Transform>(&pivot.transform());

    SceneObject& run = SceneObject::Create("Run");
    run.SetActive(false);
    content.runner = run.AddComponent<SurferPhase>();
    SceneObject& track = SceneObject::Create("Track", &run.transform());
    auto* spline = track.AddComponent<engine::SplineContainer>();
    // A straight track from the origin to z = 20. The end of a placed copy is where the
    // hand-written loop starts the next fight.
    engine::BezierKnot first;
    engine::BezierKnot last;
    last.position = Vector3(0.0f, 0.0f, 20.0f);
    spline->spline(engine::Spline({first, last}, false, engine::SplineType::Linear));
    content.runner->splineContainer = engine::Ref<engine::SplineContainer>(spline);

    const auto goon = engine::Ref<EnemySO>(engine::AssetDatabase::Load<EnemySO>("b/Goon"));
    RPGSubPhaseData wave;
    for (int k = 0; k < k_Enemies; ++k) {
        EnemyData enemy;
        enemy.enemySO = goon;
        // Four enemies fill a two by two block: k = 0, 1, 2, 3 gives (0,0), (1,0), (0,1), (1,1).
        // BM_LevelChainByHand repeats this arithmetic, so change both together.
        enemy.gridPosition = engine::Vector2Int(k % 2, k / 2);
        wave.enemies.push_back(enemy);
    }
    // Three entries, each with two copies of the same wave, make 3 * 2 * 4 = 24 enemies per level.
    content.asset->levelBasedRPGPhaseDatas.assign(
        k_Entries, RPGPhaseData{std::vector<RPGSubPhaseData>(k_SubWaves, wave)});
    // One candidate and one to pick leaves the choice a single outcome, so each level gets the
    // same runner. The two equal pools match the two gaps between three entries.
    RunnerPool pool;
    pool.phaseAmountToPick = 1;
    pool.phases.emplace_back(content.runner);
    content.asset->runnerPools = {pool, pool};
    return content;
}

// Times make, which must return the root of a freshly built level. Roots are kept until the batch
// is full, and the storage is reserved up front so that push_back does not allocate during the
// loop.
template <class Make> void Run(benchmark::State& state, Make&& make) {
    std::vector<SceneObject*> made;
    made.reserve(k_Batch);
    for (auto _ : state) {
        made.push_back(&make());
        if (made.size() == k_Batch) {
            // Every 50th iteration pays for ending 50 levels, and the reported mean spreads that
            // cost over them. Only the roots are listed, as the phases and enemies hang below
            // them.
            for (SceneObject* root : made)
                engine::DestroyImmediate(*root);
            engine::detail::ObjectStore::FlushGraveyard();
            made.clear();
        }
    }
    // Six fights and two runners: 3 * 2 + 2 = 8.
    state.counters["phases"] = k_Entries * k_SubWaves + 2;
}

void BM_LevelChainBuild(benchmark::State& state) {
    const Content content = Setup();
    // The explicit return type is needed: plain deduction would drop the reference, and Run stores
    // the address of what it gets.
    Run(state, [&]() -> SceneObject& {
        // Always a first play: a replay would draw and mirror the runners.
        content.asset->hasPlayed(false);
        SceneObject& level = SceneObject::Create("Level");
        auto* controller = level.AddComponent<ZR_LevelController>();
        // The prefab has to be set before Init, which builds the chain from it.
        controller->_rpgPhasePrefab = engine::Ref<RPGPhase>(content.fight);
        controller->Init(*content.asset);
        return level;
    });
}
BENCHMARK(BM_LevelChainBuild)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The same copies at the same poses: fights roadLength apart, enemies on the pivot grid, runners from
// their end; as in the chain, only the first five phases (one behind, three ahead) wake.
void BM_LevelChainByHand(benchmark::State& state) {
    const Content content = Setup();
    Run(state, [&]() -> SceneObject& {
        SceneObject& level = SceneObject::Create("Level");
        engine::Transform& root = level.transform();
        Vector3 cursor = Vector3::zero();
        // Counts an entry's two sub-waves as one step. The steps run fight 1, runner 2, fight 3,
        // runner 4, fight 5, so the two phases of the last entry are the ones left asleep.
        int placed = 0;
        for (int i = 0; i < k_Entries; ++i) {
            const bool awake = ++placed < 5;
            for (int j = 0; j < k_SubWaves; ++j) {
                RPGPhase& phase = engine::Instantiate(*content.fight, &root);
                phase.transform().SetPositionAndRotation(cursor, engine::Quaternion::identity());
                cursor = cursor + Vector3(0.0f, 0.0f, phase.roadLength);
                const engine::Transform& pivot = *phase.enemySpawnPivot;
                for (int k = 0; k < k_Enemies; ++k) {
                    SceneObject& enemy = engine::Instantiate(*content.enemy, &phase.transform());
                    // The column is negated before the pivot turns it back. For k = 3 the cell is
                    // (-1, 0, 1), which lands at (1, 0, 5) from the phase. The phase must already
                    // be placed, because TransformPoint yields a world position.
                    const Vector3 cell(-static_cast<float>(k % 2), 0.0f, static_cast<float>(k / 2));
                    enemy.transform().SetPositionAndRotation(pivot.TransformPoint(cell), pivot.rotation());
                }
                // Comes after the enemies are attached, so a fight and its whole wave change state
                // together.
                phase.sceneObject().SetActive(awake);
            }
            // Runners go only between entries, so the last fight is followed by none.
            if (i + 1 < k_Entries) {
                SurferPhase& runner = engine::Instantiate(*content.runner, &root);
                runner.transform().SetPositionAndRotation(cursor, engine::Quaternion::identity());
                runner.sceneObject().SetActive(++placed < 5);
                cursor = runner.GetEndPos();
            }
        }
        return level;
    });
}
BENCHMARK(BM_LevelChainByHand)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace
