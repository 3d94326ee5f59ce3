/*
 * Builds small physics scenes, advances them by a fixed amount of time and checks where bodies end
 * up and how fast they move. The shape helpers return a collider, Body returns the Rigidbody for
 * it, and the tests read poses and velocities back through those references after stepping.
 * HitCounter sits on a moving object and records the contact callbacks that arrive during the
 * steps. The World is a local declared before the scene objects, so a scene does not carry over to
 * the next test or table case.
 */
#include "tests/support/PhysicsTestSupport.h"

#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

// The two counts are separate but firstOther is shared: a first collision after a first trigger
// would overwrite the name. It is therefore read only where one kind of contact is expected.
class HitCounter : public Behaviour {
public:
    int triggers = 0;
    int collisions = 0;
    std::string firstOther;

protected:
    void OnTriggerEnter(Collider& other) override {
        // The old count is compared, so the name is taken on the first entry only; later entries
        // just raise the count.
        if (triggers++ == 0) firstOther = other.name();
    }
    void OnCollisionEnter(const Collision& c) override {
        if (collisions++ == 0) firstOther = c.collider()->name();
    }
};

TEST(PhysicsDynamics, GravityDefaultsAndPullsDynamicBodiesOnly) {
    engine::testing::World world;
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody& falling = Body(Ball("falling", {0, 10, 0}, 0.5f));
    Rigidbody& floating = Body(Ball("floating", {5, 10, 0}, 0.5f), false, false);
    Rigidbody& kinematic = Body(Ball("kinematic", {10, 10, 0}, 0.5f), true);
    world.Step(50, 0.02); // one second
    // Velocity is advanced before position within a step, so the drop is 9.81 * 0.02 * 0.02 * (1 +
    // ... + 50), about 5.0 m, against the exact 4.905 m. The tolerance has to cover that
    // difference.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.05f);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10.0f);
    EXPECT_FLOAT_EQ(kinematic.transform().position().y, 10.0f);
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedVelocity; // after one 0.02 s step with a 2 kg body and a force of 10 along x
};

