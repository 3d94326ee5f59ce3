/*
 * Computes sizes and positions for linear and grid layouts from plain settings and child
 * snapshots, one axis at a time (0 horizontal, 1 vertical). The Totals functions say how much room
 * a group wants, and the Arrange functions divide the room it got and write to each child's
 * placement. Both linear functions take their child sizes from ChildSizes, so measuring and
 * placing agree. Nothing is kept between calls.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// One child's sizes on one axis, after the control and expand settings have been applied.
struct Sizes {
    float min, preferred, flexible;
};

float Padding(const RectOffset& p, int axis) {
    return axis == 0 ? p.horizontal() : p.vertical();
}
float PaddingStart(const RectOffset& p, int axis) {
    return axis == 0 ? p.left : p.top;
}

// An uncontrolled child counts with its current size as both min and preferred, so its slot can't
// shrink. Force expand raises flexible to at least 1, even for an uncontrolled child: its slot
// then grows while its rectangle keeps its size.
Sizes ChildSizes(const LayoutChild& c, int axis, bool control, bool forceExpand) {
    Sizes s{};
    if (!control) {
        s.min = s.preferred = c.currentSize[axis];
        s.flexible = 0.0f;
    } else {
        s.min = c.min[axis];
        s.preferred = std::max(c.min[axis], c.preferred[axis]);
        s.flexible = c.flexible[axis];
    }
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

// Finds where content of size required, without padding, begins. In a rectangle of 200 with
// padding 10 on each side, content of 120 leaves a surplus of 60, so centred it starts at 10 + 30
// = 40. A negative surplus is shared the same way: centred content sticks out equally at both
// ends.
float StartOffset(const RectOffset& pad, int axis, TextAnchor align, float required,
                  const Vector2& rectSize) {
    const float requiredSpace = required + Padding(pad, axis);
    const float surplus = rectSize[axis] - requiredSpace;
    return PaddingStart(pad, axis) + surplus * AlignmentOnAxis(align, axis);
}

// Positions are insets from the left or top edge, so a growing vertical position moves down. A
// child without a placement is passed over.
void Place(LayoutChild& c, int axis, float pos, float size) {
    if (c.placement)
        c.placement->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void PlaceKeepingSize(LayoutChild& c, int axis, float pos) {
    Place(c, axis, pos, c.currentSize[axis]);
}

} // namespace

// Reads the anchor as an index into a 3 by 3 table, row by row, and gives 0, 0.5 or 1. Index 5 is
// column 2 and row 1: 1.0 horizontally, 0.5 vertically. The order of the enum's values must keep
// to this.
float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

LayoutTotals LinearLayout::Totals(const LinearLayoutSettings& s, const std::vector<LayoutChild>& children,
                                  int axis, bool vertical) {
    const float pad = Padding(s.padding, axis);
    const bool control = axis == 0 ? s.childControlWidth : s.childControlHeight;
    const bool useScale = axis == 0 ? s.childScaleWidth : s.childScaleHeight;
    const bool expand = axis == 0 ? s.childForceExpandWidth : s.childForceExpandHeight;
    // True when the axis runs across the stacking direction, such as the width of a vertical
    // group. Sizes there take the maximum of the children; along the stack they add up.
    const bool across = vertical != (axis == 1);
    // Without children the totals are just the padding.
    LayoutTotals t{pad, pad, 0.0f};
    for (const auto& c : children) {
        Sizes z = ChildSizes(c, axis, control, expand);
        if (useScale) {
            z.min *= c.scale[axis];
            z.preferred *= c.scale[axis];
            z.flexible *= c.scale[axis];
        }
        if (across) {
            t.min = std::max(z.min + pad, t.min);
            t.preferred = std::max(z.preferred + pad, t.preferred);
            t.flexible = std::max(z.flexible, t.flexible);
        } else {
            // Each child adds one spacing, and the surplus one is taken off after the loop. Three
            // children of 30 with spacing 5 and padding 20 in all give 20 + 3 * 35 - 5 = 120.
            t.min += z.min + s.spacing;
            t.preferred += z.preferred + s.spacing;
            t.flexible += z.flexible;
        }
    }
    if (!across && !children.empty()) {
        t.min -= s.spacing;
        t.preferred -= s.spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void LinearLayout::Arrange(const LinearLayoutSettings& s, std::vector<LayoutChild>& children, int axis,
                           bool vertical, const Vector2& rectSize) {
    const float size = rectSize[axis];
    const bool control = axis == 0 ? s.childControlWidth : s.childControlHeight;
    const bool useScale = axis == 0 ? s.childScaleWidth : s.childScaleHeight;
    const bool expand = axis == 0 ? s.childForceExpandWidth : s.childForceExpandHeight;
    const float align = AlignmentOnAxis(s.childAlignment, axis);
    const bool across = vertical != (axis == 1);
    const size_t n = children.size();
    // Reversing only changes the order in which children are visited. Slots are still filled from
    // the left or top, so with three children the last one gets the first slot.
    const auto at = [&](size_t i) -> LayoutChild& { return children[s.reverseArrangement ? n - 1 - i : i]; };
    if (across) {
        const float inner = size - Padding(s.padding, axis);
        for (size_t i = 0; i < n; ++i) {
            LayoutChild& c = at(i);
            const Sizes z = ChildSizes(c, axis, control, expand);
            const float scale = useScale ? c.scale[axis] : 1.0f;
            // A flexible child may fill the inner size, while others stop at their preferred size.
            // With inner 180 and preferred 120, a child with flexible 0 gets 120 and one with
            // flexible 1 gets 180.
            const float required = Mathf::Clamp(inner, z.min, z.flexible > 0.0f ? size : z.preferred);
            const float start = StartOffset(s.padding, axis, s.childAlignment, required * scale, rectSize);
            if (control) {
                Place(c, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside the slot worked out
                // for it.
                PlaceKeepingSize(c, axis, start + (required - c.currentSize[axis]) * align * scale);
            }
        }
        return;
    }
    const LayoutTotals t = Totals(s, children, axis, vertical);
    float pos = PaddingStart(s.padding, axis);
    float flexMultiplier = 0.0f;
    // Room beyond the preferred total goes to flexible children by weight, or, if there are none,
    // moves the whole row by the alignment. With size 200, preferred 150 and total flexible 2, the
    // multiplier is 25, so a child of weight 1 grows by 25.
    const float surplus = size - t.preferred;
    if (surplus > 0.0f) {
        if (t.flexible == 0.0f)
            pos = StartOffset(s.padding, axis, s.childAlignment, t.preferred - Padding(s.padding, axis),
                              rectSize);
        else
            flexMultiplier = surplus / t.flexible;
    }
    // Below the preferred total, all children shrink towards min by the same fraction: min 100,
    // preferred 150 and size 125 give 0.5. The test for equal totals avoids a division by zero.
    const float lerp = t.min != t.preferred ? Mathf::Clamp01((size - t.min) / (t.preferred - t.min)) : 0.0f;
    for (size_t i = 0; i < n; ++i) {
        LayoutChild& c = at(i);
        const Sizes z = ChildSizes(c, axis, control, expand);
        const float scale = useScale ? c.scale[axis] : 1.0f;
        const float childSize = Mathf::LerpUnclamped(z.min, z.preferred, lerp) + z.flexible * flexMultiplier;
        if (control) {
            Place(c, axis, pos, childSize);
        } else {
            PlaceKeepingSize(c, axis, pos + (childSize - c.currentSize[axis]) * align);
        }
        // Advances by the scaled size, while Place is given the unscaled one.
        pos += childSize * scale + s.spacing;
    }
}

// Works out how many cells fit. A fixed constraint sets one count and derives the other from the
// children; a flexible grid derives both from the rectangle, each at least 1.
void GridLayout::CellCounts(const GridLayoutSettings& s, int n, const Vector2& rectSize, int& columns,
                            int& rows) {
    const int count = std::max(n, 0);
    const auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 1; };
    const int k = std::max(s.constraintCount, 1);
    if (s.constraint == GridConstraint::FixedColumnCount) {
        columns = k;
        rows = std::max(1, ceilDiv(count, k));
    } else if (s.constraint == GridConstraint::FixedRowCount) {
        rows = k;
        columns = std::max(1, ceilDiv(count, k));
    } else {
        const float cw = s.cellSize.x + s.spacing.x, ch = s.cellSize.y + s.spacing.y;
        // Spacing is added to the width because the last column has no gap after it: (320 + 10) /
        // 110 gives 3 columns of 100 with spacing 10. The 0.001 keeps rounding from losing a
        // column that just fits. A step of zero or less sets no practical limit.
        columns = cw <= 0.0f
                      ? 1 << 30
                      : std::max(1, static_cast<int>(std::floor(
                                        (rectSize.x - s.padding.horizontal() + s.spacing.x + 0.001f) / cw)));
        rows = ch <= 0.0f
                   ? 1 << 30
                   : std::max(1, static_cast<int>(std::floor(
                                     (rectSize.y - s.padding.vertical() + s.spacing.y + 0.001f) / ch)));
    }
}

LayoutTotals GridLayout::Totals(const GridLayoutSettings& s, int n, int axis, const Vector2& rectSize) {
    const auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    const int k = std::max(s.constraintCount, 1);
    int minCount = 1, prefCount = 1;
    if (axis == 0) {
        if (s.constraint == GridConstraint::FixedColumnCount) {
            minCount = prefCount = k;
        } else if (s.constraint == GridConstraint::FixedRowCount) {
            minCount = prefCount = ceilDiv(n, k);
        } else {
            // Prefers a roughly square block, such as 3 columns for 7 children, while the minimum
            // stays at 1 column.
            prefCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        const float step = s.cellSize.x + s.spacing.x;
        return {s.padding.horizontal() + step * minCount - s.spacing.x,
                s.padding.horizontal() + step * prefCount - s.spacing.x, -1.0f};
    }
    if (s.constraint == GridConstraint::FixedColumnCount) {
        minCount = ceilDiv(n, k);
    } else if (s.constraint == GridConstraint::FixedRowCount) {
        minCount = k;
    } else {
        const float step = s.cellSize.x + s.spacing.x;
        const int across =
            step <= 0.0f
                ? 1
                : std::max(1, static_cast<int>(std::floor(
                                  (rectSize.x - s.padding.horizontal() + s.spacing.x + 0.001f) / step)));
        // Uses the present width, so the horizontal pass must have set it. Seven children in 3
        // columns need 3 rows; cells 100 high with spacing 10 then give 3 * 110 - 10 = 320 plus
        // padding.
        minCount = ceilDiv(n, across);
    }
    const float step = s.cellSize.y + s.spacing.y;
    const float h = s.padding.vertical() + step * minCount - s.spacing.y;
    return {h, h, -1.0f};
}

void GridLayout::Arrange(const GridLayoutSettings& s, std::vector<LayoutChild>& children,
                         const Vector2& rectSize) {
    const int n = static_cast<int>(children.size());
    // Needed before the clamps below, since std::clamp requires an upper bound no smaller than its
    // lower bound of 1.
    if (n == 0) return;
    int cellsX = 1, cellsY = 1;
    CellCounts(s, n, rectSize, cellsX, cellsY);
    const int cornerX = static_cast<int>(s.startCorner) % 2;
    const int cornerY = static_cast<int>(s.startCorner) / 2;
    // perMain is the number of cells in a line along the start axis before the next line begins.
    int perMain, actualX, actualY;
    if (s.startAxis == GridAxis::Horizontal) {
        perMain = cellsX;
        // Counts only the cells in use, so alignment moves the real block: 2 children in a grid
        // with room for 5 columns are centred as 2 columns.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
    }
    const Vector2 required{actualX * s.cellSize.x + (actualX - 1) * s.spacing.x,
                           actualY * s.cellSize.y + (actualY - 1) * s.spacing.y};
    const Vector2 start{StartOffset(s.padding, 0, s.childAlignment, required.x, rectSize),
                        StartOffset(s.padding, 1, s.childAlignment, required.y, rectSize)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        // With 3 cells per line, child 5 goes to x 2, y 1 when rows fill first, and to x 1, y 2
        // when columns do.
        if (s.startAxis == GridAxis::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        // Mirrors within the used cells, so filling starts at the opposite side: with 3 used
        // columns, x 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        Place(children[static_cast<size_t>(i)], 0, start.x + (s.cellSize.x + s.spacing.x) * x, s.cellSize.x);
        Place(children[static_cast<size_t>(i)], 1, start.y + (s.cellSize.y + s.spacing.y) * y, s.cellSize.y);
    }
}

} // namespace engine
