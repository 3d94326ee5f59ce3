/*
 * Tests a controller that keeps one virtual camera enabled for the current category of an enum.
 * Requests arrive as OnCameraChangeStart events on the static event bus, and each switch that
 * takes place is answered with OnCameraChangeComplete, which the fixture records. Requests that
 * carry the wrong type, nothing, or a category without a camera must leave everything as it was.
 * The camera brain picks up the enabled camera on the next world step.
 */
#include "services/camera/CameraController.h"

#include "core/events/GameEventHandler.h"
#include "engine/camera/CameraBrain.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

// Each value stands for one case: Wide and Close have cameras, Aerial is listed with a null
// camera, and Unlisted is not in the controller's list.
enum class Shot { Wide = 0, Close = 1, Aerial = 2, Unlisted = 3 };
// Shares both the name and the number of Shot::Wide, so a request that carries it can be told
// apart only by its type.
enum class Other { Wide = 0 };

} // namespace

// The registration stands at file scope, so the unnamed namespace is closed before it and opened
// again after it.
ZR_ENUM(Shot, "CameraControllerTest::Shot", Wide, Close, Aerial, Unlisted)
ZR_ENUM(Other, "CameraControllerTest::Other", Wide)

namespace {

class ShotController : public Corvane::CameraUtils::CameraController<Shot> {};

// Builds a main camera with a brain, two virtual cameras and a listener for finished switches.
// Tests then add a controller with MakeController.
class CameraSwitching : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus is static and its listeners outlive a test, so any left by another test are
        // removed first.
        GameEventHandler::ClearAllActionEvents();
        engine::SceneObject& main = engine::SceneObject::Create("Main Camera");
        // The controller is not handed the main camera; the tag is there for it to be found by.
        main.tag("MainCamera");
        mainCamera = main.AddComponent<engine::Camera>();
        brain = main.AddComponent<engine::CameraBrain>();
        // With no blend time a switch is complete at the next step, and the brain's active camera
        // can be compared right away.
        brain->defaultBlend(0.0f);
        for (Shot shot : {Shot::Wide, Shot::Close}) {
            auto* camera = engine::SceneObject::Create("vcam").AddComponent<engine::VirtualCamera>();
            cameras[shot] = camera;
        }
        // Registered before any controller exists, so the event raised for the start category is
        // recorded as well.
        GameEventHandler::AddActionEvent(CameraEventCode::OnCameraChangeComplete,
                                         GameEventHandler::ParamAction([this](const Payload& payload) {
                                             completed.push_back(payload.at(0).Get<Shot>());
                                         }));
    }
    // The listener captures this fixture, so it has to be gone before the fixture is destroyed.
    void TearDown() override { GameEventHandler::ClearAllActionEvents(); }

    // Aerial is listed without a camera.
    ShotController& MakeController(Shot start) {
        engine::SceneObject& object = engine::SceneObject::Create("switcher");
        // Inactive while it is set up: the controller applies its start category on activation and
        // needs its cameras by then.
        object.SetActive(false);
        auto* controller = object.AddComponent<ShotController>();
        controller->cameras({{Shot::Wide, cameras[Shot::Wide]},
                             {Shot::Close, cameras[Shot::Close]},
                             {Shot::Aerial, nullptr}});
        controller->startCategory(start);
        object.SetActive(true);
        return *controller;
    }

    // The order is Wide, then Close; the expected lists in the tests below follow it.
    std::vector<bool> Enabled() { return {cameras[Shot::Wide]->enabled(), cameras[Shot::Close]->enabled()}; }

    engine::testing::World world;
    engine::Camera* mainCamera = nullptr;
    engine::CameraBrain* brain = nullptr;
    // The cameras belong to scene objects in the world; these are plain pointers to look them up
    // by category.
    std::map<Shot, engine::VirtualCamera*> cameras;
    std::vector<Shot> completed;
};

TEST_F(CameraSwitching, CreationKeepsOnlyTheStartCameraAndFindsTheMainCamera) {
    ShotController& controller = MakeController(Shot::Close);
    EXPECT_EQ(controller.mainCam(), mainCamera);
    EXPECT_EQ(controller.CurrentCategory(), Shot::Close);
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, true}));
    // Creation counts as a switch, so the start category raises a completion event too.
    EXPECT_EQ(completed, std::vector<Shot>{Shot::Close});
    // The controller only enables and disables cameras; the brain chooses its active one during a
    // step.
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[Shot::Close]);
}

