/*
 * Checks float colours, their HSV and 8-bit conversions, and gradients built from colour and alpha
 * keys. Color leaves channels unclamped in plain arithmetic, so values above 1 survive until a
 * clamping step such as Lerp or Color32. A gradient evaluates its colour keys and its alpha keys
 * as two separate tracks and joins the results into one Color.
 */
#include "engine/math/Color.h"
#include "engine/base/Error.h"
#include "engine/math/Color32.h"
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Color;
using engine::Color32;
using engine::Gradient;
using engine::GradientMode;

namespace {
// Compares channel by channel and names the channel in the failure message. The checks do not stop
// at the first mismatch, so one run shows all the channels that differ.
void ExpectNear(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << "r";
    EXPECT_NEAR(actual.g, expected.g, tolerance) << "g";
    EXPECT_NEAR(actual.b, expected.b, tolerance) << "b";
    EXPECT_NEAR(actual.a, expected.a, tolerance) << "a";
}
} // namespace

TEST(Color, ConstantsEqualityAndArithmetic) {
    EXPECT_EQ(Color::red(), Color(1, 0, 0, 1));
    EXPECT_EQ(Color::clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color(), Color::clear());
    EXPECT_EQ(Color(1, 1, 1), Color::white()); // alpha defaults to 1
    // Equality has no tolerance: the nearest float below 1 already differs. Approximately is the
    // tolerant comparison.
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, std::nextafter(1.0f, 0.0f)));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN channel equals another NaN here, unlike with the built-in float comparison.
    EXPECT_EQ(Color(nan, 0, 0, 1), Color(nan, 0, 0, 1));
    // Scaling covers alpha as well and does not clamp it, hence the 2.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 2.0f, Color(0.4f, 0.8f, 1.2f, 2));
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::red()[0], 1.0f);
    EXPECT_THROW((void)Color::red()[4], engine::IndexOutOfRangeError);
    EXPECT_TRUE(Color::Approximately(Color(0.1f, 0.2f, 0.3f, 1), Color(0.1f, 0.2f, 0.3000001f, 1)));
    EXPECT_FALSE(Color::Approximately(Color(0.1f, 0.2f, 0.3f, 1), Color(0.1f, 0.2f, 0.3001f, 1)));
}

TEST(Color, LerpClampsAndLerpUnclampedOvershoots) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    ExpectNear(Color::LerpUnclamped(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 1.2f),
               Color(1.2f, 1.2f, 1.2f, 1.2f));
}

TEST(Color, RgbToHsv) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // For (0.2, 0.4, 0.8) the spread is 0.6, so s = 0.6 / 0.8 = 0.75 and h = (4 + (0.2 - 0.4) /
    // 0.6) / 6 = 11/18. Magenta would come out at -1/6 and is wrapped to 5/6. Greys have no hue
    // and report 0 for h and s.
    const Case cases[] = {
        {Color(1, 0, 0), 0.0f, 1.0f, 1.0f},
        {Color(0, 1, 0), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color(0, 0, 1), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1, 0, 1), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color(0.2f, 0.4f, 0.8f), 11.0f / 18.0f, 0.75f, 0.8f},
        {Color(0.3f, 0.3f, 0.3f), 0.0f, 0.0f, 0.3f},
        {Color(0, 0, 0), 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting at -1, a value no case expects, exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
    }
}

TEST(Color, HsvRoundTrips) {
    // Steps of 0.125 are exact in binary, so the loops land on 1.0 precisely and cover 9 * 9 * 9
    // colours.
    for (float r = 0; r <= 1.0f; r += 0.125f)
        for (float g = 0; g <= 1.0f; g += 0.125f)
            for (float b = 0; b <= 1.0f; b += 0.125f) {
                float h, s, v;
                Color::RGBToHSV(Color(r, g, b), h, s, v);
                EXPECT_GE(h, 0.0f);
                // Hue stays below 1, because 1 would be a second name for red.
                EXPECT_LT(h, 1.0f);
                ExpectNear(Color::HSVToRGB(h, s, v), Color(r, g, b, 1), 2e-6f);
            }
}

