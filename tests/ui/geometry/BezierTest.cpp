/*
 * Checks a cubic Bezier curve and the components that draw from it or from a point path: two line
 * renderers and a mesh loft. Many curves here are straight lines along z, so lengths, frames,
 * vertex positions and counts can be worked out by hand. The base fixture owns the world and makes
 * curves, and the loft fixture builds on it by putting mesh components and a loft on the curve's
 * object. Drawing is tested both by direct calls and through the per-frame update that runs only
 * while autoUpdate is set.
 */
#include "ui/geometry/Bezier.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "levels/PolyPath.h"
#include "ui/UiToolkitTypes.h"
#include "ui/geometry/BezierLineRenderer.h"
#include "ui/geometry/BezierLoft.h"
#include "ui/geometry/PolyPathLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Corvane::Bezier;
using engine::Matrix4x4;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance applies to each axis on its own, not to the distance between the two points.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Sending the zero vector through the matrix leaves just its translation, which is where the frame
// sits.
Vector3 Origin(const Matrix4x4& m) {
    return m.MultiplyPoint3x4(Vector3::zero());
}

// Handles are stored as positions, not as offsets from the point. With the default handle, a point
// at (0, 0, 4) gets its in handle at z 3 and its out handle at z 5. The twist handles lie one unit
// above them in y, which makes +y the up direction of the curve's frames.
Bezier::Point PointAt(const Vector3& position, const Vector3& handle = Vector3(0, 0, 1)) {
    Bezier::Point p;
    p.position = position;
    p.inTangentHandle = position - handle;
    p.inTangentTwistHandle = p.inTangentHandle + Vector3(0, 1, 0);
    p.outTangentHandle = position + handle;
    p.outTangentTwistHandle = p.outTangentHandle + Vector3(0, 1, 0);
    return p;
}

// The world is a member, so it exists before the constructor body registers the types and before a
// test creates an object. Each test gets a fresh fixture and with it a fresh world.
class BezierTest : public ::testing::Test {
protected:
    BezierTest() { RegisterUiToolkitTypes(); }
    // An empty list is allowed and gives a curve without points, for a test that fills
    // controlPoints itself.
    Bezier& MakeCurve(const std::vector<Vector3>& positions, bool loop = false) {
        SceneObject& object = SceneObject::Create("Curve");
        auto* curve = object.AddComponent<Bezier>();
        // A new curve already holds two points, which would otherwise stay in front of the
        // requested ones.
        curve->controlPoints.clear();
        for (const Vector3& p : positions) {
            curve->controlPoints.push_back(PointAt(p));
        }
        curve->loop = loop;
        return *curve;
    }
    engine::testing::World m_World;
};

TEST_F(BezierTest, CubicPointsMatchTheirClosedForms) {
    const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, -1), p3(4, 0, 5);
    struct Case {
        const char* name;
        float t;
        Vector3 expected;
    };
    // At t = 2 the weights are (1 - t)^3 = -1, 3(1 - t)^2 t = 6, 3(1 - t)t^2 = -12 and t^3 = 8.
    // They still add up to 1, and the result lies beyond P3 on the extended curve.
    const Case cases[] = {
        {"start is P0", 0.0f, p0},
        {"end is P3", 1.0f, p3},
        {"middle is (P0 + 3 P1 + 3 P2 + P3) / 8", 0.5f, (p0 + p1 * 3.0f + p2 * 3.0f + p3) / 8.0f},
        {"t is not clamped", 2.0f, p0 * -1.0f + p1 * 6.0f + p2 * -12.0f + p3 * 8.0f},
    };
    for (const Case& c : cases) {
        const Vector3 b = Bezier::BezierPathCalculation(p0, p1, p2, p3, c.t);
        // At t 0 and 1 the weights of the other three points are exactly zero, so no rounding is
        // tolerated. Neighbouring segments therefore meet in the same point.
        if (c.t == 0.0f || c.t == 1.0f) {
            EXPECT_EQ(b, c.expected) << c.name; // exactly
        } else {
            ExpectNear(b, c.expected, 1e-5f, c.name);
        }
    }
}

