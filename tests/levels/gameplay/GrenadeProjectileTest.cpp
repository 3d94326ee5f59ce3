/*
 * Checks a grenade projectile: how it works out a throw, what its pool hooks reset and what ends a
 * flight. MakeGrenade builds one from parts and runs the hooks; a test then calls
 * CalculateTrajectory for the numbers alone, or Launch followed by Fly to run frames. Explosions
 * are counted from the log, hits and life ends through callbacks in the thrower fixture. Settings
 * that shape the throw must be in place before Launch, which works out the arc and sets the body
 * moving at once. The last test runs the shipped assets through the pool.
 */
#include "tests/support/AttackTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Format.h"
#include "engine/log/LogCapture.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "levels/gameplay/GrenadeProjectile.h"
#include "levels/gameplay/PhysicalCharacterTypes.h"
#include "rpg/attack/EntityAttackController.h"
#include "services/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace AttackTestKit;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float k_Step = 0.02f; // one physics step per frame
constexpr float k_G = 9.81f;

class GrenadeTest : public ::testing::Test {
protected:
    GrenadeTest() { RegisterPhysicalCharacterTypes(); }

    // A config asset with the given life time and damage area.
    BaseProjectileConfigSO& Config(float lifeTime, const char* area = "Single") {
        // The first call makes "a/Grenade0", the next "a/Grenade1", and the count goes on across
        // tests, so a config cannot pick up the life time of an earlier one.
        static int s_Configs = 0; // paths stay loaded while the process runs
        const std::string path = "a/Grenade" + std::to_string(s_Configs++);
        const auto report = engine::AssetDatabase::LoadFiles(
            {{path + ".asset.json", R"({"type": "Corvane::RPG::ProjectileConfigSO", "fields": {"m_Config": {)"
                                    R"("m_LifeTime": )" +
                                        std::to_string(lifeTime) + R"(, "m_DamageAreaType": ")" + area +
                                        R"("}}})"}});
        // EXPECT rather than ASSERT, which returns without a value and so does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.errors.front());
        return *engine::AssetDatabase::Load<BaseProjectileConfigSO>(path);
    }

    // A grenade at `position` with a trigger sphere, a body and a preview line, woken as the pool makes one.
    GrenadeProjectile& MakeGrenade(const Vector3& position, BaseProjectileConfigSO* config = nullptr,
                                   bool withBody = true) {
        SceneObject& object = SceneObject::Create("Grenade");
        // Stays inactive while the parts are added, so the grenade wakes with its position,
        // components and config in place.
        object.SetActive(false);
        object.transform().position(position);
        if (withBody) object.AddComponent<engine::Rigidbody>();
        object.AddComponent<engine::SphereCollider>()->radius(0.1f);
        object.AddComponent<engine::LineRenderer>();
        auto* grenade = object.AddComponent<GrenadeProjectile>();
        grenade->projectileConfigSO(config);
        object.SetActive(true);
        grenade->OnCreate();
        grenade->OnTakeFromPool();
        return *grenade;
    }

    // `top` is the height of the surface, not of the centre: the box is one unit high, so
    // Floor(-0.5f) is centred at y = -1.
    static void Floor(float top = 0.0f) {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.transform().position({0, top - 0.5f, 0});
        floor.AddComponent<engine::BoxCollider>()->size({200, 1, 200});
    }

    void Fly(float seconds) { m_World.StepSeconds(seconds, k_Step); }

    // The log is kept for the whole test, so the size is the number of explosions so far and shows
    // whether one throw exploded twice.
    std::vector<std::string> Exploded() {
        std::vector<std::string> lines;
        for (const std::string& text : m_World.log().Texts(engine::LogLevel::Info))
            if (text.starts_with("Grenade exploded")) lines.push_back(text);
        return lines;
    }

    engine::testing::World m_World;
};

struct TrajectoryCase {
    const char* name;
    // Designated initialisers in the table must follow the order of these fields, and a field left
    // out takes its default. The default life of 10 s is long enough not to cut the flights in the
    // table.
    bool fixedAngle = true;
    Vector3 offset; // target minus start
    float lifeTime = 10.0f;
    Vector3 velocity;
    float flightTime = 0.0f;
};

