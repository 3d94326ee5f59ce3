/*
 * Checks the easing functions in two ways. A parameterized table compares EvaluateEase with values
 * worked out by hand at chosen times, and plain tests check properties such as the two ends, the
 * overshoot and the names. The loops over the enum rely on its values being contiguous up to
 * Custom.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float k_Pi = 3.14159265358979f;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchFormula) {
    const auto& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

const float s = k_DefaultOvershoot;

INSTANTIATE_TEST_SUITE_P(
    FixedPoints, EaseValues,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
        EaseCase{Ease::OutQuad, 0.5f, 0.75f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InQuint, 0.5f, 0.03125f}, EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{Ease::InOutQuint, 0.75f, 1.0f - 0.5f * 0.03125f},
        EaseCase{Ease::InSine, 0.5f, 1.0f - std::cos(k_Pi / 4.0f)},
        EaseCase{Ease::OutSine, 0.5f, std::sin(k_Pi / 4.0f)}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
        EaseCase{Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)}, EaseCase{Ease::InExpo, 0.0f, 0.0f},
        EaseCase{Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)}, EaseCase{Ease::OutExpo, 1.0f, 1.0f},
        EaseCase{Ease::InOutExpo, 0.25f, 0.5f * std::pow(2.0f, -5.0f)}, EaseCase{Ease::InCirc, 0.6f, 0.2f},
        EaseCase{Ease::OutCirc, 0.4f, 0.8f}, EaseCase{Ease::InBack, 0.5f, 0.125f * (s + 1.0f) - 0.25f * s},
        EaseCase{Ease::OutBack, 0.5f, -0.125f * (s + 1.0f) + 0.25f * s + 1.0f},
        EaseCase{Ease::OutBounce, 0.2f, 7.5625f * 0.04f}, EaseCase{Ease::OutBounce, 1.0f, 1.0f},
        EaseCase{Ease::InBounce, 0.8f, 1.0f - 7.5625f * 0.04f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        EaseCase{Ease::OutElastic, 0.1f,
                 std::pow(2.0f, -1.0f) * std::sin((0.1f - 0.075f) * 2.0f * k_Pi / 0.3f) + 1.0f},
        EaseCase{Ease::InElastic, 0.9f,
                 -std::pow(2.0f, -1.0f) * std::sin((-0.1f - 0.075f) * 2.0f * k_Pi / 0.3f)}),
    // "InOutQuad_at_0_25": the ease and the time it is read at.
    [](const ::testing::TestParamInfo<EaseCase>& test) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so the time is part of the name. 0.25 prints as "0.250000" and is cut to "0.25",
        // while 1.0 is cut to "1." and then loses its point too.
        std::string at = std::to_string(test.param.t);
        at.erase(at.find_last_not_of('0') + 1);
        if (at.back() == '.') at.pop_back();
        for (char& ch : at)
            if (ch == '.') ch = '_';
        return std::string(EaseName(test.param.ease)) + "_at_" + at;
    });

TEST(Ease, EveryNamedEaseStartsAtZeroAndEndsAtOne) {
    // Custom is the bound and is left out here, whereas the name test below includes it.
    for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Custom); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-5f) << EaseName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-5f) << EaseName(ease);
    }
}

TEST(Ease, BackOvershootsBelowZeroAndAboveOne) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f, 3.0f), EvaluateEase(Ease::OutBack, 0.8f));
}

TEST(Ease, NamesRoundTrip) {
    for (int e = 0; e <= static_cast<int>(Ease::Custom); ++e) {
        // An ease that parses without being written would stay Linear and fail the comparison for
        // every other value.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(TryParseEase(EaseName(static_cast<Ease>(e)), parsed));
        EXPECT_EQ(parsed, static_cast<Ease>(e));
    }
    Ease unused;
    EXPECT_FALSE(TryParseEase("OutWobble", unused));
}

} // namespace
} // namespace engine
