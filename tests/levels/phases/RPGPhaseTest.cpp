/*
 * Fights combat phases in a stepped world and checks where enemies stand, in which order events
 * come, and how many tiles fall, fly and are counted. A test calls MakeHero first, then Phase and
 * Enemy, links several waves with Chain, and sets them going with EnterPhase. Handlers on the
 * battle controller and on the static phase and level events write names and times into one shared
 * log. RunUntil steps the world until a name turns up there; the assertions then read the log, the
 * phases' TileStacks and the tile containers.
 */
#include "levels/phases/RPGPhase.h"
#include "levels/LevelsTypes.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/battle/SimpleTurnBasedController.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "levels/feedback/UIManager.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "levels/phases/RPGTileContainer.h"
#include "tests/support/DesignEventTestSupport.h"
#include "tests/support/LevelHeroTestSupport.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "rpg/attack/EntityAttackStrategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Corvane::RPG::IStatContributor;
using Corvane::RPG::StatType;
using engine::SceneObject;
using engine::Vector3;
using Stats = std::vector<IStatContributor::BaseValueStat>;

// Frames of 5 ms, so the 25 ms tile pace is measurable.
constexpr double k_Frame = 0.005;

// Strikes at once: the hit stands in for the attack clip's damage event.
class StrikeStrategy : public Corvane::RPG::EntityAttackStrategy {
public:
    // The damage lands inside this call, so a turn needs no animation to take effect. The striking
    // entity goes along with it, as its target may answer the hit.
    void PerformAttack(const EntityList& targets) override {
        for (Corvane::RPG::Entity* target : targets)
            target->TakeDamage(*entity());
    }
};

// Adds the controller before the strategy, the reverse of MakeHero. That works because Enemy calls
// this while the object is inactive: both components are in place before anything starts. Auto
// attack is off, which leaves the strikes to the turn-based battle.
void GiveStrike(Character& character) {
    auto controller = std::make_shared<ZR_EntityAttackController>();
    controller->isAutoAttack(false);
    character.AddEntityComponent(controller);
    character.AddEntityComponent(std::make_shared<StrikeStrategy>());
}

struct Happening {
    // Game time in seconds, as read from engine::Time when the event was raised.
    float time;
    std::string what;
};

// A running level whose hero stands at the origin facing +z, a battle controller and recorded fight,
// phase and level events; combat phases are made on demand along +z.
class CombatPhaseFixture : public ::testing::Test {
protected:
    // Types are registered before the files are loaded, because the JSON names its component and
    // asset types as strings.
    void SetUp() override {
        RegisterLevelsTypes();
        engine::Register<design_event_test::RecordingSink>();
        engine::EnsureInputSystem();
        const auto report = engine::AssetDatabase::LoadFiles({
            {"cp/Tile.template.json",
             R"({"object": {"name": "Tile", "components": [{"type": "engine::BoxCollider"}]}})"},
            {"resources/Corvane/GlobalGameConfig.asset.json",
             R"({"type": "Corvane::GameManagement::GlobalGameConfigSO",)"
             R"( "fields": {"m_IsDevModeEnabled": false}})"},
        });
        // A failed assertion leaves SetUp here, and googletest then skips the test body. The
        // message is built on failure alone, so errors.front() is not called on an empty list.
        ASSERT_TRUE(report.ok()) << report.errors.front();
        tileTemplate = engine::AssetDatabase::Load<engine::ObjectTemplate>("cp/Tile");
        sink = &design_event_test::AddRecordingAnalytics();
        battle = SceneObject::Create("Battle").AddComponent<SimpleTurnBasedController>();
        // This event belongs to the battle object created for this test. The four below are static
        // and outlive it, so their handles are kept for TearDown.
        battle->OnCombatEnded += [this] { Note("combat ended"); };
        handlers.start =
            RPGPhase::OnStartFight.Add([this](int32_t n) { Note("start " + std::to_string(n)); });
        handlers.end = RPGPhase::OnEndFight.Add([this] { Note("end fight"); });
        handlers.phase = ZR_LevelController::OnEndPhase.Add([this] { Note("end phase"); });
        handlers.failed = ZR_LevelController::OnLevelFailed.Add([this] { Note("level failed"); });
    }

