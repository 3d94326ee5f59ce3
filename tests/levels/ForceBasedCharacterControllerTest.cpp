/*
 * Runs the force-driven character controller in a small physics world and checks what its body
 * does. The fixture lays a floor and builds a character with a ball-shaped body; a test then sets
 * a direction, steps the world in 0.02 s frames and reads velocity, position or rotation from the
 * body, which the character object follows. The first test builds its objects by hand instead, to
 * watch the hierarchy change as the character becomes active.
 */
#include "levels/ForceBasedCharacterController.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using Corvane::ForceBasedCharacterController;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr float k_Step = 0.02f; // one physics step per frame

class ForceController : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& floor = SceneObject::Create("Floor");
        // The box is 1 high, so its centre at -0.5 puts the walking surface at y = 0, the height
        // at which the body's origin is expected to stay.
        floor.transform().position({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>()->size({100, 1, 100});
    }

    // "Hero" with its body "Body" below it: a ball whose origin is at its foot.
    ForceBasedCharacterController& MakeHero(const Vector3& position = Vector3::zero(), bool gravity = true) {
        SceneObject& hero = SceneObject::Create("Hero");
        // Held inactive while it is put together, so the controller has its body assigned before
        // it first becomes active.
        hero.SetActive(false);
        hero.transform().position(position);
        SceneObject& bodyObject = SceneObject::Create("Body", &hero.transform());
        auto* ball = bodyObject.AddComponent<engine::SphereCollider>();
        ball->radius(0.5f);
        ball->center({0, 0.5f, 0});
        body = bodyObject.AddComponent<engine::Rigidbody>();
        body->useGravity(gravity);
        auto* controller = hero.AddComponent<ForceBasedCharacterController>();
        controller->rb(body);
        hero.SetActive(true);
        // Hands the new positions to the physics engine now, so a test can ask IsGrounded before
        // any step has run.
        engine::Physics::SyncTransforms();
        return *controller;
    }

    void Steps(int count) { world.Step(count, k_Step); }

    engine::testing::World world;
    engine::Rigidbody* body = nullptr;
};

TEST_F(ForceController, AtCreationTheBodyBecomesALinkedSiblingThatTheCharacterFollows) {
    // Gives the hero a parent, so the test can tell that the body lands beside the hero and not
    // merely at the scene root.
    SceneObject& group = SceneObject::Create("Group");
    SceneObject& hero = SceneObject::Create("Hero", &group.transform());
    hero.SetActive(false);
    SceneObject& bodyObject = SceneObject::Create("Body", &hero.transform());
    auto* rigidbody = bodyObject.AddComponent<engine::Rigidbody>();
    auto* shape = bodyObject.AddComponent<engine::SphereCollider>();
    auto* controller = hero.AddComponent<ForceBasedCharacterController>();
    controller->rb(rigidbody);
    hero.SetActive(true);

    EXPECT_EQ(bodyObject.transform().parent(), &group.transform());
    EXPECT_EQ(bodyObject.name(), "Hero_Body");
    auto* link = bodyObject.GetComponent<ForceBasedCharacterController::Link>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->Controller(), controller);
    engine::ParentConstraint* follow = controller->constraint();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow, hero.GetComponent<engine::ParentConstraint>());
    ASSERT_EQ(follow->sourceCount(), 1);
    EXPECT_EQ(follow->GetSource(0).sourceTransform.get(), &bodyObject.transform());
    EXPECT_EQ(follow->GetSource(0).weight, 1.0f);
    EXPECT_EQ(follow->weight(), 1.0f);
    EXPECT_TRUE(follow->constraintActive);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_TRUE(shape->enabled());

    controller->enabled(false);
    EXPECT_FALSE(follow->constraintActive);
    EXPECT_TRUE(rigidbody->isKinematic());
    EXPECT_FALSE(shape->enabled());
    controller->enabled(true);
    EXPECT_TRUE(follow->constraintActive);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_TRUE(shape->enabled());

    // The body is the hero's sibling by now, so destroying the hero does not take it along through
    // the hierarchy.
    engine::Destroy(&hero);
    world.Step(2);
    EXPECT_EQ(SceneObject::Find("Hero_Body"), nullptr) << "the body ends with the character";
}

