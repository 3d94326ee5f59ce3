/*
 * Pins the arithmetic and the edge-case rules of the float vectors, with Vector3 in detail and
 * Vector2 and Vector4 for their core operations and conversions. Many expected values are exact
 * because the inputs are small integers or halves; the tolerant helper is used where roots or
 * trigonometry enter. A recurring theme is degenerate input, such as zero-length vectors, NaN and
 * equal points, which must give a defined result and not a division by zero.
 */
#include "engine/base/Error.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST(Vector3, EqualityIsExactPerComponent) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3));
    // One float step in a single component is enough to break equality.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, std::nextafter(3.0f, 4.0f)));
    // Plain == on floats would call these different, since NaN is unequal to itself.
    EXPECT_EQ(Vector3(k_NaN, 0, 0), Vector3(k_NaN, 0, 0)); // change detection sees no change
    EXPECT_NE(Vector3(k_NaN, 0, 0), Vector3(0, 0, 0));
    // The tolerant comparison is a separate function, so code that needs it has to ask for it: a
    // difference near 1e-6 passes, one near 1e-4 does not.
    EXPECT_TRUE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f)));
    EXPECT_FALSE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f)));
}

TEST(Vector3, ConstantsFollowYUpLeftHandedAxes) {
    // The operand order matters, because swapping the two arguments of Cross flips the sign of the
    // result.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::right() + Vector3::left(), Vector3::zero());
    EXPECT_EQ(Vector3::up() + Vector3::down(), Vector3::zero());
    EXPECT_EQ(Vector3::forward() + Vector3::back(), Vector3::zero());
    EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
}

TEST(Vector3, ArithmeticDotMagnitude) {
    const Vector3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2.0f, Vector3(2, -2.5f, 3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    // 1 x 4 + 2 x (-5) + 3 x 6 = 12.
    EXPECT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3(3, 4, 0).sqrMagnitude(), 25.0f);
    // The difference is (0, 3, 4), a 3-4-5 triangle.
    EXPECT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, -10, 18));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1, -5, 3));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(4, 2, 6));
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_EQ(a[2], 3.0f);
    // Valid indices are 0 to 2. The cast to void marks the result as deliberately unused, since
    // the throw is what is tested.
    EXPECT_THROW((void)a[3], engine::IndexOutOfRangeError);
}

TEST(Vector3, NormalizedIsZeroAtOrBelowTenMicro) {
    ExpectNear(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    // The limit is inclusive: a length of 1e-5 still gives zero, while 2e-5 is scaled to unit
    // length. Callers must therefore be ready for a zero result from normalized.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 0, 9e-6f).normalized(), Vector3::zero());
    ExpectNear(Vector3(2e-5f, 0, 0).normalized(), Vector3(1, 0, 0));
    Vector3 v(0, 0, 7);
    // Changes the vector in place, whereas normalized returns the result and can be called on a
    // temporary.
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward());
}

TEST(Vector3, AngleWithTinyVectorsRule) {
    struct Case {
        Vector3 a, b;
        float degrees;
    };
    // The guard looks at the product of the two lengths, not at either length alone. Below it the
    // angle is reported as 0, because the cosine would be a quotient of vanishing numbers.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},         {{1, 0, 0}, {-1, 0, 0}, 180.0f}, {{1, 0, 0}, {1, 1, 0}, 45.0f},
        {{2, 0, 0}, {5, 0, 0}, 0.0f},          {{0, 0, 0}, {1, 0, 0}, 0.0f}, // sqrt(0 x 1) below 1e-15
        {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0.0f},  // sqrt(1e-16 x 1e-16) = 1e-16 below 1e-15
        {{1e-7f, 0, 0}, {0, 1e-7f, 0}, 90.0f}, // sqrt(1e-14 x 1e-14) = 1e-14: measured
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.a, c.b), c.degrees, 1e-3f);
    // The third argument is the axis that decides the sign: forward cross right points along up,
    // so the angle is positive, and turning to the left reverses it.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
}

TEST(Vector3, LerpAndMoveTowards) {
    const Vector3 a(0, 0, 0), b(10, 20, -10);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, -5));
    // Lerp clamps t to 0 to 1, so 2 stops at b and -1 at a; LerpUnclamped runs on past b.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 30, -15));
    EXPECT_EQ(Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // The remaining distance of 1 is shorter than the step of 3, so the target is returned
    // exactly.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(9, 0, 0), Vector3(10, 0, 0), 3.0f), Vector3(10, 0, 0));
    // Distance and step are both zero here, a case in which dividing by the distance would give
    // NaN.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 0.0f), Vector3(1, 1, 1));
}