    // The handlers capture this fixture. Left on the static events, they would be called in a
    // later test with a destroyed fixture behind them.
    void TearDown() override {
        RPGPhase::OnStartFight.Remove(handlers.start);
        RPGPhase::OnEndFight.Remove(handlers.end);
        ZR_LevelController::OnEndPhase.Remove(handlers.phase);
        ZR_LevelController::OnLevelFailed.Remove(handlers.failed);
    }

    void Note(const std::string& what) { log.push_back({engine::Time::time(), what}); }

    // The hero with a strike, range enough for any enemy, and an animator that knows "MovingSpeed".
    Character& MakeHero(Stats stats) {
        // Both stats go into this function's own copy of the list. A range of 50 covers the fights
        // here easily: the hero at 2 and an enemy in cell (0, 0) at 5 are 3 apart.
        stats.push_back({StatType::AttackRange, 50.0f});
        stats.push_back({StatType::MovementSpeed, 4.0f});
        level = LevelHeroKit::MakeLevel(std::move(stats));
        // The fighting character and the runner share this one model transform. The landing test
        // moves it to set the height at which the phase sees the hero.
        level.hero->modelRoot(level.player->surferCharacterController->characterTransform());
        auto& combat = engine::CreateAsset<engine::AnimatorController>();
        engine::AnimatorControllerParameter speed;
        // The landing test reads this parameter to learn when the hero has stopped walking.
        speed.name = "MovingSpeed";
        combat.parameters = {speed};
        level.player->rpgAnimatorController = engine::Ref<engine::AnimatorController>(&combat);
        // The hero is awake already: its components get their hooks as they join.
        // Enemies find their target by its collider.
        level.hero->sceneObject().AddComponent<engine::SphereCollider>()->radius(0.3f);
        // The strategy first: the controller takes it up as it starts.
        level.hero->GetOrAddEntityComponent<StrikeStrategy>();
        level.hero->GetOrAddEntityComponent<ZR_EntityAttackController>()->isAutoAttack(false);
        return *level.hero;
    }

    // A sub-wave starting 10 * index ahead: the hero fights at 2 into it, its enemies stand from 5 on.
    RPGPhase& Phase(int index, bool shop = false) {
        SceneObject& object = SceneObject::Create("Wave " + std::to_string(index));
        object.transform().position(Vector3(0.0f, 0.0f, 10.0f * static_cast<float>(index)));
        auto* phase = object.AddComponent<RPGPhase>();
        phase->shouldPickPerk = shop;
        phase->tilePrefab = engine::Ref<engine::ObjectTemplate>(tileTemplate);
        SceneObject& spot = SceneObject::Create("PlayerPos", &object.transform());
        spot.transform().localPosition(Vector3(0.0f, 0.0f, 2.0f));
        phase->playerPos = engine::Ref<engine::Transform>(&spot.transform());
        SceneObject& pivot = SceneObject::Create("Pivot", &object.transform());
        pivot.transform().localPosition(Vector3(0.0f, 0.0f, 5.0f));
        pivot.transform().localRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        phase->enemySpawnPivot = engine::Ref<engine::Transform>(&pivot.transform());
        SceneObject& stack = SceneObject::Create("Tiles", &object.transform());
        stack.transform().localPosition(Vector3(3.0f, 0.0f, 0.0f));
        phase->tileStackContainer = engine::Ref<RPGTileContainer>(stack.AddComponent<RPGTileContainer>());
        return *phase;
    }

    // Chains the phases in order.
    static void Chain(const std::vector<RPGPhase*>& phases) {
        // Writing i + 1 < size() keeps an empty list harmless, where size() - 1 would wrap around.
        // The last phase gets no successor, and that marks the end of the chain.
        for (std::size_t i = 0; i + 1 < phases.size(); ++i)
            phases[i]->nextRPGPhase = engine::Ref<RPGPhase>(phases[i + 1]);
    }

