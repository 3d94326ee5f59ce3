/*
 * Steps image, text and compound progress bars through a test world and checks what they show. A
 * test builds the world first, then a bar with its config, binds a RangeProgress with Init and
 * changes the value through the pointer it kept. The change reaches the bar through
 * onValueChanged, and world.Step moves time on, so a reading depends on the number of frames
 * stepped. Some tests count the handlers on onValueChanged, so that binding, rebinding and
 * destroying a bar leave no extra subscription.
 */
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeIntValue.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "ui/progress/CompoundProgressBar.h"
#include "ui/progress/ImageProgressBar.h"
#include "ui/progress/TextProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Tessarine::GUI::CompoundProgressBar;
using Tessarine::GUI::ImageProgressBar;
using Tessarine::GUI::ProgressBar;
using Tessarine::GUI::TextProgressBar;
using Config = ProgressBar::ProgressBarConfig;

// A quarter second is exact in binary, so four steps add up to exactly one second.
constexpr double k_Frame = 0.25;

std::shared_ptr<RangeProgress<std::int32_t>> IntProgress(std::int32_t min, std::int32_t max,
                                                         std::int32_t value) {
    return RangeProgress<std::int32_t>::Make(std::make_shared<RangeIntValue>(min, max), value);
}

std::shared_ptr<RangeProgress<float>> FloatProgress(float min, float max, float value) {
    return RangeProgress<float>::Make(std::make_shared<RangeFloatValue>(min, max), value);
}

struct ImageBar {
    engine::Image* image = nullptr;
    ImageProgressBar* bar = nullptr;
};

// The image is made Filled and handed to the bar before any Init, which needs it to show the
// value. The bar comes back bound to no progress.
ImageBar MakeImageBar(const Config& config) {
    engine::SceneObject& object = engine::SceneObject::Create("Bar");
    ImageBar out;
    out.image = object.AddComponent<engine::Image>();
    out.image->type(engine::ImageType::Filled);
    out.bar = object.AddComponent<ImageProgressBar>();
    out.bar->progressImage(out.image);
    out.bar->config(config);
    return out;
}

struct AnimationCase {
    const char* name;
    float duration;
    // Multiplies the duration by the new position in the range: 7 of 0..10 turns 2 s into 1.4 s,
    // so the first frame shows 7 * 0.25 / 1.4 = 1.25.
    bool modified;
    // Counts only together with modified, and then scales by one minus the position: 2 s * 0.3 =
    // 0.6 s, so the third frame, at 0.75 s, already shows the end value.
    bool inverseDuration;
    // Fills by one minus the position, so 7 ends at 3. The duration is still scaled by the
    // position itself: the inverted and scaled case gives 3 * 0.25 / 1.4 = 0.535714.
    bool inverseValue;
    // An int bar drops the fraction on the way: 0.875, 1.75 and 2.625 show as 0, 1 and 2.
    bool isInt;
    std::vector<float> shownAfterFrames; // after frames 1, 2 and 3 of 0.25 s
    float end;                           // after ten more frames
};