TEST_F(BezierTest, AStraightSegmentOfLengthThreeMeasuresThree) {
    Bezier& curve = MakeCurve({});
    Bezier::Point a = PointAt(Vector3(0, 0, 0));
    Bezier::Point b = PointAt(Vector3(0, 0, 3));
    // Controls at z 0, 1, 2 and 3 put the point for t at z = 3t. As the line is straight, the
    // chords between sampled points lose no length, so the approximation has to give 3.
    a.outTangentHandle = Vector3(0, 0, 1);
    b.inTangentHandle = Vector3(0, 0, 2);
    curve.controlPoints = {a, b};
    EXPECT_NEAR(curve.GetApproximateLength(10), 3.0f, 1e-5f);
    // Zero pieces measure zero, and so does the single point left below, which forms no segment.
    EXPECT_EQ(curve.GetApproximateLength(0), 0.0f);
    curve.controlPoints.resize(1);
    EXPECT_EQ(curve.GetApproximateLength(10), 0.0f);
}

TEST_F(BezierTest, ANewCurveHasTwoPointsWithTheHandlesOfTheOrigin) {
    SceneObject& object = SceneObject::Create("Fresh");
    const Bezier& curve = *object.AddComponent<Bezier>();
    ASSERT_EQ(curve.controlPoints.size(), 2u);
    EXPECT_EQ(curve.controlPoints[1].position, Vector3(0, 0, 1));
    // The second point sits at (0, 0, 1), but its handles are not moved along with it. Its out
    // handle therefore coincides with its own position.
    for (const Bezier::Point& p : curve.controlPoints) {
        EXPECT_EQ(p.inTangentHandle, Vector3(0, 0, -1));
        EXPECT_EQ(p.inTangentTwistHandle, Vector3(0, 0, -1) + Vector3(0, 1, 0));
        EXPECT_EQ(p.outTangentHandle, Vector3(0, 0, 1));
        EXPECT_EQ(p.outTangentTwistHandle, Vector3(0, 1, 1));
    }
    EXPECT_FALSE(curve.loop);
}

TEST_F(BezierTest, OnlyExistingSegmentsEvaluateAndALoopAddsTheClosingOne) {
    Bezier& curve = MakeCurve({Vector3(0, 0, 0), Vector3(0, 0, 4)});
    Matrix4x4 frame = Matrix4x4::zero();
    // PointAt places the controls at z 0, 1, 3 and 4, so the middle is (0 + 3 * 1 + 3 * 3 + 4) / 8
    // = 2.
    EXPECT_TRUE(curve.LocalEvaluate(0, 0.5f, frame));
    ExpectNear(Origin(frame), Vector3(0, 0, 2), 1e-5f, "middle of the open segment");
    // The frame looks along the curve with the twist handles' up.
    ExpectNear(frame.MultiplyVector(Vector3(0, 0, 1)), Vector3(0, 0, 1), 1e-5f, "forward");
    // MultiplyVector leaves the translation out, so these two checks compare directions only.
    ExpectNear(frame.MultiplyVector(Vector3(0, 1, 0)), Vector3(0, 1, 0), 1e-5f, "up");

    // Two open points form just segment 0: index 1 would need a third point, and a negative index
    // is refused too.
    for (int index : {1, 2, -1}) {
        // The frame is zeroed before each call, so the identity found afterwards can only have
        // been written by the failing call.
        frame = Matrix4x4::zero();
        EXPECT_FALSE(curve.LocalEvaluate(index, 0.5f, frame)) << index;
        EXPECT_EQ(frame, Matrix4x4::identity()) << index;
    }

    // With the loop on there are as many segments as points. Index 1 now leads from the last point
    // back to the first, and index 2 is the first one out of range.
    curve.loop = true;
    ASSERT_TRUE(curve.LocalEvaluate(1, 0.0f, frame));
    ExpectNear(Origin(frame), Vector3(0, 0, 4), 1e-5f, "closing segment starts at the last point");
    ASSERT_TRUE(curve.LocalEvaluate(1, 1.0f, frame));
    ExpectNear(Origin(frame), Vector3(0, 0, 0), 1e-5f, "and ends at the first");
    EXPECT_FALSE(curve.LocalEvaluate(2, 0.5f, frame));

    // The loop flag is still set here, yet without points there is no closing segment either.
    curve.controlPoints.clear();
    EXPECT_FALSE(curve.LocalEvaluate(0, 0.5f, frame));
    EXPECT_EQ(frame, Matrix4x4::identity());
}