    // Builds an enemy under the phase and hands it over with its grid cell. The stats are a copy,
    // so adding the range leaves a shared list such as k_Weak as it was.
    Character& Enemy(RPGPhase& phase, const std::string& name, engine::Vector2Int cell, Stats stats) {
        stats.push_back({StatType::AttackRange, 50.0f});
        SceneObject& object = SceneObject::Create(name, &phase.transform());
        // Inactive while it is put together: the stats asset, the controller and the strike must
        // be there before the character wakes.
        object.SetActive(false);
        object.layer(CharacterKit::EnemyLayer());
        object.AddComponent<engine::SphereCollider>()->radius(0.3f);
        auto* character = object.AddComponent<Character>();
        character->entitySO(&CharacterKit::MakeAsset(std::move(stats)));
        GiveStrike(*character);
        object.SetActive(true);
        EnemyData data;
        data.gridPosition = cell;
        // SetupEnemy gives the enemy its place from the cell and files it with the phase, so the
        // position set at creation does not matter.
        phase.SetupEnemy(object, data);
        return *character;
    }

    // Frames until the event was noted (or the limit of game seconds passed).
    void RunUntil(const std::string& what, float limit = 30.0f) {
        // The limit counts game time. Running out of it is not reported, so callers must assert on
        // the log afterwards. If the name is already in the log, no frame is stepped.
        const float until = engine::Time::time() + limit;
        while (!Noted(what) && engine::Time::time() < until)
            world.Step(1, k_Frame);
    }
    // Works because game time does not go below 0: an event at time 0 still counts, and -1 is left
    // for "not in the log".
    bool Noted(const std::string& what) const { return TimeOf(what) >= 0.0f; }
    // Gives the first entry of that name. "end fight" can occur several times, once for each
    // sub-wave.
    float TimeOf(const std::string& what) const {
        for (const Happening& h : log) {
            if (h.what == what) return h.time;
        }
        return -1.0f;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const Happening& h : log) {
            // "combat ended" comes from the battle controller and serves as a time mark. It is
            // left out here so that the lists compare only phase and level events.
            if (h.what != "combat ended") names.push_back(h.what);
        }
        return names;
    }
    // A tile counts from the moment it is handed to the container, so this includes tiles still in
    // the air.
    static std::size_t Tiles(const RPGPhase& phase) { return phase.tileStackContainer->tiles.size(); }

    // Declared first, so it is built before the members below and destroyed after them. The raw
    // pointers refer to objects and assets that this fixture does not delete.
    engine::testing::World world;
    engine::ObjectTemplate* tileTemplate = nullptr;
    design_event_test::RecordingSink* sink = nullptr;
    SimpleTurnBasedController* battle = nullptr;
    LevelHeroKit::Level level;
    std::vector<Happening> log;
    struct {
        engine::Event<int32_t>::Handler start;
        engine::Event<>::Handler end, phase, failed;
    } handlers;
};

// One hit from a hero with AttackDamage 10 kills such an enemy. It has no attack damage of its own
// in the list.
const Stats k_Weak = {{StatType::MaxHealth, 10.0f}};

