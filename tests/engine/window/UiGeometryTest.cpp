/*
 * Checks the triangle lists built for filled, sliced and tiled images. The geometry is judged
 * mostly by what it covers: Area adds up the triangles and Covers probes single points, so those
 * checks hold however a shape is cut into triangles. A few tests also read corners by index and
 * therefore depend on the order in which they are written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/window/UiGeometry.h"

namespace engine {
namespace {

// Takes each three corners as one triangle and adds half the absolute cross product of two of its
// sides, so winding does not matter and overlapping triangles count twice. The corners (0, 0),
// (100, 0), (100, 50) give 100 * 50 / 2 = 2500.
float Area(const std::vector<UiCorner>& corners) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Whether a point is inside one of the triangles.
bool Covers(const std::vector<UiCorner>& corners, Vector2 p) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vector2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
        // The sign tells on which side of the line from u to v the point lies; zero is on the
        // line.
        auto side = [&](Vector2 u, Vector2 v) {
            return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
        };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs mean the point is outside. Accepting either sign alone makes both windings
        // work, and a point on an edge counts as inside.
        if (!(negative && positive)) return true;
    }
    return false;
}

// Twice as wide as high, with an area of 5000, so swapping the two axes would show up in the
// results.
const Rect k_Rect(0, 0, 100, 50);
const Rect k_Whole(0, 0, 1, 1);

TEST(UiGeometry, FilledAreaFollowsTheAmountForEveryMethod) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                              FillMethod::Radial180, FillMethod::Radial360}) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                for (float amount : {0.0f, 0.25f, 0.5f, 1.0f}) {
                    std::vector<UiCorner> out;
                    UiGeometry::Filled(k_Rect, k_Whole, method, origin, amount, clockwise, out);
                    // Linear fills cut the area in proportion; radial ones by angle, which halves
                    // the area at one half for each of these symmetric fans.
                    if (amount == 0.0f || amount == 1.0f || amount == 0.5f ||
                        method == FillMethod::Horizontal || method == FillMethod::Vertical) {
                        // A 45 degree ray from a corner of this 100 x 50 rectangle leaves through
                        // the long side at 50, cutting off 1250 rather than half of 5000.
                        if (method == FillMethod::Radial90 && amount == 0.5f) continue; // square fan only
                        EXPECT_NEAR(Area(out), 5000.0f * amount, 1.0f)
                            << EnumText(method) << " origin " << origin << " clockwise " << clockwise
                            << " amount " << amount;
                    }
                }
            }
        }
    }
}

TEST(UiGeometry, FillStartsAtItsOriginAndTurnsItsWay) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        Vector2 filled;
        Vector2 empty;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, {10, 25}, {90, 25}},
        {FillMethod::Horizontal, 1, true, {90, 25}, {10, 25}},
        {FillMethod::Vertical, 0, true, {50, 5}, {50, 45}},
        {FillMethod::Vertical, 1, true, {50, 45}, {50, 5}},
        // From the bottom, clockwise on screen: the left half first.
        {FillMethod::Radial360, 0, true, {10, 25}, {90, 25}},
        {FillMethod::Radial360, 0, false, {90, 25}, {10, 25}},
        {FillMethod::Radial360, 2, true, {90, 25}, {10, 25}},
        // From the bottom edge's middle, clockwise: sweeping from the left.
        {FillMethod::Radial180, 0, true, {10, 10}, {90, 10}},
        {FillMethod::Radial180, 0, false, {90, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        std::vector<UiCorner> out;
        // At one half the cut runs through the middle, so each case's two points lie in opposite
        // halves.
        UiGeometry::Filled(k_Rect, k_Whole, c.method, c.origin, 0.5f, c.clockwise, out);
        EXPECT_TRUE(Covers(out, c.filled)) << EnumText(c.method) << " origin " << c.origin;
        EXPECT_FALSE(Covers(out, c.empty)) << EnumText(c.method) << " origin " << c.origin;
    }
}

TEST(UiGeometry, FilledTextureCoordinatesFollowThePositions) {
    std::vector<UiCorner> out;
    // At 0.8 the sweep ends 288 degrees round, between the rectangle's corners, so the cut adds a
    // corner whose texture coordinates must be worked out.
    UiGeometry::Filled(k_Rect, k_Whole, FillMethod::Radial360, 0, 0.8f, true, out);
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(out.empty());
    for (const UiCorner& c : out) {
        EXPECT_NEAR(c.uv.x, c.position.x / 100.0f, 1e-5f);
        EXPECT_NEAR(c.uv.y, c.position.y / 50.0f, 1e-5f);
    }
}

TEST(UiGeometry, SlicedKeepsCornersAndDropsTheCentreWhenAsked) {
    std::vector<UiCorner> out;
    UiGeometry::Sliced(k_Rect, k_Whole, {10, 10, 10, 10}, {0.1f, 0.2f, 0.1f, 0.2f}, true, out);
    // Nine parts of two triangles, six corners each.
    EXPECT_EQ(out.size(), 9u * 6u);
    EXPECT_NEAR(Area(out), 5000.0f, 0.5f);
    // The bottom-left corner part maps onto the sprite's corner.
    EXPECT_FLOAT_EQ(out[2].position.x, 10.0f);
    EXPECT_FLOAT_EQ(out[2].uv.x, 0.1f);
    EXPECT_FLOAT_EQ(out[2].uv.y, 0.2f);
    out.clear();
    UiGeometry::Sliced(k_Rect, k_Whole, {10, 10, 10, 10}, {0.1f, 0.2f, 0.1f, 0.2f}, false, out);
    EXPECT_EQ(out.size(), 8u * 6u);
    // The centre left out is 100 - 2 * 10 = 80 wide and 50 - 2 * 10 = 30 high, so 2600 of 5000
    // remains.
    EXPECT_NEAR(Area(out), 5000.0f - 80.0f * 30.0f, 0.5f);
    EXPECT_FALSE(Covers(out, {50, 25}));
}

TEST(UiGeometry, SlicedBordersWiderThanTheRectangleShrink) {
    std::vector<UiCorner> out;
    UiGeometry::Sliced(Rect(0, 0, 40, 40), k_Whole, {30, 10, 30, 10}, {0.3f, 0.1f, 0.3f, 0.1f}, true, out);
    // The side borders ask for 30 + 30 in a width of 40. Left unshrunk, the parts would overlap
    // and add up to more than 1600, since Area counts overlaps twice.
    EXPECT_NEAR(Area(out), 1600.0f, 0.5f);
    for (const UiCorner& c : out) {
        EXPECT_GE(c.position.x, 0.0f);
        EXPECT_LE(c.position.x, 40.0f);
    }
}

TEST(UiGeometry, TiledRepeatsTheSpriteBySize) {
    std::vector<UiCorner> out;
    UiGeometry::Tiled(k_Rect, {25, 25}, out);
    ASSERT_EQ(out.size(), 6u);
    // One quad covers the rectangle and its coordinates run past 1, a whole unit for each repeat:
    // 100 / 25 = 4 across and 50 / 25 = 2 up.
    EXPECT_FLOAT_EQ(out[2].uv.x, 4.0f);
    EXPECT_FLOAT_EQ(out[2].uv.y, 2.0f);
}

} // namespace
} // namespace engine