TEST(Vector3, ProjectionsReflectAndClamp) {
    // The second vector need not be unit length: the dot is 8, its squared length is 4, and 8 / 4
    // x (0, 2, 0) = (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    // Nothing can be projected onto a zero vector, so the result is zero. ProjectOnPlane removes
    // that same part and hence returns its input unchanged.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero()), Vector3(3, 4, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    // The length is 50, so the vector is scaled by 5 / 50. A vector already within the limit is
    // left alone.
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
}

TEST(Vector3, SmoothDampApproachesWithoutOvershoot) {
    // Carried from frame to frame by reference; a fresh velocity per call would lose the motion
    // built up so far.
    Vector3 velocity;
    Vector3 position;
    const Vector3 target(10, -5, 2);
    float previousDistance = Vector3::Distance(position, target);
    // 180 frames of 1/60 are 3 seconds, twelve smoothing times, so the final position can be held
    // to a tight tolerance.
    for (int frame = 0; frame < 180; ++frame) {
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.25f, engine::Mathf::Infinity, 1.0f / 60.0f);
        const float distance = Vector3::Distance(position, target);
        // The small slack allows for rounding once the distance has nearly stopped changing.
        EXPECT_LE(distance, previousDistance + 1e-6f);
        // The dot product turns negative when the position passes the plane through the target at
        // right angles to the target vector.
        EXPECT_GE(Vector3::Dot(target - position, target), -1e-3f); // never past the target
        previousDistance = distance;
    }
    ExpectNear(position, target, 1e-3f);
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    // The direction turns half of 90 degrees while the length goes from 1 to 3, so the midpoint
    // has length 2.
    ExpectNear(Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 0, 3), 0.5f),
               Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2.0f);
    ExpectNear(Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 1, 0), 0.0f), Vector3(1, 0, 0));
    ExpectNear(Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 1, 0), 1.0f), Vector3(0, 1, 0));
    // Opposite directions leave the plane of the turn undefined, so the length is checked and the
    // direction is not.
    EXPECT_NEAR(Vector3::Slerp(Vector3(1, 0, 0), Vector3(-1, 0, 0), 0.5f).magnitude(), 1.0f, 1e-5f);
}

TEST(Vector2, CoreOperations) {
    EXPECT_EQ(Vector2(1, 2) + Vector2(3, 4), Vector2(4, 6));
    EXPECT_EQ(Vector2(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2(1e-5f, 0).normalized(), Vector2::zero());
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    // Vector2 follows the same tiny-length rules as Vector3, for angles and for normalized.
    EXPECT_EQ(Vector2::Angle(Vector2(1e-8f, 0), Vector2(0, 1e-8f)), 0.0f);
    // No axis is needed in two dimensions: turning from x toward y is positive. Perpendicular
    // below turns the same way by 90 degrees.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), 0.5f), Vector2(1, 2));
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector2::Perpendicular(Vector2(1, 0)), Vector2(0, 1));
    EXPECT_EQ(Vector2(k_NaN, 1), Vector2(k_NaN, 1));
    // Conversions between the sizes are implicit: widening fills z with 0, and narrowing drops z
    // without notice.
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    const Vector2 narrowed = Vector3(1, 2, 3);
    EXPECT_EQ(narrowed, Vector2(1, 2));
    EXPECT_THROW((void)Vector2(1, 2)[2], engine::IndexOutOfRangeError);
}

TEST(Vector4, CoreOperations) {
    EXPECT_EQ(Vector4(1, 2, 3, 4) + Vector4(1, 1, 1, 1), Vector4(2, 3, 4, 5));
    EXPECT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10.0f);
    EXPECT_EQ(Vector4(0, 0, 3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector4::Lerp(Vector4(), Vector4(2, 2, 2, 2), 0.5f), Vector4(1, 1, 1, 1));
    // The w component becomes 0, which makes the result a direction and not a point when it is
    // multiplied by a matrix.
    const Vector4 fromV3 = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3, Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4.0f);
    EXPECT_THROW((void)Vector4()[4], engine::IndexOutOfRangeError);
}