void PrintTo(const TrajectoryCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeTrajectory : public GrenadeTest, public ::testing::WithParamInterface<TrajectoryCase> {};

// sqrt(98.1) is about 9.905 and each part about 7.004, so ten flat units take 10 / 7.004 = 1.43 s.
const float k_V10 = std::sqrt(10.0f * k_G) * std::sqrt(0.5f); // each part of sqrt(10 g) at 45 degrees

TEST_P(GrenadeTrajectory, GivesTheVelocityFlightTimeAndPreview) {
    const TrajectoryCase& c = GetParam();
    // Away from the origin, so a result that confused the offset with the target position would
    // fail.
    const Vector3 start{1, 2, 3};
    GrenadeProjectile& grenade = MakeGrenade(start, &Config(c.lifeTime));
    grenade.useFixedAngle = c.fixedAngle;
    grenade.CalculateTrajectory(start, start + c.offset);

    const Vector3 v = grenade.initialVelocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
    EXPECT_NEAR(grenade.flightTime(), c.flightTime, 1e-4f);

    const engine::LineRenderer& line = *grenade.trajectoryLine();
    EXPECT_TRUE(line.enabled());
    ASSERT_EQ(line.positionCount(), 50);
    EXPECT_EQ(line.GetPosition(0), start);
    const float t = c.flightTime;
    // The 50 points run from time 0 to the flight time, both ends included. In
    // "EightyTimedShortLife" the last one is taken at 2.7 s, not 3.5 s, so it lies 22.857 x 2.7 =
    // 61.7 across from the start and not at the target's 80.
    const Vector3 last = start + c.velocity * t + Vector3(0, -0.5f * k_G * t * t, 0);
    EXPECT_LT(Vector3::Distance(line.GetPosition(49), last), 2e-3f);
}

// At 45 degrees, v squared is g R squared / (R - h) for a distance R and a rise h. R = 10 and h =
// 2 give 981 / 8 = 122.6, so v = 11.07 with parts of 7.83. R = 2 and h = 5 make the divisor
// negative, so no such throw exists. Timed rows rise at (h + g T squared / 2) / T: h = 4 and T =
// 0.5 give (4 + 1.226) / 0.5 = 10.45.
INSTANTIATE_TEST_SUITE_P(
    Table, GrenadeTrajectory,
    ::testing::Values(
        // Ten units on flat ground at 45 degrees: v = sqrt(10 g), flight time 10 / (v cos 45).
        TrajectoryCase{.name = "TenFlatAtTheAngle",
                       .offset = {6, 0, 8},
                       .velocity = {0.6f * k_V10, k_V10, 0.8f * k_V10},
                       .flightTime = 10.0f / k_V10},
        TrajectoryCase{.name = "ReachableAboveAtTheAngle",
                       .offset = {10, 2, 0},
                       .velocity = {7.83023f, 7.83023f, 0},
                       .flightTime = 1.277102f},
        // Eighty units timed: T0 = 4, T = 4 + (3 - 4) / 2 = 3.5.
        TrajectoryCase{.name = "EightyTimed",
                       .fixedAngle = false,
                       .offset = {80, 0, 0},
                       .velocity = {80.0f / 3.5f, 0.5f * k_G * 3.5f, 0},
                       .flightTime = 3.5f},
        // ... and a life of 3 s cuts the flight time to 2.7 s; the throw stays the same.
        TrajectoryCase{.name = "EightyTimedShortLife",
                       .fixedAngle = false,
                       .offset = {80, 0, 0},
                       .lifeTime = 3.0f,
                       .velocity = {80.0f / 3.5f, 0.5f * k_G * 3.5f, 0},
                       .flightTime = 2.7f},
        TrajectoryCase{.name = "TenTimed",
                       .fixedAngle = false,
                       .offset = {0, 0, 10},
                       .velocity = {0, k_G, 5},
                       .flightTime = 2.0f},
        // Out of the angle's reach: thrown by the timed rule (T = 1).
        TrajectoryCase{.name = "TooHighForTheAngle",
                       .offset = {2, 5, 0},
                       .velocity = {2, 5 + 0.5f * k_G, 0},
                       .flightTime = 1.0f},
        // Straight above or below: the timed rule (T = 0.5), straight up.
        TrajectoryCase{.name = "StraightAbove",
                       .offset = {0, 4, 0},
                       .velocity = {0, (4 + 0.125f * k_G) / 0.5f, 0},
                       .flightTime = 0.5f},
        TrajectoryCase{.name = "StraightBelow",
                       .offset = {0, -4, 0},
                       .velocity = {0, (-4 + 0.125f * k_G) / 0.5f, 0},
                       .flightTime = 0.5f},
        // Five micrometres across: no horizontal direction, the tiny flight time raised to 0.1.
        TrajectoryCase{.name = "NoHorizontalDirection",
                       .offset = {5e-6f, 0, 0},
                       .velocity = {0, std::sqrt(5e-6f * k_G) * std::sqrt(0.5f), 0},
                       .flightTime = 0.1f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GrenadeTest, TheTimedFlightTimeBoundsAreTheNumbersOfItsRule) {
    GrenadeProjectile& grenade = MakeGrenade({0, 0, 0});
    EXPECT_EQ(grenade.launchAngle, 45.0f);
    EXPECT_EQ(grenade.minFlightTime, 1.0f);
    EXPECT_EQ(grenade.maxFlightTime, 3.0f);
    EXPECT_TRUE(grenade.useFixedAngle);
    EXPECT_EQ(grenade.trajectoryPoints, 50);
    EXPECT_TRUE(grenade.showTrajectoryPreview);
    // A life so short that its share falls below the minimum of 0.1 s gives its share.
    GrenadeProjectile& brief = MakeGrenade({0, 0, 0}, &Config(0.05f));
    // Uncut, this throw would take 1.43 s; nine tenths of the 0.05 s life leave 0.045 s.
    brief.CalculateTrajectory({0, 0, 0}, {10, 0, 0});
    EXPECT_FLOAT_EQ(brief.flightTime(), 0.045f);
    // Without the preview the line is left alone.
    GrenadeProjectile& quiet = MakeGrenade({0, 0, 0});
    quiet.showTrajectoryPreview = false;
    // Switched off by hand, so that a preview drawn in spite of the flag would show up as an
    // enabled line.
    quiet.trajectoryLine()->enabled(false);
    quiet.CalculateTrajectory({0, 0, 0}, {10, 0, 0});
    EXPECT_FALSE(quiet.trajectoryLine()->enabled());
    EXPECT_EQ(quiet.trajectoryLine()->positionCount(), 0);
}

// Follows one grenade through take, launch, return and a second take. While it waits it is
// kinematic with its collider off, so it neither falls nor touches anything. Launch reverses both,
// and the return has to undo the whole flight, because the same object is thrown again later.
TEST_F(GrenadeTest, ThePoolHooksSetTheBodyColliderAndFlight) {
    GrenadeProjectile& grenade = MakeGrenade({0, 0, 0});
    engine::Rigidbody& body = *grenade.grenadeRigidbody();
    engine::Collider& collider = *grenade.grenadeCollider();
    EXPECT_EQ(grenade.grenadeCollider(), grenade.GetComponent<engine::SphereCollider>())
        << "found on the object";
    EXPECT_EQ(grenade.trajectoryLine(), grenade.GetComponent<engine::LineRenderer>());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.useGravity()) << "made without gravity";
    EXPECT_FALSE(collider.enabled());
    EXPECT_TRUE(collider.isTrigger());
    EXPECT_FALSE(grenade.isFlying());

    grenade.Launch(nullptr, nullptr, 1 << 8, 0, true, {}, {});
    EXPECT_TRUE(grenade.isFlying());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(collider.isTrigger());
    EXPECT_EQ(grenade.excludeLayers(), 1 << 8);
    // Compared before a step has run, so gravity has not changed the velocity yet and exact
    // equality holds.
    EXPECT_EQ(body.velocity(), grenade.initialVelocity()) << "the flight starts at once";
    EXPECT_EQ(grenade.targetPosition(), (Vector3{0, 0, 10})) << "ten ahead without a target";
    EXPECT_TRUE(grenade.trajectoryLine()->enabled());
    // A few frames of flight give the return a moving body and a running routine to clear.
    Fly(0.2f);

    grenade.OnReturnToPool();
    EXPECT_FALSE(grenade.sceneObject().activeSelf());
    EXPECT_FALSE(grenade.isFlying());
    EXPECT_EQ(grenade.runningRoutineCount(), 0) << "the flight routine is stopped";
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_EQ(body.angularVelocity(), Vector3::zero());
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(grenade.trajectoryLine()->enabled());
    // Longer than the 1.43 s flight, so a routine left running would have had time to explode.
    Fly(3.0f);
    EXPECT_TRUE(Exploded().empty()) << "a returned grenade does not explode";

    grenade.OnTakeFromPool();
    EXPECT_TRUE(grenade.sceneObject().activeSelf());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(grenade.isFlying());
}

TEST_F(GrenadeTest, ALaunchLogsItsArcAndAnExplosionComesOnlyWhileFlying) {
    GrenadeProjectile& grenade = MakeGrenade({0, 1, 0});
    // Faces the grenade along +x, so ten ahead without a target is (10, 1, 0) and the logged
    // flight time reads 1.43s.
    grenade.transform().rotation(engine::Quaternion::LookRotation({1, 0, 0}));
    grenade.Launch(nullptr, nullptr, 0, 0, true, {}, {});
    const float v = std::sqrt(10.0f * k_G);
    const std::string expected =
        engine::Format("Grenade launched from (0.00, 1.00, 0.00) to (10.00, 1.00, 0.00) "
                       "with flight time {0:F2}s",
                       10.0f / (v * std::sqrt(0.5f)));
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Info, expected)) << expected;
    grenade.ExplodeAtPosition({1, 2, 3});
    // The first call has ended the flight, so this one is ignored: position and log stay at (1, 2,
    // 3).
    grenade.ExplodeAtPosition({4, 5, 6});
    EXPECT_EQ(Exploded(), (std::vector<std::string>{"Grenade exploded at position: (1.00, 2.00, 3.00)"}));
    EXPECT_EQ(grenade.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(grenade.grenadeRigidbody()->isKinematic());
    EXPECT_FALSE(grenade.trajectoryLine()->enabled());
    EXPECT_NE(SceneObject::Find("GrenadeExplosion"), nullptr);
    Fly(0.2f);
    EXPECT_EQ(SceneObject::Find("GrenadeExplosion"), nullptr) << "the explosion object goes after 0.1 s";
    EXPECT_EQ(Exploded().size(), 1u) << "the stopped flight does not explode again";
}

TEST_F(GrenadeTest, WithoutABodyTheFlightIsRefused) {
    GrenadeProjectile& grenade = MakeGrenade({0, 0, 0}, nullptr, false);
    grenade.Launch(nullptr, nullptr, 0, 0, true, {}, {});
    EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Error,
                                       "GrenadeProjectile: No Rigidbody found for parabolic flight!"));
    Fly(3.0f);
    EXPECT_TRUE(Exploded().empty());
}

