/*
 * Checks curve evaluation between, at and outside the keys, and the editing of the key list.
 * Evaluate finds the segment around a time and blends its end keys with a cubic Hermite formula,
 * using the leaving tangent of the first key and the arriving tangent of the second. Wrap modes
 * map times outside the keys back into their range. The editing methods keep the keys sorted by
 * time, so an index can change with an edit.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurve, EmptyAndSingleKey) {
    // A curve without keys gives 0, and one with a single key gives that key's value at any time,
    // whatever its tangents.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single({Keyframe(2.0f, 7.0f, 5.0f, 5.0f)});
    for (float t : {-10.0f, 2.0f, 100.0f})
        EXPECT_EQ(single.Evaluate(t), 7.0f);
}

TEST(AnimationCurve, HermiteMatchesHandComputedValues) {
    // Segment (0, 0, out 2) to (2, 4, in 0): dt = 2.
    const AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 4, 0, 0)});
    struct Case {
        float t, value;
    };
    // s = t / 2; value = h10(s) * dt * 2 + h01(s) * 4.
    const Case cases[] = {{0.0f, 0.0f}, {0.5f, 1.1875f}, {1.0f, 2.5f}, {1.5f, 3.5625f}, {2.0f, 4.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-6f) << c.t;
    // Arriving tangent -2 at the second key: h00 + h01 x 3 + h11 x (-2) at s = 0.5.
    const AnimationCurve arriving({Keyframe(0, 1, 0, 0), Keyframe(1, 3, -2, 0)});
    // At s = 0.5 the weights are 0.5, 0.5 and -0.125, giving 0.5 * 1 + 0.5 * 3 + 0.25 = 2.25.
    EXPECT_NEAR(arriving.Evaluate(0.5f), 2.25f, 1e-6f);
    // Three keys: the middle key joins two segments.
    const AnimationCurve three({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(3, -1, 0, 0)});
    EXPECT_NEAR(three.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(1.0f), 1.0f, 1e-6f);
}

TEST(AnimationCurve, InfiniteTangentIsAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
    // An infinite leaving tangent holds the first value through the whole segment; the jump to 5
    // comes exactly at the second key.
    EXPECT_EQ(step.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(step.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, LinearAndEaseInOutPresets) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_EQ(linear.length(), 2);
    // The slope is 4 / 2 = 2. It goes on the two tangents that face the segment, and the outer
    // ones stay 0.
    EXPECT_EQ(linear[0], Keyframe(0, 0, 0, 2));
    EXPECT_EQ(linear[1], Keyframe(2, 4, 2, 0));
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-6f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_EQ(ease[0], Keyframe(0, 0, 0, 0));
    EXPECT_EQ(ease[1], Keyframe(1, 1, 0, 0));
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents only h01 counts: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    // Equal start and end times would make the slope a division by zero, so the result is a single
    // key with the first value.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).length(), 1);
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Evaluate(9.0f), 2.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 1, 0.75f).Evaluate(0.3f), 0.75f);
}

TEST(AnimationCurve, ClampsOutsideTheKeysByDefault) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(linear.Evaluate(3.0f), 4.0f);
    EXPECT_EQ(linear.preWrapMode(), WrapMode::Clamp);
    EXPECT_EQ(linear.postWrapMode(), WrapMode::Clamp);
}

TEST(AnimationCurve, LoopAndPingPongWrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    curve.postWrapMode(WrapMode::Loop);
    curve.preWrapMode(WrapMode::Loop);
    // The keys span 0 to 2, so 3 wraps to 1 and gives 2. A time before the keys wraps from the far
    // end: -0.5 becomes 1.5 and gives 3.
    EXPECT_NEAR(curve.Evaluate(3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(5.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(-0.5f), 3.0f, 1e-6f);
    curve.postWrapMode(WrapMode::PingPong);
    // Past the last key the time runs backwards: 2.5 reflects to 1.5 and gives 3, 4 is back at 0,
    // and 5 is going forward again at 1.
    EXPECT_NEAR(curve.Evaluate(2.5f), 3.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(3.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(4.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(5.0f), 2.0f, 1e-6f);
    // Inside the keys the wrap modes play no part.
    EXPECT_NEAR(curve.Evaluate(1.0f), 2.0f, 1e-6f);
}

TEST(AnimationCurve, KeysStaySortedAndUnique) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    // Inserting at time 0 pushes the earlier key to index 1, so indexes kept from before an
    // insertion may be stale.
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 2);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1); // a key at that time exists
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 10.0f);
    // Moving the key from time 0 to 3 turns the times 0, 1, 2 into 1, 2, 3; the returned index
    // says where it ended up.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    EXPECT_EQ(curve[2].time, 3.0f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 0.0f)), 0); // collides with the key at 2: unchanged
    EXPECT_EQ(curve[0].time, 1.0f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), engine::IndexOutOfRangeError);
    EXPECT_THROW((void)curve[-1], engine::IndexOutOfRangeError);
    curve.keys({Keyframe(5, 1), Keyframe(1, 2), Keyframe(5, 3)});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[1].value, 3.0f); // the later of equal times stays
}

TEST(AnimationCurve, EqualityByKeysAndWrapModes) {
    EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_NE(AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::EaseInOut(0, 0, 1, 1));
    AnimationCurve looped = AnimationCurve::Linear(0, 0, 1, 1);
    looped.postWrapMode(WrapMode::Loop);
    // The keys are the same here, so the wrap mode alone makes the curves unequal.
    EXPECT_NE(looped, AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_EQ(AnimationCurve(), AnimationCurve());
}
