/*
 * Checks spline lengths, positions and tangents against shapes with known answers: a unit circle,
 * straight lines and a curve through given knots. The parameter t is a share of the arc length
 * from 0 to 1, so expected values follow directly from angles and distances. The container tests
 * hang a spline under a parent that is moved, mirrored, turned and scaled, and check the results
 * in world space. The last test builds a spline from JSON.
 */
#include "engine/assets/JsonUtility.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/spline/SplineContainer.h"
#include "engine/spline/SplineTypes.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr float k_Pi = 3.14159265358979f;
// Handle length of the four-curve Bezier circle.
constexpr float k_Circle = 0.5522847f;

// A unit circle in the xz plane, counter-clockwise seen from above starting at +x, as four Bezier
// curves with handles along the knots' rotated forward axis.
Spline UnitCircle() {
    std::vector<BezierKnot> knots;
    for (int i = 0; i < 4; ++i) {
        const float angle = static_cast<float>(i) * k_Pi / 2.0f;
        BezierKnot k;
        k.position = {std::cos(angle), 0, std::sin(angle)};
        // The unit direction of travel, the derivative of the position by the angle: (0, 0, 1) at
        // the first knot, (1, 0, 0).
        const Vector3 along(-std::sin(angle), 0, std::cos(angle));
        // Handles are offsets from the knot, not points. The outgoing and incoming ones are
        // opposite and equally long, so the curve passes smoothly through the knot.
        k.tangentOut = along * k_Circle;
        k.tangentIn = along * -k_Circle;
        knots.push_back(k);
    }
    // Closed, so the fourth curve runs from the last knot back to the first.
    return Spline(knots, true);
}

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CirclePoint {
    float t;
    float degrees; // where the point lies on the circle
};

TEST(Spline, CircleIsEvaluatedByArcLength) {
    const Spline circle = UnitCircle();
    // Bezier curves only come close to a circle, hence a tolerance well above float rounding.
    EXPECT_NEAR(circle.GetLength(), 2.0f * k_Pi, 2e-3f);
    // The angle is t * 360, so 0.8 gives 288. The values -1 and 2 lie outside the range and belong
    // to the start and the end, which are the same point on a closed circle.
    const std::vector<CirclePoint> points = {
        {0.0f, 0.0f},   {0.125f, 45.0f}, {0.25f, 90.0f}, {0.375f, 135.0f}, {0.5f, 180.0f},
        {0.8f, 288.0f}, {1.0f, 360.0f},  {-1.0f, 0.0f},  {2.0f, 360.0f},
    };
    for (const CirclePoint& p : points) {
        SCOPED_TRACE(p.t);
        const float a = p.degrees * k_Pi / 180.0f;
        ExpectNear(circle.EvaluatePosition(p.t), {std::cos(a), 0, std::sin(a)}, 2e-3f);
        // Only the direction is compared, as the tangent's length is not 1 in general.
        const Vector3 tangent = circle.EvaluateTangent(p.t).normalized();
        ExpectNear(tangent, {-std::sin(a), 0, std::cos(a)}, 3e-3f);
    }
}

TEST(Spline, EqualStepsOfTAreEqualDistances) {
    // Uneven knot spacing: a short straight piece and a long one.
    Spline line({{{0, 0, 0}, {}, {}, Quaternion::identity()},
                 {{1, 0, 0}, {}, {}, Quaternion::identity()},
                 {{10, 0, 0}, {}, {}, Quaternion::identity()}},
                false, SplineType::Linear);
    EXPECT_NEAR(line.GetLength(), 10.0f, 1e-4f);
    // By knot count, t = 0.5 would be the middle knot at x = 1; by distance it is x = 5. The
    // values 0.05 and 0.1 test the short piece and its end.
    for (float t : {0.05f, 0.1f, 0.5f, 0.93f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(line.EvaluatePosition(t).x, 10.0f * t, 1e-3f);
    }
}

TEST(Spline, CatmullRomPassesThroughEveryKnot) {
    std::vector<BezierKnot> knots;
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 0, 2), Vector3(3, 0, 2), Vector3(4, 0, 0)}) {
        BezierKnot k;
        k.position = p;
        knots.push_back(k);
    }
    const Spline curve(knots, false, SplineType::CatmullRom);
    ExpectNear(curve.EvaluatePosition(0.0f), knots.front().position, 1e-5f);
    ExpectNear(curve.EvaluatePosition(1.0f), knots.back().position, 1e-5f);
    // The middle two knots lie on the curve: some t reaches each.
    for (int k = 1; k <= 2; ++k) {
        // The t of an inner knot is not known beforehand, so the curve is sampled at 2001 points.
        // They lie about 0.003 apart, so the nearest sample falls within the tolerance if the
        // curve meets the knot.
        float best = 1e9f;
        for (int i = 0; i <= 2000; ++i) {
            best = std::min(best, Vector3::Distance(curve.EvaluatePosition(static_cast<float>(i) / 2000.0f),
                                                    knots[static_cast<std::size_t>(k)].position));
        }
        EXPECT_LT(best, 5e-3f) << "knot " << k;
    }
}

