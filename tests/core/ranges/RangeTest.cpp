#include "core/ranges/Range.h"
#include "core/ranges/RangeExtensions.h"
#include "core/ranges/RangeFloatValue.h"
#include "core/ranges/RangeIntValue.h"
#include "core/ranges/RangeVector3Value.h"
#include "engine/assets/JsonUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using engine::Vector3;

namespace {

struct FloatCase {
    float min, max, value;
    float inverseLerp;
    bool outOfRange;
};

TEST(RangeFloatValue, InverseLerpAndOutOfRangeTable) {
    const FloatCase cases[] = {
        {0, 10, -5, 0.0f, true},
        {0, 10, 5, 0.5f, false},
        {0, 10, 15, 1.0f, true},
        {0, 10, 0, 0.0f, false},
        {0, 10, 10, 1.0f, false},
        {0, 10, 10.0001f, 1.0f, true},
        {3, 3, 3, 0.0f, false},
        {3, 3, 100, 0.0f, true},
        {3, 3, -100, 0.0f, true},
        // Reversed ends: positions still run from min to max, but every value is outside.
        {10, 0, 10, 0.0f, true},
        {10, 0, 0, 1.0f, true},
        {10, 0, 5, 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " @ " << c.value);
        const RangeFloatValue range(c.min, c.max);
        EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(c.value), c.inverseLerp);
        EXPECT_EQ(range.IsOutOfRange(c.value), c.outOfRange);
        EXPECT_FLOAT_EQ(RangeExtensions::CalcInverseLerpValue(Range<float>(c.min, c.max), c.value),
                        c.inverseLerp);
        EXPECT_EQ(RangeExtensions::IsOutOfRange(Range<float>(c.min, c.max), c.value), c.outOfRange);
    }
}

TEST(RangeFloatValue, InterpolationClampsTheWeight) {
    const struct {
        float min, max, weight, expected;
    } cases[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0},   {0, 10, 2, 10}, {10, 0, 0, 10},
                 {10, 0, 1, 0},        {10, 0, 0.5f, 5}, {4, 4, 0.7f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " w " << c.weight);
        EXPECT_FLOAT_EQ(RangeFloatValue(c.min, c.max).CalcInterpolatedValue(c.weight), c.expected);
        EXPECT_FLOAT_EQ(RangeExtensions::CalcInterpolatedValue(Range<float>(c.min, c.max), c.weight),
                        c.expected);
    }
}

TEST(RangeIntValue, InterpolationRoundsHalvesToEven) {
    const struct {
        std::int32_t min, max;
        float weight;
        std::int32_t expected;
    } cases[] = {{0, 5, 0.5f, 2}, {0, 7, 0.5f, 4}, {-5, 0, 0.5f, -2}, {0, 10, 0.26f, 3}, {0, 5, -3, 0},
                 {0, 5, 3, 5},    {10, 0, 0, 10},  {10, 0, 1, 0},     {6, 6, 0.9f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " w " << c.weight);
        EXPECT_EQ(RangeIntValue(c.min, c.max).CalcInterpolatedValue(c.weight), c.expected);
        EXPECT_EQ(RangeExtensions::CalcInterpolatedValue(Range<std::int32_t>(c.min, c.max), c.weight),
                  c.expected);
    }
}

TEST(RangeIntValue, InverseLerpAndOutOfRange) {
    const RangeIntValue range(0, 4);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(1), 0.25f);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(-3), 0.0f);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(9), 1.0f);
    EXPECT_FALSE(range.IsOutOfRange(0));
    EXPECT_FALSE(range.IsOutOfRange(4));
    EXPECT_TRUE(range.IsOutOfRange(5));
    EXPECT_TRUE(range.IsOutOfRange(-1));
    EXPECT_FLOAT_EQ(RangeIntValue(7, 7).CalcInverseLerpValue(100), 0.0f);
    const RangeIntValue reversed(10, 0);
    EXPECT_FLOAT_EQ(reversed.CalcInverseLerpValue(5), 0.5f);
    EXPECT_TRUE(reversed.IsOutOfRange(5));
}

