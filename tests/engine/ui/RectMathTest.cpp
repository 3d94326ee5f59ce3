/*
 * Checks the anchor arithmetic of RectPlacement on plain values, without a scene or a canvas. A
 * table of placements runs through one parameterised test that compares size, pivot position and
 * both corner offsets with results worked out by hand, then turns the pivot position back into the
 * anchored position. Separate tests cover the setters, where a later call must keep what an
 * earlier one established. The parent's size and pivot are passed in wherever a result depends on
 * them.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMath.h"

namespace engine {
namespace {

void ExpectVec(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

struct PlacementCase {
    const char* name;
    RectPlacement r;
    Vector2 parentSize, parentPivot;
    // Expected results: pivotPosition is measured from the parent's pivot, offsetMin from the
    // lower anchor and offsetMax from the upper one.
    Vector2 size, pivotPosition, offsetMin, offsetMax;
};

class RectPlacementTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacementTable, SizesPositionsAndOffsets) {
    const auto& c = GetParam();
    SCOPED_TRACE(c.name);
    ExpectVec(c.r.Size(c.parentSize), c.size);
    ExpectVec(c.r.PivotPosition(c.parentSize, c.parentPivot), c.pivotPosition);
    ExpectVec(c.r.offsetMin(), c.offsetMin);
    ExpectVec(c.r.offsetMax(), c.offsetMax);
    // The way back: feeding in the expected pivot position must return the anchored position the
    // case started with, so the two conversions stay inverses.
    ExpectVec(c.r.AnchoredFromPivotPosition(c.pivotPosition, c.parentSize, c.parentPivot),
              c.r.anchoredPosition);
}

RectPlacement Make(Vector2 amin, Vector2 amax, Vector2 pivot, Vector2 pos, Vector2 delta) {
    RectPlacement r;
    r.anchorMin = amin;
    r.anchorMax = amax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = delta;
    return r;
}

// Size is the anchor span times the parent size plus sizeDelta, and the offsets lie around
// anchoredPosition by the pivot's share of sizeDelta. In "stretched with insets" the width is 400
// - 20 = 380, offsetMin.x is 5 + 10 = 15 and offsetMax.x is 5 - 10 = -5. In "top-left corner" the
// pivot lands at x = -200 + 10 = -190 from the parent's centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacementTable,
    ::testing::Values(PlacementCase{"centred",
                                    Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50}),
                                    {400, 300},
                                    {.5f, .5f},
                                    {100, 50},
                                    {10, 20},
                                    {-40, -5},
                                    {60, 45}},
                      PlacementCase{"stretched with insets",
                                    Make({0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-20, -40}),
                                    {400, 300},
                                    {.5f, .5f},
                                    {380, 260},
                                    {5, 0},
                                    {15, 20},
                                    {-5, -20}},
                      PlacementCase{"top-left corner",
                                    Make({0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}),
                                    {400, 300},
                                    {.5f, .5f},
                                    {50, 30},
                                    {-190, 140},
                                    {10, -40},
                                    {60, -10}},
                      PlacementCase{"parent pivot bottom-left",
                                    Make({1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 80}),
                                    {200, 100},
                                    {0, 0},
                                    {80, 80},
                                    {200, 0},
                                    {-80, 0},
                                    {0, 80}},
                      PlacementCase{"horizontal stretch",
                                    Make({0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {0, 40}),
                                    {300, 300},
                                    {.5f, .5f},
                                    {300, 40},
                                    {0, 0},
                                    {0, -20},
                                    {0, 20}}),
    [](const auto& test) {
        std::string n = test.param.name;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so
        // "top-left corner" becomes "top_left_corner". Names must still differ after this.
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RectPlacement, SettingOneOffsetKeepsTheOtherCorner) {
    RectPlacement r = Make({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // With offsetMax held at zero, sizeDelta becomes (-10, -20) and the pivot moves to (5, 10).
    // The later offsetMax call makes sizeDelta (-40, -60), hence 160 x 140 in a 200 x 200 parent.
    r.offsetMin({10, 20});
    ExpectVec(r.offsetMin(), {10, 20});
    ExpectVec(r.offsetMax(), {0, 0});
    r.offsetMax({-30, -40});
    ExpectVec(r.offsetMin(), {10, 20});
    ExpectVec(r.offsetMax(), {-30, -40});
    ExpectVec(r.Size({200, 200}), {160, 140});
}

TEST(RectPlacement, InsetFromEachEdge) {
    const Vector2 parent{400, 300}, pp{.5f, .5f};
    RectPlacement r;
    r.pivot = {0.5f, 0.5f};
    r.SetInsetAndSizeFromParentEdge(RectEdge::Left, 10, 50);
    r.SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 30);
    ExpectVec(r.PivotPosition(parent, pp), {-200 + 10 + 25, 150 - 20 - 15});
    // The same placement is reused, so the right and bottom insets must replace the left and top
    // ones. Half the size leads from the inset edge to the centred pivot: x = 200 - 10 - 25 = 165.
    r.SetInsetAndSizeFromParentEdge(RectEdge::Right, 10, 50);
    r.SetInsetAndSizeFromParentEdge(RectEdge::Bottom, 20, 30);
    ExpectVec(r.PivotPosition(parent, pp), {200 - 10 - 25, -150 + 20 + 15});
    ExpectVec(r.Size(parent), {50, 30});
}

TEST(RectPlacement, SizeWithCurrentAnchorsCountsTheAnchorSpan) {
    RectPlacement r = Make({0, 0}, {0.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    // The anchors already span 0.5 * 400 = 200 across and 100 down, so sizeDelta holds only the
    // rest: 300 - 200 = 100 and 60 - 100 = -40.
    r.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300, {400, 100});
    r.SetSizeWithCurrentAnchors(RectAxis::Vertical, 60, {400, 100});
    ExpectVec(r.sizeDelta, {100, -40});
    ExpectVec(r.Size({400, 100}), {300, 60});
}

} // namespace
} // namespace engine
