/*
 * Plays turn-based fights frame by frame and checks the turn order, the timing of strikes, what
 * deaths do to the round, and the game speed during and after a fight. The fixture builds a
 * SimpleTurnBasedController and fighters whose strikes, popups and turn events all write into one
 * log stamped with game time. A test adds its fighters to the controller's lists, calls Begin,
 * steps the world and compares the log with times counted from Begin. Health and damage are set so
 * that who dies, and when, follows from a few numbers.
 */
#include "levels/battle/SimpleTurnBasedController.h"
#include "levels/LevelsTypes.h"
#include "levels/characters/Character.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "levels/feedback/ZR_EntityEffectSystem.h"
#include "levels/runner/RunnerContent.h"
#include "tests/support/CharacterTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/damage/HitAttack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Corvane::RPG::IStatContributor;
using Corvane::RPG::StatType;
using engine::Vector3;
using Stats = std::vector<IStatContributor::BaseValueStat>;

// What happened, at which game time.
struct Happening {
    // Absolute game time in the fixture's log, but time since Begin in what Only returns and in
    // the expected lists.
    float time;
    std::string what;
};

// Strikes at once: the hit stands in for the attack clip's damage event.
class StrikeStrategy : public Corvane::RPG::EntityAttackStrategy {
public:
    // Points at the fixture's log, not owned; while null, strikes go unrecorded but still do
    // damage.
    std::vector<Happening>* log = nullptr;

    void PerformAttack(const EntityList& targets) override {
        for (Corvane::RPG::Entity* target : targets) {
            if (log != nullptr)
                log->push_back({engine::Time::time(), entity()->name() + " hits " + target->name()});
            // The strike is already logged, so whatever the damage sets off comes after it.
            target->TakeDamage(*entity());
        }
    }
};

// Notes the popups instead of showing them.
class NotingEffects : public ZR_EntityEffectSystem {
public:
    std::vector<Happening>* log = nullptr;
    void ShowDoubleAttackText(Corvane::RPG::Entity& entity) override {
        if (log != nullptr) log->push_back({engine::Time::time(), "MULTI-ATTACK! on " + entity.name()});
    }
};

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        engine::EnsureInputSystem();
        battle = engine::SceneObject::Create("Battle").AddComponent<SimpleTurnBasedController>();
        auto* effects = engine::SceneObject::Create("Effects").AddComponent<NotingEffects>();
        effects->log = &log;
        battle->OnTurnStarted += [this](Character* c) {
            log.push_back({engine::Time::time(), "start " + c->name()});
        };
        battle->OnCombatEnded += [this]() {
            log.push_back({engine::Time::time(), "ended"});
            ++ended;
        };
    }

    // Builds one fighter on an inactive object and activates it last, so layer, stats and attack
    // parts are in place when it starts. Every fighter gets an attack range of 20, beyond any
    // distance used here. The caller still has to put it into one of the controller's lists, as
    // Hero, Melee and Ranged do.
    Character& Fighter(const std::string& name, const Vector3& position, bool hero, Stats stats,
                       float facingY = 0.0f) {
        stats.push_back({StatType::AttackRange, 20.0f});
        auto& object = engine::SceneObject::Create(name);
        object.SetActive(false);
        object.layer(hero ? RunnerContent::k_HeroLayer : CharacterKit::EnemyLayer());
        object.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0.0f, facingY, 0.0f));
        object.AddComponent<engine::SphereCollider>()->radius(0.3f);
        auto* character = object.AddComponent<Character>();
        character->entitySO(&CharacterKit::MakeAsset(std::move(stats)));
        auto controller = std::make_shared<ZR_EntityAttackController>();
        // Strikes must come from turns alone, or the logged times would mean nothing.
        controller->isAutoAttack(false);
        character->AddEntityComponent(controller);
        auto strategy = std::make_shared<StrikeStrategy>();
        strategy->log = &log;
        character->AddEntityComponent(strategy);
        object.SetActive(true);
        return *character;
    }

    // Stands at the origin and looks along +z at facing 0, along +x at 90; enemies placed at
    // positive z are thus ahead of an unturned hero.
    Character& Hero(Stats stats, float facingY = 0.0f) {
        Character& hero = Fighter("Hero", Vector3::zero(), true, std::move(stats), facingY);
        battle->playerEntities.emplace_back(&hero);
        return hero;
    }
    // The list an enemy joins decides how it acts: melee enemies step and slide in, ranged ones
    // fire from where they stand. The default health of 1000 outlasts a hero who deals 1 damage.
    Character& Melee(const std::string& name, const Vector3& at,
                     Stats stats = {{StatType::MaxHealth, 1000.0f}}) {
        Character& enemy = Fighter(name, at, false, std::move(stats), 180.0f);
        battle->meleeEnemies.emplace_back(&enemy);
        return enemy;
    }
    Character& Ranged(const std::string& name, const Vector3& at,
                      Stats stats = {{StatType::MaxHealth, 1000.0f}}) {
        Character& enemy = Fighter(name, at, false, std::move(stats), 180.0f);
        battle->projectileEnemies.emplace_back(&enemy);
        return enemy;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& c : battle->AllCombatants())
            names.push_back(c ? c->name() : "none");
        return names;
    }

    // The happenings whose text starts with the prefix, with their times relative to the fight's start.
    std::vector<Happening> Only(const std::string& prefix) const {
        std::vector<Happening> found;
        for (const Happening& h : log) {
            // rfind with position 0 is a starts-with test; the empty prefix matches everything, so
            // Only("") compares the whole log and catches extra events.
            if (h.what.rfind(prefix, 0) == 0) found.push_back({h.time - start, h.what});
        }
        return found;
    }

    // All relative times count from here; the fighters have to be in the controller's lists by
    // now.
    void Begin() {
        start = engine::Time::time();
        battle->InitializeCombat();
    }

    // Runs frames until the fight ends or the game time limit passes.
    void RunFight(float limit) {
        // The limit is in game time, which runs 1.5 times as fast during a fight. A fight that
        // does not end stops here and then fails on its log.
        while (ended == 0 && engine::Time::time() - start < limit)
            world.Step();
    }

    static void ExpectTimes(const std::vector<Happening>& got, const std::vector<Happening>& want) {
        // ASSERT leaves the method on a size mismatch, so the loop never indexes past the shorter
        // list.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].what, want[i].what) << "at " << i;
            // Routines resume in whole frames of 0.025 s of game time (60 fps at 1.5).
            EXPECT_NEAR(got[i].time, want[i].time, 0.1f) << got[i].what;
        }
    }

    engine::testing::World world;
    SimpleTurnBasedController* battle = nullptr;
    std::vector<Happening> log;
    float start = 0.0f;
    int ended = 0;
};

