// The shipped level pieces: the Gameplay scene's wiring, the perk shop's perks and tier, the fighters'
// parts as content lists them, and the runner tracks.
#include "tests/support/ShippedGameTestSupport.h"

#include "levels/GameController.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Character.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "levels/feedback/TextManager.h"
#include "levels/feedback/UIManager.h"
#include "levels/feedback/VFXPool.h"
#include "levels/feedback/ZR_EntityEffectSystem.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/RPGTileContainer.h"
#include "levels/phases/SurferPhase.h"
#include "levels/phases/SurferUI.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "ui/widgets/AnimationEventTrigger.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/camera/CameraBrain.h"
#include "engine/object/FindObjects.h"
#include "engine/object/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineContainer.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using shipped_game::ShippedGameTest;

// The ASSERT checks stop the test before a null pointer would be dereferenced further down, while
// EXPECT lets the remaining checks run and report as well.
TEST_F(ShippedGameTest, GameplayWiresTheGameControllerScreensPoolsAndCameras) {
    world.Step(2);
    const auto* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    // Compares addresses: the controller has to hold the very asset the database returns for this
    // path, so a second storage with equal contents would fail.
    EXPECT_EQ(game->chapterStorage.get(),
              engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage"));
    const auto* screens = UIManager::Instance();
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(screens->perkUI);
    EXPECT_EQ(screens->perkUI->sceneObject().name(), "PerkPanel");
    ASSERT_TRUE(screens->surferUI);
    EXPECT_TRUE(screens->surferUI->visibility);
    EXPECT_NE(TextManager::Instance(), nullptr);
    ASSERT_NE(TextManager::pool(), nullptr);
    EXPECT_NE(VFXPool::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ZR_EntityEffectSystem>(true).size(), 1u);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<engine::CameraBrain>(), nullptr);

    // The streamed message is evaluated only when the expectation fails, so element 0 is read only
    // if the list has an entry. The failure then shows the first logged error.
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
}

// Every shop offers a card: one tier over every balance with a free pick and two buyable ones, and a
// free perk without a stack limit (Heal) stays free whatever was bought.
TEST_F(ShippedGameTest, ThePerkShopHasFivePerksOneTierAndAlwaysAFreeCard) {
    const auto* perks = PerkSystem::Instance();
    ASSERT_NE(perks, nullptr);
    // A capped perk has as many prices as stacks: AttackUp has three prices and maxStack 3, Crit
    // two and 2, LifeSteal one and 1. Heal breaks the pattern with a single price and maxStack 0,
    // which stands for no limit.
    struct Expected {
        std::vector<float> prices;
        int32_t maxStack;
        CardType card;
        bool temp;
    };
    // Keyed by asset path, so the order in which the shop lists its perks does not matter. A perk
    // added to or repriced in the content needs its row changed here too.
    const std::map<std::string, Expected> expected = {
        {"levels/perks/AttackUp", {{0, 4, 8}, 3, CardType::Grey, false}},
        {"levels/perks/HealthUp", {{0, 4, 8}, 3, CardType::Blue, false}},
        {"levels/perks/Crit", {{3, 6}, 2, CardType::Blue, false}},
        {"levels/perks/LifeSteal", {{5}, 1, CardType::Gold, false}},
        {"levels/perks/Heal", {{0}, 0, CardType::Grey, true}},
    };
    // The size check catches a perk added or dropped; the path lookup in the loop catches one
    // swapped for a perk the table does not list.
    ASSERT_EQ(perks->perks.size(), expected.size());
    bool freeForever = false;
    for (const auto& perk : perks->perks) {
        ASSERT_TRUE(perk);
        const std::string* path = engine::AssetDatabase::PathOf(*perk);
        ASSERT_NE(path, nullptr);
        const auto it = expected.find(*path);
        ASSERT_NE(it, expected.end()) << *path;
        // Exact comparison of floats works here because the prices are small whole numbers, which
        // a float holds without rounding.
        EXPECT_EQ(perk->priceByStack, it->second.prices) << *path;
        EXPECT_EQ(perk->maxStack, it->second.maxStack) << *path;
        EXPECT_EQ(perk->cardType, it->second.card) << *path;
        EXPECT_EQ(perk->isTemp, it->second.temp) << *path;
        EXPECT_TRUE(perk->effectData) << *path;
        EXPECT_FALSE(perk->description().empty()) << *path;
        // The last price counts, not the first: AttackUp starts at 0 but ends at 8 and is capped
        // at 3 stacks, so it does not qualify, while Heal with {0} and no cap does. The empty
        // check has to come before back(), which is undefined on an empty vector.
        if (perk->maxStack == 0 && !perk->priceByStack.empty() && perk->priceByStack.back() == 0.0f)
            freeForever = true;
    }
    EXPECT_TRUE(freeForever);
    ASSERT_EQ(perks->_perkRandomTiers.size(), 1u);
    const auto& tier = perks->_perkRandomTiers[0];
    // The single tier has to span from a balance of 0 up to at least a million, so a player inside
    // that range finds a tier to draw from.
    EXPECT_LE(tier.minCurrency, 0);
    EXPECT_GE(tier.maxCurrency, 1000000);
    ASSERT_EQ(tier.randomSets.size(), 1u);
    ASSERT_EQ(tier.randomSets[0].randomStretagies.size(), 2u);
    // The position matters: entry 0 must carry the free filter and entry 1 the buyable one. The
    // cast gives null for a filter of another type as well as for an unset one, so both fail here.
    EXPECT_NE(dynamic_cast<FreePerkFilter*>(tier.randomSets[0].randomStretagies[0].filter.get()), nullptr);
    EXPECT_NE(dynamic_cast<BuyablePerkFilter*>(tier.randomSets[0].randomStretagies[1].filter.get()), nullptr);
}

