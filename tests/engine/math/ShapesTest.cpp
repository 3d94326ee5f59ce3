/*
 * Covers the geometric shapes and the integer vectors, with stress on the boundary rules in which
 * they differ. Rect excludes its far edges while Bounds includes its faces, and both are built
 * from a size but answer in minimum and maximum corners. Rays feed Bounds and Plane, which report
 * hits as a bool plus a distance in an output argument.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Rect, EdgesCenterAndSetters) {
    Rect r(1, 2, 10, 20);
    EXPECT_EQ(r.xMax(), 11.0f);
    EXPECT_EQ(r.yMax(), 22.0f);
    EXPECT_EQ(r.center(), Vector2(6, 12));
    EXPECT_EQ(r.min(), Vector2(1, 2));
    EXPECT_EQ(r.max(), Vector2(11, 22));
    // Moving the left edge from 1 to 3 with the right edge fixed at 11 shrinks the width to 8.
    r.xMin(3); // keeps xMax
    EXPECT_EQ(r.x(), 3.0f);
    EXPECT_EQ(r.width(), 8.0f);
    // Setting the center moves the rectangle and keeps its size: 8 x 20 around the origin starts
    // at (-4, -10).
    r.center(Vector2(0, 0));
    EXPECT_EQ(r.position(), Vector2(-4, -10));
    EXPECT_EQ(Rect::MinMaxRect(1, 1, 4, 5), Rect(1, 1, 3, 4));
}

TEST(Rect, ContainsIncludesMinExcludesMax) {
    // With the far edges excluded, a point on the border between two adjacent rectangles belongs
    // to one of them, not to both.
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(5, 9.99f)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector2(-0.01f, 5)));
    // The Vector3 form ignores z.
    EXPECT_TRUE(r.Contains(Vector3(5, 5, 100)));
    // A negative size covers the same area from 10 down to 0, but it counts as containing points
    // when the second argument permits inverted rectangles.
    const Rect inverted(10, 10, -10, -10);
    EXPECT_FALSE(inverted.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inverted.Contains(Vector2(5, 5), true));
}

TEST(Rect, OverlapsIsOpen) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5))); // touching edge
    EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1))); // inside
    // This one spans 5 to 15 on both axes, so it overlaps once inversion is allowed.
    EXPECT_TRUE(r.Overlaps(Rect(15, 15, -10, -10), true));
    // Both conversions clamp: 2.0 is treated as 1 and gives 10, and the outside point -3 gives 0.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 2.0f)), Vector2(5, 10));
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(2.5f, -3.0f)), Vector2(0.25f, 0));
}

TEST(Bounds, CenterExtentsAndEncapsulate) {
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2)); // size, not extents
    EXPECT_EQ(b.extents(), Vector3(1, 1, 1));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(1, 1, 1));
    // Encapsulate works on the corners, and the center follows: x now runs from -1 to 3, so the
    // center moves to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center(), Vector3(1, 0, 0));
    // This box reaches from y = 4 to y = 6, which raises the top to 6.
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(b.max(), Vector3(3, 6, 1));
    // The amount is added to the size, so a face moves by half of it: 3 becomes 4.
    b.Expand(2.0f);
    EXPECT_EQ(b.max(), Vector3(4, 7, 2));
    Bounds m;
    m.SetMinMax(Vector3(1, 2, 3), Vector3(3, 6, 9));
    EXPECT_EQ(m.center(), Vector3(2, 4, 6));
    EXPECT_EQ(m.size(), Vector3(2, 4, 6));
}

TEST(Bounds, ContainsAndIntersectsIncludeFaces) {
    const Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_TRUE(b.Contains(Vector3(0, 0, 0)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2)))); // touching
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
    // The point is clamped per axis into -1 to 1; a point inside is returned unchanged.
    EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(b.ClosestPoint(Vector3(0.5f, 0, 0)), Vector3(0.5f, 0, 0));
    // The nearest face is at x = 1, so the gap is 2 and its square 4.
    EXPECT_EQ(b.SqrDistance(Vector3(3, 0, 0)), 4.0f);
}

TEST(Bounds, IntersectRay) {
    const Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    float d = -1;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3(1, 0, 0)), d));
    // The ray starts at -5 and enters through the face at -1. A start inside the box reports 0.
    EXPECT_FLOAT_EQ(d, 4.0f);
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 0), Vector3(0, 1, 0)), d));
    EXPECT_EQ(d, 0.0f);
    // The ray runs parallel to the box at y = 3, so its zero y component must count as a miss.
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(-5, 3, 0), Vector3(1, 0, 0))));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(5, 0, 0), Vector3(1, 0, 0)))); // box behind
}

TEST(Ray, NormalisesDirection) {
    const Ray r(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(r.direction(), Vector3::forward());
    // Distance along the ray is in world units because the direction is unit length; using the raw
    // (0, 0, 5) would end at z = 10.
    EXPECT_EQ(r.GetPoint(2.0f), Vector3(1, 0, 2));
}

TEST(Plane, DistanceSideAndClosestPoint) {
    // Normal first, then a point on the plane. The normal is normalised before the distance is
    // taken as minus the dot of normal and point, giving -2 and not -4.
    const Plane p(Vector3(0, 2, 0), Vector3(0, 2, 0));
    EXPECT_EQ(p.normal(), Vector3::up());
    EXPECT_EQ(p.distance(), -2.0f);
    // Signed distance is dot(normal, point) + distance: 5 - 2 = 3.
    EXPECT_EQ(p.GetDistanceToPoint(Vector3(4, 5, 1)), 3.0f);
    EXPECT_EQ(p.GetDistanceToPoint(Vector3(0, 0, 0)), -2.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(p.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(p.SameSide(Vector3(0, 3, 0), Vector3(9, 4, 9)));
    EXPECT_EQ(p.ClosestPointOnPlane(Vector3(3, 7, 3)), Vector3(3, 2, 3));
    EXPECT_EQ(p.flipped().GetDistanceToPoint(Vector3(4, 5, 1)), -3.0f);
    // The order of the points decides which way the normal faces; swapping the last two would turn
    // it down.
    const Plane three(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_EQ(three.normal(), Vector3::up());
}

TEST(Plane, Raycast) {
    const Plane ground(Vector3::up(), Vector3(0, 0, 0));
    float enter = -1;
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -1, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    // The direction has length sqrt(2) before normalising, so dropping 3 units takes 3 x sqrt(2)
    // along the ray.
    EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, -1, 1)), enter));
    EXPECT_FLOAT_EQ(enter, 3.0f * std::sqrt(2.0f));
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 3, 0), Vector3(1, 0, 0)), enter)); // parallel
    // The output is written on a miss as well: 0 for a parallel ray, a negative distance for a
    // plane behind it. Callers need the bool to tell these from a hit.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 3, 0), Vector3(0, 1, 0)), enter)); // plane behind
    EXPECT_FLOAT_EQ(enter, -3.0f);
}

TEST(VectorInt, ArithmeticAndConversions) {
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int(1, 1, 1), Vector3Int(2, 3, 4));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    // Integer division truncates toward zero, so -3 / 2 is -1.
    EXPECT_EQ(Vector3Int(-3, 7, 5) / 2, Vector3Int(-1, 3, 2));
    const Vector3 widened = Vector3Int(1, 2, 3);
    EXPECT_EQ(widened, Vector3(1, 2, 3));
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -2.5f)), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 0.5f, 1)), Vector3Int(-1, 0, 1));
    EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(Vector2Int::CeilToInt(Vector2(0.1f, -0.1f)), Vector2Int(1, 0));
    EXPECT_EQ(Vector2Int::Max(Vector2Int(1, 5), Vector2Int(3, 2)), Vector2Int(3, 5));
}