// The hero's facing and the enemies' positions go in, the names in turn order come out. The hero
// acts first in every row.
struct OrderCase {
    const char* name;
    float heroFacing;
    // Ranged enemies first, then melee, each "name" at (x, z).
    std::vector<std::pair<std::string, Vector3>> ranged, melee;
    std::vector<std::string> expected;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

// BattleFixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class TurnOrderTable : public BattleFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TurnOrderTable, ArrangesInTheHeroFrame) {
    const OrderCase& c = GetParam();
    battle->autoAdvanceTurns = false;
    Hero({{StatType::MaxHealth, 100.0f}}, c.heroFacing);
    for (const auto& [name, at] : c.ranged)
        Ranged(name, at);
    for (const auto& [name, at] : c.melee)
        Melee(name, at);
    Begin();
    EXPECT_EQ(Order(), c.expected);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(battle->CurrentEntity()->name(), "Hero");
}

// Rows go by depth ahead of the hero, then from right to left within a row. The expected orders
// fit depths rounded to two decimals with halves to even: 0.125 becomes 0.12 and shares a row with
// 0.12, 0.375 becomes 0.38 and shares one with 0.38, and in both the enemy at x 0.5 goes first. In
// the last case the hero looks along +x, so depth is x and left is +z: Near, then NearLeft, then
// Far.
INSTANTIATE_TEST_SUITE_P(Orders, TurnOrderTable,
                         ::testing::Values(OrderCase{"RowsNearToFarEachRightToLeft",
                                                     0.0f,
                                                     {{"FarLeft", {-1, 0, 2}}, {"FarRight", {1, 0, 2}}},
                                                     {{"NearMid", {0, 0, 1}}, {"NearRight", {1, 0, 1}}},
                                                     {"Hero", "NearRight", "NearMid", "FarRight", "FarLeft"}},
                                           OrderCase{"TiesKeepRangedThenMeleeListOrder",
                                                     0.0f,
                                                     {{"R1", {0, 0, 1}}, {"R2", {0, 0, 1}}},
                                                     {{"M1", {0, 0, 1}}},
                                                     {"Hero", "R1", "R2", "M1"}},
                                           OrderCase{"NearlyEqualRowsAreOneRow",
                                                     0.0f,
                                                     {{"Behind", {0, 0, 0.995f}}},
                                                     {{"Right", {0.5f, 0, 1.0f}}},
                                                     {"Hero", "Right", "Behind"}},
                                           OrderCase{"HalfwayRoundsToEven",
                                                     0.0f,
                                                     {{"AtHalf", {0.5f, 0, 0.125f}}},
                                                     {{"Below", {0, 0, 0.12f}}},
                                                     {"Hero", "AtHalf", "Below"}},
                                           OrderCase{"HalfwayRoundsToEvenUpwards",
                                                     0.0f,
                                                     {{"AtHalf", {0, 0, 0.375f}}},
                                                     {{"Above", {0.5f, 0, 0.38f}}},
                                                     {"Hero", "Above", "AtHalf"}},
                                           OrderCase{"TheHeroFrameTurnsTheRows",
                                                     90.0f,
                                                     {{"Far", {2, 0, 0}}, {"NearLeft", {1, 0, 1}}},
                                                     {{"Near", {1, 0, 0}}},
                                                     {"Hero", "Near", "NearLeft", "Far"}}),
                         [](const ::testing::TestParamInfo<OrderCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(BattleFixture, TheHeroStrikesTheNearestAheadLeftmostOnATie) {
    Hero({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 1.0f}});
    Ranged("Right", {1, 0, 1});
    Melee("Far", {0, 0, 3});
    Ranged("Left", {-1, 0, 1});
    Begin();
    // Turn order and target choice break the tie in opposite ways: of the two enemies at depth 1,
    // Right acts first but Left is struck.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Hero", "Right", "Left", "Far"}));
    world.Step();
    ExpectTimes(Only("Hero hits"), {{0.0f, "Hero hits Left"}});
    EXPECT_EQ(battle->CurrentTurnState(), SimpleTurnBasedController::TurnState::ExecutingAction);
}

TEST_F(BattleFixture, DoubleAttackWithMoreAttackOnKill) {
    // Fixed rolls of 0.5 against chances of 1 grant the extra strikes; once the four values are
    // used up the generator takes over.
    engine::Random::Script({0.5f, 0.5f, 0.5f, 0.5f}, engine::RandomScriptEnd::Generator);
    Hero({{StatType::MaxHealth, 100.0f},
          {StatType::AttackDamage, 100.0f},
          {StatType::DoubleAttackPercentage, 1.0f},
          {StatType::MoreAttackOnKillPercentage, 1.0f}});
    Melee("Weak", {0, 0, 1}, {{StatType::MaxHealth, 100.0f}});
    // 300 health lasts for three strikes of 100: two in the hero's first turn after Weak falls,
    // the third in the hero's next turn.
    Melee("Strong", {0, 0, 1.2f}, {{StatType::MaxHealth, 300.0f}, {StatType::AttackDamage, 10.0f}});
    Begin();
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    RunFight(20.0f);
    // Two strikes, one more for the kill; the second strike after the kill is no longer below the
    // first count, so only the third shows the popup. The strong one slides 1.2 / 2 s in, strikes,
    // slides 0.6 / 2 s back; the hero's next turn kills it on the first strike.
    ExpectTimes(Only(""), {{0.0f, "start Hero"},
                           {0.0f, "Hero hits Weak"},
                           {0.5f, "Hero hits Strong"},
                           {1.0f, "Hero hits Strong"},
                           {1.0f, "MULTI-ATTACK! on Hero"},
                           {2.5f, "start Strong"},
                           {3.1f, "Strong hits Hero"},
                           {4.9f, "start Hero"},
                           {4.9f, "Hero hits Strong"},
                           {6.4f, "ended"}});
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The hero stands first in the order and took a single strike of 10: 100 - 10 = 90.
    EXPECT_FLOAT_EQ(battle->AllCombatants().front()->GetCurrentHealth(), 90.0f);
}

TEST_F(BattleFixture, TheLastEnemyDyingOnTheFirstStrikeEndsTheFightAfterBothDelays) {
    engine::Random::Script({0.5f}, engine::RandomScriptEnd::Generator);
    Hero({{StatType::MaxHealth, 100.0f},
          {StatType::AttackDamage, 100.0f},
          {StatType::DoubleAttackPercentage, 1.0f}});
    Ranged("Only", {0, 0, 4}, {{StatType::MaxHealth, 100.0f}});
    Begin();
    RunFight(10.0f);
    // A double attack would strike again at 0.5 s, but no target is left; the end still comes 1.5
    // s after the strike, and the full log shows no second one.
    ExpectTimes(Only(""), {{0.0f, "start Hero"}, {0.0f, "Hero hits Only"}, {1.5f, "ended"}});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleFixture, AFarMeleeEnemyStepsThenSlidesInStrikesAndSlidesBack) {
    Hero({{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1.0f}});
    // Turns by z: 3 to 2, 2 to 1, then a slide from 1 to 0.6 and back to 1. The MovementSpeed of 4
    // does not set the slide, which is expected at speed 2.
    Character& walker = Melee(
        "Walker", {0, 0, 3},
        {{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 5.0f}, {StatType::MovementSpeed, 4.0f}});
    std::vector<Vector3> endedAt;
    battle->OnTurnEnded += [&](Character* c) {
        if (c == &walker) endedAt.push_back(c->transform().position());
    };
    std::vector<Vector3> returnPoints;
    battle->OnTurnEnded += [&](Character* c) {
        Vector3 point;
        if (c == &walker && battle->TryGetReturnPoint(c, point)) returnPoints.push_back(point);
    };
    float slideStart = 0.0f;
    float closest = 10.0f;
    Begin();
    while (endedAt.size() < 3 && engine::Time::time() - start < 30.0f) {
        world.Step();
        closest = std::min(closest, walker.transform().position().z);
        // 0 means not yet seen: the third turn is the one with the slide, and its start is caught
        // once, in the frame that brings it into the log.
        if (slideStart == 0.0f && Only("start Walker").size() == 3) slideStart = engine::Time::time() - start;
    }
    ASSERT_EQ(endedAt.size(), 3u);
    EXPECT_NEAR(endedAt[0].z, 2.0f, 1e-3f) << "one step of movementStep, no strike";
    EXPECT_NEAR(endedAt[1].z, 1.0f, 1e-3f);
    EXPECT_NEAR(endedAt[2].z, 1.0f, 1e-3f) << "back on its return point";
    EXPECT_NEAR(returnPoints[0].z, 2.0f, 1e-3f);
    EXPECT_NEAR(returnPoints[1].z, 1.0f, 1e-3f);
    EXPECT_NEAR(closest, 0.6f, 1e-3f) << "stops meleeAttackDistance short";
    const auto hits = Only("Walker hits");
    ASSERT_EQ(hits.size(), 1u) << "only the slide strikes";
    // The slide in is timed by the full distance to the hero, 1 / 2 = 0.5 s, though it stops at
    // 0.6. The tolerance allows two frames of 0.025 s.
    EXPECT_NEAR(hits[0].time - slideStart, 0.5f, 0.06f) << "distance 1 at speed 2";
}

TEST_F(BattleFixture, ARangedEnemyAimsThenFires) {
    Hero({{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1.0f}});
    Ranged("Archer", {0, 0, 5}, {{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 5.0f}});
    Begin();
    while (Only("Archer hits").empty() && engine::Time::time() - start < 10.0f)
        world.Step();
    // The loop stops at the archer's first hit, so the log holds exactly these four entries; 0.2 s
    // of aiming lie between its start and its shot.
    ExpectTimes(Only(""), {{0.0f, "start Hero"},
                           {0.0f, "Hero hits Archer"},
                           {1.5f, "start Archer"},
                           {1.7f, "Archer hits Hero"}});
}

TEST_F(BattleFixture, ACombatantKilledBeforeItsTurnIsRemovedAndTheNextCanBePassedOver) {
    Hero({{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1.0f}});
    Character& a = Ranged("A", {0, 0, 1});
    Ranged("B", {0, 0, 2});
    Ranged("C", {0, 0, 3});
    // Kills A from within the event of B's turn, so the list shrinks while a turn is under way.
    // 5000 exceeds A's 1000 health, and the IsDead check keeps B's later turns from striking
    // again.
    battle->OnTurnStarted += [&](Character* c) {
        if (c->name() == "B" && !a.IsDead())
            a.TakeDamage(Corvane::RPG::HitAttack(5000.0f, 0.0f, 2.0f, 0.0f, nullptr));
    };
    Begin();
    while (Only("start").size() < 6 && engine::Time::time() - start < 30.0f)
        world.Step();
    std::vector<std::string> starts;
    for (const Happening& h : Only("start"))
        starts.push_back(h.what);
    // A dies as B's turn starts: the next index on [Hero, B, C] after B's 2 is 0, so C waits a round.
    EXPECT_EQ(starts, (std::vector<std::string>{"start Hero", "start A", "start B", "start Hero", "start B",
                                                "start C"}));
}

TEST_F(BattleFixture, ReflectionKillingTheHeroOnItsOwnStrikeEndsTheFight) {
    engine::Random::Script({0.5f}, engine::RandomScriptEnd::Generator);
    Hero({{StatType::MaxHealth, 10.0f},
          {StatType::AttackDamage, 20.0f},
          {StatType::DoubleAttackPercentage, 1.0f}});
    // All of the 20 damage comes back to a hero with 10 health. The enemy lives on, so it is the
    // hero's death that ends the fight and cancels the second strike.
    Ranged("Spiky", {0, 0, 2},
           {{StatType::MaxHealth, 1000.0f},
            {StatType::DamageReflectionChance, 1.0f},
            {StatType::DamageReflectionPercentage, 1.0f}});
    Begin();
    RunFight(10.0f);
    ExpectTimes(Only(""), {{0.0f, "start Hero"}, {0.0f, "Hero hits Spiky"}, {1.5f, "ended"}});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

struct DebugKeyCase {
    const char* name;
    bool devMode;
};

class DebugKeyTable : public BattleFixture, public ::testing::WithParamInterface<DebugKeyCase> {};

TEST_P(DebugKeyTable, KeyNAdvancesAWaitingTurnOnlyWhereDebugKeysAct) {
    const std::string config = std::string(R"({"type": "Corvane::GameManagement::GlobalGameConfigSO", )") +
                               R"("fields": {"m_IsDevModeEnabled": )" +
                               (GetParam().devMode ? "true" : "false") + "}}";
    const auto report =
        engine::AssetDatabase::LoadFiles({{"resources/Corvane/GlobalGameConfig.asset.json", config}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
#ifdef CORVANE_DEBUG
    // With CORVANE_DEBUG defined the keys act whatever the config says; otherwise the
    // developer-mode flag decides.
    const bool acts = true;
#else
    const bool acts = GetParam().devMode;
#endif
    EXPECT_EQ(SimpleTurnBasedController::DebugKeysEnabled(), acts);
    // Without auto-advance the hero's first turn still runs by itself, but the enemy's turn then
    // waits, so the starts stay at 2 until a key moves on.
    battle->autoAdvanceTurns = false;
    Hero({{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1.0f}});
    Ranged("Waiting", {0, 0, 2});
    Begin();
    world.StepSeconds(2.0);
    ASSERT_EQ(Only("start").size(), 2u) << "the enemy's turn waits for input";
    engine::Input::FeedKey(engine::KeyCode::N, true);
    world.Step();
    engine::Input::FeedKey(engine::KeyCode::N, false);
    world.Step();
    // A third start is the hero's again; the enemy's turn is passed over without a strike, which
    // the next check confirms.
    EXPECT_EQ(Only("start").size(), acts ? 3u : 2u);
    EXPECT_TRUE(Only("Waiting hits").empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, DebugKeyTable,
                         ::testing::Values(DebugKeyCase{"DevModeOn", true},
                                           DebugKeyCase{"DevModeOff", false}),
                         [](const ::testing::TestParamInfo<DebugKeyCase>& param) {
                             return std::string(param.param.name);
                         });

// Leaving the scene in the middle of a fight (the pause screen's leave, a test loading another scene)
// must not carry the fight's speed into the next scene.
TEST_F(BattleFixture, AFightCutShortByTheControllersEndGivesTheNormalSpeedBack) {
    Hero({{StatType::MaxHealth, 1000.0f}, {StatType::AttackDamage, 1.0f}});
    Ranged("Tough", {0, 0, 4}, {{StatType::MaxHealth, 1000.0f}});
    Begin();
    // 30 frames of 0.025 s are 0.75 s of game time, inside the hero's first turn of 1.5 s, so the
    // fight is still on.
    world.Step(30);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    // The battle pointer is dead from here on; the checks below read the clock and the count, not
    // the controller.
    engine::DestroyImmediate(&battle->sceneObject());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ended, 0);
}

// SetUp has made the controller but Begin is not called, so frames must pass without a turn, a
// current entity or an end.
TEST_F(BattleFixture, NothingRunsBeforeTheFirstFight) {
    world.Step(10);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(battle->CurrentEntity(), nullptr);
    EXPECT_FALSE(battle->IsPlayerTurn());
}

} // namespace