TEST_F(BezierTest, WorldFramesFollowTheObjectAndPointsSpreadByLength) {
    Bezier& curve = MakeCurve({Vector3(0, 0, 0), Vector3(0, 0, 4)});
    curve.transform().position(Vector3(10, 0, 0));
    Matrix4x4 frame;
    EXPECT_TRUE(curve.Evaluate(0, 1.0f, frame));
    ExpectNear(Origin(frame), Vector3(10, 0, 4), 1e-5f, "world end");
    // A failed world evaluation overwrites the frame as well, so a caller that ignores the result
    // gets the object's position, not the previous end at z 4.
    EXPECT_FALSE(curve.Evaluate(3, 0.5f, frame));
    ExpectNear(Origin(frame), Vector3(10, 0, 0), 1e-5f, "missing segment: the object's own frame");

    curve.controlPoints.push_back(PointAt(Vector3(0, 0, 8)));
    // The curve is now 8 long, so five points lie 2 apart, at z 0, 2, 4, 6 and 8. They come back
    // in local space: the object stands at x 10, but x is expected to be 0.
    const std::vector<Matrix4x4> points = curve.GetPoints(5, 50);
    ASSERT_EQ(points.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        ExpectNear(Origin(points[static_cast<std::size_t>(k)]), Vector3(0, 0, 2.0f * static_cast<float>(k)),
                   1e-3f, "evenly spread along the straight curve");
    }
    EXPECT_TRUE(curve.GetPoints(0, 50).empty());
}

TEST_F(BezierTest, LineRendererGetsEachSegmentsPiecesWithSharedEndsWrittenTwice) {
    struct Case {
        bool loop;
        int expectedCount;
    };
    // Twenty pieces per segment take 21 positions. Two open segments make 42, and the closing
    // segment of a loop brings it to 63. Segment s starts at index 21 * s, which is how the
    // indices below are chosen.
    for (const Case c : {Case{false, 42}, Case{true, 63}}) {
        Bezier& curve = MakeCurve({Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(3, 0, 3)}, c.loop);
        auto* line = curve.sceneObject().AddComponent<engine::LineRenderer>();
        auto* drawer = curve.sceneObject().AddComponent<Corvane::BezierLineRenderer>();
        drawer->Rebuild();
        ASSERT_EQ(line->positionCount(), c.expectedCount);
        EXPECT_EQ(line->loop, c.loop);
        EXPECT_FALSE(line->useWorldSpace);
        EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
        EXPECT_EQ(line->GetPosition(20), Vector3(0, 0, 3)); // end of segment 0
        EXPECT_EQ(line->GetPosition(21), Vector3(0, 0, 3)); // start of segment 1
        EXPECT_EQ(line->GetPosition(41), Vector3(3, 0, 3));
        if (c.loop) {
            EXPECT_EQ(line->GetPosition(62), Vector3(0, 0, 0));
        }
    }
}

TEST_F(BezierTest, LineRendererFollowsTheCurveEveryFrameOnlyWithAutoUpdate) {
    Bezier& curve = MakeCurve({Vector3(0, 0, 0), Vector3(0, 0, 3)});
    auto* line = curve.sceneObject().AddComponent<engine::LineRenderer>();
    auto* drawer = curve.sceneObject().AddComponent<Corvane::BezierLineRenderer>();
    drawer->segmentCount = 0; // counts as one piece per segment
    m_World.Step();
    // With autoUpdate off, a frame alone draws nothing.
    EXPECT_EQ(line->positionCount(), 0);
    drawer->autoUpdate = true;
    m_World.Step();
    // One piece needs two positions, its start and its end.
    EXPECT_EQ(line->positionCount(), 2);
    // An emptied curve leaves the line as it was last drawn, instead of clearing it.
    curve.controlPoints.clear();
    m_World.Step();
    EXPECT_EQ(line->positionCount(), 2); // no points: nothing set
}

// Adds lofts to the curve fixture. Points are 4 apart along z, and the mesh filter and renderer go
// on the curve's object before the loft does.
class BezierLoftTest : public BezierTest {
protected:
    Corvane::BezierLoft& MakeLoft(int points, bool loop = false) {
        std::vector<Vector3> positions;
        for (int i = 0; i < points; ++i) {
            positions.emplace_back(0.0f, 0.0f, 4.0f * static_cast<float>(i));
        }
        Bezier& curve = MakeCurve(positions, loop);
        curve.sceneObject().AddComponent<engine::MeshFilter>();
        curve.sceneObject().AddComponent<engine::MeshRenderer>();
        return *curve.sceneObject().AddComponent<Corvane::BezierLoft>();
    }
};