TEST_F(CombatPhaseFixture, EnemiesStandOnThePivotGridAndAreFiledByStrategy) {
    MakeHero({{StatType::MaxHealth, 100.0f}});
    RPGPhase& phase = Phase(0);
    // Turned before the enemy is set up, so its position must come from the pivot's world pose and
    // not from plain offsets.
    phase.transform().rotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Cell (2, 1) ends at (4, 0, -2): one step along the pivot's forward takes x from 5 to 4, and
    // two along its local -x take z from 0 to -2.
    Character& ranged = Enemy(phase, "Ranged", {2, 1}, k_Weak);

    // The pivot faces back along the phase: a cell (x, y) lies at the pivot's local (-x, 0, y).
    const engine::Transform& pivot = *phase.enemySpawnPivot;
    EXPECT_TRUE(
        Vector3::Approximately(ranged.transform().position(), pivot.TransformPoint(Vector3(-2, 0, 1))));
    // Phase turned right: its pivot at (5, 0, 0) faces -x, so its local -x is world -z.
    EXPECT_TRUE(Vector3::Approximately(ranged.transform().position(), Vector3(4.0f, 0.0f, -2.0f)));
    EXPECT_LT(engine::Quaternion::Angle(ranged.transform().rotation(), pivot.rotation()), 0.01f);
    // The two lists do not overlap: an enemy filed as ranged is absent from Enemies(), so code
    // that wants all opponents has to look at both.
    EXPECT_EQ(phase.RangeEnemies().size(), 1u);
    EXPECT_TRUE(phase.Enemies().empty());
    // The next phase starts roadLength ahead along the phase.
    phase.roadLength = 7.0f;
    EXPECT_TRUE(Vector3::Approximately(phase.GetEndPos(), Vector3(7.0f, 0.0f, 0.0f)));
}

// The start is announced once for the whole chain with the number of its waves, while each wave
// announces its own end. Tiles wait where they dropped until the last wave is won.
TEST_F(CombatPhaseFixture, ThreeSubWavesStartOnceEndThriceAndGatherTilesInTheLastContainer) {
    MakeHero(
        {{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}, {StatType::TileOnEnemyDie, 2.9f}});
    RPGPhase& first = Phase(0, true);
    RPGPhase& second = Phase(1);
    RPGPhase& third = Phase(2);
    Chain({&first, &second, &third});
    for (RPGPhase* phase : {&first, &second, &third})
        Enemy(*phase, "Enemy", {0, 0}, k_Weak);
    // No shop on the screen: nothing to buy, so the fight does not wait for a purchase.
    first.EnterPhase();
    RunUntil("end phase");
    // RunUntil returns after the frame that logged "end phase". Two more frames give a late event
    // the chance to spoil the exact list below.
    world.Step(2, k_Frame);

    EXPECT_EQ(first.CountSubWave(), 3);
    // The first two waves report just "end fight". The last reports "end phase" before its own
    // "end fight", so listeners must not expect the reverse order.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"start 3", "end fight", "end fight", "end phase", "end fight"}));
    for (RPGPhase* phase : {&first, &second, &third}) {
        // TileStacks still lists the two tiles after they have left for the container: it records
        // what dropped, not what is still lying there. The assertion also guards the index 0
        // below.
        ASSERT_EQ(phase->TileStacks().size(), 1u);
        EXPECT_EQ(phase->TileStacks()[0].size(), 2u) << "floor(2.9) tiles per enemy";
    }
    // All 2 + 2 + 2 tiles go to the container of the chain's last phase; the earlier containers
    // stay empty.
    EXPECT_EQ(Tiles(first), 0u);
    EXPECT_EQ(Tiles(second), 0u);
    EXPECT_EQ(Tiles(third), 6u);
    // The level controller hears OnEndPhase: with no phase of its own the level is complete.
    EXPECT_EQ(sink->events, (std::vector<std::string>{"LevelComplete", "ChapterComplete"}));
    // A fight runs at a time scale of 1.5, as the landing test shows. It has to be back at 1 once
    // the chain is over.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Both amounts are stats and are rounded down. With two enemies, total is 2 * perEnemy +
// floor(atBegin): for 1.0 and 3.5 that is 2 + 3 = 5.
struct DropCase {
    const char* name;
    float onDie;
    float atBegin;
    std::size_t perEnemy;
    std::size_t total;
};

// googletest finds this by argument lookup, so it must stay in the namespace of DropCase. Without
// it a failure would print the raw bytes of the case.
void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class TileDropTable : public CombatPhaseFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TileDropTable, DeathListsFlyInOrderThenTheBeginTilesAndTheEnd) {
    const DropCase& c = GetParam();
    MakeHero({{StatType::MaxHealth, 100.0f},
              {StatType::AttackDamage, 10.0f},
              {StatType::TileOnEnemyDie, c.onDie},
              {StatType::TileAmountAtBegin, c.atBegin}});
    RPGPhase& phase = Phase(0);
    // The pivot faces the hero, so a larger forward cell stands nearer to it: "Near" dies first.
    Character& near = Enemy(phase, "Near", {0, 2}, k_Weak);
    Enemy(phase, "Far", {0, 0}, k_Weak);
    // Copied before the fight, because the height of the dropped tiles is measured from where the
    // enemy stood.
    const Vector3 nearAt = near.transform().position();
    phase.EnterPhase();
    // Stops at the end of the battle, when the dropped tiles are still in place above the enemies
    // and their positions can be checked.
    RunUntil("combat ended");
    ASSERT_TRUE(Noted("combat ended"));

    ASSERT_EQ(phase.TileStacks().size(), 2u) << "a list per death, even an empty one";
    for (const auto& stack : phase.TileStacks())
        EXPECT_EQ(stack.size(), c.perEnemy);
    // With no tiles per enemy, perEnemy - 1 would wrap around to a huge index.
    if (c.perEnemy > 0) {
        // Tile i of a death list waits (i + 0.5) cube half-heights above the enemy, collider off.
        const std::size_t i = c.perEnemy - 1;
        const engine::Transform& top = *phase.TileStacks()[0].at(i);
        // For two tiles per enemy i is 1, so the upper tile waits 1.5 * 0.125 = 0.1875 above the
        // spot.
        const float height = (static_cast<float>(i) + 0.5f) * 0.125f;
        EXPECT_TRUE(Vector3::Approximately(top.position(), nearAt + Vector3(0.0f, height, 0.0f)));
        EXPECT_FALSE(top.GetComponent<engine::Collider>()->enabled());
    }
    RunUntil("end phase");
    EXPECT_EQ(Tiles(phase), c.total);
    if (c.perEnemy > 0) {
        // The first death's list flies first, its last tile first.
        EXPECT_EQ(phase.tileStackContainer->tiles[0].get(), phase.TileStacks()[0][c.perEnemy - 1].get());
        EXPECT_EQ(phase.tileStackContainer->tiles[c.perEnemy].get(),
                  phase.TileStacks()[1][c.perEnemy - 1].get());
    }
    // 25 ms per tile after the fight, then half a second before the phase ends.
    const float paced = 0.025f * static_cast<float>(c.total);
    // Four tiles give 0.1 + 0.5 = 0.6 s. The tolerance grows by one frame per tile, since each
    // wait can end only on a frame: here 0.02 + 4 * 0.005 = 0.04 s.
    EXPECT_NEAR(TimeOf("end phase") - TimeOf("combat ended"), paced + 0.5f, 0.02f + k_Frame * c.total);
    EXPECT_EQ(Events(), (std::vector<std::string>{"end phase", "end fight"})) << "no shop, no start";
}

