/*
 * Steps a world at 60 frames a second and checks how a stack of carried cubes moves together with
 * the model on top of it. The fixture builds a fresh hero for each test and switches the runner
 * off, so motion comes from the stack or from the test itself. Tests hand out cubes, step the
 * world, then compare the stack's public state with free-fall arithmetic. A parameterised variant
 * drops the model with no cubes at two gravity scales.
 */
#include "levels/runner/CubeStackManager.h"
#include "levels/LevelsTypes.h"
#include "levels/runner/Cube.h"
#include "levels/runner/SurferCharacterController.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr double k_Frame = 1.0 / 60.0;

class StackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelsTypes();
        hero = HeroRig::MakeHero();
        // The runner never moves here: the stack alone is stepped.
        hero.runner->enabled(false);
    }

    // The laid-out stack: cube i at the bottom's place plus (0.125 + spring / count) x i upwards, the
    // model on the top cube plus its hop and 0.05.
    void ExpectLaidOut() const {
        // Needs at least one cube, because front and back are read unchecked. With 3 cubes and a
        // spring value of 0.3 the spacing is 0.125 + 0.3 / 3 = 0.225, so the upper two belong
        // 0.225 and 0.45 above the bottom one.
        const auto& cubes = hero.stack->cubes;
        const Vector3 bottom = cubes.front()->transform().localPosition();
        const float count = static_cast<float>(cubes.size());
        const float spacing = CubeStackManager::cubeHalfHeight + hero.stack->springValue / count;
        for (size_t i = 1; i < cubes.size(); ++i) {
            const Vector3 expected(0.0f, bottom.y + spacing * static_cast<float>(i), 0.0f);
            EXPECT_TRUE(Vector3::Approximately(cubes[i]->transform().localPosition(), expected)) << i;
        }
        const Vector3 top = cubes.back()->transform().localPosition();
        EXPECT_NEAR(hero.model->localPosition().y, top.y + hero.stack->characterJumpHeight + 0.05f, 1e-6f);
    }

    engine::testing::World world;
    HeroRig::Hero hero;
};

TEST_F(StackFixture, TheBottomCubeFallsToItsRestAndTheStackIsLaidOutEveryFrame) {
    SceneObject& first = SceneObject::Create("First");
    first.transform().SetParent(hero.stackParent, false);
    hero.stack->AddCube(first);
    // Put the bottom cube up in the air: it falls under gravity, then rests at 0.125.
    first.transform().localPosition({0.3f, 1.0f, 0.0f});
    hero.Give(2);
    EXPECT_EQ(first.transform().localScale(), Vector3::one() * 0.25f);
    EXPECT_TRUE(first.CompareTag("Untagged"));
    ASSERT_EQ(hero.stack->cubes.size(), 3u);
    EXPECT_FLOAT_EQ(first.transform().localPosition().x, 0.0f) << "two or more cubes centre the bottom one";

    float previous = first.transform().localPosition().y;
    bool grounded = false;
    // Ends on the landing frame or after one second. From rest at 9.81 the drop of 0.875 needs
    // about 0.42 s, or 26 frames, well inside that limit.
    for (int frame = 0; frame < 60 && !grounded; ++frame) {
        world.Step(1, k_Frame);
        const float y = first.transform().localPosition().y;
        // Exact equality holds only if landing sets the height to the constant itself instead of
        // stopping close to it.
        grounded = y == CubeStackManager::cubeHalfHeight;
        if (!grounded) {
            EXPECT_LT(y, previous) << "frame " << frame;
        }
        previous = y;
        ExpectLaidOut();
    }
    ASSERT_TRUE(grounded);
    EXPECT_TRUE(hero.stack->isStackGrounded);
    EXPECT_EQ(hero.stack->stackVelocityY, 0.0f);

    // The spring kicks of the pickups die away.
    world.Step(600, k_Frame);
    EXPECT_NEAR(hero.stack->springValue, 0.0f, 1e-4f);
    EXPECT_EQ(hero.stack->characterJumpHeight, 0.0f) << "the hop ends on the stack";
    ExpectLaidOut();
}

