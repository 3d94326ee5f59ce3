/*
 * Drives a hero along short tracks with simulated pointer or touch input and checks what happens
 * to the runner, its cubes and the obstacles it meets. The fixture counts end-of-phase events and
 * keeps references to cubes and hurdle pieces, so tests can tell carried, left and destroyed ones
 * apart after the run. A table of cases covers whole runs, while single tests look at one step,
 * the start of a run, the spline end, steering, ground following and triggers. A final test checks
 * that the key used for hurdle rows keeps its order in a map after its row is destroyed.
 */
#include "levels/runner/SurferCharacterController.h"
#include "levels/ZR_LevelController.h"
#include "levels/runner/Cube.h"
#include "levels/runner/CubeStackManager.h"
#include "levels/runner/RunnerContent.h"
#include "levels/runner/RunnerTrigger.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/input/Input.h"
#include "engine/object/Destroy.h"
#include "engine/object/Layers.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr double k_Step = 0.02; // one physics step per frame

// What lies on the track in a run.
enum class Obstacle { None, HurdleRow, Pool, CubeGroupThenHurdle };

// One row of the run table; fields a case doesn't name keep the defaults here. The three expected
// counts must add up to the cubes that took part: with 5 carried into a hurdle row, 1 stays
// carried, 4 are left and 0 are destroyed.
struct RunCase {
    const char* name;
    int carried = 0;
    Obstacle obstacle = Obstacle::None;
    bool ignoreObstacles = false;
    int expectCarried = 0;
    int expectLeft = 0;      // cubes left behind in the world, still alive
    int expectDestroyed = 0; // cubes taken by a pool
    bool expectBroken = false;
};

class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hero = HeroRig::MakeHeroOnGround();
        // The event is reached through the class, not through an object of this test, so TearDown
        // has to remove the same instance and method pair. Otherwise the event would keep a
        // handler to a fixture that no longer exists.
        ZR_LevelController::OnEndPhase.Add(this, &RunnerFixture::CountEnd);
    }
    void TearDown() override { ZR_LevelController::OnEndPhase.Remove(this, &RunnerFixture::CountEnd); }

    void CountEnd() { ++ends; }

    // Holds the pointer down and drags it sideways for a few frames: the run starts.
    void Drag(float dx = 30.0f) {
        engine::Input::FeedMouseButton(0, true);
        // With the default of 30 the pointer goes to 530, 560 and 590, one step apart, so motion
        // is spread over several frames. The button is not released afterwards and stays down for
        // the rest of the test.
        for (int i = 1; i <= 3; ++i) {
            engine::Input::FeedMousePosition({500.0f + dx * static_cast<float>(i), 500.0f});
            world.Step(1, k_Step);
        }
    }

    // A row of three kinematic hurdle pieces across the track at z.
    SceneObject& HurdleRow(float z) {
        // Pieces of width 1 at x -1, 0 and 1 form a barrier from -1.5 to 1.5 that is 0.5 high.
        // With the spring at rest, five stacked cubes sit at local heights 0.125, 0.25, 0.375, 0.5
        // and 0.625, and the table expects such a row to take the lower four.
        SceneObject& row = SceneObject::Create("HurdleRow");
        for (int i = -1; i <= 1; ++i) {
            SceneObject& piece =
                HeroRig::Box("Piece", {static_cast<float>(i), 0.25f, z}, {1.0f, 0.5f, 0.3f},
                             RunnerContent::k_HurdleLayer, RunnerContent::k_HurdleTag, &row.transform());
            piece.AddComponent<engine::Rigidbody>()->isKinematic(true);
            pieces.emplace_back(&piece);
        }
        return row;
    }

    // A cube left behind is one that still exists but has its Cube component disabled. Destroyed
    // entries are skipped by the reference test; every live entry must have a Cube, as the
    // component is used without a null check.
    int LiveLeftCubes() const {
        int left = 0;
        for (const auto& cube : given) {
            if (cube && !cube->GetComponent<Cube>()->enabled()) ++left;
        }
        return left;
    }

    // Members are constructed in this order and destroyed in reverse, so the world exists before
    // the hero and the references and outlives them.
    engine::testing::World world;
    HeroRig::Hero hero;
    std::vector<engine::Ref<SceneObject>> given;
    std::vector<engine::Ref<SceneObject>> pieces;
    int ends = 0;
};