INSTANTIATE_TEST_SUITE_P(
    Drops, TileDropTable,
    ::testing::Values(
        DropCase{.name = "TwoPointNineDropsTwo", .onDie = 2.9f, .atBegin = 0.0f, .perEnemy = 2, .total = 4},
        DropCase{.name = "ZeroDropsNone", .onDie = 0.0f, .atBegin = 0.0f, .perEnemy = 0, .total = 0},
        DropCase{
            .name = "BeginTilesAfterTheDrops", .onDie = 1.0f, .atBegin = 3.5f, .perEnemy = 1, .total = 5}),
    [](const ::testing::TestParamInfo<DropCase>& param) { return param.param.name; });

TEST_F(CombatPhaseFixture, TheHeroLandsTurnsAndWalksBeforeTheFight) {
    Character& hero = MakeHero({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}});
    RPGPhase& phase = Phase(0);
    // The hero starts out facing +z, so a turn of 30 degrees makes the final check on its rotation
    // mean something.
    phase.transform().rotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    Enemy(phase, "Enemy", {0, 0}, k_Weak);
    engine::Transform& model = *level.player->surferCharacterController->characterTransform();
    level.player->cubeStackManager->enabled(false);
    // EnterPhase must leave the hero disabled until it has landed, which the loop below checks
    // frame by frame.
    hero.enabled(false); // in runner mode

    struct Height {
        float y;
        bool landed;
    };
    model.localPosition(Vector3(0.0f, 0.1f, 0.0f));
    phase.EnterPhase();
    // Landing needs a height strictly within 0.1 on either side of zero: 0.1 is still too high,
    // -0.1 too low, and 0.09 passes. The passing height comes last because it switches the hero to
    // combat.
    for (const Height h : {Height{0.1f, false}, Height{-0.1f, false}, Height{0.09f, true}}) {
        model.localPosition(Vector3(0.0f, h.y, 0.0f));
        world.Step(1, k_Frame);
        EXPECT_EQ(hero.enabled(), h.landed) << "combat mode at height " << h.y;
        // The runner's controller goes off in the same frame in which the hero comes on, so the
        // two never drive the character together.
        EXPECT_EQ(level.player->surferCharacterController->enabled(), !h.landed) << h.y;
    }
    // Walking: no fight yet; it starts in the frame after "MovingSpeed" reads 0.
    world.Step(10, k_Frame);
    // The time scale tells whether the fight runs. Without a shop no "start" event is raised that
    // could be used instead.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The limit of 10 game seconds ends the loop if the hero never stops walking, and the checks
    // below then fail.
    while (hero.animator()->GetFloat("MovingSpeed") != 0.0f && engine::Time::time() < 10.0f)
        world.Step(1, k_Frame);
    world.Step(2, k_Frame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(Vector3::Approximately(hero.transform().position(), phase.playerPos->position()));
    EXPECT_LT(engine::Quaternion::Angle(hero.transform().rotation(), phase.transform().rotation()), 0.1f);
}