// An enemy model made from its template carries its attack controller and a melee strategy that
// listens to the model's own animation events.
TEST_F(ShippedGameTest, EnemyModelsCarryTheirAttackParts) {
    for (const char* name : {"levels/entities/GoblinModel", "levels/entities/BossModel"}) {
        const auto* model = engine::AssetDatabase::Load<engine::ObjectTemplate>(name);
        ASSERT_NE(model, nullptr) << name;
        engine::SceneObject& enemy = engine::Instantiate(*model);
        EXPECT_EQ(enemy.layer(), engine::Layers::NameToLayer("Enemy")) << name;
        const auto* character = enemy.GetComponent<Character>();
        ASSERT_NE(character, nullptr) << name;
        EXPECT_TRUE(character->isMelee()) << name;
        std::shared_ptr<Corvane::RPG::MeleeAttackStrategy> melee;
        ASSERT_TRUE(character->TryGetEntityComponent(melee)) << name;
        // Checked before the comparison below, because two null pointers would compare equal and
        // let a model without a trigger pass.
        ASSERT_NE(melee->animationEventTrigger(), nullptr) << name;
        EXPECT_EQ(melee->animationEventTrigger(), enemy.GetComponentInChildren<AnimationEventTrigger>())
            << name;
        EXPECT_NE(character->GetEntityComponent<ZR_EntityAttackController>(), nullptr) << name;
        // The result must exceed the 0.0f passed in, so merely getting that argument back fails
        // the check.
        EXPECT_GT(character->GetStatValue(Corvane::RPG::StatType::MovementSpeed, 0.0f), 0.0f) << name;
    }
}

// Each track is a 30 to 40 unit curve over ground, with cube groups, one hurdle row of equal height
// and one pool. The tracks ride as inactive prototypes in the level templates.
TEST_F(ShippedGameTest, RunnerTracksHoldTheirCubesHurdlesAndPool) {
    const auto* level = engine::AssetDatabase::Load<engine::ObjectTemplate>("levels/templates/Level_C1_L1");
    ASSERT_NE(level, nullptr);
    engine::SceneObject& copy = engine::Instantiate(*level);
    const auto* controller = copy.GetComponent<ZR_LevelController>();
    ASSERT_NE(controller, nullptr);
    // A set, so a track listed in several pools counts once. It gathers names over the pools and
    // is compared as a whole after the loops.
    std::set<std::string> names;
    for (const RunnerPool& pool : controller->runnerPools) {
        for (const auto& phase : pool.phases) {
            ASSERT_TRUE(phase);
            const std::string name = phase->sceneObject().name();
            names.insert(name);
            EXPECT_FALSE(phase->sceneObject().activeSelf()) << name;
            ASSERT_TRUE(phase->splineContainer) << name;
            const float length = phase->splineContainer->CalculateLength();
            EXPECT_GE(length, 30.0f) << name;
            EXPECT_LE(length, 45.0f) << name;
            // Counts distinct parents, not cubes: five cubes under one parent are one group, and a
            // track needs at least two such parents.
            std::set<const engine::Transform*> cubeGroups;
            // A row is a pair of height band and parent. Hurdles at the same height under two
            // parents make two rows, and so do hurdles of different bands under one parent.
            std::set<std::pair<int, const engine::Transform*>> hurdleRows;
            int pools = 0;
            int ground = 0;
            // The runner object is inactive here, so the search passes true to take in colliders
            // under it.
            for (const auto* collider :
                 phase->sceneObject().GetComponentsInChildren<engine::Collider>(true)) {
                const engine::SceneObject& owner = collider->sceneObject();
                if (owner.tag() == "Cube") cubeGroups.insert(owner.transform().parent());
                if (owner.tag() == "Hurdle") {
                    EXPECT_EQ(owner.layer(), engine::Layers::NameToLayer("Hurdle")) << name;
                    // Heights are sorted into half-unit bands: y = 0.5 and y = 0.9 both give 1, y
                    // = 1.0 gives 2. The floor comes before the cast because a cast alone rounds
                    // toward zero and would put -0.2 and 0.2 in the same band.
                    hurdleRows.emplace(static_cast<int>(std::floor(owner.transform().position().y * 2.0f)),
                                       owner.transform().parent());
                }
                // Counts colliders, so a pool built from two tagged colliders would count as two
                // and fail the check below.
                if (owner.tag() == "Pool") ++pools;
                if (owner.layer() == engine::Layers::NameToLayer("Ground")) ++ground;
            }
            EXPECT_GE(cubeGroups.size(), 2u) << name;
            EXPECT_EQ(hurdleRows.size(), 1u) << name;
            EXPECT_EQ(pools, 1) << name;
            EXPECT_GT(ground, 0) << name;
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"RunnerA", "RunnerB", "RunnerC", "RunnerD"}));
}