// One row: the start category, the requests sent in order, and the state expected after the last
// of them.
struct RequestCase {
    const char* name;
    Shot start;
    std::vector<Payload> requests;
    Shot finalCategory;
    std::vector<bool> enabled;
    // Includes the event of the start category, so a list with only the start value means that no
    // request caused a switch.
    std::vector<Shot> completed;
};

class CameraRequests : public CameraSwitching, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(CameraRequests, SwitchThroughTheBus) {
    const RequestCase& c = GetParam();
    ShotController& controller = MakeController(c.start);
    for (const Payload& request : c.requests) {
        // The requests go through the bus, not through the controller's own setter, so the check
        // of the payload is tested as well.
        GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, request);
    }
    EXPECT_EQ(controller.CurrentCategory(), c.finalCategory);
    EXPECT_EQ(Enabled(), c.enabled);
    EXPECT_EQ(completed, c.completed);
}

// The last argument turns each row's name into part of the test's name. Names must therefore be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bus, CameraRequests,
    ::testing::Values(
        RequestCase{"ToAnotherCategory",
                    Shot::Wide,
                    {{engine::Boxed(Shot::Close)}},
                    Shot::Close,
                    {false, true},
                    {Shot::Wide, Shot::Close}},
        RequestCase{"SameCategoryAgainRaisesNothing",
                    Shot::Wide,
                    {{engine::Boxed(Shot::Wide)}},
                    Shot::Wide,
                    {true, false},
                    {Shot::Wide}},
        RequestCase{"CategoryWithoutCameraIsIgnored",
                    Shot::Wide,
                    {{engine::Boxed(Shot::Aerial)}},
                    Shot::Wide,
                    {true, false},
                    {Shot::Wide}},
        RequestCase{"CategoryNotListedIsIgnored",
                    Shot::Wide,
                    {{engine::Boxed(Shot::Unlisted)}},
                    Shot::Wide,
                    {true, false},
                    {Shot::Wide}},
        RequestCase{"OtherEnumIsIgnored",
                    Shot::Wide,
                    {{engine::Boxed(Other::Wide)}},
                    Shot::Wide,
                    {true, false},
                    {Shot::Wide}},
        RequestCase{
            "NumberIsIgnored", Shot::Wide, {{engine::Boxed(1)}}, Shot::Wide, {true, false}, {Shot::Wide}},
        RequestCase{
            "EmptyPayloadIsIgnored", Shot::Wide, {Payload{}}, Shot::Wide, {true, false}, {Shot::Wide}},
        RequestCase{"BackAndForth",
                    Shot::Wide,
                    {{engine::Boxed(Shot::Close)}, {engine::Boxed(Shot::Wide)}, {engine::Boxed(Shot::Close)}},
                    Shot::Close,
                    {false, true},
                    {Shot::Wide, Shot::Close, Shot::Wide, Shot::Close}},
        // The start category has no camera, so nothing was on: the first request switches.
        RequestCase{"StartWithoutCameraThenARequest",
                    Shot::Aerial,
                    {{engine::Boxed(Shot::Wide)}},
                    Shot::Wide,
                    {true, false},
                    {Shot::Wide}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CameraSwitching, ADisabledCurrentCameraIsEnabledAgainBySettingItsCategory) {
    ShotController& controller = MakeController(Shot::Wide);
    // The camera is switched off behind the controller's back, while its category stays Wide.
    cameras[Shot::Wide]->enabled(false);
    // Setting the current category again normally does nothing. Here its camera is off, so it is
    // enabled again and a second completion event is raised.
    controller.CurrentCategory(Shot::Wide);
    EXPECT_TRUE(cameras[Shot::Wide]->enabled());
    EXPECT_EQ(completed, (std::vector<Shot>{Shot::Wide, Shot::Wide}));
}

TEST_F(CameraSwitching, TheBrainFollowsTheSwitch) {
    MakeController(Shot::Wide);
    // The first step settles the brain on Wide, so the second check sees a real change and not
    // just a first choice.
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[Shot::Wide]);
    GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, {engine::Boxed(Shot::Close)});
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[Shot::Close]);
}

TEST_F(CameraSwitching, ADestroyedControllerStopsListening) {
    ShotController& controller = MakeController(Shot::Wide);
    engine::Destroy(&controller.sceneObject());
    // The destruction has to be carried out before the request is sent. The controller reference
    // must not be used after this step.
    world.Step();
    GameEventHandler::Invoke(CameraEventCode::OnCameraChangeStart, {engine::Boxed(Shot::Close)});
    EXPECT_FALSE(cameras[Shot::Close]->enabled());
    // Only the event from creation is there: the request reached no controller, so no switch
    // followed.
    EXPECT_EQ(completed, std::vector<Shot>{Shot::Wide});
}

} // namespace
