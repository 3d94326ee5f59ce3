/*
 * Pins down how a fighter picks its targets, turns to face them and times its attacks. A search
 * runs from the controller through its RadarDetector to a physics query, whose colliders are
 * filtered by layer, cone and predicate; the closest-target form then orders them by distance. The
 * decision to attack starts the cooldown and, unless facing is off or there is nobody to face, a
 * turn that ends in the call to the strategy. RecordingStrategy keeps the target lists it was
 * handed, and the tests read them. Sync stands between placing fighters and searching for them.
 */
#include "tests/support/AttackTestSupport.h"

#include "engine/base/Error.h"
#include "engine/object/Destroy.h"
#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace AttackTestKit;

namespace {

// A hero at the origin facing +z, with a controller (auto attack off unless asked) and a recording
// strategy.
struct Hero {
    std::shared_ptr<EntityAttackController> controller = std::make_shared<EntityAttackController>();
    std::shared_ptr<RecordingStrategy> strategy = std::make_shared<RecordingStrategy>();

    Hero(Stats stats, bool autoAttack) {
        controller->isAutoAttack(autoAttack);
        MakeFighter("Hero", {0, 0, 0}, k_HeroLayer, std::move(stats), {controller, strategy});
    }
};

// MakeHero must run before IsEnemy or other uses of m_Controller and m_Strategy, since these
// pointers are null until then.
class AttackTargeting : public ::testing::Test {
protected:
    AttackTargeting() {
        RegisterRpgTypes();
        AddUpdateSystem();
    }
    bool IsEnemy(Entity* target) const { return m_Controller->FilterAttackTarget(target); }
    // The predicate captures the fixture and looks up m_Controller on each call, so it follows a
    // hero made later but must not outlive the test.
    EntityAttackController::EntityPredicate Enemies() const {
        return [this](Entity* target) { return IsEnemy(target); };
    }

    void MakeHero(Stats stats, bool autoAttack = false) {
        m_Hero = std::make_unique<Hero>(std::move(stats), autoAttack);
        m_Controller = m_Hero->controller;
        m_Strategy = m_Hero->strategy;
    }