// A thrower with an attack controller (the area damage finds its targets through it).
class GrenadeFlight : public GrenadeTest {
protected:
    // Has to be called before Throw, which takes the owner from m_Controller. Auto attack is off
    // so that the damage comes from the grenade alone.
    TestEntity& Thrower(Stats stats) {
        m_Controller = std::make_shared<EntityAttackController>();
        m_Controller->isAutoAttack(false);
        return MakeFighter("Thrower", {0, 0, -3}, k_HeroLayer, std::move(stats), {m_Controller});
    }
    GrenadeProjectile& Throw(const Vector3& from, Entity* target, BaseProjectileConfigSO* config = nullptr) {
        GrenadeProjectile& grenade = MakeGrenade(from, config);
        // The mask holds the hero layer, the thrower's own, as the one to exclude. The callbacks
        // write into the fixture what was hit and how many times a life ended; a null collider is
        // noted as "none".
        grenade.Launch(
            m_Controller->entity(), target, 1 << k_HeroLayer, 0, true,
            [this](Projectile&, engine::Collider* collider) {
                m_Hits.push_back(collider != nullptr ? collider->sceneObject().name() : "none");
            },
            [this](Projectile&) { ++m_LifeEnds; });
        return grenade;
    }

    std::shared_ptr<EntityAttackController> m_Controller;
    std::vector<std::string> m_Hits;
    int m_LifeEnds = 0;
};

