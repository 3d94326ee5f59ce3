/*
 * Drives a root canvas through a row of changes and checks, one frame after each, that it again
 * covers the whole screen. The first test feeds a table of screen sizes and scaler settings to one
 * scaler and compares the resulting factor; the second has no scaler and disturbs the canvas and
 * its rectangle directly. In both, a single canvas lives through all the cases, so each case
 * starts from the state the previous one left, and their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
    // Read only in ScaleWithScreenSize mode: the first ConstantPixelSize step keeps {1080, 960}
    // and a match of 1, which gave 2 just before, yet expects 1.
    Vector2 referenceResolution;
    // 0 takes the factor from the widths, 1 from the heights. On a 540x1920 screen with a
    // 1080x1920 reference that is 540 / 1080 = 0.5 or 1920 / 1920 = 1.
    float match;
    float expected;
};

TEST(CanvasScaler, FollowsEveryChangeOfTheScreenAndItsSettings) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    auto* scaler = canvas.sceneObject().AddComponent<CanvasScaler>();
    using Mode = CanvasScaler::ScaleMode;
    // After the second entry, each step changes one input of the one before it, so a wrong factor
    // points at the input that was not picked up.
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
        // The rectangle is measured in canvas units, so it must be multiplied by the factor to
        // give pixels: at 540x1920 and 0.5 it is 1080x3840.
        const Vector2 size = canvas.rectTransform()->rectSize();
        EXPECT_FLOAT_EQ(size.x * step.expected, static_cast<float>(step.width));
        EXPECT_FLOAT_EQ(size.y * step.expected, static_cast<float>(step.height));
    }
}

// A root canvas keeps its fit while nothing it reads or writes changes; after each change below it covers
// the screen again in the next frame.
TEST(CanvasFit, FollowsEveryChangeOfTheScreenTheFactorAndItsRectangle) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = *canvas.rectTransform();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The changes add up: the 400x300 screen and the factor of 2 stay in force for the later
    // cases, which therefore expect a 200x150 rectangle.
    const std::vector<Case> cases = {
        {"the screen shrinks", [] { Screen::SetResolution(400, 300); }},
        {"the scale factor grows", [&] { canvas.scaleFactor(2.0f); }},
        {"it is moved",
         [&] {
             rect.localPosition({10, 20, 30});
         }},
        {"it is turned", [&] { rect.localRotation(Quaternion::Euler(0, 0, 30)); }},
        {"it is scaled",
         [&] {
             rect.localScale({3, 3, 3});
         }},
        {"its pivot moves",
         [&] {
             rect.pivot({0, 0});
         }},
        {"its size is released", [&] { rect.ReleaseRootSize(); }},
        {"its size is set in code",
         [&] {
             rect.ReleaseRootSize();
             rect.sizeDelta({10, 10});
         }},
    };
    // Fits the canvas once before the first change, so that every case disturbs a fit already
    // made.
    world.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        world.Step(1);
        const float factor = canvas.scaleFactor();
        // Read after the change, since the first case alters the screen itself.
        const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        EXPECT_EQ(rect.rectSize() * factor, screen);
        EXPECT_EQ(rect.localScale(), Vector3(factor, factor, factor));
        EXPECT_EQ(rect.localRotation(), Quaternion::identity());
        // The pivot point sits at its own share of the screen, so the expected position moves with
        // it: a pivot of {0, 0} puts it at the origin, whatever position was set before.
        EXPECT_EQ(rect.localPosition(), Vector3(screen.x * rect.pivot().x, screen.y * rect.pivot().y, 0.0f));
        world.Step(1); // fitted and kept
    }
}

} // namespace
} // namespace engine
