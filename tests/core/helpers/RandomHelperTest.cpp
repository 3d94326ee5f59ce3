/*
 * Checks random helpers for numbers, vectors, range objects, directions and positions. Most tests
 * script the rolls: each draw takes the next one and maps it to min + roll * (max - min), so exact
 * results can be stated. Overloads with a predicate redraw until a value is accepted, and after
 * 102 draws return the last one. Seed and script are global, so the fixture seeds before each test
 * and clears the script afterwards.
 */
#include "core/helpers/RandomHelper.h"

#include "core/ranges/Range.h"
#include "core/ranges/RangeFloatVariable.h"

#include "engine/assets/DataAsset.h"
#include "engine/runtime/Random.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Random;
using engine::Vector3;

namespace {

class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(42); }
    void TearDown() override { Random::ClearScript(); }
};

// Any type with minValue() and maxValue() serves as a range; no common base is needed.
struct FloatRange {
    float minValue() const { return lo; }
    float maxValue() const { return hi; }
    float lo, hi;
};
struct IntRange {
    int32_t minValue() const { return lo; }
    int32_t maxValue() const { return hi; }
    int32_t lo, hi;
};

} // namespace

TEST_F(RandomHelperTest, RejectingPredicateCosts102DrawsAndReturnsTheLast) {
    int calls = 0;
    const int32_t value = RandomHelper::RandomRange(0, 10, [&](int32_t v) {
        ++calls;
        // 11 lies outside [0, 10), so no draw can be accepted and the helper runs to its limit.
        return v == 11;
    });
    EXPECT_EQ(calls, 102);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 10);

    // The first 101 rolls give 5 and the final 0.9 gives 9, so a result of 9 can only be the last
    // draw.
    std::vector<float> rolls(102, 0.5f);
    rolls.back() = 0.9f;
    Random::Script(rolls); // exactly 102 draws are made: a 103rd would throw
    EXPECT_EQ(RandomHelper::RandomRange(0, 10, [](int32_t) { return false; }), 9);
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u);
}

TEST_F(RandomHelperTest, TheFirstAcceptedValueIsReturned) {
    // The rolls give 1, 2 and 8; 8 is the first above 5, so 0.9 stays unused.
    Random::Script({0.1f, 0.2f, 0.8f, 0.9f});
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(0.0f, 10.0f, [](float v) { return v > 5.0f; }), 8.0f);
    EXPECT_EQ(Random::scriptedRollsLeft(), 1u);
    Random::Script({0.3f});
    EXPECT_FLOAT_EQ(RandomHelper::Random01(), 0.3f);
    // Roll 0 gives the lower end, -2. Roll 1 would land on 3, but integers stop one short of the
    // top.
    Random::Script({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(RandomHelper::RandomOpposite(2.0f), -2.0f);
    EXPECT_EQ(RandomHelper::RandomOpposite(3), 2); // [-3, 3): the top is excluded
}

TEST_F(RandomHelperTest, RangeObjectsUseTheirEnds) {
    Random::Script({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(FloatRange{2.0f, 4.0f}), 3.0f);
    EXPECT_EQ(RandomHelper::RandomRange(IntRange{10, 20}), 15);

    // The range of vectors takes the last three rolls, one per component: 0, 0.5 and 1 of a width
    // of 2 give (0, 1, 2).
    Random::Script({0.25f, 0.7f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(Range<float>(0.0f, 8.0f)), 2.0f);
    EXPECT_EQ(RandomHelper::RandomRange(Range<int32_t>(0, 10)), 7); // the maximum stays excluded
    EXPECT_EQ(RandomHelper::RandomRange(Range<Vector3>(Vector3(0, 0, 0), Vector3(2, 2, 2))),
              Vector3(0, 1, 2));
}

TEST_F(RandomHelperTest, RangeVariablesUseTheirCurrentEnds) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<RangeFloatVariable>();
    variable.minValue(10.0f);
    variable.maxValue(20.0f);
    // 0.5 gives 15, which is rejected, and 0.9 gives 19.
    Random::Script({0.5f, 0.9f});
    int calls = 0;
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(variable,
                                              [&](float v) {
                                                  ++calls;
                                                  return v > 18.0f;
                                              }),
                    19.0f);
    EXPECT_EQ(calls, 2);
}

TEST_F(RandomHelperTest, VectorsDrawXYZInOrderAndRedrawTogether) {
    // The first three rolls give (0, 2, 6), rejected for its x. All three components are then
    // drawn again; redrawing x alone would leave y at 2.
    Random::Script({0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f});
    int calls = 0;
    const Vector3 v = RandomHelper::RandomRange(Vector3(0, 0, 0), Vector3(2, 4, 6), [&](const Vector3& p) {
        ++calls;
        return p.x > 1.0f;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(v, Vector3(2, 4, 6));
}

TEST_F(RandomHelperTest, DirectionUsesOnlyTheFlaggedAxes) {
    // Each flagged axis takes one roll over [-1, 1], so 0.75 gives 0.5. The result is not scaled
    // to length 1, as (-1, 0, 1) shows, and with no flags nothing is drawn.
    Random::Script({0.75f});
    EXPECT_EQ(RandomHelper::RandomDirection(RandomHelper::Axis::Y), Vector3(0, 0.5f, 0));
    Random::Script({0.0f, 1.0f});
    EXPECT_EQ(RandomHelper::RandomDirection(RandomHelper::Axis::X | RandomHelper::Axis::Z),
              Vector3(-1, 0, 1));
    EXPECT_EQ(RandomHelper::RandomDirection(static_cast<RandomHelper::Axis>(0)), Vector3());
}

TEST_F(RandomHelperTest, SpherePointsLieOnTheSurfaceAndBoxPointsInside) {
    const engine::BoundingSphere sphere(Vector3(1, 2, 3), 2.0f);
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = RandomHelper::RandomPositionByBounds(sphere);
        EXPECT_NEAR((p - sphere.position).magnitude(), 2.0f, 1e-4f);
    }
    Random::Script({0.5f, 0.5f, 0.5f}); // a zero direction gives the centre
    EXPECT_EQ(RandomHelper::RandomPositionByBounds(sphere), sphere.position);

    // The box is given by centre and full size, so it reaches 1, 2 and 3 from the centre. Rolls 0,
    // 1 and 0.5 give (-1, 2, 0).
    const engine::Bounds box(Vector3(0, 0, 0), Vector3(2, 4, 6));
    Random::Script({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(RandomHelper::RandonPositionByBounds(box), Vector3(-1, 2, 0));
    int calls = 0;
    // The script is used up, and a further scripted draw would throw, so the loop below needs the
    // seeded generator back.
    Random::ClearScript();
    RandomHelper::RandonPositionByBounds(box, [&](const Vector3&) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 102);
}

TEST_F(RandomHelperTest, AParticleValueIsDrawnOnceBetweenItsConstants) {
    // One roll per call: 2 + 0.25 * 4 is 3, and 2 + 1 * 4 is 6.
    Random::Script({0.25f, 1.0f});
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(engine::MinMaxCurve(2.0f, 6.0f)), 3.0f);
    EXPECT_FLOAT_EQ(RandomHelper::RandomRange(engine::MinMaxCurve(2.0f, 6.0f)), 6.0f);
    EXPECT_EQ(Random::scriptedRollsLeft(), 0u);
}