TEST_F(BezierLoftTest, RingAndTriangleCountsFollowTheProfileAndTheCurve) {
    struct Case {
        const char* name;
        int points;
        bool loop;
        bool close;
        int vertices;
        int triangles;
    };
    // Each segment has 20 strips, and a ring has one vertex per profile point plus a seam vertex.
    // Two curve points with the two-point profile give 21 rings of 3 vertices and 20 * 1 * 2 = 40
    // triangles. Closing the ring adds a second side, hence 80, without new vertices. A further
    // segment adds 20 rings, not 21, because the ring at the joint is shared.
    const Case cases[] = {
        {"two points, default profile", 2, false, false, 21 * 3, 40},
        {"closed around each ring", 2, false, true, 21 * 3, 80},
        {"three points", 3, false, false, 41 * 3, 80},
        {"looped two points: end ring of segment 0, then the closing segment", 2, true, false, 41 * 3, 80},
    };
    for (const Case& c : cases) {
        Corvane::BezierLoft& loft = MakeLoft(c.points, c.loop);
        loft.close = c.close;
        const std::shared_ptr<engine::Mesh> mesh = loft.GenerateMesh();
        ASSERT_NE(mesh, nullptr) << c.name;
        EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.name;
        // The triangle list holds vertex indices, three for each triangle.
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.triangles * 3) << c.name;
        EXPECT_TRUE(mesh->isDynamic()) << c.name;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << c.name;
        EXPECT_EQ(mesh->tangents().size(), mesh->vertices().size()) << c.name;
        EXPECT_EQ(mesh->GetUVs(0).size(), mesh->vertices().size()) << c.name;
    }
}

TEST_F(BezierLoftTest, VerticesPlaceTheProfileInEachFrameWithBoundsAroundThem) {
    Corvane::BezierLoft& loft = MakeLoft(2);
    const std::shared_ptr<engine::Mesh> mesh = loft.GenerateMesh();
    const auto& v = mesh->vertices();
    ASSERT_EQ(v.size(), 63u);
    // Looking along +z with up +y the frame is unturned: the profile point (1, 1) sits at x 1, y 1.
    EXPECT_EQ(v[0], Vector3(0, 0, 0));
    ExpectNear(v[1], Vector3(1, 1, 0), 1e-5f, "profile point (1, 1) of the first ring");
    ExpectNear(v[2], v[0], 1e-6f, "seam vertex repeats the first");
    // With three vertices to a ring, index 60 is the first vertex of ring 20, the last one.
    ExpectNear(v[60], Vector3(0, 0, 4), 1e-5f, "last ring at the end of the curve");
    // The vertices span 0 to 1 in x and y and 0 to 4 in z, which gives the centre and size
    // expected here.
    ExpectNear(mesh->boundsCenter(), Vector3(0.5f, 0.5f, 2.0f), 1e-4f, "bounds centre");
    ExpectNear(mesh->boundsSize(), Vector3(1.0f, 1.0f, 4.0f), 1e-4f, "bounds size");
    // Texture coordinates run around the ring and along the curve.
    const auto& uv = mesh->GetUVs(0);
    // Vertex 1 is halfway round its ring, hence 0.5. Vertex 62 is the seam vertex of the last
    // ring, so both coordinates have reached 1.
    ExpectNear(uv[1], Vector3(0.5f, 0, 0), 1e-6f, "uv across");
    ExpectNear(uv[62], Vector3(1, 1, 0), 1e-6f, "uv at the far corner");
    // The quads' first triangle: (v, v - k - 1, v - k) for the second ring.
    const std::vector<int32_t> first(mesh->triangles().begin(), mesh->triangles().begin() + 6);
    // Here k = 2 and v = 3, so the first triangle is 3, 0, 1. The second, 3, 1, 4, completes the
    // quad with the next vertex of the same ring.
    EXPECT_EQ(first, (std::vector<int32_t>{3, 0, 1, 3, 1, 4}));
}