class RunTable : public RunnerFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunTable, CubesHurdlesAndPoolsAlongTheTrack) {
    const RunCase& run = GetParam();
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 25}));
    hero.runner->ignoreObstacles = run.ignoreObstacles;
    given = hero.Give(run.carried);
    engine::Ref<SceneObject> row;
    std::vector<engine::Ref<SceneObject>> group;
    switch (run.obstacle) {
    case Obstacle::None:
        break;
    case Obstacle::HurdleRow:
        row = engine::Ref<SceneObject>(&HurdleRow(5.0f));
        break;
    case Obstacle::Pool:
        // The pool covers z 5 to 15 across x -2 to 2, with its top at 0.05. It is a trigger, so it
        // detects overlap without blocking the runner.
        HeroRig::Box("Pool", {0.0f, 0.0f, 10.0f}, {4.0f, 0.1f, 10.0f}, "", RunnerContent::k_PoolTag)
            .GetComponent<engine::BoxCollider>()
            ->isTrigger(true);
        break;
    // The cubes lie at x -0.6, -0.3, 0, 0.3 and 0.6 under one parent and are not on the stack yet.
    // They also go into the given list, so the tallies below include them. The case expects 1
    // carried and 4 left, which means that all five were picked up before the row at z 8.
    case Obstacle::CubeGroupThenHurdle: {
        SceneObject& cubes = SceneObject::Create("CubeGroup");
        for (int i = 0; i < 5; ++i) {
            SceneObject& cube =
                HeroRig::Box("Cube", {0.3f * static_cast<float>(i - 2), 0.125f, 3.0f}, {0.25f, 0.25f, 0.25f},
                             "", RunnerContent::k_CubeTag, &cubes.transform());
            group.emplace_back(&cube);
            given.emplace_back(&cube);
        }
        row = engine::Ref<SceneObject>(&HurdleRow(8.0f));
        break;
    }
    }
    Drag();
    ASSERT_TRUE(hero.runner->isMoving);
    // The wait has to cover two things: reaching the end of the 25 unit track, and the 3 s a
    // broken row lasts before it is gone.
    world.StepSeconds(5.5, k_Step);

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(static_cast<int>(hero.stack->cubes.size()), run.expectCarried);
    EXPECT_EQ(LiveLeftCubes(), run.expectLeft);
    int destroyed = 0;
    for (const auto& cube : given)
        destroyed += cube ? 0 : 1;
    EXPECT_EQ(destroyed, run.expectDestroyed);
    for (const auto& cube : group) {
        // Picked-up cubes left the cast layers for good.
        if (cube) {
            EXPECT_EQ(cube->layer(), engine::Layers::NameToLayer(RunnerContent::k_IgnoreRaycastLayer));
        }
    }
    // The row reference is set only in these two cases. In the others it is empty and would read
    // as a broken row.
    if (run.obstacle == Obstacle::HurdleRow || run.obstacle == Obstacle::CubeGroupThenHurdle) {
        // A broken row flies apart and is gone 3 s later; an unbroken one stays put.
        EXPECT_EQ(!row, run.expectBroken);
        // Breaking a row clears the tag and the kinematic flag of its pieces, so finding both
        // intact shows that the row was not broken.
        if (!run.expectBroken) {
            for (const auto& piece : pieces) {
                EXPECT_TRUE(piece->CompareTag(std::string(RunnerContent::k_HurdleTag)));
                EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->isKinematic());
            }
        }
    }
}

// The name field becomes the test name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunTable,
    ::testing::Values(
        RunCase{.name = "EmptyStackBreaksTheRow", .obstacle = Obstacle::HurdleRow, .expectBroken = true},
        RunCase{.name = "TwoCubesLeftAndTheRowBreaksInTheSameStep",
                .carried = 2,
                .obstacle = Obstacle::HurdleRow,
                .expectLeft = 2,
                .expectBroken = true},
        RunCase{.name = "FiveCubesFourTaken",
                .carried = 5,
                .obstacle = Obstacle::HurdleRow,
                .expectCarried = 1,
                .expectLeft = 4},
        RunCase{.name = "IgnoringObstacles",
                .carried = 5,
                .obstacle = Obstacle::HurdleRow,
                .ignoreObstacles = true,
                .expectCarried = 5},
        RunCase{
            .name = "PoolTakesEveryLowCube", .carried = 3, .obstacle = Obstacle::Pool, .expectDestroyed = 3},
        RunCase{.name = "PoolIgnored",
                .carried = 3,
                .obstacle = Obstacle::Pool,
                .ignoreObstacles = true,
                .expectCarried = 3},
        RunCase{.name = "PickedUpGroupMeetsARow",
                .obstacle = Obstacle::CubeGroupThenHurdle,
                .expectCarried = 1,
                .expectLeft = 4},
        RunCase{.name = "NothingOnTheTrack", .carried = 1, .expectCarried = 1}),
    [](const ::testing::TestParamInfo<RunCase>& named) { return std::string(named.param.name); });

