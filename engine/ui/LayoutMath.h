#pragma once
#include "engine/base/Enum.h"
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectMath.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ZR_ENUM(TextAnchor, "engine::TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
        MiddleRight, LowerLeft, LowerCenter, LowerRight)

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    static void Reflect(TypeBuilder<RectOffset>& t);
};

// What a layout reads of one child: its layout sizes per axis (x = width, y = height), its
// current size and scale; `placement` is where the layout writes the child's place.
struct LayoutChild {
    Vector2 min, preferred, flexible;
    Vector2 currentSize;
    Vector2 scale{1.0f, 1.0f};
    RectPlacement* placement = nullptr;
};

// A layout's own totals along one axis.
struct LayoutTotals {
    float min = 0, preferred = 0, flexible = 0;
};

struct LinearLayoutSettings {
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool reverseArrangement = false;
    bool childControlWidth = true, childControlHeight = true;
    bool childScaleWidth = false, childScaleHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
ZR_ENUM(GridCorner, "engine::GridCorner", UpperLeft, UpperRight, LowerLeft, LowerRight)
enum class GridAxis { Horizontal, Vertical };
ZR_ENUM(GridAxis, "engine::GridAxis", Horizontal, Vertical)
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
ZR_ENUM(GridConstraint, "engine::GridConstraint", Flexible, FixedColumnCount, FixedRowCount)

struct GridLayoutSettings {
    RectOffset padding;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

// Horizontal (vertical = false) and vertical stacks. Children are placed from the parent's left
// and top edges; along the stacking axis they share the space by min, preferred and flexible sizes.
struct LinearLayout {
    static LayoutTotals Totals(const LinearLayoutSettings& s, const std::vector<LayoutChild>& children,
                               int axis, bool vertical);
    static void Arrange(const LinearLayoutSettings& s, std::vector<LayoutChild>& children, int axis,
                        bool vertical, const Vector2& rectSize);
};

struct GridLayout {
    static LayoutTotals Totals(const GridLayoutSettings& s, int childCount, int axis,
                               const Vector2& rectSize);
    static void Arrange(const GridLayoutSettings& s, std::vector<LayoutChild>& children,
                        const Vector2& rectSize);
    // Columns and rows the grid uses for `childCount` cells in a rectangle of `rectSize`.
    static void CellCounts(const GridLayoutSettings& s, int childCount, const Vector2& rectSize, int& columns,
                           int& rows);
};

// Alignment fraction of an anchor along an axis (0 left/top, 0.5 centre, 1 right/bottom).
float AlignmentOnAxis(TextAnchor anchor, int axis);

} // namespace engine
