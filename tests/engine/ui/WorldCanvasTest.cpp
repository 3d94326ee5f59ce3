#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

// A camera at (0, 0, -10) looking along +z over an 800 x 600 screen.
Camera& MakeCamera(bool orthographic) {
    Screen::SetResolution(800, 600);
    SceneObject& o = SceneObject::Create("Camera");
    o.tag("MainCamera");
    o.transform().position({0, 0, -10});
    auto* camera = o.AddComponent<Camera>();
    camera->orthographic(orthographic);
    camera->orthographicSize(3);
    return *camera;
}

// A world canvas of 200 x 100 units shown 0.01 world units per unit (2 x 1 in the world), centred on
// `centre`, turned by `yaw` degrees about the vertical.
Canvas& MakeWorldCanvas(const std::string& name, const Vector3& centre, float yaw = 0.0f) {
    // The mode is set before the canvas wakes, as content does: a canvas that wakes on the screen
    // covers it.
    SceneObject& o = SceneObject::Create(name);
    o.SetActive(false);
    auto* rect = o.AddComponent<RectTransform>();
    auto* canvas = o.AddComponent<Canvas>();
    canvas->renderMode(RenderMode::WorldSpace);
    o.SetActive(true);
    rect->sizeDelta({200, 100});
    o.transform().position(centre);
    o.transform().rotation(Quaternion::Euler(0, yaw, 0));
    o.transform().localScale({0.01f, 0.01f, 0.01f});
    o.AddComponent<GraphicRaycaster>();
    if (EventSystem::current() == nullptr) SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    return *canvas;
}

struct HelperCase {
    const char* name;
    bool orthographic;
    Vector3 canvasCentre;
    float yaw;
    Vector2 local; // a point of the canvas rectangle, in its own units (pivot at the centre)
};

class RectHelpers : public ::testing::TestWithParam<HelperCase> {};

// World point -> screen point -> local point comes back to where it started, through either camera.
TEST_P(RectHelpers, ScreenAndLocalPointsRoundTripThroughTheCanvasCamera) {
    testing::World world;
    const HelperCase& c = GetParam();
    Camera& camera = MakeCamera(c.orthographic);
    Canvas& canvas = MakeWorldCanvas("World", c.canvasCentre, c.yaw);
    const RectTransform& rect = *canvas.rectTransform();
    EXPECT_EQ(RectTransformUtility::EventCamera(canvas), &camera);

    const Vector3 worldPoint = rect.TransformPoint({c.local.x, c.local.y, 0});
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, worldPoint);
    const Vector3 expected = camera.WorldToScreenPoint(worldPoint);
    EXPECT_NEAR(screen.x, expected.x, 1e-3f);
    EXPECT_NEAR(screen.y, expected.y, 1e-3f);

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, &camera, local));
    EXPECT_NEAR(local.x, c.local.x, 0.05f);
    EXPECT_NEAR(local.y, c.local.y, 0.05f);
    Vector3 back;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, &camera, back));
    EXPECT_NEAR((back - worldPoint).magnitude(), 0.0f, 1e-3f);
    const bool inside = std::abs(c.local.x) <= 100 && std::abs(c.local.y) <= 50;
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, screen, &camera), inside);

    // The world corners go round from the bottom-left, 2 x 1 world units.
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_NEAR((corners[2] - corners[1]).magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR((corners[1] - corners[0]).magnitude(), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, RectHelpers,
                         ::testing::Values(HelperCase{"PerspectiveCentre", false, {0, 0, 0}, 0, {0, 0}},
                                           HelperCase{"PerspectiveCorner", false, {1, 0.5f, 2}, 0, {90, -40}},
                                           HelperCase{"PerspectiveTurned", false, {0, 0, 0}, 40, {-60, 20}},
                                           HelperCase{"PerspectiveOutside", false, {0, 0, 0}, 0, {150, 0}},
                                           HelperCase{"OrthographicCentre", true, {0, 0, 0}, 0, {0, 0}},
                                           HelperCase{"OrthographicFar", true, {-1, 1, 30}, 0, {-80, 45}},
                                           HelperCase{"OrthographicTurned", true, {0, 0, 0}, -50, {70, -30}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RectHelpers, OverlaysUseScreenPixelsAndAPlaneBehindTheCameraIsNotHit) {
    testing::World world;
    Canvas& overlay = MakeCanvas();
    RectTransform& button = MakeRect(overlay.transform(), "Button", 100, 100, 50, 20);
    EXPECT_EQ(RectTransformUtility::EventCamera(overlay), nullptr);
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {12, 34, 56}), (Vector2{12, 34}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {110, 105}, nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    EXPECT_NEAR(local.y, 5.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {149, 119}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {151, 105}, nullptr));

    Camera& camera = MakeCamera(false);
    Canvas& behind = MakeWorldCanvas("Behind", {0, 0, -20});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*behind.rectTransform(), {400, 300},
                                                                          &camera, local));
}