TEST_F(GrenadeFlight, ItExplodesNearTheTargetAndTheAreaDamageHitsIt) {
    Floor(-0.5f);
    TestEntity& thrower = Thrower({{StatType::AttackDamage, 10}, {StatType::DamageAreaRadius, 2}});
    TestEntity& target = MakeEnemy("Target", {6, 0, 0});
    Sync();
    GrenadeProjectile& grenade = Throw({0, 0, 0}, &target, &Config(10.0f, "AoE"));
    EXPECT_EQ(grenade.targetPosition(), (Vector3{6, 0, 0}));
    Fly(3.0f);
    ASSERT_EQ(Exploded().size(), 1u);
    EXPECT_FALSE(grenade.isFlying());
    EXPECT_LT(Vector3::Distance(grenade.transform().position(), {6, 0, 0}), 1.0f) << "within a unit";
    // The callback names the explosion object, not the target, whose part in the hit shows in its
    // health instead.
    EXPECT_EQ(m_Hits, (std::vector<std::string>{"GrenadeExplosion"}));
    EXPECT_EQ(m_LifeEnds, 1);
    EXPECT_EQ(target.GetCurrentHealth(), 90.0f);
    // From (0, 0, -3) to the target at (6, 0, 0) it is about 6.7, well outside the damage radius
    // of 2.
    EXPECT_EQ(thrower.GetCurrentHealth(), 100.0f) << "the thrower is far from it";
}