// A new player's first level: the chain of chapter 1 level 1 is built behind the loading screen
// (combat, runner, combat of two sub-waves, runner, combat), the goblins stand 3 units ahead of the
// hero's place in the first fight, and the two chapters of two levels are listed.
TEST_F(ShippedGameTest, TheFirstLevelBuildsItsChainFromTheShippedChapters) {
    const auto* storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage");
    ASSERT_NE(storage, nullptr);
    ASSERT_EQ(storage->chapters.size(), 2u);
    // Indices start at 0 but the names start at 1: chapter index 1 with level index 0 must be
    // "C2_L1".
    for (size_t c = 0; c < 2; ++c) {
        ASSERT_TRUE(storage->chapters[c]);
        ASSERT_EQ(storage->chapters[c]->levelCount(), 2) << c;
        for (int32_t l = 0; l < 2; ++l)
            EXPECT_EQ(storage->chapters[c]->GetLevel(l)->name(),
                      "C" + std::to_string(c + 1) + "_L" + std::to_string(l + 1));
    }
    // The level is read only after two steps, and InitCompleted confirms below that its build is
    // finished by then.
    world.Step(2);
    const auto* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    const ZR_LevelController* level = game->LevelController();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->InitCompleted());
    EXPECT_EQ(level->LevelAsset()->name(), "C1_L1");
    ASSERT_EQ(level->PhaseCount(), 5);
    std::vector<int32_t> subWaves;
    for (const auto& phase : level->Phases()) {
        ASSERT_TRUE(phase);
        // The cast gives null for a phase that is not a combat, which is recorded as 0. The list
        // therefore checks the order of the phases and their sub-wave counts in one comparison.
        const auto* combat = dynamic_cast<const RPGPhase*>(phase.get());
        subWaves.push_back(combat != nullptr ? combat->CountSubWave() : 0);
    }
    EXPECT_EQ(subWaves, (std::vector<int32_t>{1, 0, 2, 0, 1}));
    ASSERT_NE(level->Player(), nullptr);
    // The fight's layout: the hero fights 1 ahead, the enemy grid starts 8 ahead facing back, so the
    // first goblins (row 4) stand 3 units from the hero.
    const RPGPhase* prototype = level->_rpgPhasePrefab.get();
    ASSERT_NE(prototype, nullptr);
    ASSERT_TRUE(prototype->playerPos && prototype->enemySpawnPivot && prototype->tileStackContainer &&
                prototype->tilePrefab);
    EXPECT_FALSE(prototype->sceneObject().activeSelf());
    // Positions are converted into the phase's own space, so the check does not depend on where
    // the prefab itself stands.
    const engine::Transform& phase = prototype->transform();
    EXPECT_TRUE((phase.InverseTransformPoint(prototype->playerPos->position()) - engine::Vector3(0, 0, 1))
                    .magnitude() < 1e-4f);
    // Row 4 lies 4 units along the pivot's own forward axis. The pivot stands at z = 8 and faces
    // back, so the cell lands at 8 - 4 = 4, which is 3 away from the hero at z = 1.
    const engine::Vector3 cell =
        prototype->enemySpawnPivot->TransformPoint(engine::Vector3(-0.0f, 0.0f, 4.0f));
    EXPECT_NEAR((cell - prototype->playerPos->position()).magnitude(), 3.0f, 1e-4f);
    const engine::Vector3 tiles =
        phase.InverseTransformPoint(prototype->tileStackContainer->transform().position());
    EXPECT_FLOAT_EQ(tiles.x, 0.0f) << "the next runner's body passes over x = 0";
    // The tile stack has to lie beyond the hero's place at z = 1 and before the end of the road,
    // both strictly.
    EXPECT_GT(tiles.z, 1.0f);
    EXPECT_LT(tiles.z, prototype->roadLength);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error)[0];
}

} // namespace
