#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

// One frame after each change of the screen or of the scaler's settings the canvas has the new factor
// and covers the screen with it (the scaler keeps its last factor while neither changes).
struct ScalerStep {
    int width, height;
    CanvasScaler::ScaleMode mode;
    float scaleFactor;
    Vector2 referenceResolution;
    float match;
    float expected;
};

TEST(CanvasScaler, FollowsEveryChangeOfTheScreenAndItsSettings) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.sceneObject().AddComponent<CanvasScaler>();
    using Mode = CanvasScaler::ScaleMode;
    const ScalerStep steps[] = {
        {.width = 1080,
         .height = 1920,
         .mode = Mode::ScaleWithScreenSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 1920},
         .match = 0,
         .expected = 1},
        {.width = 540,
         .height = 960,
         .mode = Mode::ScaleWithScreenSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 1920},
         .match = 0,
         .expected = 0.5f},
        {.width = 540,
         .height = 1920,
         .mode = Mode::ScaleWithScreenSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 1920},
         .match = 0,
         .expected = 0.5f},
        {.width = 540,
         .height = 1920,
         .mode = Mode::ScaleWithScreenSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 1920},
         .match = 1,
         .expected = 1},
        {.width = 540,
         .height = 1920,
         .mode = Mode::ScaleWithScreenSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 960},
         .match = 1,
         .expected = 2},
        {.width = 540,
         .height = 1920,
         .mode = Mode::ConstantPixelSize,
         .scaleFactor = 1,
         .referenceResolution = {1080, 960},
         .match = 1,
         .expected = 1},
        {.width = 540,
         .height = 1920,
         .mode = Mode::ConstantPixelSize,
         .scaleFactor = 4,
         .referenceResolution = {1080, 960},
         .match = 1,
         .expected = 4},
    };
    for (const ScalerStep& step : steps) {
        SCOPED_TRACE(::testing::Message()
                     << step.width << "x" << step.height << " expecting " << step.expected);
        Screen::SetResolution(step.width, step.height);
        scaler->uiScaleMode = step.mode;
        scaler->scaleFactor = step.scaleFactor;
        scaler->referenceResolution = step.referenceResolution;
        scaler->matchWidthOrHeight = step.match;
        world.Step(1);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), step.expected);
        const Vector2 size = canvas.rectTransform()->rectSize();
        EXPECT_FLOAT_EQ(size.x * step.expected, static_cast<float>(step.width));
        EXPECT_FLOAT_EQ(size.y * step.expected, static_cast<float>(step.height));
    }
}

} // namespace
} // namespace engine