    // Declared first and therefore destroyed last: the fixture lets go of the hero and its
    // components while the world still exists.
    engine::testing::World m_World;
    std::unique_ptr<Hero> m_Hero;
    std::shared_ptr<EntityAttackController> m_Controller;
    std::shared_ptr<RecordingStrategy> m_Strategy;
};

struct Candidate {
    engine::Vector3 position;
    int layer = k_EnemyLayer;
    bool dead = false;
};

struct TargetingCase {
    const char* name;
    Stats heroStats;
    std::vector<Candidate> candidates;
    int includeLayers;
    std::vector<int> found; // candidates the attack picks, closest first
};

// A plain TEST, because each case builds its own World and the fixture would bring a second one.
TEST(AttackTargetingTable, PicksTheClosestLiveEnemiesInsideTheCone) {
    const int all = engine::Physics::k_AllLayers;
    // A fighter's collider reaches 0.5 from its centre, so at range 5 the enemy at 5.4 is touched
    // (4.9) and the one at 5.6 is not (5.1). In the 90 degree cone, x 3 and z 2.9 lie at about 46
    // degrees and are out, x 3 and z 3.1 at about 44 and are in. Enemies at distances 3, 2, 1 and
    // 4 come out as 2, 1, 0, 3. The target limit is cut to a whole number, 2.7 to 2, and an
    // infinite limit yields no targets.
    const std::vector<TargetingCase> cases = {
        {"range: the sphere reaches the nearest point of a collider",
         {{StatType::AttackRange, 5}, {StatType::MaxAttackTargets, 3}},
         {{{0, 0, 4}}, {{0, 0, 5.4f}}, {{0, 0, 5.6f}}},
         all,
         {0, 1}},
        {"angle 90 keeps only what is within 45 degrees of forward",
         {{StatType::AttackAngle, 90}, {StatType::MaxAttackTargets, 5}},
         {{{0, 0, 3}}, {{3, 0, 2.9f}}, {{3, 0, 3.1f}}, {{3, 0, 0}}, {{0, 0, -3}}},
         all,
         {0, 2}},
        {"angle 360 accepts every direction",
         {{StatType::MaxAttackTargets, 4}},
         {{{0, 0, 3}}, {{2, 0, 0}}, {{0, 0, -1}}, {{-4, 0, 0}}},
         all,
         {2, 1, 0, 3}},
        {"angle 0 accepts only straight ahead",
         {{StatType::AttackAngle, 0}, {StatType::MaxAttackTargets, 3}},
         {{{0, 0, 3}}, {{0.1f, 0, 3}}},
         all,
         {0}},
        {"angle 0 also accepts a target at the centre itself",
         {{StatType::AttackAngle, 0}, {StatType::MaxAttackTargets, 3}},
         {{{0, 0, 0}}, {{0.1f, 0, 3}}},
         all,
         {0}},
        {"allies and the dead are no targets",
         {{StatType::MaxAttackTargets, 3}},
         {{{0, 0, 1}, k_HeroLayer}, {{0, 0, 2}, k_EnemyLayer, true}, {{0, 0, 3}}},
         all,
         {2}},
        {"the detector searches only its layers",
         {{StatType::MaxAttackTargets, 3}},
         {{{0, 0, 1}, 10}, {{0, 0, 3}}},
         1 << k_EnemyLayer,
         {1}},
        {"MaxAttackTargets 2.7 keeps two",
         {{StatType::MaxAttackTargets, 2.7f}},
         {{{0, 0, 3}}, {{0, 0, 1}}, {{0, 0, 2}}},
         all,
         {1, 2}},
        {"MaxAttackTargets 0 keeps none", {{StatType::MaxAttackTargets, 0}}, {{{0, 0, 1}}}, all, {}},
        {"MaxAttackTargets infinity keeps none",
         {{StatType::MaxAttackTargets, std::numeric_limits<float>::infinity()}},
         {{{0, 0, 1}}},
         all,
         {}},
    };
    for (const TargetingCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterRpgTypes();
        Hero hero(c.heroStats, false);
        hero.controller->attackTargetDetector().includeLayers(c.includeLayers);
        std::vector<Entity*> candidates;
        for (std::size_t i = 0; i < c.candidates.size(); ++i) {
            TestEntity& candidate =
                MakeFighter("C" + std::to_string(i), c.candidates[i].position, c.candidates[i].layer, {});
            if (c.candidates[i].dead) candidate.Die();
            candidates.push_back(&candidate);
        }
        Sync();
        // Searches, decides and starts the attack in one call; auto attack is off, so nothing else
        // triggers one.
        hero.controller->PerformAttack();
        std::vector<Entity*> expected;
        for (int index : c.found)
            expected.push_back(candidates[static_cast<std::size_t>(index)]);
        if (expected.empty()) {
            EXPECT_TRUE(hero.strategy->attacks.empty());
            EXPECT_EQ(hero.controller->attackCooldown(), 0.0f) << "no attack decided, no cooldown";
        } else {
            world.StepSeconds(1.0f); // the turn (if any) completes in the tween update
            ASSERT_EQ(hero.strategy->attacks.size(), 1u);
            EXPECT_EQ(hero.strategy->attacks.front(), expected);
        }
    }
}

TEST_F(AttackTargeting, EqualDistancesKeepTheOrderOfThePhysicsQuery) {
    MakeHero({{StatType::MaxAttackTargets, 2}});
    TestEntity& left = MakeEnemy("Left", {-2, 0, 0});
    TestEntity& right = MakeEnemy("Right", {2, 0, 0});
    Sync();
    std::vector<Entity*> scanned;
    // The plain scan supplies the reference order. Both enemies are at distance 2 and the test
    // does not fix which one physics reports first, so the closest list is compared with the scan
    // and either order is accepted.
    m_Controller->FindAttackTargetsNonAlloc(5, 360, &scanned, Enemies());
    ASSERT_EQ(scanned.size(), 2u);
    std::vector<Entity*> closest;
    EXPECT_EQ(m_Controller->FindClosestAttackTargetsNonAlloc(5, 360, 2, &closest, Enemies()), 2);
    EXPECT_EQ(closest, scanned);
    EXPECT_TRUE((closest == std::vector<Entity*>{&left, &right}) ||
                (closest == std::vector<Entity*>{&right, &left}));
}

// The limit counts colliders, not entities: the twin's original collider and the added box take
// both places, so the same enemy is listed twice and the farther one is left out.
TEST_F(AttackTargeting, AnEnemyWithTwoCollidersFillsTwoSlots) {
    MakeHero({{StatType::MaxAttackTargets, 2}});
    TestEntity& enemy = MakeEnemy("Twin", {0, 0, 2});
    enemy.sceneObject().AddComponent<engine::BoxCollider>();
    MakeEnemy("Far", {0, 0, 4});
    Sync();
    std::vector<Entity*> closest;
    EXPECT_EQ(m_Controller->FindClosestAttackTargetsNonAlloc(5, 360, 2, &closest, Enemies()), 2);
    EXPECT_EQ(closest, (std::vector<Entity*>{&enemy, &enemy}));
}

TEST_F(AttackTargeting, CollidersOfABodyCountForTheBodysEntityAndTheBufferHoldsAThousand) {
    MakeHero({});
    auto& crowd = engine::SceneObject::Create("Crowd");
    // Kept inactive while it is put together and switched on only after the asset and all the
    // parts are in place, so the entity does not start half built.
    crowd.SetActive(false);
    crowd.layer(k_EnemyLayer);
    crowd.transform().position({0, 0, 2});
    crowd.AddComponent<engine::Rigidbody>()->isKinematic(true);
    auto* entity = crowd.AddComponent<TestEntity>();
    entity->entitySO(&MakeAsset({{StatType::MaxHealth, 10}}));
    for (int i = 0; i < RadarDetector::k_MaxDetectedColliders + 5; ++i) {
        auto& part = engine::SceneObject::Create("Part");
        part.layer(k_EnemyLayer);
        part.transform().SetParent(&crowd.transform(), false);
        part.AddComponent<engine::SphereCollider>()->radius(0.1f);
    }
    crowd.SetActive(true);
    Sync();
    std::vector<Entity*> found;
    // The hero's own collider is nearest: it takes the first slot, the crowd fills the rest.
    EXPECT_EQ(m_Controller->FindAttackTargetsNonAlloc(5, 360, &found, nullptr),
              RadarDetector::k_MaxDetectedColliders);
    EXPECT_EQ(found.size(), static_cast<std::size_t>(RadarDetector::k_MaxDetectedColliders));
    EXPECT_NE(found.front(), entity);
    EXPECT_EQ(found[1], entity);
    EXPECT_EQ(found.back(), entity);
    // The buffer fills before the predicate runs. The hero's collider still uses up one slot and
    // is then turned down, which leaves one fewer than the maximum.
    EXPECT_EQ(m_Controller->FindAttackTargetsNonAlloc(5, 360, &found, Enemies()),
              RadarDetector::k_MaxDetectedColliders - 1);
}

TEST_F(AttackTargeting, ScansPackAcceptedCollidersAndTheAllocatingFormMeasuresDistances) {
    MakeHero({});
    TestEntity& ahead = MakeEnemy("Ahead", {0, 0, 3});
    MakeEnemy("Behind", {0, 0, -2});
    Sync();
    RadarDetector& detector = m_Controller->attackTargetDetector();
    detector.maxRadius(5);
    detector.maxAngle(90);
    std::vector<Entity*> found;
    // The cone test is about the centre: the hero's own collider sits there and passes at angle 0.
    const RadarDetector::Predicate<Entity> enemies = Enemies();
    EXPECT_EQ(detector.ScanAllObjectsInDetectAreaNonAlloc<Entity>(
                  {0, 0, 0}, {0, 0, 1}, found, engine::QueryTriggerInteraction::Collide, enemies),
              1);
    // Accepted colliders are moved to the front, so index 0 belongs to found[0]. The buffer is
    // reached through the class, not through one detector, so read it before the next scan.
    EXPECT_EQ(RadarDetector::detectedColliders().front(),
              ahead.sceneObject().GetComponent<engine::Collider>());

    const auto detections =
        detector.ScanAllObjectsInDetectArea<Entity>(engine::QueryTriggerInteraction::Collide, enemies);
    ASSERT_TRUE(detections.has_value());
    ASSERT_EQ(detections->size(), 1u);
    EXPECT_EQ(detections->front().first, &ahead);
    // Distance goes to the nearest point of the collider: 3 minus its reach of 0.5 is 2.5.
    EXPECT_NEAR(detections->front().second, 2.5f, 1e-4f);

    detector.isEnabled(false);
    EXPECT_EQ(
        detector.ScanAllObjectsInDetectAreaNonAlloc<Entity>(found, engine::QueryTriggerInteraction::Collide),
        0);
    // The list still held the enemy from the scan above, so finding it empty shows that a disabled
    // detector clears it.
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(
        detector.ScanAllObjectsInDetectArea<Entity>(engine::QueryTriggerInteraction::Collide).has_value());
    detector.isEnabled(true);
    // Without a root there is no centre or direction to scan from, and the result is the same as
    // for a disabled detector.
    detector.rootTransform(nullptr);
    EXPECT_EQ(
        detector.ScanAllObjectsInDetectAreaNonAlloc<Entity>(found, engine::QueryTriggerInteraction::Collide),
        0);
    EXPECT_FALSE(
        detector.ScanAllObjectsInDetectArea<Entity>(engine::QueryTriggerInteraction::Collide).has_value());
}

TEST_F(AttackTargeting, SearchesKeepTheirRangeInTheDetectorAndRefuseMissingLists) {
    MakeHero({});
    TestEntity& enemy = MakeEnemy("Enemy", {0, 0, 3});
    Sync();
    EXPECT_TRUE(m_Controller->IsInAttackRange(&enemy));
    EXPECT_EQ(m_Controller->FindClosestAttackTarget(), &enemy);
    std::vector<Entity*> found;
    // The radius and angle passed to a search stay in the detector: after this call a direct scan
    // would use 2 and 30. Code that relies on other values has to set them again.
    m_Controller->FindAttackTargetsNonAlloc(2, 30, &found, nullptr);
    EXPECT_EQ(m_Controller->attackTargetDetector().maxRadius(), 2.0f);
    EXPECT_EQ(m_Controller->attackTargetDetector().maxAngle(), 30.0f);
    // Turns a thrown ArgumentError into its text. A call that throws nothing yields "no error" and
    // so fails the comparison; an exception of an unrelated type leaves the lambda.
    auto message = [](auto call) {
        try {
            call();
        } catch (const engine::ArgumentError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { m_Controller->FindAttackTargetsNonAlloc(5, 360, nullptr, nullptr); }),
              "List attackTargets cannot be null");
    EXPECT_EQ(message([&] { m_Controller->FindClosestAttackTargetsNonAlloc(5, 360, 1, nullptr, nullptr); }),
              "List closestAttackTargets cannot be null");
    EXPECT_EQ(message([&] { m_Controller->PerformAttack(nullptr, 0); }),
              "Attack targets cannot be null or empty");
    const std::vector<Entity*> none;
    EXPECT_EQ(message([&] { m_Controller->PerformAttack(&none, 0); }),
              "Attack targets cannot be null or empty");
}

TEST_F(AttackTargeting, TurnsAtRotationSpeedThenAttacksAndTheCooldownRunsFromTheDecision) {
    // A target 90 degrees to the right at 90 degrees per second: one second of turning.
    MakeHero({{StatType::RotationSpeed, 90}, {StatType::FireRate, 0.5f}}, true);
    TestEntity& enemy = MakeEnemy("Side", {3, 0, 0});
    Sync();
    // The decision falls in this first step. FireRate 0.5 gives 1 / 0.5 = 2 s, and none of it is
    // used up yet.
    m_World.Step(1, 0.1f);
    EXPECT_TRUE(m_Strategy->attacks.empty());
    EXPECT_NEAR(m_Controller->attackCooldown(), 2.0f, 1e-5f);
    m_World.Step(8, 0.1f);
    EXPECT_TRUE(m_Strategy->attacks.empty()) << "still turning";
    m_World.Step(2, 0.1f);
    ASSERT_EQ(m_Strategy->attacks.size(), 1u);
    EXPECT_EQ(m_Strategy->attacks.front(), std::vector<Entity*>{&enemy});
    EXPECT_NEAR(m_Controller->transform().eulerAngles().y, 90.0f, 0.01f);
    // 2 s after the decision (turning included) the next attack is decided, straight ahead this time.
    EXPECT_NEAR(m_Controller->attackCooldown(), 1.0f, 1e-4f);
    // The ten steps since the decision have used 1 s of the cooldown; these ten use up the rest.
    m_World.Step(10, 0.1f);
    EXPECT_EQ(m_Strategy->attacks.size(), 2u);
}

TEST_F(AttackTargeting, AttackSpeedZeroFreezesTheCooldown) {
    MakeHero({{StatType::AttackSpeed, 0}}, true);
    MakeEnemy("Enemy", {0, 0, 2});
    Sync();
    // The cooldown runs down at a rate multiplied by AttackSpeed. At 0 the half second set here
    // does not pass, so an enemy within reach is left alone.
    m_Controller->attackCooldown(0.5f);
    m_World.StepSeconds(1.0f);
    EXPECT_EQ(m_Controller->attackCooldown(), 0.5f);
    EXPECT_TRUE(m_Strategy->attacks.empty());
}

// The cooldown is 1 / FireRate, and 1 / 0 is infinity in floating point. The first attack still
// happens because the cooldown starts at 0; afterwards, subtracting time from infinity leaves
// infinity.
TEST_F(AttackTargeting, FireRateZeroMakesTheCooldownEndless) {
    MakeHero({{StatType::FireRate, 0}}, true);
    MakeEnemy("Enemy", {0, 0, 2});
    Sync();
    m_World.StepSeconds(2.0f);
    EXPECT_EQ(m_Strategy->attacks.size(), 1u);
    EXPECT_TRUE(std::isinf(m_Controller->attackCooldown()));
}

TEST_F(AttackTargeting, ANewDecisionKillsTheTurnOfThePreviousOne) {
    MakeHero({{StatType::RotationSpeed, 90}});
    TestEntity& side = MakeEnemy("Side", {3, 0, 0});
    TestEntity& back = MakeEnemy("Back", {-3, 0, 0});
    Sync();
    const std::vector<Entity*> first{&side};
    m_Controller->PerformAttack(&first, 0);
    // Half a second at 90 degrees per second turns the hero 45 degrees, so the first attack has
    // not been delivered yet.
    m_World.Step(5, 0.1f);
    const std::vector<Entity*> second{&back};
    m_Controller->PerformAttack(&second, 0);
    // From 45 degrees right to 90 left is 135 degrees, or 1.5 s, so five seconds are ample for the
    // second turn.
    m_World.StepSeconds(5.0f);
    ASSERT_EQ(m_Strategy->attacks.size(), 1u) << "the first turn was killed and its attack dropped";
    EXPECT_EQ(m_Strategy->attacks.front(), second);
}

TEST_F(AttackTargeting, FacingOffOrAnInvalidIndexAttacksAtOnce) {
    MakeHero({});
    TestEntity& enemy = MakeEnemy("Enemy", {3, 0, 0});
    Sync();
    const std::vector<Entity*> targets{&enemy};
    // Index 5 is past the end of a one-entry list: there is nobody to face, so the attack goes out
    // within this call, without a step.
    m_Controller->PerformAttack(&targets, 5);
    EXPECT_EQ(m_Strategy->attacks.size(), 1u);
    m_Controller->faceToAttackTargetWhenAttack(false);
    m_Controller->PerformAttack(&targets, 0);
    EXPECT_EQ(m_Strategy->attacks.size(), 2u);
    EXPECT_NEAR(m_Controller->transform().eulerAngles().y, 0.0f, 1e-4f);
}

} // namespace