TEST_F(GrenadeFlight, TouchingABodyOnTheWayHitsItDirectly) {
    Thrower({{StatType::AttackDamage, 10}});
    auto& wall = SceneObject::Create("Wall");
    // Inactive until the entity asset is set, so the entity wakes with its 100 health.
    wall.SetActive(false);
    wall.layer(k_EnemyLayer);
    wall.transform().position({0, 0, 5});
    // The wall reaches from y = -10 to 10 across the path to (0, 0, 10). A 45 degree arc over ten
    // units peaks at 10 / 4 = 2.5, so the grenade cannot pass above it.
    wall.AddComponent<engine::BoxCollider>()->size({4, 20, 1});
    auto* blocker = wall.AddComponent<TestEntity>();
    blocker->entitySO(&MakeAsset({{StatType::MaxHealth, 100}}));
    wall.SetActive(true);
    Sync();
    Throw({0, 0, 0}, nullptr);
    Fly(3.0f);
    ASSERT_FALSE(m_Hits.empty());
    EXPECT_EQ(m_Hits.front(), "Wall");
    EXPECT_EQ(blocker->GetCurrentHealth(), 90.0f);
}

TEST_F(GrenadeFlight, FallingTenBelowTheStartEndsTheFlight) {
    Thrower({{StatType::AttackDamage, 10}});
    // With no floor and the target 30 down, the depth limit ends this flight, not ground or
    // nearness to the target.
    TestEntity& target = MakeEnemy("Deep", {3, -30, 0});
    Sync();
    GrenadeProjectile& grenade = Throw({0, 0, 0}, &target);
    Fly(5.0f);
    ASSERT_EQ(Exploded().size(), 1u);
    const Vector3 at = grenade.transform().position();
    EXPECT_LT(at.y, -10.0f);
    // Ten below the start it falls at about 14 units a second, or 0.28 in a frame of 0.02 s, so
    // half a unit covers the overshoot of one frame.
    EXPECT_GT(at.y, -10.5f) << "in the first frame past ten below";
    EXPECT_EQ(m_Hits, (std::vector<std::string>{"GrenadeExplosion"}));
}

TEST_F(GrenadeFlight, AGrenadeThatStopsRollingExplodesWhereItLies) {
    Floor();
    Thrower({{StatType::AttackDamage, 10}});
    GrenadeProjectile& grenade = MakeGrenade({0, 0.1f, 0});
    // A solid ball under the trigger, slowed by the air, lands short of the target and stops.
    auto& ball = SceneObject::Create("Ball", &grenade.transform());
    ball.AddComponent<engine::SphereCollider>()->radius(0.1f);
    grenade.grenadeRigidbody()->drag(0.95f);
    // Launched here and not through Throw, because the ball and the drag have to be added between
    // making the grenade and starting the flight.
    grenade.Launch(m_Controller->entity(), nullptr, 1 << k_HeroLayer, 0, true, {}, {});
    Fly(3.0f);
    ASSERT_EQ(Exploded().size(), 1u);
    const Vector3 at = grenade.transform().position();
    EXPECT_NEAR(at.y, 0.1f, 0.05f) << "on the ground";
    EXPECT_GT(Vector3::Distance(at, grenade.targetPosition()), 1.0f) << "short of the target";
}

