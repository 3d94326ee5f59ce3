/*
 * Fixes the numeric contract of the scalar helpers in Mathf: tolerances, rounding direction,
 * out-of-range conversions, clamping and angle wrapping. Most tests are tables or single calls on
 * stateless functions, where the boundary values matter more than the ordinary ones. SmoothDamp is
 * the exception, because it carries a velocity from call to call that the caller must own and
 * reset.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Mathf;

namespace {
constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();
// The smallest positive subnormal float, used as the unit for the absolute tolerance near zero.
constexpr float k_FloatMin = std::numeric_limits<float>::denorm_min();
} // namespace

TEST(Mathf, ApproximatelyUsesRelativeAndAbsoluteTolerance) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The comparison is strict: a difference of 7 units passes and one of exactly 8 fails. Near
    // zero the relative part vanishes, so even 1e-30 counts as different from 0. NaN is not
    // approximately equal to itself.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000005f, true},       // difference below 1e-6 x 1
        {1.0f, 1.000002f, false},       // above
        {1000000.0f, 1000000.5f, true}, // relative: 1e-6 x 1e6 = 1
        {1000000.0f, 1000002.0f, false},
        {0.0f, 7.0f * k_FloatMin, true}, // absolute floor: 8 x smallest positive float
        {0.0f, 8.0f * k_FloatMin, false},
        {0.0f, 1e-30f, false},
        {-0.0f, 0.0f, true},
        {k_NaN, k_NaN, false},
    };
    // Both argument orders are tried because the tolerance must not depend on which operand comes
    // first.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, RoundToIntGoesHalfToEven) {
    struct Case {
        float in;
        int32_t out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The neighbours of 2.5 show that
    // the tie rule applies to the exact half and not to values close to it.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},       {2.5f, 2},       {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(-3.5f), -4.0f);
}

TEST(Mathf, IntConversionsOfNaNAndHugeGiveIntMin) {
    // 2147483648.0f is 2^31, one past the largest int32_t. Casting such a value, or NaN, to an
    // integer is undefined in C++, so the range has to be tested before the cast.
    const float values[] = {k_NaN, Mathf::Infinity, Mathf::NegativeInfinity, 3e9f, -3e9f, 2147483648.0f};
    for (float v : values) {
        EXPECT_EQ(Mathf::TruncateToInt(v), Mathf::k_InvalidInt) << v;
        EXPECT_EQ(Mathf::RoundToInt(v), Mathf::k_InvalidInt) << v;
        EXPECT_EQ(Mathf::FloorToInt(v), Mathf::k_InvalidInt) << v;
        EXPECT_EQ(Mathf::CeilToInt(v), Mathf::k_InvalidInt) << v;
    }
    // -2^31 is exactly representable as a float and is a legal result, so the lower bound is
    // inclusive.
    EXPECT_EQ(Mathf::TruncateToInt(-2147483648.0f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mathf::TruncateToInt(2147483520.0f), 2147483520); // largest float below 2^31
    // This needs double precision: as a float the argument would become 2^31 and be rejected. The
    // fraction is dropped before the range matters, so 2147483647.9 still fits.
    EXPECT_EQ(Mathf::TruncateToInt(2147483647.9), 2147483647);
    EXPECT_EQ(Mathf::TruncateToInt(-2147483648.9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mathf::TruncateToLong(std::nan("")), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Mathf::TruncateToLong(1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Mathf::TruncateToLong(-3599.5), -3599);
    EXPECT_EQ(Mathf::TruncateToLong(9007199254740993.0), 9007199254740992); // nearest double
}

TEST(Mathf, TruncationFloorAndCeilDirections) {
    EXPECT_EQ(Mathf::TruncateToInt(2.9f), 2);
    EXPECT_EQ(Mathf::TruncateToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-2.1f), -3);
    EXPECT_EQ(Mathf::CeilToInt(-2.9f), -2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
}

TEST(Mathf, InverseLerpAndLerp) {
    // Equal ends give 0 instead of a division by zero. A reversed range also works: (5 - 10) / (0
    // - 10) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 10.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, -5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 5.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 5.0f), 0.5f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
}

TEST(Mathf, ClampSignAndMinMax) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    // Zero counts as positive, and so does negative zero, so the result is never 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, RepeatPingPongAndDeltaAngle) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps downwards, so -1 with length 3 gives 2, not -1. PingPong folds a period of
    // twice the length: 4 lies 1 past the turn at 3 and comes back to 2.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f}, {6.0f, 3.0f, 0.0f, 0.0f}, {-1.0f, 3.0f, 2.0f, 1.0f},
        {7.5f, 3.0f, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    struct Angle {
        float current, target, delta;
    };
    // The delta is the shortest turn in the range above -180 up to and including 180, so targets
    // of 180 and -180 both give +180.
    const Angle angles[] = {{0, 90, 90},   {0, 270, -90},  {350, 10, 20}, {10, 350, -20},
                            {0, 180, 180}, {0, -180, 180}, {720, 30, 30}, {0, 540, 180}};
    for (const Angle& a : angles)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(a.current, a.target), a.delta);
    // The result is not wrapped: the delta from 350 to 10 is 20, half of it is 10, and 350 + 10
    // stays 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The step goes through 360 and not back down to 10. Once the step covers the remaining 20
    // degrees, the target is returned as given, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, SmoothStepAndSmoothDamp) {
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    // The curve is t x t x (3 - 2t): 0.0625 x 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);

    // SmoothDamp updates the velocity through a reference, so the same variable must be passed on
    // each frame. 120 frames of 1/60 make 2 seconds, more than six smoothing times, enough to
    // settle.
    float velocity = 0.0f;
    float value = 0.0f;
    float previous = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_GE(value, previous); // approaches monotonically
        EXPECT_LE(value, 10.0f);    // never overshoots
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);

    // Cleared so that the motion left from the loop does not feed into an unrelated call.
    velocity = 0.0f;
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
    EXPECT_LE(limited, 0.2f + 1e-4f); // at most maxSpeed x deltaTime
    velocity = 0.0f;
    // With a zero time step at the target, the velocity must stay 0; a 0 / 0 would turn it into
    // NaN.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
}

// Differs from == in one point, NaN, and has no tolerance: a single float step above 1 is already
// unequal.
TEST(Mathf, ExactlyEqualTreatsNaNAsEqual) {
    EXPECT_TRUE(Mathf::ExactlyEqual(k_NaN, k_NaN));
    EXPECT_TRUE(Mathf::ExactlyEqual(0.0f, -0.0f));
    EXPECT_FALSE(Mathf::ExactlyEqual(1.0f, std::nextafter(1.0f, 2.0f)));
    EXPECT_FALSE(Mathf::ExactlyEqual(k_NaN, 0.0f));
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    // Zero passes the usual x & (x - 1) test, so it has to be excluded separately.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 70 is 6 from 64 and 58 from 128; 100 is 36 from 64 and 28 from 128.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(70), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
}
