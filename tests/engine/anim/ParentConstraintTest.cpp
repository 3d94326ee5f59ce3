/*
 * Checks that a ParentConstraint carries a model along with its weighted sources. Each test sets
 * the body's pose or the constraint's settings, steps the world so that the constraint runs, then
 * compares the model's pose within a small tolerance. The results cover following, blending
 * towards the rest pose, offsets, averaging of sources, and what remains when a source is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParentConstraint.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

namespace engine {
namespace {

// A body moved by hand each frame (as physics would) and a visible model that follows it.
class Following : public ::testing::Test {
protected:
    void SetUp() override {
        body = &SceneObject::Create("Body");
        model = &SceneObject::Create("Model");
        // Starts away from the body and from the rest position used in the weight cases, so a
        // model that was never moved can be told from one that was.
        model->transform().position({5, 5, 5});
        constraint = model->AddComponent<ParentConstraint>();
        constraint->AddSource({&body->transform(), 1.0f});
        constraint->constraintActive = true;
    }
    Vector3 At() const { return model->transform().position(); }

    testing::World world;
    SceneObject* body = nullptr;
    SceneObject* model = nullptr;
    ParentConstraint* constraint = nullptr;
};

TEST_F(Following, TheModelTakesTheBodysPoseEveryFrame) {
    const Vector3 path[] = {{0, 0, 0}, {1, 0, 0}, {2, 0.5f, 0}, {2, 1, 3}};
    for (const Vector3& p : path) {
        body->transform().position(p);
        // The yaw grows with x, so the path turns the body through 0, 30, 60 and 60 degrees, and
        // rotation is checked along with position.
        body->transform().rotation(Quaternion::Euler(0, 30.0f * p.x, 0));
        world.Step();
        EXPECT_LT(Vector3::Distance(At(), p), 1e-5f);
        EXPECT_TRUE(Quaternion::Approximately(model->transform().rotation(), body->transform().rotation()));
    }
}

struct WeightCase {
    const char* name;
    float weight;
    float sourceWeight;
    bool active;
    bool enabled;
    Vector3 expected;
};

// Reuses the fixture's body, model and constraint, and adds one WeightCase per run.
class ConstraintWeights : public Following, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(ConstraintWeights, BlendFromTheRestPose) {
    const WeightCase& c = GetParam();
    // The blend runs from this point, not from where the model stands. For Half, halfway from 0 to
    // the body's x of 4 gives 2.
    constraint->translationAtRest = {0, 0, 0};
    constraint->weight(c.weight);
    // Replaces the source added in SetUp, so there is still just one source.
    constraint->SetSource(0, {&body->transform(), c.sourceWeight});
    constraint->constraintActive = c.active;
    constraint->enabled(c.enabled);
    body->transform().position({4, 0, 0});
    world.Step();
    EXPECT_LT(Vector3::Distance(At(), c.expected), 1e-5f) << At().ToString();
}

// Zero weight and switched off differ: with no weight the model goes to the rest position at the
// origin, while an inactive or disabled constraint leaves it untouched at (5, 5, 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstraintWeights,
    ::testing::Values(WeightCase{"Full", 1.0f, 1.0f, true, true, {4, 0, 0}},
                      WeightCase{"Half", 0.5f, 1.0f, true, true, {2, 0, 0}},
                      WeightCase{"None", 0.0f, 1.0f, true, true, {0, 0, 0}},
                      WeightCase{"SourceWeighsNothing", 1.0f, 0.0f, true, true, {0, 0, 0}},
                      WeightCase{"Inactive", 1.0f, 1.0f, false, true, {5, 5, 5}},
                      WeightCase{"Disabled", 1.0f, 1.0f, true, false, {5, 5, 5}}),
    [](const ::testing::TestParamInfo<WeightCase>& test) { return std::string(test.param.name); });

TEST_F(Following, OffsetsAreInTheSourcesAxes) {
    constraint->SetTranslationOffset(0, {0, 0, 1});
    constraint->SetRotationOffset(0, {0, 90, 0});
    body->transform().position({1, 0, 0});
    body->transform().rotation(Quaternion::Euler(0, 90, 0)); // forward is now +x
    // The offset (0, 0, 1) turned by the body's 90 degree yaw becomes (1, 0, 0), which added to
    // (1, 0, 0) gives (2, 0, 0). The yaws add up to 180.
    world.Step();
    EXPECT_LT(Vector3::Distance(At(), {2, 0, 0}), 1e-5f);
    EXPECT_TRUE(Quaternion::Approximately(model->transform().rotation(), Quaternion::Euler(0, 180, 0)));
}

TEST_F(Following, TwoSourcesAverageByWeight) {
    SceneObject& other = SceneObject::Create("Other");
    other.transform().position({0, 4, 0});
    constraint->AddSource({&other.transform(), 3.0f});
    world.Step();
    // Weights are divided by their sum, 1 + 3 = 4: the body at the origin counts a quarter and the
    // other three quarters, so y is 4 * 3/4 = 3.
    EXPECT_LT(Vector3::Distance(At(), {0, 3, 0}), 1e-5f);
}

TEST_F(Following, ADestroyedSourceLeavesTheModelAtRest) {
    constraint->translationAtRest = {7, 0, 0};
    body->transform().position({1, 1, 1});
    // Moves the model to the body first, so ending at the rest position shows that it went back
    // and did not just stay there.
    world.Step();
    Destroy(*body);
    world.Step(2);
    EXPECT_LT(Vector3::Distance(At(), {7, 0, 0}), 1e-5f);
}

TEST_F(Following, BadSourceIndexesThrow) {
    // One source exists, so index 1 is the first past the end. The calls that throw leave the list
    // intact, and removing index 0 still works.
    EXPECT_THROW(constraint->GetSource(1), ArgumentOutOfRangeError);
    EXPECT_THROW(constraint->RemoveSource(-1), ArgumentOutOfRangeError);
    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->sourceCount(), 0);
}

} // namespace
} // namespace engine