TEST(Color, HsvToRgbHdrKeepsValuesAboveOne) {
    ExpectNear(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true), Color(2, 0, 0, 1));
    ExpectNear(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color(1, 0, 0, 1));
    ExpectNear(Color::HSVToRGB(0.5f, 0.0f, 3.0f, true), Color(3, 3, 3, 1));
    ExpectNear(Color::HSVToRGB(0.5f, 0.0f, 3.0f, false), Color(1, 1, 1, 1));
    ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color(1, 0, 0, 1)); // hue 1 wraps to red
    // Brightening a colour through HSV: (0.5, 0.25, 0.25) doubled in value.
    float h, s, v;
    Color::RGBToHSV(Color(0.5f, 0.25f, 0.25f), h, s, v);
    // Value becomes 0.5 * 2.5 = 1.25 and saturation stays 0.5, so the lower channels are 1.25 * (1
    // - 0.5) = 0.625. Without the HDR flag, red would be cut to 1.
    ExpectNear(Color::HSVToRGB(h, s, v * 2.5f, true), Color(1.25f, 0.625f, 0.625f, 1));
}

TEST(Color32, ConversionRoundsHalfToEvenAndClamps) {
    struct Case {
        float in;
        uint8_t out;
    };
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 127.5 gives 128. Out-of-range
    // input is clamped and NaN becomes 0.
    const Case cases[] = {{0.0f, 0},
                          {1.0f, 255},
                          {0.5f, 128} /* 127.5 */,
                          {0.5f / 255.0f, 0},
                          {1.5f / 255.0f, 2},
                          {2.0f, 255},
                          {-1.0f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out) << c.in;
    const Color back = Color32(51, 102, 255, 0);
    ExpectNear(back, Color(0.2f, 0.4f, 1.0f, 0.0f));
    EXPECT_EQ(Color32(back), Color32(51, 102, 255, 0));
    // Interpolating bytes truncates instead of rounding: halfway from 0 to 255 is 127.5 and gives
    // 127, where the conversion from float gives 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 100, 10), 0.5f), Color32(127, 127, 50, 5));
}

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color::white());
    EXPECT_EQ(g.colorKeys().size(), 2u);
}

TEST(Gradient, BlendInterpolatesColourAndAlphaSeparately) {
    Gradient g;
    // Colour keys are given out of order on purpose. Alpha falls from 1 to 0 by time 0.5, on a
    // different schedule from the colours.
    g.SetKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    EXPECT_EQ(g.colorKeys().front().time, 0.0f); // sorted
    ExpectNear(g.Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0));
    // Colour is a quarter of the way from red to blue, while alpha is already halfway through its
    // own span.
    ExpectNear(g.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.5f));
    ExpectNear(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    ExpectNear(g.Evaluate(2.0f), Color(0, 0, 1, 0));
}

TEST(Gradient, FixedHoldsEachKeyUpToItsTime) {
    Gradient g;
    g.mode(GradientMode::Fixed);
    g.SetKeys({{Color::red(), 0.3f}, {Color::green(), 0.6f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}});
    EXPECT_EQ(g.Evaluate(0.0f), Color::red());
    // A key's time belongs to that key, so 0.3 is still red and the next colour starts just after
    // it.
    EXPECT_EQ(g.Evaluate(0.3f), Color::red());
    EXPECT_EQ(g.Evaluate(0.31f), Color::green());
    EXPECT_EQ(g.Evaluate(0.6f), Color::green());
    EXPECT_EQ(g.Evaluate(0.9f), Color::blue());
}

TEST(Gradient, EqualityByKeysAndMode) {
    Gradient a, b;
    EXPECT_EQ(a, b);
    b.mode(GradientMode::Fixed);
    EXPECT_NE(a, b);
    // Restoring the mode leaves the alpha keys as the only difference for the last check.
    b.mode(GradientMode::Blend);
    b.alphaKeys({{0.5f, 0.0f}});
    EXPECT_NE(a, b);
}
