/*
 * Checks the sliced progress bar, the slider with a value label and the overlay effect laid over a
 * slider's fill. The bar and the gradual slider are stepped frame by frame, and their fill, colour
 * or label is compared with values worked out for linear motion. The overlay test instead builds a
 * small slider hierarchy by hand, because the effect works on the slider's fill and does its setup
 * when its object becomes active.
 */
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeIntValue.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiToolkitTypes.h"
#include "ui/progress/AdvancedSlider.h"
#include "ui/progress/ProgressBarVFX.h"
#include "ui/progress/SlicedFilledProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tessarine::GUI::ProgressBar;
using Tessarine::GUI::SlicedFilledImage;
using Tessarine::GUI::SlicedFilledProgressBar;
using Config = ProgressBar::ProgressBarConfig;

// Both numbers are fills from 0 to 1. A quarter of the way from 0 to 6 is 1.5, a fill of 0.15; the
// int bar truncates that to 1, a fill of 0.1. The inverted bar heads for 10 - 6 = 4 and so reaches
// 1 after one frame.
struct SlicedCase {
    const char* name;
    bool inverseValue;
    bool isInt;
    float afterOneFrame;
    float end;
};

// Over 0..10 from 0 to 6, one second, frames of a quarter second; the colour is the gradient at the fill.
TEST(SlicedFilledProgressBar, AnimatesItsFillAndColoursIt) {
    const std::vector<SlicedCase> cases = {
        {"float", false, false, 0.15f, 0.6f},
        {"int truncates", false, true, 0.1f, 0.6f},
        {"inverted moves from the shown fill", true, false, 0.1f, 0.4f},
    };
    // The gradient runs from black to white, so its red channel equals the position and can be
    // compared with the fill directly.
    engine::Gradient gradient;
    gradient.SetKeys({{engine::Color(0.0f, 0.0f, 0.0f), 0.0f}, {engine::Color(1.0f, 1.0f, 1.0f), 1.0f}},
                     {{1.0f, 0.0f}, {1.0f, 1.0f}});
    for (const SlicedCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& object = engine::SceneObject::Create("Bar");
        auto* image = object.AddComponent<SlicedFilledImage>();
        auto* bar = object.AddComponent<SlicedFilledProgressBar>();
        bar->progressImage(image);
        bar->color(Tessarine::GUI::ColorOrGradient(gradient));
        bar->config(Config(true, false, false, c.inverseValue, 1.0f));
        auto ints = RangeProgress<std::int32_t>::Make(std::make_shared<RangeIntValue>(0, 10), 0);
        auto floats = RangeProgress<float>::Make(std::make_shared<RangeFloatValue>(0.0f, 10.0f), 0.0f);
        if (c.isInt) {
            bar->Init(ints);
            ints->value(6);
        } else {
            bar->Init(floats);
            floats->value(6.0f);
        }
        world.Step(1, 0.25);
        EXPECT_NEAR(image->fillAmount(), c.afterOneFrame, 1e-5);
        EXPECT_NEAR(image->color().r, c.afterOneFrame, 1e-4);
        world.Step(8, 0.25);
        EXPECT_NEAR(image->fillAmount(), c.end, 1e-6);
    }
}

struct LabelCase {
    const char* name;
    bool rich;
    bool builtIn;
    float current;
    float max;
    const char* richText;
    const char* builtInText;
};