TEST_F(StackFixture, TheHopRisesAndLandsOnTheStack) {
    hero.Give(1);
    EXPECT_FLOAT_EQ(hero.stack->characterJumpHeight, 0.5f);
    EXPECT_FLOAT_EQ(hero.stack->characterVelocityY, 1.0f);
    float peak = 0.0f;
    int frames = 0;
    // The cap of 120 frames, 2 s, stops a hop that never lands from hanging the test; the timing
    // check below then fails.
    while (hero.stack->characterJumpHeight > 0.0f && frames < 120) {
        world.Step(1, k_Frame);
        peak = std::max(peak, hero.stack->characterJumpHeight);
        ++frames;
    }
    // Peak 0.5 + 1 / (2 x 9.81) = 0.551, back down after (1 + sqrt(1 + 9.81)) / 9.81 = 0.437 s.
    EXPECT_NEAR(peak, 0.551f, 0.01f);
    // 0.437 s is about 26.2 frames, so a tolerance of two frames accepts 25 to 28.
    EXPECT_NEAR(frames * k_Frame, 0.437, 2.0 * k_Frame);
    EXPECT_TRUE(hero.stack->isCharacterGrounded);
    EXPECT_EQ(hero.stack->characterVelocityY, 0.0f);
}

TEST_F(StackFixture, ARemovedCubeKeepsItsWorldPlace) {
    // An offset root makes local and world positions differ, so a cube that kept its local place
    // when unparented would be noticed.
    hero.root->transform().position({2.0f, 0.0f, 7.0f});
    const auto given = hero.Give(3);
    world.Step(30, k_Frame);
    const Vector3 place = given[0]->transform().position();
    const float upForce = hero.stack->currentUpForce;
    hero.stack->RemoveFirstCube(false);
    EXPECT_EQ(given[0]->transform().parent(), nullptr) << "no level: the cube goes to the scene root";
    EXPECT_TRUE(Vector3::Approximately(given[0]->transform().position(), place));
    EXPECT_FALSE(given[0]->GetComponent<Cube>()->enabled());
    EXPECT_FLOAT_EQ(hero.stack->currentUpForce, upForce + 0.05f);
    EXPECT_FLOAT_EQ(hero.stack->stackVelocityY, 0.05f);
    ASSERT_EQ(hero.stack->cubes.size(), 2u);
    // A cube still attached to the hero would be carried 2 units along z by this move.
    hero.root->transform().position({2.0f, 0.0f, 9.0f});
    world.Step(1, k_Frame);
    EXPECT_TRUE(Vector3::Approximately(given[0]->transform().position(), place)) << "it stays behind";

    // The removed cube's successor falls back to the rest height.
    world.Step(60, k_Frame);
    EXPECT_EQ(given[1]->transform().localPosition().y, CubeStackManager::cubeHalfHeight);
    hero.stack->RemoveFirstCube(true);
    world.Step(1, k_Frame);
    EXPECT_FALSE(given[1]) << "destroyed when asked";
}

// The empty stack lets the model fall at gravity x dropGravityScale until it stands at 0.
class DropFixture : public StackFixture, public ::testing::WithParamInterface<float> {};

TEST_P(DropFixture, TheModelFallsToTheGroundAtTheDropScale) {
    const float scale = GetParam();
    hero.stack->DropGravityScale(scale);
    hero.model->localPosition({0.0f, 1.0f, 0.0f});
    int frames = 0;
    // Scale 1 needs about 0.45 s or 27 frames, scale 5 about 0.20 s or 12 frames, so 200 frames
    // cover both.
    while (hero.model->localPosition().y > 0.0f && frames < 200) {
        world.Step(1, k_Frame);
        ++frames;
    }
    EXPECT_EQ(hero.model->localPosition().y, 0.0f);
    EXPECT_EQ(hero.stack->characterVelocityY, 0.0f);
    // From 1 unit up: sqrt(2 / (9.81 x scale)) seconds.
    EXPECT_NEAR(frames * k_Frame, std::sqrt(2.0 / (9.81 * scale)), 2.0 * k_Frame);
    hero.stack->ResetDropGravityScale();
    EXPECT_EQ(hero.stack->DropGravityScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Scales, DropFixture, ::testing::Values(1.0f, 5.0f),
                         [](const ::testing::TestParamInfo<float>& named) {
                             // The cast drops the fraction: 5.0 becomes Scale5, but 1.5 listed
                             // beside 1.0 would yield Scale1 twice, and test names within a suite
                             // must be unique.
                             return "Scale" + std::to_string(static_cast<int>(named.param));
                         });

} // namespace