namespace {

// The searches run every frame for every fighter: once warm they allocate nothing.
TEST_F(AttackTargeting, WarmSearchesAllocateNothing) {
    MakeHero({{StatType::MaxAttackTargets, 3}}, true);
    for (int i = 0; i < 6; ++i)
        MakeEnemy("Enemy" + std::to_string(i), {static_cast<float>(i) - 2.5f, 0, 3});
    Sync();
    std::vector<Entity*> found;
    // Room for more than the six hits, so the list does not have to grow while allocations are
    // counted.
    found.reserve(16);
    const EntityAttackController::EntityPredicate enemies = Enemies();
    auto searches = [&] {
        m_Controller->FindAttackTargetsNonAlloc(5, 360, &found, enemies);
        m_Controller->FindClosestAttackTargetsNonAlloc(5, 360, 3, &found, enemies);
        EXPECT_EQ(m_Controller->CountAllAttackTargetsInAttackRange(), 6);
        EXPECT_TRUE(m_Controller->IsInAttackRange(found.front()));
    };
    // The warm-up run: buffers that grow on first use do so before counting starts.
    searches();
    long allocations = 0;
    {
        // The count covers this block only. The EXPECT checks inside searches run within it too,
        // so they must not allocate when they pass.
        engine::testing::AllocationCount count;
        for (int i = 0; i < 10; ++i)
            searches();
        allocations = count.value();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(found.size(), 3u);
}

} // namespace

namespace {

TEST_F(AttackTargeting, TheTurnTakesTheShorterWay) {
    MakeHero({{StatType::RotationSpeed, 90}});
    TestEntity& left = MakeEnemy("Left", {-3, 0, 0});
    Sync();
    const std::vector<Entity*> targets{&left};
    m_Controller->PerformAttack(&targets, 0);
    m_World.Step(5, 0.1f);
    // After 0.5 s the turn has covered 45 degrees leftwards from 0, which reads as 315 because the
    // angle is reported from 0 to 360.
    const float midway = m_Controller->transform().eulerAngles().y;
    EXPECT_GT(midway, 270.0f) << "turning left through 315, not right through 45";
    EXPECT_LT(midway, 360.0f);
    m_World.Step(6, 0.1f);
    EXPECT_NEAR(m_Controller->transform().eulerAngles().y, 270.0f, 0.01f);
    EXPECT_EQ(m_Strategy->attacks.size(), 1u);
}

} // namespace
