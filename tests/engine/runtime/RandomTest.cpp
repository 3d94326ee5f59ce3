/*
 * Checks the random generator in its two modes. Seeded, it gives a sequence that InitState and a
 * saved state can repeat; scripted, the draws take their rolls from a list set by the test, in
 * order, and leave the generator's state as it was. Both modes are static state shared by the
 * tests, so a test seeds or scripts before it draws and, when scripted, uses up or clears its
 * rolls where later draws depend on it.
 */
#include "engine/runtime/Random.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <set>

using engine::Quaternion;
using engine::Random;
using engine::RandomScriptEnd;
using engine::Vector2;
using engine::Vector3;

TEST(Random, SameSeedSameSequence) {
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::value());
    Random::InitState(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::value(), first[static_cast<size_t>(i)]);
    Random::InitState(43);
    int same = 0;
    // The comparison adds 1 for a match. Two equal values out of 20 are allowed, since different
    // seeds may agree by chance.
    for (int i = 0; i < 20; ++i)
        same += Random::value() == first[static_cast<size_t>(i)];
    EXPECT_LT(same, 3);
}

TEST(Random, SeedingFollowsTheDocumentedRecurrence) {
    Random::InitState(7);
    const Random::State s = Random::state();
    EXPECT_EQ(s.s0, 7u);
    // The product wraps at 32 bits: 7 x 1812433253 + 1 = 12687032772, which is stored as
    // 4097098180.
    EXPECT_EQ(s.s1, 7u * 1812433253u + 1u);
    EXPECT_EQ(s.s2, s.s1 * 1812433253u + 1u);
    EXPECT_EQ(s.s3, s.s2 * 1812433253u + 1u);
}

TEST(Random, StateRestoresTheSequence) {
    Random::InitState(1);
    (void)Random::value();
    // One value has been drawn already, so the saved state is from the middle of a sequence and
    // not just the seed.
    const Random::State saved = Random::state();
    const float a = Random::value();
    const int32_t b = Random::Range(0, 1000);
    Random::state(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

TEST(Random, ValuesStayInTheirRanges) {
    Random::InitState(12345);
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = Random::Range(-2.5f, 7.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 7.0f);
        // The int form leaves out its maximum, so this gives -3 to 3, while the float form above
        // may return 7 itself.
        const int32_t n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
    }
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
    Random::InitState(99);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(Random::Range(0, 5));
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4}));
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
    // The span is 4294967295, more than an int32_t can hold, and the result must still stay below
    // the maximum.
    const int32_t wide =
        Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_LT(wide, std::numeric_limits<int32_t>::max());
}

TEST(Random, ScriptedRollsMapToEachDraw) {
    // Eight rolls for the eight draws below, one for each, in this order.
    Random::Script({0.6f, 0.2f, 0.0f, 1.0f, 0.5f, 0.999f, 1.0f, 0.0f});
    EXPECT_EQ(Random::value(), 0.6f);
    EXPECT_FLOAT_EQ(Random::Range(10.0f, 20.0f), 12.0f); // min + 0.2 x 10
    EXPECT_EQ(Random::Range(3.0f, 9.0f), 3.0f);          // roll 0 gives min
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);          // roll 1 gives exactly max
    EXPECT_EQ(Random::Range(0, 10), 5);                  // floor(0.5 x 10)
    EXPECT_EQ(Random::Range(0, 10), 9);                  // floor(9.99)
    // floor(1 x 10) would be 10, outside the range, so the result is held at 9.
    EXPECT_EQ(Random::Range(0, 10), 9);                  // roll 1 stays below max
    EXPECT_EQ(Random::Range(-5, 5), -5);
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u);
}

TEST(Random, EmptyIntRangeConsumesNoScriptedRoll) {
    Random::Script({0.7f});
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::scriptedRollsLeft(), 1u);
    // The roll was still there for this draw. 0.7f is slightly below 0.7, so the product has to be
    // rounded as a float to reach 7; in double it would floor to 6.
    EXPECT_EQ(Random::Range(0, 10), 7);
}

TEST(Random, ScriptedDrawsLeaveTheGeneratorUntouched) {
    Random::InitState(5);
    const Random::State before = Random::state();
    Random::Script({0.1f, 0.2f});
    (void)Random::value();
    (void)Random::Range(0, 3);
    EXPECT_EQ(Random::state(), before);
}

TEST(Random, ExhaustedScriptThrowsByDefault) {
    Random::Script({0.25f});
    EXPECT_EQ(Random::value(), 0.25f);
    // Running out is an error by default, so a test notices a draw it did not plan for.
    // ClearScript brings the generator back.
    EXPECT_THROW((void)Random::value(), engine::InvalidOperationError);
    Random::ClearScript();
    EXPECT_FALSE(Random::isScripted());
    EXPECT_NO_THROW((void)Random::value());
}

TEST(Random, ExhaustedScriptCanFallBackToTheGenerator) {
    Random::InitState(11);
    const float expected = Random::value();
    Random::InitState(11);
    Random::Script({0.3f}, RandomScriptEnd::Generator);
    EXPECT_EQ(Random::value(), 0.3f);
    // This is the first value of seed 11, which shows that the scripted roll before it did not
    // advance the generator. Falling back also ends the script.
    EXPECT_EQ(Random::value(), expected);
    EXPECT_FALSE(Random::isScripted());
}

TEST(Random, ScriptRejectsRollsOutsideZeroToOne) {
    EXPECT_THROW(Random::Script({0.5f, 1.5f}), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Random::Script({-0.1f}), engine::ArgumentOutOfRangeError);
    // NaN compares false with both limits, so a plain test for below 0 or above 1 would let it
    // through.
    EXPECT_THROW(Random::Script({std::numeric_limits<float>::quiet_NaN()}), engine::ArgumentOutOfRangeError);
}

TEST(Random, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        // A rotation has to be a unit quaternion, whose dot product with itself is 1.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Scripted geometric draws consume a fixed number of rolls.
    Random::Script({0.5f, 0.25f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f});
    // Takes two rolls: z = 2 x 0.5 - 1 = 0, and a quarter turn of 0.25 x 360 degrees, which points
    // along +y.
    const Vector3 onSphere = Random::onUnitSphere(); // z = 0, phi = 90 degrees
    EXPECT_NEAR(onSphere.x, 0.0f, 1e-6f);
    EXPECT_NEAR(onSphere.y, 1.0f, 1e-6f);
    EXPECT_NEAR(onSphere.z, 0.0f, 1e-6f);
    const Vector2 inCircle = Random::insideUnitCircle(); // angle 2 pi, radius 0
    EXPECT_NEAR(inCircle.magnitude(), 0.0f, 1e-6f);
    // Takes the last three rolls, for z, angle and radius. With two for each draw before it, that
    // makes the seven in the script.
    const Vector3 inSphere = Random::insideUnitSphere(); // z = -1, radius 1
    EXPECT_NEAR(inSphere.z, -1.0f, 1e-6f);
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u);
}

TEST(Random, MixedArgumentsUseTheFloatForm) {
    Random::Script({0.5f});
    // Half of 3 is 1.5; the int form would have given 1.
    EXPECT_FLOAT_EQ(Random::Range(0, 3.0), 1.5f);
}