TEST_F(BezierLoftTest, DuplicationCloseOutlinesAStripOfTheThickness) {
    Corvane::BezierLoft& loft = MakeLoft(2);
    loft.profile = {Vector2(0, 0), Vector2(1, 0)};
    loft.duplicationClose = true;
    const std::vector<Vector2> working = loft.WorkingProfile();
    // The two profile points are followed by their copies in reverse order, shifted by 0.1 in y,
    // so the four points run round the strip without crossing.
    const std::vector<Vector2> expected = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 0.1f), Vector2(0, 0.1f)};
    ASSERT_EQ(working.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(working[i].x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(working[i].y, expected[i].y, 1e-6f) << i;
    }
    // Four working points and the seam vertex make 5 vertices per ring.
    EXPECT_EQ(loft.GenerateMesh()->vertexCount(), 21 * 5);
}

TEST_F(BezierLoftTest, AProfileFromAPathAndTheMeshKeptAcrossBuilds) {
    Corvane::BezierLoft& loft = MakeLoft(2);
    SceneObject& pathObject = SceneObject::Create("Profile");
    auto* path = pathObject.AddComponent<Corvane::PolyPath>();
    EXPECT_EQ(path->points().size(), 2u); // a new path: (0, 0, 0) and (0, 0, 1)
    // Only x and y of the path points reach the profile, so the shared z of 7 drops out and the
    // last point becomes (2, 3).
    path->points({{Vector3(0, 0, 7)}, {Vector3(2, 0, 7)}, {Vector3(2, 3, 7)}});
    loft.profilePath = engine::Ref<Corvane::PolyPath>(path);
    loft.Build();
    auto* filter = loft.GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter->sharedMesh, nullptr);
    // The raw pointer serves to compare identity later; the filter's shared pointer keeps the mesh
    // alive.
    const engine::Mesh* first = filter->sharedMesh.get();
    EXPECT_EQ(loft.profile.size(), 3u);
    EXPECT_EQ(loft.profile[2], Vector2(2, 3));
    EXPECT_EQ(first->vertexCount(), 21 * 4);

    path->points({{Vector3(1, 1, 0)}}); // one point: nothing is built
    // A profile too short to build returns the existing mesh with its contents untouched.
    EXPECT_EQ(loft.GenerateMesh().get(), first);
    EXPECT_EQ(first->vertexCount(), 21 * 4);

    // The path is detached first, because a path that is set fills the profile and would replace
    // the points assigned next.
    loft.profilePath = {};
    loft.profile = {Vector2(0, 0), Vector2(0, 1)};
    loft.autoUpdate = true;
    m_World.Step();
    EXPECT_EQ(filter->sharedMesh.get(), first); // rebuilt in place
    EXPECT_EQ(first->vertexCount(), 21 * 3);
}

TEST_F(BezierLoftTest, ANewLoftWithoutAProfileLeavesNoMesh) {
    Corvane::BezierLoft& loft = MakeLoft(2);
    // One point spans no side, and with no earlier mesh to fall back on the result is null.
    loft.profile = {Vector2(1, 1)};
    EXPECT_EQ(loft.GenerateMesh(), nullptr);
}

TEST_F(BezierTest, PolyPathLineRendererCopiesThePointsInLocalSpace) {
    SceneObject& object = SceneObject::Create("Path");
    auto* path = object.AddComponent<Corvane::PolyPath>();
    auto* line = object.AddComponent<engine::LineRenderer>();
    auto* drawer = object.AddComponent<Corvane::PolyPathLineRenderer>();
    // The object is moved away from the origin so that positions taken in world space would show
    // up, for example (6, 5, 5) for the first point.
    object.transform().position(Vector3(5, 5, 5));
    path->points({{Vector3(1, 0, 0)}, {Vector3(1, 2, 0)}, {Vector3(0, 2, 3)}});
    line->loop = false;
    drawer->Rebuild();
    EXPECT_EQ(line->positions(),
              (std::vector<Vector3>{Vector3(1, 0, 0), Vector3(1, 2, 0), Vector3(0, 2, 3)}));
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FALSE(line->loop);
    path->points({});
    m_World.Step();
    EXPECT_EQ(line->positionCount(), 3); // no autoUpdate
    drawer->autoUpdate = true;
    m_World.Step();
    // An empty path clears the line, whereas the curve's drawer keeps the old positions when it
    // has no points.
    EXPECT_EQ(line->positionCount(), 0);
}

} // namespace
