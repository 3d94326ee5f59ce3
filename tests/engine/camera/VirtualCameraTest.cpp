/*
 * Runs a scene with one main camera and several virtual cameras, steps it frame by frame and
 * checks where the main camera ends up. The brain picks the live virtual camera with the highest
 * priority, or the one enabled last on a tie, and moves the real camera there by a cut or a blend.
 * Impulses add a shake on top that must die away. Changes are set between steps, so a result can
 * be read only after the next Step. The noise function is tested alone at the end.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/PerlinNoise.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

// The world is a member, so it exists before SetUp creates objects in it. The camera and brain
// pointers are borrowed from the scene object that holds the components.
class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.tag("MainCamera");
        camera = object.AddComponent<Camera>();
        brain = object.AddComponent<CameraBrain>();
        // With no blend time a switch is complete after one step; tests about blending set their
        // own time.
        brain->defaultBlend(0.0f);
    }

    // Each call makes a new scene object, so the order of the calls is the order of enabling,
    // which settles ties.
    VirtualCamera& Virtual(const char* name, const Vector3& position, int priority, float fov = 60.0f) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().position(position);
        auto* v = object.AddComponent<VirtualCamera>();
        v->priority(priority);
        v->fieldOfView(fov);
        return *v;
    }

    Vector3 cameraPosition() const { return camera->transform().position(); }

    engine::testing::World world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

struct SwitchCase {
    const char* name;
    bool disableRunner; // take the runner camera away (the combat one remains)
    int runnerPriority;
    float expectedX;
};

TEST_F(CameraRig, HighestPriorityLiveCameraDrivesTheMainCamera) {
    // The order of the rows matters: runner is switched off only in the last one. Switching it off
    // and on before the tie row would make it the one enabled last, and it would win there.
    const std::vector<SwitchCase> cases = {
        {"runner wins by priority", false, 20, 1.0f},
        {"combat wins by priority", false, 5, 2.0f},
        {"equal: the one enabled last", false, 10, 2.0f},
        {"runner switched off", true, 20, 2.0f},
    };
    VirtualCamera& runner = Virtual("runner", {1, 0, 0}, 10);
    VirtualCamera& combat = Virtual("combat", {2, 0, 0}, 10, 40.0f);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        runner.priority(c.runnerPriority);
        runner.sceneObject().SetActive(!c.disableRunner);
        world.Step();
        EXPECT_FLOAT_EQ(cameraPosition().x, c.expectedX);
        // The two cameras stand at x = 1 and x = 2, so the expected position also tells which one
        // must be active.
        EXPECT_EQ(brain->ActiveVirtualCamera(), c.expectedX == 1.0f ? &runner : &combat);
    }
    // The last row leaves combat in charge, and its field of view is 40 where runner has 60.
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f) << "the field of view comes along";
}

// The brain chooses among the live cameras without searching the scene: each way of leaving takes a
// camera out of the choice at once, and coming back makes it the one enabled last.
TEST_F(CameraRig, CamerasLeaveAndRejoinTheChoice) {
    struct Case {
        const char* name;
        void (*leave)(VirtualCamera&);
        void (*rejoin)(VirtualCamera&); // null: it cannot come back
    };
    const std::vector<Case> cases = {
        {"behaviour disabled", [](VirtualCamera& v) { v.enabled(false); },
         [](VirtualCamera& v) { v.enabled(true); }},
        {"object deactivated", [](VirtualCamera& v) { v.sceneObject().SetActive(false); },
         [](VirtualCamera& v) { v.sceneObject().SetActive(true); }},
        {"parent deactivated",
         [](VirtualCamera& v) { v.transform().parent()->sceneObject().SetActive(false); },
         [](VirtualCamera& v) { v.transform().parent()->sceneObject().SetActive(true); }},
        {"destroyed", [](VirtualCamera& v) { Destroy(v.sceneObject()); }, nullptr},
        {"component destroyed", [](VirtualCamera& v) { DestroyImmediate(v); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualCamera& low = Virtual("low", {1, 0, 0}, 10);
        // Gives the high camera a parent, which the "parent deactivated" case needs; the other
        // cases leave it alone.
        SceneObject& holder = SceneObject::Create("holder");
        VirtualCamera& high = Virtual("high", {2, 0, 0}, 10);
        high.transform().SetParent(&holder.transform());
        world.Step();
        ASSERT_EQ(brain->ActiveVirtualCamera(), &high) << "equal priorities: the one enabled last";
        c.leave(high);
        world.Step(2); // a Destroy takes effect at the end of the first frame; the brain chooses after
        EXPECT_EQ(brain->ActiveVirtualCamera(), &low);
        EXPECT_FLOAT_EQ(cameraPosition().x, 1.0f);
        if (c.rejoin != nullptr) {
            c.rejoin(high);
            world.Step();
            EXPECT_EQ(brain->ActiveVirtualCamera(), &high) << "enabled again, so enabled last";
            EXPECT_FLOAT_EQ(cameraPosition().x, 2.0f);
        }
        // Each round must end with no virtual camera, or a leftover would join the next round's
        // choice. The high camera goes with its holder if it still exists.
        Destroy(low.sceneObject());
        Destroy(holder);
        world.Step();
        EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    }
}

TEST_F(CameraRig, ChangesBlendOverTheBlendTime) {
    brain->defaultBlend(1.0f);
    Virtual("a", {0, 0, 0}, 10);
    world.Step();
    EXPECT_FLOAT_EQ(cameraPosition().x, 0.0f) << "the first camera is taken at once";
    VirtualCamera& b = Virtual("b", {10, 0, 0}, 20, 30.0f);
    b.transform().rotation(Quaternion::Euler(0, 90, 0));
    std::vector<float> xs;
    // 70 frames of 1/60 s run past the blend of one second, so the last entries show the settled
    // state.
    for (int frame = 0; frame < 70; ++frame) {
        world.Step(1, 1.0 / 60.0);
        xs.push_back(cameraPosition().x);
    }
    EXPECT_TRUE(brain->ActiveVirtualCamera() == &b);
    // Index 29 is the 30th frame, 0.5 s into the blend, where a symmetric curve is at 5 of 10.
    EXPECT_NEAR(xs[29], 5.0f, 0.01f) << "half way (ease in and out is symmetric)";
    // After 6 frames a straight line would stand at 1.0, so a lower value shows the slow start.
    EXPECT_LT(xs[5], 10.0f * (6.0f / 60.0f)) << "eases in";
    // The camera may pause but must not step back on its way.
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i], xs[i - 1]);
    EXPECT_FLOAT_EQ(xs.back(), 10.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 30.0f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 1e-3f);
}

// Relies on the zero blend time from SetUp: one step after the second camera appears, the move is
// complete.
TEST_F(CameraRig, ZeroBlendCuts) {
    Virtual("a", {0, 0, 0}, 10);
    world.Step();
    Virtual("b", {10, 0, 0}, 20);
    world.Step();
    EXPECT_FLOAT_EQ(cameraPosition().x, 10.0f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraRig, ImpulsesShakeAndSettle) {
    VirtualCamera& v = Virtual("a", {3, 4, 5}, 10);
    auto* source = v.sceneObject().AddComponent<ImpulseSource>();
    source->amplitude(0.5f);
    source->duration(0.5f);
    world.Step();
    // Compared exactly: with no impulse running, nothing may be added to the pose.
    EXPECT_EQ(cameraPosition(), Vector3(3, 4, 5));
    source->GenerateImpulse(2.0f);
    float largest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        world.Step();
        largest = std::max(largest, Vector3::Distance(cameraPosition(), {3, 4, 5}));
    }
    EXPECT_GT(largest, 0.01f) << "it shook";
    // Force 2 times amplitude 0.5 allows 1.0 on each axis, so the longest offset is the diagonal
    // of a unit cube, the square root of 3.
    EXPECT_LE(largest, 1.0f * std::sqrt(3.0f)) << "never beyond force x amplitude per axis";
    world.Step(20);
    // The list of impulses is reached without an object, so a finished impulse has to remove
    // itself from it.
    EXPECT_EQ(CameraImpulses::activeCount(), 0);
    EXPECT_EQ(cameraPosition(), Vector3(3, 4, 5)) << "back on the virtual camera";
}

// A camera settled on its virtual camera keeps that pose without writing it each frame; every change
// below must still reach it in the next frame.
TEST_F(CameraRig, SettledCameraFollowsEveryChange) {
    // Both cameras get a parent of their own, so that a move which comes only from a parent can be
    // tested on either side.
    SceneObject& rig = SceneObject::Create("Rig");
    VirtualCamera& v = Virtual("a", {3, 4, 5}, 10);
    v.transform().SetParent(&rig.transform(), true);
    auto* source = v.sceneObject().AddComponent<ImpulseSource>();
    source->amplitude(0.5f);
    source->duration(0.5f);
    SceneObject& dolly = SceneObject::Create("Dolly");
    dolly.transform().position({100, 0, 0});
    camera->transform().SetParent(&dolly.transform(), true);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool shakes = false;
    };
    // The cases run in order on the same scene and their changes add up, so the check reads its
    // target from the virtual camera and uses no fixed numbers.
    const std::vector<Case> cases = {
        {"the virtual camera moves",
         [&] {
             v.transform().localPosition({1, 2, 3});
         }},
        {"the virtual camera turns", [&] { v.transform().localRotation(Quaternion::Euler(0, 45, 0)); }},
        {"the virtual camera's parent moves",
         [&] {
             rig.transform().position({0, 10, 0});
         }},
        {"the camera is moved away",
         [&] {
             camera->transform().position({-7, 7, -7});
         }},
        {"the camera is turned away", [&] { camera->transform().rotation(Quaternion::Euler(30, 0, 0)); }},
        {"the camera's parent moves",
         [&] {
             dolly.transform().position({-50, 0, 0});
         }},
        {"the field of view changes", [&] { v.fieldOfView(35.0f); }},
        {"an impulse starts", [&] { source->GenerateImpulse(2.0f); }, true},
    };
    // Lets the camera settle first, so that even the first change meets a camera at rest.
    world.Step(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        world.Step();
        // Read after the step, since several changes move the virtual camera itself.
        const Vector3 target = v.transform().position();
        if (c.shakes) {
            float largest = Vector3::Distance(cameraPosition(), target);
            // The step sits in the loop header, so each round measures the current frame before
            // moving on. The largest distance is kept because a shake can pass close to the centre
            // in a single frame.
            for (int frame = 0; frame < 10; ++frame, world.Step())
                largest = std::max(largest, Vector3::Distance(cameraPosition(), target));
            EXPECT_GT(largest, 1e-3f);
            world.Step(60); // the shake is over
        }
        EXPECT_LT(Vector3::Distance(cameraPosition(), target), 1e-4f);
        EXPECT_TRUE(Quaternion::Approximately(camera->transform().rotation(), v.transform().rotation()));
        EXPECT_FLOAT_EQ(camera->fieldOfView(), v.fieldOfView());
        // Brings the camera back to rest; without this the next change could be picked up only
        // because the last one was still being followed.
        world.Step(2); // settled again
    }
}

TEST(PerlinNoise, IsSmoothBoundedAndRepeatable) {
    // Gradient noise is zero where both coordinates are whole numbers, which maps to the middle of
    // the 0 to 1 range.
    EXPECT_FLOAT_EQ(PerlinNoise(3.0f, 7.0f), 0.5f) << "lattice points";
    float lo = 1.0f, hi = 0.0f;
    // The row at 0.37 lies between lattice lines, so the samples do not all fall on points fixed
    // at 0.5.
    float previous = PerlinNoise(0.0f, 0.37f);
    // 2000 steps of 0.01 take x to 20 and so cross many lattice cells, where a seam would show as
    // a jump above 0.05.
    for (int i = 1; i <= 2000; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        const float v = PerlinNoise(x, 0.37f);
        EXPECT_LE(std::fabs(v - previous), 0.05f) << "smooth at " << x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        previous = v;
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // A constant 0.5 would pass all the other checks.
    EXPECT_GT(hi - lo, 0.3f) << "it varies";
    EXPECT_EQ(PerlinNoise(12.3f, 4.56f), PerlinNoise(12.3f, 4.56f));
}

} // namespace