TEST_F(ForceController, OnTheGroundItRunsAtTheTargetTimesSpeedAndTheCharacterFollows) {
    ForceBasedCharacterController& controller = MakeHero();
    EXPECT_TRUE(controller.IsGrounded());
    // The height part is dropped: (1, 5, 0) becomes the target (1, 0, 0).
    controller.SetMoveDirection({1, 5, 0});
    EXPECT_EQ(controller.targetXZVelocity(), (Vector3{1, 0, 0}));
    // 50 steps of 0.02 s make one second, so a velocity of 10 covers about 10 units; the wider
    // tolerance on the distance leaves room for the run-up.
    Steps(50);
    EXPECT_NEAR(body->velocity().x, 10.0f, 0.3f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 0.05f);
    EXPECT_NEAR(body->transform().position().x, 10.0f, 0.6f);
    EXPECT_NEAR(body->transform().position().y, 0.0f, 0.05f);
    EXPECT_LT(Vector3::Distance(controller.transform().position(), body->transform().position()), 1e-4f)
        << "the character object is where the body is";
    EXPECT_LT(body->angularVelocity().magnitude(), 1e-3f) << "kept from spinning";
    EXPECT_LT(Vector3::Angle(body->transform().up(), Vector3::up()), 0.1f) << "upright";
}

TEST_F(ForceController, InTheAirItPushesNothing) {
    // With gravity off nothing else acts on the body, so its velocity can be compared with zero
    // exactly.
    ForceBasedCharacterController& controller = MakeHero({0, 5, 0}, false);
    EXPECT_FALSE(controller.IsGrounded()) << "its own ball is not ground";
    controller.SetMoveDirection({1, 0, 0});
    Steps(10);
    EXPECT_EQ(body->velocity(), Vector3::zero());
}

// The multiplier is worked out afresh from each step: 1 once the error is gone, else
// clamp(step x increase speed, 1, max); with 0.02 s steps and speed 100 that is 2 every time.
TEST_F(ForceController, TheAdaptiveMultiplierDoesNotBuildUp) {
    ForceBasedCharacterController& controller = MakeHero();
    controller.adaptiveForceIncreaseSpeed(100.0f);
    Steps(5);
    EXPECT_EQ(controller.currentAdaptiveForceMultiplier(), 1.0f) << "standing still as asked";
    controller.SetMoveDirection({0, 0, 1});
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 10.0f, 0.3f) << "the first push with the starting 1";
    EXPECT_EQ(controller.currentAdaptiveForceMultiplier(), 2.0f);
    // The target velocity goes from 10 to 20. The error of 10 is pushed with the 2 left by the
    // step before, which adds 20 and overshoots to 30.
    controller.SetMoveDirection({0, 0, 2});
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 30.0f, 0.6f) << "the error of 10 pushed twice over";
    EXPECT_EQ(controller.currentAdaptiveForceMultiplier(), 2.0f) << "afresh, not built up over the steps";

    ForceBasedCharacterController& plain = MakeHero({10, 0, 0});
    plain.SetMoveDirection({0, 0, 1});
    Steps(1);
    EXPECT_EQ(plain.currentAdaptiveForceMultiplier(), 1.0f) << "defaults: clamp(0.04, 1, 5)";
}

TEST_F(ForceController, ItTurnsTowardsTheTargetAtMostItsRotationSpeed) {
    ForceBasedCharacterController& controller = MakeHero();
    controller.speed(0.0f); // turn on the spot
    controller.SetMoveDirection({0, 0, -1});
    Steps(1);
    // 360 degrees a second over one 0.02 s step is 7.2 degrees.
    EXPECT_NEAR(Quaternion::Angle(body->rotation(), Quaternion::identity()), 360.0f * k_Step, 0.05f);
    // A half turn needs 180 / 7.2 = 25 steps, so 31 in all finish it and show that it stops at the
    // target direction.
    Steps(30);
    EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::LookRotation({0, 0, -1})), 0.05f);

    controller.SetMoveDirection({0.005f, 0, 0});
    Steps(10);
    EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::LookRotation({0, 0, -1})), 0.05f)
        << "a target of 0.01 or less does not turn it";

    controller.SetRotation(Quaternion::Euler(30, 90, 0));
    // No step runs between the call and this check, so SetRotation acts at once, without the limit
    // on turning speed. The 30 degrees of pitch are lost and only the 90 of yaw remain.
    EXPECT_LT(Quaternion::Angle(body->rotation(), Quaternion::LookRotation({1, 0, 0})), 0.05f)
        << "faces the forward laid flat";
}

} // namespace
