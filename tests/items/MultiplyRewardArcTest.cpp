/*
 * Drives MultiplyRewardArc through a simulated world and checks where its needle stands, how it
 * tilts and which multiplier it reports. The fixture builds the bound, the arrow and the arc, and
 * gives the arc weighted segments and a run curve. A test then calls StartRun, which evaluates the
 * first step at once, and advances the sweep with world.Step. Tests about a fixed position swap in
 * a constant curve, so that the sweep parameter a no longer depends on time. A last test checks
 * the static Bezier helper without a world.
 */
#include "items/MultiplyRewardArc.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemsTypes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

// An arc over a 200 x 100 rectangle centred on the origin: it runs from (-100, -50) to (100, -50) and
// peaks at (0, 0). Frames last a quarter second so the sweep parameter stays exact.
class MultiplyRewardArcTest : public ::testing::Test {
protected:
    // A quarter has an exact binary form, so sums such as 0.25 + 0.25 + 0.25 hit the segment
    // boundaries at 0.25 and 0.75 without rounding.
    static constexpr double k_Frame = 0.25;

    void SetUp() override {
        RegisterItemsTypes();
        engine::SceneObject& boundObject = engine::SceneObject::Create("ArcBound");
        auto* bound = boundObject.AddComponent<engine::RectTransform>();
        bound->sizeDelta({200.0f, 100.0f});
        engine::SceneObject& arrowObject = engine::SceneObject::Create("Arrow");
        arrowObject.AddComponent<engine::RectTransform>();
        arrow = arrowObject.AddComponent<engine::Image>();
        engine::SceneObject& arcObject = engine::SceneObject::Create("Arc");
        arc = arcObject.AddComponent<MultiplyRewardArc>();
        arc->SetArcBound(bound);
        arc->SetArrow(arrow);
        // Pairs of weight and multiplier. The weights 1, 2, 1 add up to 4, so the segments end at
        // a = 0.25, 0.75 and 1.
        arc->SetSegments({{1.0f, 2.0f}, {2.0f, 3.0f}, {1.0f, 5.0f}});
        arc->SetRunSpeed(1.0f);
        // With a linear curve and a speed of 1, a equals the seconds run so far.
        arc->SetRunCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        world.Step(1, k_Frame); // the first step of a sweep reads this frame's time
    }

    Vector3 ArrowPosition() const { return arrow->transform().position(); }

    // Positions come out of float transforms, hence a tolerance; multipliers are compared exactly
    // elsewhere.
    static void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }

    // Constructed before SetUp runs, so scene objects are created inside a live world. The two
    // pointers below own nothing.
    engine::testing::World world;
    MultiplyRewardArc* arc = nullptr;
    engine::Image* arrow = nullptr;
};

TEST_F(MultiplyRewardArcTest, SegmentUnderTheNeedle) {
    const struct {
        float a;
        float multiplier;
    } cases[] = {
        {0.2f, 2.0f}, {0.25f, 2.0f}, // a boundary belongs to the earlier segment
        {0.5f, 3.0f}, {0.75f, 3.0f}, {0.8f, 5.0f},
        {1.0f, 5.0f}, {-0.3f, 2.0f}, // below the arc: the first segment
    };
    for (const auto& c : cases) {
        // The constant curve pins a to the case's value whatever the time, so the extra step
        // cannot move the needle to another segment.
        arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, c.a));
        arc->StartRun();
        world.Step(1, k_Frame);
        EXPECT_EQ(arc->MultiplierResult(), c.multiplier) << "a = " << c.a;
    }
}

TEST_F(MultiplyRewardArcTest, NoSegmentKeepsThePreviousResult) {
    EXPECT_EQ(arc->MultiplierResult(), 1.0f); // before any run
    // a = 1.5 lies past the last boundary at 1, so no segment matches and the initial 1 stays.
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.5f));
    arc->StartRun();
    world.Step(2, k_Frame);
    EXPECT_EQ(arc->MultiplierResult(), 1.0f); // above the arc's end
    // 0.9 falls in the last segment and sets the result to 5, a value that the weightless segments
    // below must leave alone.
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.9f));
    arc->StartRun();
    EXPECT_EQ(arc->MultiplierResult(), 5.0f);
    arc->SetSegments({{0.0f, 7.0f}, {0.0f, 9.0f}}); // no weight at all: nothing to pick
    arc->StartRun();
    world.Step(2, k_Frame);
    EXPECT_EQ(arc->MultiplierResult(), 5.0f);
}