// A progress over 0..10 at 0 changes to 7 (to 3 shown, when inverted).
TEST(ProgressBar, ImageBarAnimatesAChangeOverTheScaledDuration) {
    const std::vector<AnimationCase> cases = {
        {"no duration shows at once", 0.0f, false, false, false, false, {7.0f, 7.0f, 7.0f}, 7.0f},
        {"no duration, int", 0.0f, true, false, false, true, {7.0f, 7.0f, 7.0f}, 7.0f},
        {"plain float", 2.0f, false, false, false, false, {0.875f, 1.75f, 2.625f}, 7.0f},
        {"plain int truncates", 2.0f, false, false, false, true, {0.0f, 1.0f, 2.0f}, 7.0f},
        {"inverse duration alone changes nothing",
         2.0f,
         false,
         true,
         false,
         false,
         {0.875f, 1.75f, 2.625f},
         7.0f},
        {"scaled by position float", 2.0f, true, false, false, false, {1.25f, 2.5f, 3.75f}, 7.0f},
        {"scaled by position int", 2.0f, true, false, false, true, {1.0f, 2.0f, 3.0f}, 7.0f},
        {"scaled by one minus position float",
         2.0f,
         true,
         true,
         false,
         false,
         {2.916667f, 5.833333f, 7.0f},
         7.0f},
        {"scaled by one minus position int", 2.0f, true, true, false, true, {2.0f, 5.0f, 7.0f}, 7.0f},
        {"inverted float moves from the shown fill",
         2.0f,
         false,
         false,
         true,
         false,
         {0.375f, 0.75f, 1.125f},
         3.0f},
        {"inverted int", 2.0f, false, false, true, true, {0.0f, 0.0f, 1.0f}, 3.0f},
        {"inverted and scaled float",
         2.0f,
         true,
         false,
         true,
         false,
         {0.535714f, 1.071429f, 1.607143f},
         3.0f},
    };
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        ImageBar bar = MakeImageBar(Config(true, c.modified, c.inverseDuration, c.inverseValue, c.duration));
        auto ints = IntProgress(0, 10, 0);
        auto floats = FloatProgress(0.0f, 10.0f, 0.0f);
        if (c.isInt) {
            bar.bar->Init(ints);
        } else {
            bar.bar->Init(floats);
        }
        // The fill is 0 before the change in every case, inverted ones included, so those rise
        // from 0 to 3. A failed ASSERT leaves the whole test, and the remaining cases do not run.
        world.Step(1, k_Frame);
        ASSERT_FLOAT_EQ(bar.image->fillAmount(), 0.0f);
        if (c.isInt) {
            ints->value(7);
        } else {
            floats->value(7.0f);
        }
        for (std::size_t i = 0; i < c.shownAfterFrames.size(); ++i) {
            world.Step(1, k_Frame);
            EXPECT_NEAR(bar.image->fillAmount() * 10.0f, c.shownAfterFrames[i], 1e-4)
                << "after frame " << i + 1;
        }
        // The total is now 3.25 s, past the longest duration of 2 s, so the end value must be
        // reached and held.
        world.Step(10, k_Frame);
        EXPECT_FLOAT_EQ(bar.image->fillAmount() * 10.0f, c.end);
    }
}

TEST(ProgressBar, IntBarShowsOnlyWholeValuesAndEndsOnTheValue) {
    engine::testing::World world;
    ImageBar bar = MakeImageBar(Config(true, false, false, false, 1.0f));
    auto progress = IntProgress(0, 10, 0);
    bar.bar->Init(progress);
    progress->value(10);
    // The fill is read before each step, so the loop covers 0 to 1.2 s and its last step ends at
    // 1.3 s, past the duration. Comparing with the nearest whole number accepts any whole value,
    // because sums of 0.1 s are inexact and truncation may land one lower.
    for (int frame = 0; frame < 13; ++frame) {
        const float shown = bar.image->fillAmount() * 10.0f;
        EXPECT_NEAR(shown, std::round(shown), 1e-5) << "frame " << frame;
        world.Step(1, 0.1);
    }
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 1.0f);
}

TEST(ProgressBar, SecondChangeReplacesTheRunningAnimationFromTheShownFill) {
    engine::testing::World world;
    ImageBar bar = MakeImageBar(Config(true, false, false, false, 1.0f));
    auto progress = FloatProgress(0.0f, 10.0f, 0.0f);
    bar.bar->Init(progress);
    progress->value(8.0f);
    world.Step(2, k_Frame); // shows 4
    progress->value(0.0f);  // back from 4 to 0 over one second
    EXPECT_NEAR(bar.image->fillAmount() * 10.0f, 4.0f, 1e-4);
    world.Step(1, k_Frame);
    // One frame covers a quarter of the way from 4 to 0. Starting from the old target of 8 would
    // show 6 instead.
    EXPECT_NEAR(bar.image->fillAmount() * 10.0f, 3.0f, 1e-4);
    world.Step(10, k_Frame);
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.0f);
}