// Clicks reach a button on a world canvas through its camera, nearest canvas first, and never one that
// an overlay covers.
class WorldCanvasClicks : public ::testing::Test {
protected:
    void SetUp() override {
        MakeCamera(false);
        Canvas& near = MakeWorldCanvas("Near", {0, 0, 0});
        Canvas& far = MakeWorldCanvas("Far", {0, 0, 5});
        // Rectangles from their canvas's bottom-left corner: the near button covers its left half.
        AddButton(near, "NearButton", 0, 0, 100, 100);
        AddButton(far, "FarButton", 0, 0, 200, 100);
        // The overlay covers the right-hand quarter of the screen, and a world canvas is behind it there.
        AddButton(MakeCanvas("Overlay"), "OverlayButton", 600, 0, 200, 600);
        AddButton(MakeWorldCanvas("Covered", {5, 0, 0}), "CoveredButton", 0, 0, 200, 100);
    }
    void AddButton(Canvas& canvas, const std::string& name, float x, float y, float w, float h) {
        RectTransform& rect = MakeRect(canvas.transform(), name, x, y, w, h);
        rect.sceneObject().AddComponent<Image>();
        auto* button = rect.sceneObject().AddComponent<Button>();
        button->onClick().AddListener(WiredEvent<>::Listener([this, name] { clicks.push_back(name); }));
    }
    void Tap(const Vector3& worldPoint) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(worldPoint);
        InputFeed::Play(std::make_shared<InputScript>(
            InputScript::Parse("0 tap " + std::to_string(static_cast<int>(screen.x)) + " " +
                               std::to_string(static_cast<int>(screen.y)) + "\n")));
        world.Step(3);
    }
    testing::World world;
    std::vector<std::string> clicks;
};

TEST_F(WorldCanvasClicks, ReachTheNearestWorldButtonUnderThePointerAndNotOneUnderAnOverlay) {
    // The near canvas's button covers its left half; its right half shows the far canvas behind.
    Tap({-0.5f, 0, 0});
    Tap({0.5f, 0, 0});
    Tap({5, 0, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"NearButton", "FarButton", "OverlayButton"}));

    std::vector<RaycastResult> results;
    PointerEventData e;
    e.position = {400, 300};
    EventSystem::current()->RaycastAll(e, results);
    ASSERT_GE(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject->name(), "NearButton");
    EXPECT_EQ(results[0].sortingOrder, std::numeric_limits<int>::min());
    // Along the ray from the near plane (0.3 in front of the camera) to the canvas.
    EXPECT_NEAR(results[0].distance, 9.7f, 1e-3f);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

using namespace uitest;

// A canvas that woke on the screen and is turned to world space in code keeps the screen's size, then
// takes sizes from code; its children keep their places, and later frames no longer fit it to the screen.
TEST(WorldCanvas, AScreenCanvasTurnedToWorldSpaceInCodeTakesItsSizeFromCode) {
    testing::World world;
    Screen::SetResolution(800, 600);
    Canvas& canvas = MakeCanvas("Turned");
    RectTransform& child = MakeRect(canvas.transform(), "Child", 100, 50, 40, 20);
    world.Step(1);
    RectTransform& root = *canvas.rectTransform();
    ASSERT_EQ(root.rectSize(), (Vector2{800, 600}));
    const Vector3 childAt = child.position();

    canvas.renderMode(RenderMode::WorldSpace);
    EXPECT_EQ(root.rectSize(), (Vector2{800, 600}));
    EXPECT_EQ(root.sizeDelta(), (Vector2{800, 600}));
    EXPECT_EQ(child.position(), childAt);

    root.sizeDelta({200, 100});
    root.localScale({0.01f, 0.01f, 0.01f});
    world.Step(2);
    EXPECT_EQ(root.rectSize(), (Vector2{200, 100}));
    EXPECT_EQ(root.localScale(), (Vector3{0.01f, 0.01f, 0.01f}));
}

} // namespace
} // namespace engine