// Running time is 0.25 s at StartRun plus 0.25 s per step: one step makes 0.5, two more make 1 and
// four more make 2, where the needle is back at the left.
TEST_F(MultiplyRewardArcTest, SweepsToTheRightEndInOneSecondAndBackInTwo) {
    const Vector3 left{-100.0f, -50.0f, 0.0f};
    const Vector3 right{100.0f, -50.0f, 0.0f};
    const Vector3 peak{0.0f, 0.0f, 0.0f};
    arc->StartRun(); // 0.25 s
    EXPECT_TRUE(arc->IsRunning());
    world.Step(1, k_Frame); // 0.5 s: halfway, at the peak
    ExpectNear(ArrowPosition(), peak, "after 0.5 s");
    EXPECT_EQ(arc->MultiplierResult(), 3.0f);
    world.Step(2, k_Frame); // 1 s
    ExpectNear(ArrowPosition(), right, "after 1 s");
    EXPECT_EQ(arc->MultiplierResult(), 5.0f);
    world.Step(4, k_Frame); // 2 s
    ExpectNear(ArrowPosition(), left, "after 2 s");
    EXPECT_EQ(arc->MultiplierResult(), 2.0f);
}

TEST_F(MultiplyRewardArcTest, StopKeepsTheLastStepAndStartBeginsAgainAtTheLeft) {
    arc->StartRun();
    // 0.25 from StartRun plus two steps. 0.75 is the middle segment's own boundary, so the result
    // is 3 and not 5.
    world.Step(2, k_Frame); // 0.75 s: a = 0.75, the middle segment
    const Vector3 stoppedAt = ArrowPosition();
    arc->StopRun();
    EXPECT_FALSE(arc->IsRunning());
    world.Step(4, k_Frame);
    EXPECT_EQ(arc->MultiplierResult(), 3.0f);
    ExpectNear(ArrowPosition(), stoppedAt, "stopped");
    arc->StartRun(); // a = 0.25 at once, not 1.0 + 0.25
    // The middle control point is (0, 50), twice as far above the ends as the peak. At 0.25 the
    // curve passes through (-50, -12.5).
    ExpectNear(ArrowPosition(),
               MultiplyRewardArc::GetBezierPos({-100, -50, 0}, {0, 50, 0}, {100, -50, 0}, 0.25f),
               "restarted");
    EXPECT_EQ(arc->MultiplierResult(), 2.0f);
}

TEST_F(MultiplyRewardArcTest, ACurveBelowZeroLeavesTheNeedleAtTheStart) {
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, -0.5f));
    arc->StartRun();
    // No step is taken: StartRun itself must already have placed the arrow.
    ExpectNear(ArrowPosition(), {-100.0f, -50.0f, 0.0f}, "clamped to the start");
}

TEST_F(MultiplyRewardArcTest, NeedlePointsAwayFromTheArc) {
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    arc->StartRun();
    // The neighbour a hundredth further on has dropped a little, so the needle is upright within 0.02.
    const Vector3 upAtPeak = arrow->transform().rotation() * Vector3::up();
    // From a = 0.5 to 0.51 the curve moves from (0, 0) to (2, -0.02), a tilt of about 0.01, inside
    // the tolerance.
    EXPECT_NEAR(upAtPeak.x, 0.0f, 0.02f);
    EXPECT_NEAR(upAtPeak.y, 1.0f, 0.02f);
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    arc->StartRun();
    const Vector3 upAtStart = arrow->transform().rotation() * Vector3::up();
    EXPECT_LT(upAtStart.x, 0.0f); // leans out to the left at the left end
    EXPECT_GT(upAtStart.y, 0.0f);
    // GetBezierPos clamps its parameter, so a neighbour beyond a = 1 would be the end point itself
    // and give no direction. The needle must still tilt here, as the mirror of the start.
    arc->SetRunCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    arc->StartRun();
    const Vector3 upAtEnd = arrow->transform().rotation() * Vector3::up();
    EXPECT_NEAR(upAtEnd.x, -upAtStart.x, 1e-3f); // mirrored at the right end
    EXPECT_NEAR(upAtEnd.y, upAtStart.y, 1e-3f);
}

// At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the point is 0.5 x (1, 2) + 0.25 x (2, 0) =
// (1, 1). Values below 0 or above 1 give the end points.
TEST(MultiplyRewardArcBezier, ClampsItsParameter) {
    const Vector3 start{0.0f, 0.0f, 0.0f};
    const Vector3 mid{1.0f, 2.0f, 0.0f};
    const Vector3 end{2.0f, 0.0f, 0.0f};
    const struct {
        float t;
        Vector3 point;
    } cases[] = {{-1.0f, start}, {0.0f, start}, {0.5f, {1.0f, 1.0f, 0.0f}}, {1.0f, end}, {3.0f, end}};
    for (const auto& c : cases) {
        const Vector3 p = MultiplyRewardArc::GetBezierPos(start, mid, end, c.t);
        EXPECT_NEAR(p.x, c.point.x, 1e-5f) << c.t;
        EXPECT_NEAR(p.y, c.point.y, 1e-5f) << c.t;
    }
}

} // namespace