// A pooled bar bound to a second progress must not follow the first one any more.
TEST(ProgressBar, RebindingFollowsOnlyTheNewProgress) {
    engine::testing::World world;
    ImageBar bar = MakeImageBar(Config(true, false, false, false, 0.0f));
    auto first = IntProgress(0, 10, 2);
    auto second = IntProgress(0, 10, 6);
    const std::size_t idle = first->onValueChanged.HandlerCount();
    bar.bar->Init(first);
    EXPECT_EQ(first->onValueChanged.HandlerCount(), idle + 1);
    bar.bar->Init(second);
    // Binding to the second progress takes the handler off the first. The new fill needs no frame
    // step, as the duration is 0.
    EXPECT_EQ(first->onValueChanged.HandlerCount(), idle);
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.6f);
    first->value(9);
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.6f);
    second->value(3);
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.3f);

    bar.bar->Init(second); // the same progress again: still one subscription
    EXPECT_EQ(second->onValueChanged.HandlerCount(), idle + 1);

    // The subscription must end with the bar. The count is read one frame after Destroy, and the
    // value changes below would otherwise still reach the destroyed bar.
    engine::Destroy(bar.bar->sceneObject());
    world.Step(1, k_Frame);
    EXPECT_EQ(second->onValueChanged.HandlerCount(), idle);
    second->value(5); // nothing runs on the destroyed bar
    first->value(1);
}

TEST(ProgressBar, FlashPulsesWhileFullAndStopsBelow) {
    engine::testing::World world;
    ImageBar bar = MakeImageBar(Config(true, false, false, false, 0.0f));
    // Red has no blue and the flash colour has no red, so one channel tells which end of the pulse
    // is showing.
    const engine::Color red(1.0f, 0.0f, 0.0f, 1.0f);
    const engine::Color flash(0.0f, 0.0f, 1.0f, 1.0f);
    bar.bar->color(Tessarine::GUI::ColorOrGradient(red));
    bar.bar->flashColorWhenFull(true, flash);
    auto progress = IntProgress(0, 10, 10);
    bar.bar->Init(progress);
    const void* key = engine::TargetOf(*bar.image).key;
    EXPECT_TRUE(engine::Tweens::IsTweening(key));
    world.Step(2, k_Frame); // half-way to the flash colour
    EXPECT_NEAR(bar.image->color().b, 1.0f, 1e-4);
    world.Step(2, k_Frame); // back again
    EXPECT_NEAR(bar.image->color().r, 1.0f, 1e-4);
    // One pulse takes a second, half of it each way. The tween is still there afterwards, so the
    // flash repeats.
    EXPECT_TRUE(engine::Tweens::IsTweening(key));
    // Leaving the maximum ends the tween without a frame step and puts back the exact base colour,
    // not a blend.
    progress->value(5);
    EXPECT_FALSE(engine::Tweens::IsTweening(key));
    EXPECT_EQ(bar.image->color(), red);
}

TEST(ProgressBar, EmptyRangeShowsAnEmptyFillAndFlashesAtTheMaximum) {
    engine::testing::World world;
    ImageBar bar = MakeImageBar(Config(true, false, false, false, 0.0f));
    bar.bar->flashColorWhenFull(true);
    // With both limits at 4, the position would be 0 / 0. The bar has to show 0 for it, while a
    // value at the maximum still counts as full and starts the flash.
    auto progress = IntProgress(4, 4, 4);
    bar.bar->Init(progress);
    EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening(engine::TargetOf(*bar.image).key));
}

struct TextCase {
    const char* name;
    std::int32_t flags;
    bool isInt;
    const char* text;
};

