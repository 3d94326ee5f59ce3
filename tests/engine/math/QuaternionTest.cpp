/*
 * Pins the rotation conventions of Quaternion: turning direction, Euler order, the range of angles
 * read back, interpolation and the fallbacks for degenerate input. Most tests build a rotation one
 * way and compare it with the same rotation built another way, or with what it does to a known
 * axis. Because q and -q turn alike, rotations are compared through the absolute dot product,
 * while EXPECT_EQ is kept for results that must match component by component.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares rotated vectors by component; the tolerance absorbs the float error of the
// trigonometry.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Same rotation (q and -q are the same turn).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f) {
    // Expects unit quaternions, whose dot product is the cosine of half the angle between them.
    // The default 1e-5 therefore allows about 0.5 degree, 2e-6 about 0.23 and 1e-6 about 0.16.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, tolerance);
}

} // namespace

TEST(Quaternion, AngleAxisTurnsClockwiseLookingAlongTheAxis) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::forward()) * Vector3::up(), Vector3::left());
    // The axis need not be unit length. A zero axis names no direction, so the next check expects
    // the identity.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(30, 60, 45);
    // In a product the rightmost factor acts first, so this reads z, x, y from right to left.
    // Swapping factors would give another rotation.
    const Quaternion composed = Quaternion::AngleAxis(60, Vector3::up()) *
                                Quaternion::AngleAxis(30, Vector3::right()) *
                                Quaternion::AngleAxis(45, Vector3::forward());
    ExpectSameRotation(q, composed, 1e-6f);
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Read-back x stays within 90 degrees of level, as 0 to 90 or 270 to 360. A pitch of 120 is
    // thus expressed as 60 with y and z each turned by 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        {{80, 10, 5}, {80, 10, 5}},
        {{-80, 200, 100}, {280, 200, 100}},
        {{90, 30, 0}, {90, 30, 0}}, // looking straight down: z folds into y
        {{270, 30, 0}, {270, 30, 0}},
        {{120, 0, 0}, {60, 180, 180}}, // x beyond 90 reads back as its equivalent
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // The range is half-open: 360 itself must not appear, even when rounding lands just below
        // zero before the wrap.
        for (float component : {e.x, e.y, e.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
        // Near 0/360 both readings are the same angle.
        auto wrapNear = [](float a, float b) {
            // A reading of 359.999 against an expected 0 differs by 359.999 directly but by 0.001
            // around the circle.
            float d = std::fmod(std::fabs(a - b), 360.0f);
            return std::min(d, 360.0f - d);
        };
        EXPECT_LT(wrapNear(e.x, c.out.x), 2e-3f) << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << e.x;
        EXPECT_LT(wrapNear(e.y, c.out.y), 2e-3f) << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << e.y;
        EXPECT_LT(wrapNear(e.z, c.out.z), 2e-3f) << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << e.z;
        // The components may differ by small errors, so the angles are also turned back into a
        // rotation and compared as a whole.
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
    // Near straight up or down the float quaternion fixes y and z only loosely, but x stays exact
    // and the angles still name the same rotation.
    for (const Vector3& in : {Vector3(89.99f, 10, 20), Vector3(-89.9f, 300, 45), Vector3(89.9999f, 0, 70)}) {
        const Vector3 e = Quaternion::Euler(in).eulerAngles();
        // A negative pitch wraps as well: -89.9 is expected as 270.1.
        EXPECT_NEAR(e.x, in.x < 0 ? in.x + 360.0f : in.x, 1e-3f);
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(in));
    }
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3(0, 0, 0));
    // -0.0 compares equal to 0, so the sign bit is tested directly.
    EXPECT_FALSE(std::signbit(Quaternion::Euler(0, -0.0f, 0).eulerAngles().y));
}

TEST(Quaternion, EulerRoundTripsOverAGrid) {
    // Stays clear of the poles. y runs from -180 to beyond a full turn, so input outside 0 to 360
    // is covered too.
    for (float x = -85; x <= 85; x += 17)
        for (float y = -180; y < 540; y += 45)
            for (float z = -170; z <= 170; z += 34) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
            }
    // At the poles y and z turn about the same line, so many pairs of them describe one rotation.
    // Comparing rotations and not angles keeps the check valid, and the tolerance can be tighter
    // than above.
    for (float x : {89.9f, 89.99f, 89.999f, 90.0f, -89.99f, -90.0f, 270.001f})
        for (float y = 0; y < 360; y += 40)
            for (float z = -170; z <= 170; z += 34) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q, 2e-6f);
            }
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, 0, -5)), Quaternion::Euler(0, 180, 0));
    // Forward and up are perpendicular here, so both can be met exactly. The same holds for the
    // tilted case below.
    const Quaternion q = Quaternion::LookRotation(Vector3(1, 1, 0), Vector3(0, 0, 1));
    ExpectNear(q * Vector3::forward(), Vector3(1, 1, 0).normalized());
    // Up is as near to the wished up as the forward allows.
    ExpectNear(q * Vector3::up(), Vector3(0, 0, 1));
    const Quaternion tilted = Quaternion::LookRotation(Vector3(0, 0, 1), Vector3(1, 1, 0));
    ExpectNear(tilted * Vector3::up(), Vector3(1, 1, 0).normalized());
    // A zero forward has no direction to look along, so the identity is returned.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // The length of up does not matter; a zero up counts as parallel.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right(), Vector3(0, 1e-7f, 0)),
                       Quaternion::Euler(0, 90, 0));
    // Looking backwards with no usable up still has to give a valid rotation; the roll is left
    // open and forward alone is checked.
    ExpectNear(Quaternion::LookRotation(Vector3(0, 0, -1), Vector3::zero()) * Vector3::forward(),
               Vector3(0, 0, -1));
    // Up parallel to forward still gives a rotation that looks along forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, FromToRotation) {
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::right()) * Vector3::forward(),
               Vector3::right());
    // The inputs have different lengths. Just their directions count, so the comparison uses
    // normalised vectors.
    ExpectNear(Quaternion::FromToRotation(Vector3(1, 2, 3), Vector3(-3, 1, 0)) *
                   Vector3(1, 2, 3).normalized(),
               Vector3(-3, 1, 0).normalized());
    // Opposite vectors have a zero cross product and no unique axis. Any perpendicular axis is
    // acceptable, so the test checks where the vector ends up and not the quaternion.
    ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::up(), Vector3(0, 3, 0)), Quaternion::identity());
}

// The angle is twice the arc cosine of the absolute dot. Near 1 that is coarse in float: one step
// of 6e-8 shifts a 0.2 degree result by about 0.004, which is why that check has a wide tolerance.
TEST(Quaternion, AngleIsZeroAboveTheDotThreshold) {
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::identity()), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // A turn of 270 one way is 90 the other way, and the shorter one is reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 30, 0)), 20.0f, 1e-3f);
    // q and -q are the same rotation.
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
    // 0.1 degree: dot = cos(0.05 deg) = 0.99999962 > 0.999999, so it reads as 0.
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.1f, Vector3::up())), 0.0f);
    // 0.2 degree: dot = cos(0.1 deg) = 0.99999848, measured.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.2f, Vector3::up())), 0.2f,
                0.02f);
    // Approximately switches between the same two angles as the zero cut in Angle.
    EXPECT_TRUE(
        Quaternion::Approximately(Quaternion::identity(), Quaternion::AngleAxis(0.1f, Vector3::up())));
    EXPECT_FALSE(
        Quaternion::Approximately(Quaternion::identity(), Quaternion::AngleAxis(0.2f, Vector3::up())));
}

TEST(Quaternion, SlerpAndLerpMidpoints) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b); // clamped
    // Without clamping, t = 2 continues the 90 degree turn to 180.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The normalised lerp is unit length but not constant-speed: at a quarter it lags the slerp.
    const Quaternion l = Quaternion::Lerp(a, b, 0.25f);
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
    // At a quarter the blend is about (y 0.177, w 0.927), which is a turn of 21.6 degrees against
    // 22.5 for the slerp.
    EXPECT_LT(Quaternion::Angle(a, l), 22.4f);
    EXPECT_GT(Quaternion::Angle(a, l), 20.0f);
    // Both take the shortest arc even when the target is stored with the opposite sign.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    // From 350 to 10 degrees goes through 0.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f), a);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheDelta) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    // When the limit exceeds the remaining angle the target itself comes back, with exact
    // components. The next check has no angle left, where scaling the step by the angle would
    // divide by zero.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120.0f), b);
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 1.0f), b);
}

TEST(Quaternion, CompositionInverseAndNormalize) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 5, 60);
    const Vector3 v(1, 2, 3);
    ExpectNear((a * b) * v, a * (b * v)); // b first, then a
    ExpectSameRotation(a * Quaternion::Inverse(a), Quaternion::identity());
    // Undoing the turn must restore the vector, including its length.
    ExpectNear(Quaternion::Inverse(a) * (a * v), v);
    const Quaternion n = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_EQ(n, Quaternion::identity());
    // A zero quaternion cannot be scaled to unit length, so it becomes the identity instead of
    // NaN.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    float angle = 0;
    Vector3 axis;
    // Angle and axis are written through references. The axis comes back at unit length although
    // (0, 0, 2) was passed in.
    Quaternion::AngleAxis(70, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    ExpectNear(axis, Vector3::forward());
}

TEST(Quaternion, EqualityIsExact) {
    const Quaternion q = Quaternion::Euler(1, 2, 3);
    EXPECT_EQ(q, q);
    // A single float step in w is enough to make two quaternions unequal.
    EXPECT_NE(q, Quaternion(q.x, q.y, q.z, std::nextafter(q.w, 0.0f)));
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w)); // same rotation, different value
}