TEST_F(GrenadeFlight, AFlightCutByTheLifeTimeEndsInTheAirAfterOneAndAHalfOfIt) {
    Thrower({{StatType::AttackDamage, 10}});
    GrenadeProjectile& thrown = MakeGrenade({0, 0, 0}, &Config(1.0f));
    thrown.useFixedAngle = false;
    // Ten ahead is timed at 2 s, cut to 0.9 s by the life of 1 s: the loop gives up after 1.35 s.
    thrown.Launch(m_Controller->entity(), nullptr, 0, 0, true, {}, {});
    ASSERT_FLOAT_EQ(thrown.flightTime(), 0.9f);
    Fly(1.0f);
    EXPECT_TRUE(Exploded().empty()) << "1 s < 1.35 s";
    // Brings the total to 1.5 s, past the limit of 1.35 s.
    Fly(0.5f);
    ASSERT_EQ(Exploded().size(), 1u);
    // The cut does not slow the throw, which still leaves upwards at 9.81: after 1.35 s it is
    // about 13.24 - 8.94 = 4.3 high.
    EXPECT_GT(thrown.transform().position().y, 1.0f) << "in the air";
}

// Climbs two levels from the test data folder to reach "assets"; a trailing separator in that path
// would use up one of them. A file that cannot be opened gives an empty string and no error here.
std::string Shipped(const std::string& file) {
    std::ifstream in(std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets" / file,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped grenade and its pool, for an enemy whose attack strategy throws grenades.
TEST_F(GrenadeTest, TheShippedGrenadeIsPooledReadyToThrow) {
    // Loaded before the PoolManager is created, since its pool is already filled by then: two
    // grenades are counted before the first Get.
    const auto report = engine::AssetDatabase::LoadFiles({
        {"projectiles/GrenadeConfig.asset.json", Shipped("projectiles/GrenadeConfig.asset.json")},
        {"projectiles/Grenade.template.json", Shipped("projectiles/Grenade.template.json")},
        {"resources/Corvane/GlobalPoolConfig.asset.json",
         Shipped("resources/Corvane/GlobalPoolConfig.asset.json")},
    });
    ASSERT_TRUE(report.ok()) << report.errors.front();
    using Corvane::PoolManagement::PoolManager;
    SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Count("Grenade"), 2);
    const engine::Ref<GrenadeProjectile> grenade = PoolManager::Get<GrenadeProjectile>("Grenade");
    ASSERT_TRUE(grenade);
    EXPECT_TRUE(grenade->sceneObject().activeSelf());
    EXPECT_EQ(grenade->grenadeRigidbody(), grenade->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(grenade->grenadeCollider(), grenade->GetComponent<engine::SphereCollider>());
    EXPECT_EQ(grenade->trajectoryLine(), grenade->GetComponent<engine::LineRenderer>());
    EXPECT_TRUE(grenade->grenadeRigidbody()->isKinematic());
    EXPECT_FALSE(grenade->grenadeCollider()->enabled());
    EXPECT_EQ(grenade->config().damageAreaType(), DamageAreaType::AoE);
    EXPECT_EQ(grenade->config().lifeTime(), 4.0f);

    // Set between Get and Launch, because the throw starts from where the grenade is.
    grenade->transform().position({0, 1, 0});
    grenade->Launch(nullptr, nullptr, 0, 0, true, {}, {});
    m_World.StepSeconds(3.0, k_Step);
    EXPECT_EQ(Exploded().size(), 1u);
    // The index [0] is evaluated only when the check fails, which means there is a warning to
    // show.
    EXPECT_TRUE(m_World.log().Texts(engine::LogLevel::Warning).empty())
        << m_World.log().Texts(engine::LogLevel::Warning)[0];
}

} // namespace