TEST_F(RunnerFixture, TwoCubesAtARowAreLeftAndTheRowBreaksInOneStep) {
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 25}));
    given = hero.Give(2);
    HurdleRow(5.0f);
    Drag();
    int steps = 0;
    // Stepping stops right after the step that emptied the stack, so the checks below see the
    // pieces as that same step left them. The limit of 200 steps is 4 s, and the assertion that
    // follows catches a run that used it up.
    while (hero.stack->HasAnyCube() && steps++ < 200)
        world.Step(1, k_Step);
    ASSERT_FALSE(hero.stack->HasAnyCube());
    // The step that took the last cube also broke the row.
    for (const auto& piece : pieces) {
        EXPECT_FALSE(piece->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_TRUE(piece->CompareTag(std::string(RunnerContent::k_UntaggedTag)));
        EXPECT_EQ(piece->layer(), engine::Layers::NameToLayer(RunnerContent::k_IgnoreRaycastLayer));
    }
    // Pieces left of the runner fly left, the one on the track too (its offset does not point right).
    world.Step(3, k_Step);
    // Pieces were added from left to right, so index 0 started at x -1 and index 2 at x 1; each
    // must have moved further outwards.
    EXPECT_LT(pieces[0]->transform().position().x, -1.0f);
    EXPECT_GT(pieces[2]->transform().position().x, 1.0f);
}

TEST_F(RunnerFixture, ADragWithoutHorizontalMotionDoesNotStartTheRun) {
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 25}));
    // The position is fed before the press so that the press itself brings no horizontal motion.
    engine::Input::FeedMousePosition({500.0f, 500.0f});
    world.Step(2, k_Step);
    engine::Input::FeedMouseButton(0, true);
    world.Step(20, k_Step);
    EXPECT_FALSE(hero.runner->isMoving);
    EXPECT_EQ(hero.root->transform().position(), Vector3::zero());

    // Locked controls hold the run back even with motion.
    hero.runner->SetLockControl(true);
    Drag();
    EXPECT_FALSE(hero.runner->isMoving);
    hero.runner->SetLockControl(false);
    // The locked drag left the pointer at 590 with the button down. This one goes back to 530 and
    // on to 590, which is motion enough to start the run once the lock is off.
    Drag();
    EXPECT_TRUE(hero.runner->isMoving);
}

TEST_F(RunnerFixture, TheSplineEndIsReachedOnce) {
    // The offsets 3 and 4 make a track of length 5 with direction (0.6, 0, 0.8), which gives the
    // exact values checked below.
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {3, 0, 4}));
    EXPECT_FLOAT_EQ(hero.runner->splineLength, 5.0f);
    Drag();
    // Time left over after the arrival matters too: an end event raised again on later steps would
    // push the count above 1.
    world.StepSeconds(3.0, k_Step);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hero.runner->isReachedFinalDest);
    EXPECT_FALSE(hero.runner->isMoving);
    EXPECT_FLOAT_EQ(hero.runner->distanceTravelled, 5.0f);
    EXPECT_TRUE(Vector3::Approximately(hero.root->transform().position(), Vector3(3, 0, 4)));
    // The root looks along the track.
    EXPECT_TRUE(Vector3::Approximately(hero.root->transform().forward(), Vector3(0.6f, 0, 0.8f)));
    // A new run starts from the beginning.
    hero.runner->Init(&HeroRig::Track({3, 0, 4}, {3, 0, 5}));
    // Init has to clear both the arrival flag and the distance, or a second track would count as
    // finished from the outset.
    EXPECT_FALSE(hero.runner->isReachedFinalDest);
    EXPECT_EQ(hero.runner->distanceTravelled, 0.0f);
}

TEST_F(RunnerFixture, SteeringIsClampedAndAWallBlocksItsSide) {
    // One pixel of touch motion is one unit of steering in a 0.02 s step on a 1080 px wide screen.
    hero.runner->horizontalSpeedMobile = 54000.0f;
    // A width of 1 reaches 0.5 to each side of the box's centre, while the wall spans x 0.4 to 1.0
    // and so stands against the right side.
    hero.body->GetComponent<engine::BoxCollider>()->size({1.0f, 1.0f, 1.0f});
    SceneObject& wall = HeroRig::Box("Wall", {0.7f, 0.5f, 0.0f}, {0.6f, 2.0f, 4.0f},
                                     RunnerContent::k_BlockHorizontalMoveLayer, "");
    float x = 500.0f;
    // The position accumulates across calls, so each argument is a relative move: 500 becomes
    // 500.3, then 500, 495 and 525.
    const auto touch = [&](float dx) {
        x += dx;
        engine::Input::FeedTouch(0, {x, 500.0f}, true);
        world.Step(2, k_Step); // the step after the frame that saw the move
    };
    // This first touch only sets the point from which the next move is measured.
    engine::Input::FeedTouch(0, {x, 500.0f}, true);
    world.Step(2, k_Step);
    touch(0.3f);
    EXPECT_FLOAT_EQ(hero.body->localPosition().x, 0.0f) << "a move towards the wall is dropped";
    touch(-0.3f);
    EXPECT_NEAR(hero.body->localPosition().x, -0.3f, 1e-4f);
    // From -0.3 a move of -5 would reach -5.3, and the clamp holds it at -2. The later move of 30
    // would reach 28 and is held at 2.
    touch(-5.0f);
    EXPECT_FLOAT_EQ(hero.body->localPosition().x, -2.0f);
    wall.SetActive(false);
    touch(30.0f);
    EXPECT_FLOAT_EQ(hero.body->localPosition().x, 2.0f);
}