TEST(PhysicsDynamics, ForceModesScaleByMassAndTime) {
    const std::vector<ForceCase> cases = {
        {"force", ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {"acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
        {"impulse", ForceMode::Impulse, 10.0f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 10.0f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each mode keeps velocities from adding up and bodies from meeting at the
        // origin.
        engine::testing::World world;
        Rigidbody& body = Body(Ball("body", {0, 0, 0}, 0.5f), false, false);
        body.mass(2.0f);
        body.AddForce({10, 0, 0}, c.mode);
        world.Step(1, 0.02);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4f);
        // The position already uses the velocity gained in the same step: the "force" case reaches
        // 0.1 m/s and so moves 0.002 m, where the old velocity would have given 0.
        EXPECT_NEAR(body.transform().position().x, c.expectedVelocity * 0.02f, 1e-4f);
    }
}

TEST(PhysicsDynamics, TorqueVelocityChangeAndForceAtPositionSpin) {
    engine::testing::World world;
    Rigidbody& body = Body(Box("body", {0, 0, 0}, {1, 1, 1}), false, false);
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    // Read before any step, because a velocity change acts at once. The step then turns the body
    // by 2 rad/s * 0.02 s = 0.04 rad, about 2.3 degrees.
    EXPECT_NEAR(body.angularVelocity().y, 2.0f, 1e-5f);
    world.Step(1, 0.02);
    EXPECT_GT(body.transform().rotation().eulerAngles().y, 1.0f);
    Rigidbody& pushed = Body(Box("pushed", {5, 0, 0}, {1, 1, 1}), false, false);
    // The arm from the centre is (0.5, 0, 0); its cross product with the impulse (0, 0, 1) is (0,
    // -0.5, 0), hence the negative spin.
    pushed.AddForceAtPosition({0, 0, 1}, {5.5f, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(pushed.velocity().z, 1.0f, 1e-5f);
    EXPECT_LT(pushed.angularVelocity().y, -0.1f) << "a push at the right edge turns it about -y";
}

TEST(PhysicsDynamics, MovingTheTransformTeleportsTheBody) {
    engine::testing::World world;
    Rigidbody& body = Body(Ball("body", {0, 0, 0}, 0.5f), false, false);
    body.velocity({1, 0, 0});
    world.Step(1, 0.02);
    body.transform().position({10, 0, 0});
    world.Step(1, 0.02);
    // The new pose is taken in before the step moves the body, and the velocity survives it: 10 +
    // 1 * 0.02.
    EXPECT_NEAR(body.transform().position().x, 10.02f, 1e-4f);
    body.rotation(Quaternion::Euler(0, 90, 0));
    world.Step(1, 0.02);
    EXPECT_NEAR(body.transform().eulerAngles().y, 90.0f, 1e-3f);
}

struct ProjectileCase {
    const char* name;
    bool trigger;
};

// 200 m/s is 4 m per physics step, forty times the wall's thickness.
TEST(PhysicsDynamics, FastProjectilesDoNotPassThroughThinWalls) {
    for (const ProjectileCase& c :
         {ProjectileCase{"trigger projectile", true}, ProjectileCase{"solid ball", false}}) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        Box("wall", {10, 0, 0}, {0.1f, 4, 4});
        SphereCollider& shot = Ball("shot", {0, 0, 0}, 0.1f, 0, c.trigger);
        Rigidbody& body = Body(shot, false, false);
        // Unhindered, the shot's steps end at x = 4, 8 and 12, none of them touching the wall, so
        // a check at step ends alone would never report a contact.
        auto* counter = shot.sceneObject().AddComponent<HitCounter>();
        body.velocity({200, 0, 0});
        world.Step(10, 0.02);
        EXPECT_EQ(counter->firstOther, "wall");
        if (c.trigger) {
            EXPECT_EQ(counter->triggers, 1);
        } else {
            // A solid ball may touch the wall more than once, so this is a lower bound, while the
            // pass of a trigger must count exactly once.
            EXPECT_GE(counter->collisions, 1);
            EXPECT_LT(shot.transform().position().x, 10.0f) << "stopped in front of the wall";
        }
    }
}

// Returns the final poses by value, since the bodies go with the local world. Both lists are in
// box order, so two runs compare index by index.
std::vector<Vector3> RunPile(std::vector<Quaternion>& rotations) {
    engine::testing::World world;
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        // Unit boxes 1.1 apart start with a gap of 0.1 before tilting, and the small x and z
        // shifts make them land off centre.
        auto& box = Box("box" + std::to_string(i),
                        {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i),
                         0.2f * static_cast<float>(i % 2)},
                        {1, 1, 1});
        box.transform().rotation(Quaternion::Euler(0, 7.0f * static_cast<float>(i), 5.0f));
        bodies.push_back(&Body(box));
    }
    world.StepSeconds(3.0);
    std::vector<Vector3> positions;
    rotations.clear();
    for (Rigidbody* b : bodies) {
        positions.push_back(b->transform().position());
        rotations.push_back(b->transform().rotation());
    }
    return positions;
}

TEST(PhysicsDynamics, SameInputsGiveTheSamePosesBitForBit) {
    std::vector<Quaternion> firstRotations;
    std::vector<Quaternion> secondRotations;
    const std::vector<Vector3> first = RunPile(firstRotations);
    const std::vector<Vector3> second = RunPile(secondRotations);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstRotations, secondRotations);
    bool moved = false;
    for (const Vector3& p : first)
        moved |= p.y < 10.0f;
    EXPECT_TRUE(moved) << "the pile fell";
}

TEST(PhysicsDynamics, ScriptModeStepsOnlyWhenAsked) {
    engine::testing::World world;
    Rigidbody& body = Body(Ball("body", {0, 0, 0}, 0.5f), false, false);
    body.velocity({1, 0, 0});
    Physics::simulationMode(SimulationMode::Script);
    world.Step(10, 0.02);
    EXPECT_EQ(body.transform().position().x, 0.0f);
    // In Script mode only this call moves the body, by 1 m/s * 0.5 s; the later FixedUpdate step
    // adds 0.02.
    Physics::Simulate(0.5f);
    EXPECT_NEAR(body.transform().position().x, 0.5f, 1e-5f);
    Physics::simulationMode(SimulationMode::FixedUpdate);
    world.Step(1, 0.02);
    EXPECT_NEAR(body.transform().position().x, 0.52f, 1e-5f);
}

TEST(PhysicsDynamics, ChildCollidersBelongToTheNearestBody) {
    engine::testing::World world;
    SceneObject& root = SceneObject::Create("root");
    Rigidbody* body = root.AddComponent<Rigidbody>();
    SceneObject& child = SceneObject::Create("child", &root.transform());
    child.transform().localPosition({2, 0, 0});
    auto* box = child.AddComponent<BoxCollider>();
    // The child has no body of its own, so the one on its parent is found.
    EXPECT_EQ(box->attachedRigidbody(), body);
    world.Step(25, 0.02);
    EXPECT_LT(child.transform().position().y, -1.0f) << "the child falls with its body";
    RaycastHit hit;
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({2, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody(), body);
    body->enabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

} // namespace