TEST(ProgressBar, TextBarWritesTheSelectedParts) {
    using F = TextProgressBar::TextFormat;
    const auto flags = [](std::initializer_list<F> list) {
        std::int32_t out = 0;
        for (F f : list)
            out |= static_cast<std::int32_t>(f);
        return out;
    };
    const std::vector<TextCase> cases = {
        {"no flags write nothing", 0, true, ""},
        {"value", flags({F::Value}), true, "3"},
        {"value and maximum", flags({F::Value, F::MaxValue}), true, "3/10"},
        {"every part", flags({F::Prefix, F::Value, F::MaxValue, F::Postfix}), true, "HP 3/10!"},
        {"prefix and postfix only", flags({F::Prefix, F::Postfix}), true, "HP !"},
        {"float with two decimals", flags({F::Value, F::MaxValue}), false, "2.50/10.00"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        auto* label = object.AddComponent<engine::Text>();
        auto* bar = object.AddComponent<TextProgressBar>();
        bar->textAdapter() =
            Tessarine::GUI::TextAdapter(Tessarine::GUI::TextAdapter::TextType::BuildIn, label);
        bar->format(c.flags);
        // Prefix and postfix are set in every case, so the flags alone decide whether they appear
        // in the text.
        bar->prefix("HP ");
        bar->postfix("!");
        if (c.isInt) {
            bar->Init(IntProgress(0, 10, 3));
        } else {
            bar->Init(FloatProgress(0.0f, 10.0f, 2.5f));
        }
        EXPECT_EQ(bar->textValue(), c.text);
        EXPECT_EQ(label->text(), c.text);
    }
}

TEST(ProgressBar, TextBarCountsFromTheOldValue) {
    engine::testing::World world;
    engine::SceneObject& object = engine::SceneObject::Create("Label");
    auto* label = object.AddComponent<engine::Text>();
    auto* bar = object.AddComponent<TextProgressBar>();
    bar->textAdapter() = Tessarine::GUI::TextAdapter(Tessarine::GUI::TextAdapter::TextType::BuildIn, label);
    bar->config(Config(true, false, false, false, 1.0f));
    auto progress = IntProgress(0, 100, 20);
    bar->Init(progress);
    progress->value(60);
    // Counting starts with the next frame, which then shows 20 + 40 * 0.25 = 30.
    EXPECT_EQ(label->text(), "20");
    world.Step(1, k_Frame);
    EXPECT_EQ(label->text(), "30");
    world.Step(10, k_Frame);
    EXPECT_EQ(label->text(), "60");
}

TEST(ProgressBar, CompoundBindsItsChildrenAndDoesNotFollowItself) {
    engine::testing::World world;
    ImageBar a = MakeImageBar(Config(true, false, false, false, 0.0f));
    ImageBar b = MakeImageBar(Config(true, false, false, false, 0.0f));
    auto* compound = engine::SceneObject::Create("Group").AddComponent<CompoundProgressBar>();
    compound->progressBars({a.bar, b.bar});
    auto progress = FloatProgress(0.0f, 10.0f, 2.0f);
    const std::size_t idle = progress->onValueChanged.HandlerCount();
    compound->Init(progress);
    // Two children give two handlers; a third would mean that the compound follows the progress as
    // well.
    EXPECT_EQ(progress->onValueChanged.HandlerCount(), idle + 2);
    EXPECT_FLOAT_EQ(a.image->fillAmount(), 0.2f);
    progress->value(5.0f);
    EXPECT_FLOAT_EQ(a.image->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(b.image->fillAmount(), 0.5f);
    compound->Init(progress); // binding again keeps one subscription per child
    EXPECT_EQ(progress->onValueChanged.HandlerCount(), idle + 2);
}

TEST(ProgressBar, HiddenByDefaultAfterItsFirstFrame) {
    // The first Config argument decides whether the object stays active. The bar is never bound
    // here, so hiding does not depend on Init.
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        engine::testing::World world;
        ImageBar bar = MakeImageBar(Config(show, false, false, false, 0.0f));
        world.Step(1, k_Frame);
        EXPECT_EQ(bar.bar->sceneObject().activeSelf(), show);
    }
}

} // namespace