TEST_F(CombatPhaseFixture, AShopWithPerksWaitsForAPurchaseThenOneSecond) {
    MakeHero({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}});
    // Perks on offer and a shop screen together make the phase wait. The chain test sets the shop
    // flag without either and goes straight on.
    auto* perks = SceneObject::Create("Perks").AddComponent<PerkSystem>();
    auto& perk = engine::CreateAsset<PerkSO>();
    perks->perks.emplace_back(&perk);
    PerkSystem::PerkRandomTier tier;
    tier.maxCurrency = 1000;
    tier.randomSets = {
        PerkSystem::PerkRandomSet{{PerkSystem::PerkRandomStretagy{std::make_shared<FreePerkFilter>(), 1}}}};
    perks->_perkRandomTiers = {tier};
    auto* screens = SceneObject::Create("UI").AddComponent<UIManager>();
    screens->perkUI = engine::Ref<engine::Behaviour>(SceneObject::Create("Shop").AddComponent<PerkUI>());
    // Taken before the phase subscribes, so an equal count later shows that its handler is gone.
    const std::size_t handlersBefore = perks->OnPerkBought.HandlerCount();

    RPGPhase& phase = Phase(0, true);
    Enemy(phase, "Enemy", {0, 0}, k_Weak);
    phase.EnterPhase();
    RunUntil("start 1");
    ASSERT_TRUE(Noted("start 1"));
    // Three seconds is well over the one-second delay after a purchase, so the phase must be
    // waiting for the purchase itself and not for a timer.
    world.StepSeconds(3.0, k_Frame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "no fight before a purchase";

    perks->BuyPerk(&perk, true);
    const float bought = engine::Time::time();
    // No frame is stepped since BuyPerk, so the handler has to be removed within that call. A
    // handler left behind could react to a later purchase.
    EXPECT_EQ(perks->OnPerkBought.HandlerCount(), handlersBefore) << "the wait unsubscribes itself";
    // The change of time scale marks the start of the fight. "start 1" cannot serve here, as it
    // was raised before the purchase.
    while (engine::Time::timeScale() == 1.0f && engine::Time::time() < bought + 5.0f)
        world.Step(1, k_Frame);
    EXPECT_NEAR(engine::Time::time() - bought, 1.0f, 2 * k_Frame);
    RunUntil("end phase");
    EXPECT_EQ(Events(), (std::vector<std::string>{"start 1", "end phase", "end fight"}));
}