TEST(AdvancedSlider, WritesTheDenormalizedValueIntoItsLabel) {
    const std::vector<LabelCase> cases = {
        {"rich text wins", true, true, 3.0f, 10.0f, "3/10", "-"},
        {"built-in text when no rich text", false, true, 3.0f, 10.0f, "-", "3/10"},
        {"no label", false, false, 3.0f, 10.0f, "-", "-"},
        {"halves round to even down", true, false, 2.5f, 10.0f, "2/10", "-"},
        {"halves round to even up", true, false, 3.5f, 10.0f, "4/10", "-"},
        {"maximum in float text", true, false, 1.2f, 2.5f, "1/2.5", "-"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        auto* slider = engine::SceneObject::Create("Slider").AddComponent<AdvancedSlider>();
        auto* rich = engine::SceneObject::Create("Rich").AddComponent<engine::RichText>();
        auto* builtIn = engine::SceneObject::Create("Text").AddComponent<engine::Text>();
        rich->text("-");
        builtIn->text("-");
        if (c.rich) slider->denormalizedValueRichText = rich;
        if (c.builtIn) slider->denormalizedValueText = builtIn;
        slider->SetDenormalizedValue(c.current, c.max);
        EXPECT_EQ(rich->text(), c.richText);
        EXPECT_EQ(builtIn->text(), c.builtInText);
        // The slider itself holds the unrounded fraction: 2.5 of 10 is 0.25, although the label
        // says 2/10.
        EXPECT_NEAR(slider->value(), c.current / c.max, 1e-6);
    }
}

TEST(AdvancedSlider, GraduallyCountsTowardsTheTarget) {
    engine::testing::World world;
    auto* slider = engine::SceneObject::Create("Slider").AddComponent<AdvancedSlider>();
    auto* label = engine::SceneObject::Create("Text").AddComponent<engine::Text>();
    slider->denormalizedValueText = label;
    // Counts from 0 to 8 out of 10 in one second, so half a second gives 4, a slider value of 0.4.
    slider->GraduallySetDenormalizedValue(0.0f, 8.0f, 10.0f, 1.0f, engine::Ease::Linear);
    world.Step(2, 0.25);
    EXPECT_NEAR(slider->value(), 0.4f, 1e-4);
    EXPECT_EQ(label->text(), "4/10");
    world.Step(4, 0.25);
    EXPECT_NEAR(slider->value(), 0.8f, 1e-6);
    EXPECT_EQ(label->text(), "8/10");
}

TEST(ProgressBarVFX, LaysOneOverlayCopyOverTheFill) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::SceneObject& root = engine::SceneObject::Create("Slider");
    root.AddComponent<engine::RectTransform>();
    engine::SceneObject& area = engine::SceneObject::Create("Fill Area");
    auto* areaRect = area.AddComponent<engine::RectTransform>();
    areaRect->SetParent(&root.transform(), false);
    areaRect->sizeDelta(engine::Vector2(240.0f, 20.0f));
    engine::SceneObject& fill = engine::SceneObject::Create("Fill");
    auto* fillRect = fill.AddComponent<engine::RectTransform>();
    fillRect->SetParent(areaRect, false);
    fillRect->anchoredPosition(engine::Vector2(3.0f, 4.0f));
    auto* fillImage = fill.AddComponent<engine::Image>();
    auto* slider = root.AddComponent<engine::Slider>();
    slider->fillRect = fillRect;

    // The component is added while the object is inactive, so the material is in place before
    // activation runs the setup.
    root.SetActive(false);
    auto* vfx = root.AddComponent<ProgressBarVFX>();
    vfx->progressBarMaterial = std::make_shared<engine::Material>("Overlay");
    root.SetActive(true);

    ASSERT_TRUE(vfx->imageInstance);
    ASSERT_TRUE(vfx->materialInstance);
    EXPECT_NE(vfx->materialInstance, vfx->progressBarMaterial);
    // 240 is the width given to the fill area, the parent of the fill. It is written to the
    // material copy only, so the assigned material can serve other bars with other widths.
    EXPECT_FLOAT_EQ(vfx->materialInstance->GetFloat(ProgressBarVFX::k_WidthProperty), 240.0f);
    EXPECT_FALSE(vfx->progressBarMaterial->HasProperty(ProgressBarVFX::k_WidthProperty));
    engine::Image& overlay = *vfx->imageInstance;
    EXPECT_EQ(overlay.transform().parent(), &fill.transform());
    EXPECT_EQ(overlay.material(), vfx->materialInstance);
    EXPECT_FALSE(overlay.sprite());
    // Anchors from (0, 0) to (1, 1) stretch the overlay over its parent, the fill, and the fill's
    // own offset of (3, 4) is carried over.
    EXPECT_EQ(overlay.rectTransform()->anchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(overlay.rectTransform()->anchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(overlay.rectTransform()->anchoredPosition(), engine::Vector2(3.0f, 4.0f));
    EXPECT_NE(fillImage->GetComponent<engine::Mask>(), nullptr);

    const engine::Image* first = vfx->imageInstance.get();
    // Enabling again must reuse the overlay; a second copy would raise the fill's child count to
    // 2.
    vfx->enabled(false);
    vfx->enabled(true);
    EXPECT_EQ(vfx->imageInstance.get(), first);
    EXPECT_EQ(fill.transform().childCount(), 1);
}

} // namespace