TEST(Spline, EdgeCountsOfKnots) {
    Spline none;
    EXPECT_EQ(none.EvaluatePosition(0.5f), Vector3::zero());
    EXPECT_EQ(none.GetLength(), 0.0f);
    Spline one;
    // With one knot the position is that knot for any t, and with no direction to follow the
    // tangent is zero.
    one.Add({{2, 3, 4}, {}, {}, Quaternion::identity()});
    EXPECT_EQ(one.EvaluatePosition(0.7f), Vector3(2, 3, 4));
    EXPECT_EQ(one.EvaluateTangent(0.7f), Vector3::zero());
    EXPECT_THROW((void)one[1], IndexOutOfRangeError);
    one.Add({{2, 3, 6}, {}, {}, Quaternion::identity()});
    // The spline was already evaluated with one knot, so a stale table would show here; the middle
    // between z = 4 and z = 6 is 5.
    EXPECT_NEAR(one.EvaluatePosition(0.5f).z, 5.0f, 1e-4f) << "knot changes rebuild the table";
}

TEST(SplineContainer, WorldFormsFollowTheTransformAndMirroring) {
    engine::testing::World world;
    SceneObject& phase = SceneObject::Create("phase");
    SceneObject& holder = SceneObject::Create("spline", &phase.transform());
    auto* container = holder.AddComponent<SplineContainer>();
    container->spline(UnitCircle());
    holder.transform().localPosition({0, 0, 5});
    phase.transform().position({10, 0, 0});

    // A quarter of the way round is (0, 0, 1) on the circle; the holder adds 5 to z and the parent
    // 10 to x.
    ExpectNear(container->EvaluatePosition(0.25f), {10, 0, 6}, 2e-3f);
    EXPECT_NEAR(container->CalculateLength(), 2.0f * k_Pi, 2e-3f);

    // Mirrored through the parent: x flips for positions and tangents, the length stays.
    phase.transform().localScale({-1, 1, 1});
    // The start, (1, 0, 5) in the parent's space, is mirrored to x = -1 and then moved by 10,
    // which gives 9.
    ExpectNear(container->EvaluatePosition(0.0f), {9, 0, 5}, 2e-3f);
    ExpectNear(container->EvaluatePosition(0.125f), {10 - 0.70711f, 0, 5.70711f}, 2e-3f);
    ExpectNear(container->EvaluateTangent(0.0f).normalized(), {0, 0, 1}, 3e-3f);
    // At 45 degrees the tangent is (-0.707, 0, 0.707) before mirroring; only its x changes sign.
    ExpectNear(container->EvaluateTangent(0.125f).normalized(), {0.70711f, 0, 0.70711f}, 3e-3f);
    EXPECT_NEAR(container->CalculateLength(), 2.0f * k_Pi, 2e-3f);

    // Turned and scaled uniformly: the length scales and the points turn.
    phase.transform().localScale({2, 2, 2});
    phase.transform().rotation(Quaternion::Euler(0, 90, 0));
    // A uniform scale of 2 doubles the circumference from 2 pi to 4 pi, and the tolerance doubles
    // with it.
    EXPECT_NEAR(container->CalculateLength(), 4.0f * k_Pi, 4e-3f);
    Vector3 position, tangent;
    container->Evaluate(0.0f, position, tangent);
    // The expected point goes through the parent's own transform, so the check does not hard-code
    // which way a turn of 90 degrees goes.
    ExpectNear(position, phase.transform().TransformPoint({1, 0, 5}), 2e-3f);
    ExpectNear(tangent.normalized(), phase.transform().TransformDirection({0, 0, 1}), 3e-3f);
}

TEST(SplineContainer, KnotsReadFromContent) {
    // Registration comes before the parse that reads spline data.
    RegisterSplineTypes();
    const Spline spline = JsonUtility::FromJson<Spline>(R"({
        "type": "Bezier", "closed": false,
        "knots": [
            {"position": [0, 0, 0], "tangentOut": [0, 0, 1], "rotation": [0, 90, 0]},
            {"position": [6, 0, 0], "tangentIn": [0, 0, -1], "rotation": [0, 90, 0]}
        ]})");
    ASSERT_EQ(spline.Count(), 2);
    EXPECT_NEAR(spline.GetLength(), 6.0f, 1e-3f) << "handles turned by the knots' rotation lie on the line";
    // Turned by 90 degrees about y, the handles (0, 0, 1) and (0, 0, -1) become (1, 0, 0) and (-1,
    // 0, 0). They have equal length, so the halfway point is x = 3.
    ExpectNear(spline.EvaluatePosition(0.5f), {3, 0, 0}, 1e-3f);
    ExpectNear(spline[1].rotation * Vector3::forward(), {1, 0, 0}, 1e-5f);
}

} // namespace