TEST_F(CombatPhaseFixture, TheHerosDeathFailsTheLevelAndMovesNoTile) {
    MakeHero({{StatType::MaxHealth, 10.0f},
              {StatType::AttackDamage, 10.0f},
              {StatType::TileOnEnemyDie, 2.0f},
              {StatType::TileAmountAtBegin, 4.0f}});
    RPGPhase& first = Phase(0);
    RPGPhase& last = Phase(1);
    // Chained so that the tiles would have a container to fly to, the one of the last phase, had
    // the wave been won.
    Chain({&first, &last});
    Enemy(first, "Weak", {0, 2}, k_Weak);
    // Weak stands nearer and dies first, leaving two tiles. Strong survives a hit of 10 with its
    // 1000 health and kills the hero, who has only 10.
    Enemy(first, "Strong", {0, 0}, {{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1000.0f}});
    first.EnterPhase();
    RunUntil("level failed");
    // Two more seconds would let a delayed "end phase" or a tile on its way show up.
    world.StepSeconds(2.0, k_Frame);

    EXPECT_EQ(Events(), (std::vector<std::string>{"level failed"}));
    EXPECT_EQ(sink->events, (std::vector<std::string>{"LevelFail", "ChapterFail"}));
    // One list only, from Weak: Strong is still alive, and the four begin tiles are not handed out
    // after a defeat.
    ASSERT_EQ(first.TileStacks().size(), 1u);
    EXPECT_EQ(first.TileStacks()[0].size(), 2u);
    EXPECT_EQ(Tiles(last), 0u);
    EXPECT_EQ(first.TileStacks()[0][0]->parent(), nullptr) << "the dropped tiles stay where they fell";
}

TEST_F(CombatPhaseFixture, AHitDropsATileAndAReflectedHitDropsNoneYetKills) {
    // The hero's hit drops a tile (chance 1); the enemy's strike is reflected back in full, as a hit with
    // no attacking entity: it kills the enemy, draws no roll and drops nothing.
    MakeHero({{StatType::MaxHealth, 100.0f},
              {StatType::AttackDamage, 10.0f},
              {StatType::TileOnHitEnemyPercentage, 1.0f},
              {StatType::DamageReflectionChance, 1.0f},
              {StatType::DamageReflectionPercentage, 1.0f}});
    RPGPhase& phase = Phase(0);
    // The hero's hit takes 15 health down to 5. The enemy then strikes for 10, all of it comes
    // back, and 5 - 10 kills it before the hero needs a second hit.
    Character& enemy =
        Enemy(phase, "Enemy", {0, 0}, {{StatType::MaxHealth, 15.0f}, {StatType::AttackDamage, 10.0f}});
    // Exactly two draws: the hit's tile roll and the hero's reflection roll.
    engine::Random::Script({0.5f, 0.5f});
    phase.EnterPhase();
    RunUntil("end phase");

    // Nothing left over means that both rolls were drawn.
    EXPECT_EQ(engine::Random::scriptedRollsLeft(), 0u);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(Events(), (std::vector<std::string>{"end phase", "end fight"}));
    // The tile of a hit goes to the container without being listed in TileStacks. The death still
    // adds its list, which is empty because TileOnEnemyDie is not set.
    ASSERT_EQ(Tiles(phase), 1u);
    EXPECT_TRUE(phase.TileStacks().at(0).empty());
    // The container counts a tile before it lands, so the flight needs time to finish before
    // collider and position are checked.
    world.StepSeconds(2.0, k_Frame);
    const engine::Transform& tile = *phase.tileStackContainer->tiles[0];
    EXPECT_TRUE(tile.GetComponent<engine::Collider>()->enabled()) << "on once it landed";
    EXPECT_TRUE(Vector3::Approximately(tile.position(), phase.tileStackContainer->transform().position() +
                                                            Vector3(0.0f, 0.0625f, 0.0f)));
}

} // namespace
