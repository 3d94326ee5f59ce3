/*
 * Checks the layout arithmetic on plain structs, with no scene or frames. Arrange writes each
 * child's RectPlacement, and the fixture turns that back into sizes and edge distances inside a
 * 300 x 100 parent. The linear layout is arranged one axis per call, 0 for horizontal and then 1
 * for vertical, while the grid places both in one call. Totals is checked apart, as the size a
 * group would ask for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutMath.h"

namespace engine {
namespace {

// With the pivot in the centre, positions run from -150 to 150 across and from -50 to 50 up. The
// edge helpers add or subtract half the parent to get distances from the left and top.
const Vector2 k_Parent{300, 100};
const Vector2 k_Pivot{0.5f, 0.5f};

// Each child points into rects, so rects must not be resized after construction, and a copied
// Fixture would still write to the placements of the one it was copied from.
struct Fixture {
    std::vector<RectPlacement> rects;
    std::vector<LayoutChild> children;
    // Members are initialised in declaration order, so rects takes its size from c before c is
    // moved into children. Swapping the two declarations would size rects from an emptied vector.
    explicit Fixture(std::vector<LayoutChild> c) : rects(c.size()), children(std::move(c)) {
        for (size_t i = 0; i < children.size(); ++i) {
            rects[i].pivot = {0.5f, 0.5f};
            children[i].placement = &rects[i];
        }
    }
    // Left edge x and top inset of child i, and its size, in the parent.
    Vector2 Size(size_t i) const { return rects[i].Size(k_Parent); }
    // A child 140 wide whose pivot is at -70 gives -70 - 70 + 150 = 10.
    float Left(size_t i) const {
        return rects[i].PivotPosition(k_Parent, k_Pivot).x - Size(i).x * 0.5f + k_Parent.x / 2;
    }
    // Here y grows upward, so the inset is the parent's top minus the child's top. A child 90 high
    // centred at 0 gives 50 - 45 = 5.
    float Top(size_t i) const {
        return k_Parent.y / 2 - (rects[i].PivotPosition(k_Parent, k_Pivot).y + Size(i).y * 0.5f);
    }
};

LayoutChild Child(Vector2 min, Vector2 pref, Vector2 flex, Vector2 current = {0, 0}) {
    LayoutChild c;
    c.min = min;
    c.preferred = pref;
    c.flexible = flex;
    c.currentSize = current;
    return c;
}

// The false marks a horizontal layout: axis 0 then runs along the children and axis 1 across them.
void RunHorizontal(const LinearLayoutSettings& s, Fixture& f) {
    LinearLayout::Arrange(s, f.children, 0, false, k_Parent);
    LinearLayout::Arrange(s, f.children, 1, false, k_Parent);
}

TEST(LinearLayout, ForceExpandSharesTheSurplusEqually) {
    LinearLayoutSettings s;
    s.padding = {10, 10, 5, 5};
    s.spacing = 20;
    // Both children have flexible 0, yet they grow, because force expand is on unless a test turns
    // it off. The second starts at 10 + 140 + 20 = 170.
    Fixture f({Child({10, 10}, {50, 20}, {0, 0}), Child({10, 10}, {30, 20}, {0, 0})});
    RunHorizontal(s, f);
    // 280 inside padding, 20 spacing, preferred 80: 180 surplus, 90 each
    EXPECT_FLOAT_EQ(f.Size(0).x, 140);
    EXPECT_FLOAT_EQ(f.Size(1).x, 120);
    EXPECT_FLOAT_EQ(f.Left(0), 10);
    EXPECT_FLOAT_EQ(f.Left(1), 170);
    EXPECT_FLOAT_EQ(f.Size(0).y, 90); // cross axis expands to the inner height
    EXPECT_FLOAT_EQ(f.Top(0), 5);
}

TEST(LinearLayout, FlexibleWeightsAndAlignmentWithoutExpand) {
    LinearLayoutSettings s;
    s.childForceExpandWidth = s.childForceExpandHeight = false;
    s.childAlignment = TextAnchor::MiddleCenter;
    // Preferred widths use 100 of 300, and the 200 left over is split 1 to 3, giving 50 and 150
    // more.
    Fixture f({Child({0, 0}, {50, 20}, {1, 0}), Child({0, 0}, {50, 20}, {3, 0})});
    RunHorizontal(s, f);
    EXPECT_FLOAT_EQ(f.Size(0).x, 50 + 200 * 0.25f);
    EXPECT_FLOAT_EQ(f.Size(1).x, 50 + 200 * 0.75f);
    EXPECT_FLOAT_EQ(f.Size(0).y, 20);
    EXPECT_FLOAT_EQ(f.Top(0), 40); // centred in 100
}

TEST(LinearLayout, NoFlexibleSpaceAlignsTheBlock) {
    LinearLayoutSettings s;
    s.childForceExpandWidth = s.childForceExpandHeight = false;
    s.childAlignment = TextAnchor::UpperRight;
    s.spacing = 10;
    // The block is 40 + 10 + 60 = 110 wide. Nothing is flexible, so the sizes stay and the whole
    // block moves to the right edge.
    Fixture f({Child({0, 0}, {40, 20}, {0, 0}), Child({0, 0}, {60, 20}, {0, 0})});
    RunHorizontal(s, f);
    EXPECT_FLOAT_EQ(f.Left(0), 300 - 110);
    EXPECT_FLOAT_EQ(f.Left(1), 300 - 60);
}

TEST(LinearLayout, TooLittleSpaceLerpsFromMinToPreferred) {
    LinearLayoutSettings s;
    s.childForceExpandWidth = false;
    // The fraction is (300 - 200) / (400 - 200) = 0.5, so each child gets 100 + 0.5 * 100 = 150.
    Fixture f({Child({100, 0}, {200, 0}, {0, 0}), Child({100, 0}, {200, 0}, {0, 0})});
    RunHorizontal(s, f); // 300 between min 200 and preferred 400: halfway
    EXPECT_FLOAT_EQ(f.Size(0).x, 150);
    EXPECT_FLOAT_EQ(f.Left(1), 150);
}

TEST(LinearLayout, TotalsAddAlongAndTakeTheMaxAcross) {
    LinearLayoutSettings s;
    s.padding = {1, 2, 3, 4};
    s.spacing = 5;
    s.childForceExpandWidth = s.childForceExpandHeight = false;
    // Padding is left, right, top, bottom: 3 in all along and 7 across. The second child prefers
    // 25 but needs at least 30, so it counts as 30. Spacing is added once between the two
    // children, and only along the axis.
    const std::vector<LayoutChild> c{Child({10, 7}, {20, 9}, {1, 0}), Child({30, 8}, {25, 30}, {2, 0})};
    const auto along = LinearLayout::Totals(s, c, 0, false);
    EXPECT_FLOAT_EQ(along.min, 3 + 40 + 5);
    EXPECT_FLOAT_EQ(along.preferred, 3 + 20 + 30 + 5); // preferred is at least min per child
    EXPECT_FLOAT_EQ(along.flexible, 3);
    const auto across = LinearLayout::Totals(s, c, 1, false);
    EXPECT_FLOAT_EQ(across.min, 7 + 8);
    EXPECT_FLOAT_EQ(across.preferred, 7 + 30);
}

TEST(LinearLayout, VerticalStacksFromTheTopAndReverses) {
    LinearLayoutSettings s;
    s.childForceExpandHeight = false;
    // Reversed, the last child is placed first: child 1, 20 high, sits at the top and child 0
    // starts at 20. Width is still force expanded, so each child fills the 300.
    s.reverseArrangement = true;
    Fixture f({Child({0, 0}, {10, 30}, {0, 0}), Child({0, 0}, {10, 20}, {0, 0})});
    LinearLayout::Arrange(s, f.children, 0, true, k_Parent);
    LinearLayout::Arrange(s, f.children, 1, true, k_Parent);
    EXPECT_FLOAT_EQ(f.Top(1), 0);
    EXPECT_FLOAT_EQ(f.Top(0), 20);
    EXPECT_FLOAT_EQ(f.Size(0).x, 300);
}

TEST(GridLayout, FixedColumnsFillRowsFromTheUpperLeft) {
    GridLayoutSettings s;
    s.cellSize = {50, 40};
    s.spacing = {10, 5};
    s.padding = {4, 0, 6, 0};
    s.constraint = GridConstraint::FixedColumnCount;
    s.constraintCount = 3;
    // Default children are enough, since the grid sizes each one from cellSize.
    std::vector<LayoutChild> c(5);
    Fixture f(c);
    GridLayout::Arrange(s, f.children, k_Parent);
    EXPECT_FLOAT_EQ(f.Left(0), 4);
    EXPECT_FLOAT_EQ(f.Left(2), 4 + 120);
    EXPECT_FLOAT_EQ(f.Left(3), 4);
    // Index 3 wraps to the second row, one cell of 40 plus a gap of 5 below the first.
    EXPECT_FLOAT_EQ(f.Top(3), 6 + 45);
    EXPECT_EQ(f.Size(4), (Vector2{50, 40}));
    const auto w = GridLayout::Totals(s, 5, 0, k_Parent);
    const auto h = GridLayout::Totals(s, 5, 1, k_Parent);
    // Three columns of 50 + 10, less the gap after the last one: 4 + 180 - 10 = 174. Five cells
    // fill two rows, so the height is 6 + 90 - 5 = 91.
    EXPECT_FLOAT_EQ(w.preferred, 4 + 3 * 60 - 10);
    EXPECT_FLOAT_EQ(h.preferred, 6 + 2 * 45 - 5);
}

TEST(GridLayout, LowerRightCornerAndCentredBlock) {
    GridLayoutSettings s;
    s.cellSize = {100, 50};
    s.startCorner = GridCorner::LowerRight;
    s.childAlignment = TextAnchor::MiddleCenter;
    std::vector<LayoutChild> c(2);
    Fixture f(c);
    GridLayout::Arrange(s, f.children, k_Parent); // flexible: 3 columns, 2 rows; 2 cells in one row
    // The used block is 200 x 50, centred at left 50 and top 25. Filling starts at its right side,
    // so cell 0 comes at 150 and cell 1 at 50.
    EXPECT_FLOAT_EQ(f.Left(0), 150);
    EXPECT_FLOAT_EQ(f.Left(1), 50);
    EXPECT_FLOAT_EQ(f.Top(0), 25);
}

} // namespace
} // namespace engine
