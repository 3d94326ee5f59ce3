/*
 * Checks that jointed bodies hold together and that a constrained object follows its source. The
 * joint tests hang a dynamic box under a kinematic one, then remove either the joint or the upper
 * body and step on to see the lower box fall. The constraint test compares two transforms after
 * stepping, first with the constraint off, then at full and at half weight.
 */
#include "tests/support/PhysicsTestSupport.h"

#include "engine/anim/ParentConstraint.h"
#include "engine/object/Destroy.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

namespace {

TEST(CharacterJoint, HoldsALimbUntilDestroyed) {
    engine::testing::World world;
    Rigidbody& upper = Body(Box("upper", {0, 5, 0}, {0.2f, 1, 0.2f}), true);
    BoxCollider& lowerBox = Box("lower", {0, 4, 0}, {0.2f, 1, 0.2f});
    Rigidbody& lower = Body(lowerBox);
    auto* joint = lowerBox.sceneObject().AddComponent<CharacterJoint>();
    // In the lower box's own space this is its top face, world (0, 4.5, 0), which is also the
    // bottom face of the upper box.
    joint->anchor({0, 0.5f, 0});
    joint->connectedBody(&upper);
    EXPECT_TRUE(joint->isAttached());
    world.StepSeconds(1.0);
    EXPECT_NEAR(Vector3::Distance(lower.transform().position(), {0, 4, 0}), 0.0f, 0.05f)
        << "hangs from its joint";

    DestroyImmediate(*joint);
    world.StepSeconds(0.5);
    // Half a second of free fall is about 1.2 m, from 4 to roughly 2.8.
    EXPECT_LT(lower.transform().position().y, 3.0f) << "falls once the joint is gone";
}

TEST(CharacterJoint, LeavesTheSimulationWithItsBody) {
    engine::testing::World world;
    Rigidbody& upper = Body(Box("upper", {0, 5, 0}, {0.2f, 1, 0.2f}), true);
    BoxCollider& lowerBox = Box("lower", {0, 4, 0}, {0.2f, 1, 0.2f});
    Body(lowerBox);
    auto* joint = lowerBox.sceneObject().AddComponent<CharacterJoint>();
    joint->connectedBody(&upper);
    ASSERT_TRUE(joint->isAttached());
    // Destroying the connected object must detach the joint at once, before any step runs.
    DestroyImmediate(upper.sceneObject());
    EXPECT_FALSE(joint->isAttached());
    world.StepSeconds(0.2); // no dangling constraint is stepped
    EXPECT_LT(lowerBox.transform().position().y, 4.0f);
}

TEST(ParentConstraint, FollowsItsOneSourceAfterEachStep) {
    engine::testing::World world;
    Rigidbody& body = Body(Ball("body", {2, 10, 0}, 0.5f));
    SceneObject& visible = SceneObject::Create("visible");
    auto* constraint = visible.AddComponent<ParentConstraint>();
    constraint->AddSource({Ref<Transform>(&body.transform()), 1.0f});
    world.Step(5, 0.02);
    EXPECT_EQ(visible.transform().position(), Vector3::zero()) << "inactive until switched on";
    constraint->constraintActive = true;
    world.Step(5, 0.02);
    // Compared without a tolerance: the constraint has to run after the body's last move of the
    // step.
    EXPECT_EQ(visible.transform().position(), body.transform().position());
    constraint->SetTranslationOffset(0, {0, 1, 0});
    constraint->weight(0.5f);
    world.Step(1, 0.02);
    const Vector3 expected = body.transform().position() + Vector3(0, 1, 0);
    // The rest pose is the origin, so half weight gives half of the offset target.
    EXPECT_NEAR(visible.transform().position().y, expected.y * 0.5f, 1e-4f) << "half way from the rest pose";
    // One source was added, so index 0 is the only valid one.
    EXPECT_THROW(constraint->GetSource(1), ArgumentOutOfRangeError);
}

} // namespace