TEST(RangeVector3Value, SegmentTable) {
    const struct {
        Vector3 value;
        bool outOfRange;
        float inverseLerp;
    } cases[] = {
        {{5, 0, 0}, false, 0.5f}, {{0, 0, 0}, false, 0.0f}, {{10, 0, 0}, false, 1.0f},
        {{11, 0, 0}, true, 0.0f}, {{5, 1, 0}, true, 0.0f},  {{-1, 0, 0}, true, 0.0f},
    };
    const RangeVector3Value range(Vector3(0, 0, 0), Vector3(10, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.ToString());
        EXPECT_EQ(range.IsOutOfRange(c.value), c.outOfRange);
        EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(c.value), c.inverseLerp);
        const Range<Vector3> plain(Vector3(0, 0, 0), Vector3(10, 0, 0));
        EXPECT_EQ(RangeExtensions::IsOutOfRange(plain, c.value), c.outOfRange);
        EXPECT_FLOAT_EQ(RangeExtensions::CalcInverseLerpValue(plain, c.value), c.inverseLerp);
    }
}

TEST(RangeVector3Value, CoincidingEndsGiveZeroProgressNotNaN) {
    const Vector3 point(1, 2, 3);
    const RangeVector3Value range(point, point);
    EXPECT_FALSE(range.IsOutOfRange(point));
    EXPECT_EQ(range.CalcInverseLerpValue(point), 0.0f);
    EXPECT_TRUE(range.IsOutOfRange(Vector3(1, 2, 4)));
    EXPECT_EQ(range.CalcInverseLerpValue(Vector3(1, 2, 4)), 0.0f);
    EXPECT_EQ(RangeExtensions::CalcInverseLerpValue(Range<Vector3>(point, point), point), 0.0f);
}

TEST(RangeVector3Value, InterpolationPerComponentWithClampedWeight) {
    const RangeVector3Value range(Vector3(0, 10, -2), Vector3(4, 0, 2));
    EXPECT_EQ(range.CalcInterpolatedValue(0.5f), Vector3(2, 5, 0));
    EXPECT_EQ(range.CalcInterpolatedValue(-1), Vector3(0, 10, -2));
    EXPECT_EQ(range.CalcInterpolatedValue(7), Vector3(4, 0, 2));
}

TEST(RangeVector3Value, DiagonalPointsOnTheSegmentAreInRange) {
    const RangeVector3Value range(Vector3(1, 1, 1), Vector3(3, 3, 3));
    EXPECT_FALSE(range.IsOutOfRange(Vector3(2, 2, 2)));
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(Vector3(2, 2, 2)), 0.5f);
    EXPECT_TRUE(range.IsOutOfRange(Vector3(0, 0, 0)));
}

TEST(RangeValue, RuntimePairIsWhatOperationsUse) {
    RangeFloatValue range(0, 10);
    range.maxValue(20);
    EXPECT_FLOAT_EQ(range.maxValue(), 20);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(10), 0.5f);
    const Range<float> pair = range;
    EXPECT_FLOAT_EQ(pair.minValue(), 0);
    EXPECT_FLOAT_EQ(pair.maxValue(), 20);
    // Loading the holder again puts the authored pair back.
    range.OnAfterDeserialize();
    EXPECT_FLOAT_EQ(range.maxValue(), 10);
}

TEST(RangeValue, DefaultConstructedIsAllZero) {
    const RangeIntValue range;
    EXPECT_EQ(range.minValue(), 0);
    EXPECT_EQ(range.maxValue(), 0);
    EXPECT_EQ(range.CalcInterpolatedValue(0.5f), 0);
}

TEST(RangeValue, ReadFromContentSetsTheRuntimePair) {
    const auto range =
        engine::JsonUtility::FromJson<RangeFloatValue>(R"({"m_MinValue": 2, "m_MaxValue": 6})");
    EXPECT_FLOAT_EQ(range.minValue(), 2);
    EXPECT_FLOAT_EQ(range.maxValue(), 6);
    EXPECT_FLOAT_EQ(range.CalcInverseLerpValue(5), 0.75f);
    // The runtime pair is not content.
    EXPECT_EQ(engine::JsonUtility::ToJson(range), R"({"m_MinValue":2.0,"m_MaxValue":6.0})");
}

TEST(RangeText, TextForms) {
    EXPECT_EQ(Range<float>(1.5f, -2.0f).ToString(), "[1.5, -2]");
    EXPECT_EQ(Range<std::int32_t>(3, 7).ToString(), "[3, 7]");
    EXPECT_EQ(RangeFloatValue(0.25f, 10).ToString(), "RangeFloatValue [0.25, 10]");
    EXPECT_EQ(RangeIntValue(1, 2).ToString(), "RangeIntValue [1, 2]");
    const RangeVector3Value vectors(Vector3(1, 2, 3), Vector3(4, 5, 6));
    EXPECT_EQ(vectors.ToString(),
              "RangeVector3Value [" + Vector3(1, 2, 3).ToString() + ", " + Vector3(4, 5, 6).ToString() + "]");
}

} // namespace
