/*
 * Checks that an element is held inside the chosen screen edges in world coordinates. The element
 * is configured while inactive, records its localPos on activation and is clamped when the World
 * steps. Two cases then move the parent and step again, to show that each frame starts from the
 * recorded place and not from the last clamped one.
 */
#include "ui/widgets/ScreenClampedUI.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

// Each flag guards one edge by itself. Depth is not clamped: a local z of 1 under the parent's 7
// ends at 8.
struct ClampCase {
    const char* name;
    bool left, right, bottom, top;
    Vector3 local;      // under a parent at (0, 0, 7)
    float parentMovesX; // after the first frame, then one more frame
    Vector3 expected;   // world position at the end
};

// The screen is 1080 x 1920 pixels.
TEST(ScreenClampedUI, KeepsTheElementInsideTheChosenEdges) {
    // In the case where the parent moves right, local x -20 is first clamped to 0. With the parent
    // at 100 the recorded -20 gives 80, while starting from the clamped place would give 100.
    // Moving left gives 30 - 10 = 20, which is inside and stays.
    const std::vector<ClampCase> cases = {
        {"left edge", true, false, false, false, {-20.0f, 30.0f, 1.0f}, 0.0f, {0.0f, 30.0f, 8.0f}},
        {"left edge, inside: unchanged",
         true,
         false,
         false,
         false,
         {50.0f, -30.0f, 1.0f},
         0.0f,
         {50.0f, -30.0f, 8.0f}},
        {"no left clamp: may leave on the left",
         false,
         true,
         true,
         true,
         {-20.0f, 30.0f, 1.0f},
         0.0f,
         {-20.0f, 30.0f, 8.0f}},
        {"right edge", false, true, false, false, {1100.0f, 30.0f, 1.0f}, 0.0f, {1080.0f, 30.0f, 8.0f}},
        {"bottom edge", false, false, true, false, {5.0f, -40.0f, 1.0f}, 0.0f, {5.0f, 0.0f, 8.0f}},
        {"top edge", false, false, false, true, {5.0f, 2000.0f, 1.0f}, 0.0f, {5.0f, 1920.0f, 8.0f}},
        {"all edges, corner", true, true, true, true, {-5.0f, 5000.0f, 1.0f}, 0.0f, {0.0f, 1920.0f, 8.0f}},
        {"its own place each frame: parent moves right",
         true,
         false,
         false,
         false,
         {-20.0f, 0.0f, 0.0f},
         100.0f,
         {80.0f, 0.0f, 7.0f}},
        {"its own place each frame: parent moves left",
         true,
         false,
         false,
         false,
         {30.0f, 0.0f, 0.0f},
         -10.0f,
         {20.0f, 0.0f, 7.0f}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        // The right and top expectations are these very sizes, so another screen size must stop
        // the test here.
        ASSERT_EQ(engine::Screen::width(), 1080);
        ASSERT_EQ(engine::Screen::height(), 1920);
        engine::SceneObject& parent = engine::SceneObject::Create("Parent");
        parent.transform().position(Vector3(0.0f, 0.0f, 7.0f));
        engine::SceneObject& element = engine::SceneObject::Create("Element", &parent.transform());
        // Activation has to follow the position and the flags, since localPos is taken at that
        // moment.
        element.SetActive(false);
        element.transform().localPosition(c.local);
        auto* clamp = element.AddComponent<ScreenClampedUI>();
        clamp->clampLeft = c.left;
        clamp->clampRight = c.right;
        clamp->clampBottom = c.bottom;
        clamp->clampTop = c.top;
        element.SetActive(true);
        EXPECT_EQ(clamp->localPos, c.local);
        world.Step();
        // Zero means the case ends after its first frame.
        if (c.parentMovesX != 0.0f) {
            parent.transform().position(Vector3(c.parentMovesX, 0.0f, 7.0f));
            world.Step();
        }
        const Vector3 at = element.transform().position();
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
    }
}

} // namespace
