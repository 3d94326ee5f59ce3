/*
 * Checks the settings object that describes an animation's duration and ease, and the helper that
 * applies its ease to a tween. The first two tests read the settings directly: the defaults, the
 * ease taken over on construction, and a duration drawn from a range. The last one runs a real
 * tween halfway and compares its value with what the named ease or the curve gives there.
 */
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/visibility/AnimationConfigExtensions.h"
#include "ui/visibility/AnimationConfigSO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The engine's default ease is shared static state, so it is changed for the construction alone
// and put back before the first check. Reading InCubic afterwards proves that the config stored
// the ease when made and does not look it up on reading.
TEST(AnimationConfig, DefaultsAndTheEaseOfTheTweenEngineWhenMade) {
    engine::testing::World world;
    const engine::Ease before = engine::TweenManager::defaultEase;
    engine::TweenManager::defaultEase = engine::Ease::InCubic;
    const AnimationConfig made;
    engine::TweenManager::defaultEase = before;
    EXPECT_EQ(made.ease(), engine::Ease::InCubic);
    EXPECT_FALSE(made.isRandomizedDuration());
    EXPECT_FLOAT_EQ(made.duration(), 0.5f);
    EXPECT_FLOAT_EQ(made.randomDurationRange().minValue(), 0.25f);
    EXPECT_FLOAT_EQ(made.randomDurationRange().maxValue(), 0.5f);
    EXPECT_FALSE(made.curve().has_value());
    EXPECT_FALSE(made.isCustomEasing());
}

TEST(AnimationConfig, ARandomizedDurationIsDrawnAtEveryRead) {
    engine::testing::World world;
    AnimationConfigSO& config = engine::CreateAsset<AnimationConfigSO>();
    config.isRandomizedDuration(true);
    engine::Random::Script({0.0f, 1.0f, 0.5f});
    EXPECT_FLOAT_EQ(config.duration(), 0.25f);
    EXPECT_FLOAT_EQ(config.duration(), 0.5f);
    EXPECT_FLOAT_EQ(config.duration(), 0.375f);
    // Ends the scripted draws so that the loop below sees real random numbers.
    engine::Random::ClearScript();
    std::set<float> seen;
    for (int i = 0; i < 20; ++i) {
        const float d = config.duration();
        EXPECT_GE(d, 0.25f);
        EXPECT_LE(d, 0.5f);
        seen.insert(d);
    }
    // Leaves room for repeated values among the 20 draws but fails if the duration is drawn once
    // and reused.
    EXPECT_GT(seen.size(), 10u);

    // Two animations started from the one config differ in length.
    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
    engine::Random::Script({0.0f, 1.0f});
    auto first = engine::DOScale(a.transform(), 2.0f, config.duration());
    auto second = engine::DOScale(b.transform(), 2.0f, config.duration());
    EXPECT_FLOAT_EQ(first->Duration(), 0.25f);
    EXPECT_FLOAT_EQ(second->Duration(), 0.5f);
}

struct EaseCase {
    const char* name;
    engine::Ease ease;
    std::optional<engine::AnimationCurve> curve;
    bool custom;
    float halfway; // the tweened value halfway through a tween from 0 to 1
};

// Two steps of 0.25 s bring a 1 s tween to its middle. There InQuad gives 0.5 x 0.5 = 0.25 even
// though a curve is supplied, while Custom follows the curve's middle key to 0.9.
TEST(AnimationConfigExtensions, GivesATweenTheNamedEaseOrTheCurve) {
    engine::AnimationCurve steep;
    steep.AddKey(0.0f, 0.0f);
    steep.AddKey(0.5f, 0.9f);
    steep.AddKey(1.0f, 1.0f);
    const std::vector<EaseCase> cases = {
        {"linear", engine::Ease::Linear, std::nullopt, false, 0.5f},
        {"in quad", engine::Ease::InQuad, steep, false, 0.25f},
        {"the curve", engine::Ease::Custom, steep, true, 0.9f},
        {"custom without a curve is linear", engine::Ease::Custom, std::nullopt, true, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        const AnimationConfig config(false, 1.0f, Range<float>(0.25f, 0.5f), c.ease, c.curve);
        EXPECT_EQ(config.isCustomEasing(), c.custom);
        float value = 0.0f;
        auto tween = engine::Tweens::Float(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
        // Compares addresses: the helper returns the very handle it was given, so calls can be
        // chained.
        EXPECT_EQ(&AnimationConfigExtensions::SetEase(tween, config), &tween);
        world.Step(2, 0.25);
        EXPECT_NEAR(value, c.halfway, 1e-5f);
    }
}

} // namespace