TEST_F(RunnerFixture, TheBodyFollowsTheGround) {
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 25}));
    // A step up at z 2..4 (top 0.5) and a hole at z 6..8 over nothing else than the ground below 0.
    HeroRig::Box("Step", {0.0f, 0.25f, 3.0f}, {4.0f, 0.5f, 2.0f}, RunnerContent::k_GroundLayer, "");
    Drag();
    while (hero.root->transform().position().z < 2.5f)
        world.Step(1, k_Step);
    EXPECT_NEAR(hero.body->position().y, 0.5f, 1e-3f) << "ground above the body lifts it at once";
    // At z 4.2 the runner is 0.2 past the far edge of the step. How far the fall has got is left
    // open, so only its bounds are checked here.
    while (hero.root->transform().position().z < 4.2f)
        world.Step(1, k_Step);
    const float falling = hero.body->position().y;
    EXPECT_LT(falling, 0.5f);
    EXPECT_GE(falling, 0.0f);
    world.Step(10, k_Step);
    EXPECT_NEAR(hero.body->position().y, 0.0f, 1e-3f) << "it falls at gravity, never below the ground";
}

TEST_F(RunnerFixture, ARunnerTriggerFiresOnce) {
    class CountingResponder : public TriggerResponder {
    public:
        void Respond() override { ++responses; }
        int responses = 0;
    };
    hero.runner->Init(&HeroRig::Track({0, 0, 0}, {0, 0, 25}));
    SceneObject& gate =
        HeroRig::Box("Gate", {0.0f, 0.5f, 3.0f}, {2.0f, 1.0f, 1.0f}, "", RunnerContent::k_RunnerTriggerTag);
    // The gate is 1 unit deep, from z 2.5 to 3.5, so the overlap can last for several steps while
    // the response count must stay at 1.
    gate.GetComponent<engine::BoxCollider>()->isTrigger(true);
    auto* trigger = gate.AddComponent<RunnerTrigger>();
    auto* responder = gate.AddComponent<CountingResponder>();
    auto* renderer = gate.AddComponent<engine::MeshRenderer>();
    trigger->_responders.emplace_back(responder);
    trigger->_rendereres.emplace_back(renderer);
    trigger->_trigerredMat = std::make_shared<engine::Material>();
    Drag();
    world.StepSeconds(2.0, k_Step);
    EXPECT_EQ(responder->responses, 1);
    EXPECT_TRUE(trigger->_isTriggered);
    EXPECT_EQ(renderer->sharedMaterial(), trigger->_trigerredMat);
    EXPECT_FALSE(trigger->TryTrigger());
}

} // namespace

namespace {

TEST(HurdleHitInfoTest, ARowKeepsItsPlaceInTheTableOnceDestroyed) {
    engine::testing::World world;
    SceneObject& first = SceneObject::Create("RowA");
    SceneObject& second = SceneObject::Create("RowB");
    std::map<HurdleHitInfo, int32_t> rows;
    // The same parent at heights 0 and 1 gives two separate keys, and so do two parents at the
    // same height.
    rows[HurdleHitInfo::Of(0, &first.transform())] = 4;
    rows[HurdleHitInfo::Of(0, &second.transform())] = 1;
    rows[HurdleHitInfo::Of(1, &second.transform())] = 2;
    EXPECT_EQ(rows.size(), 3u) << "a row is its height and its parent";
    engine::Destroy(first);
    world.Step();
    // The destroyed row's key still orders as it did: the live rows are found and a new one lands apart.
    EXPECT_EQ(rows.at(HurdleHitInfo::Of(0, &second.transform())), 1);
    EXPECT_EQ(rows.at(HurdleHitInfo::Of(1, &second.transform())), 2);
    SceneObject& third = SceneObject::Create("RowC");
    // The destroyed row's entry stays in the map, so the new one makes 3 + 1 = 4. A size of 3
    // would mean that RowC was taken for a row already stored.
    rows[HurdleHitInfo::Of(0, &third.transform())] = 0;
    EXPECT_EQ(rows.size(), 4u);
}

} // namespace
