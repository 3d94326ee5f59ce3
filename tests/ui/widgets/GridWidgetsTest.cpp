/*
 * Checks how two layout helpers turn a set of child objects into sizes and positions. One table
 * drives GridResizer, which stretches listed rectangles until they fit a grid's active children;
 * the other drives ScaleGridLayoutGroup, which scales cells and sets them out in centred rows.
 * Each test builds a World and registers the toolkit types before it adds components, and the
 * tables do so once per row, so a row works on its own scene. Expected values are spelled out as
 * arithmetic, so a failing row can be traced term by term.
 */
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiToolkitTypes.h"
#include "ui/widgets/GridResizer.h"
#include "ui/widgets/ScaleGridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector2;

// A null parent leaves the object without one, at the top of the scene. The component belongs to
// its scene object, so callers never delete what they get.
engine::RectTransform& RectObject(const char* name, engine::Transform* parent = nullptr) {
    return *engine::SceneObject::Create(name, parent).AddComponent<engine::RectTransform>();
}

// The constraint picks the axis that is computed: fixed columns change the height, fixed rows the
// width, and the other axis must keep its starting 50 or 60.
struct ResizeCase {
    const char* name;
    engine::GridConstraint constraint;
    int activeChildren;
    int inactiveChildren;
    Vector2 expected; // of a rectangle that starts at (50, 60)
};

// Grid: cells 100 x 80, spacing 10 x 5, paddings left 1, right 2, top 3, bottom 4; initSize 20.
TEST(GridResizer, FitsTheListedRectanglesToTheActiveChildren) {
    // The computed size is initSize + n cells + (n - 1) spacings + both paddings of that axis.
    // Three children in fixed columns give 20 + 240 + 10 + 7 = 277 high; three in fixed rows give
    // 20 + 300 + 20 + 3 = 343 wide. With no active child the spacing term must be zero, not minus
    // one spacing, which leaves 27.
    const std::vector<ResizeCase> cases = {
        {"fixed columns: one row per child", engine::GridConstraint::FixedColumnCount, 3, 0,
         Vector2(50.0f, 20.0f + 80.0f * 3 + 5.0f * 2 + 3.0f + 4.0f)},
        {"fixed columns: inactive children do not count", engine::GridConstraint::FixedColumnCount, 2, 2,
         Vector2(50.0f, 20.0f + 80.0f * 2 + 5.0f + 7.0f)},
        {"fixed columns, no active child: initSize and paddings", engine::GridConstraint::FixedColumnCount, 0,
         1, Vector2(50.0f, 20.0f + 7.0f)},
        {"fixed rows: one column per child", engine::GridConstraint::FixedRowCount, 3, 1,
         Vector2(20.0f + 100.0f * 3 + 10.0f * 2 + 2.0f + 1.0f, 60.0f)},
        {"fixed rows, one child: no spacing", engine::GridConstraint::FixedRowCount, 1, 0,
         Vector2(20.0f + 100.0f + 3.0f, 60.0f)},
        {"flexible: unchanged", engine::GridConstraint::Flexible, 3, 0, Vector2(50.0f, 60.0f)},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::RectTransform& gridRect = RectObject("Grid");
        auto* grid = gridRect.sceneObject().AddComponent<engine::GridLayoutGroup>();
        grid->constraint = c.constraint;
        // Three children in two columns would need only two rows, yet the expected height counts
        // three, so this value must not enter the result.
        grid->constraintCount = 2; // never used
        grid->cellSize = Vector2(100.0f, 80.0f);
        grid->spacing = Vector2(10.0f, 5.0f);
        grid->padding = engine::RectOffset{1.0f, 2.0f, 3.0f, 4.0f};
        for (int i = 0; i < c.activeChildren + c.inactiveChildren; ++i) {
            // Active children come first: with 2 active and 2 inactive, cells 0 and 1 stay on.
            RectObject("Cell", &gridRect).sceneObject().SetActive(i < c.activeChildren);
        }
        auto* resizer = engine::SceneObject::Create("Resizer").AddComponent<GridResizer>();
        resizer->gridLayoutGroup = grid;
        std::vector<engine::RectTransform*> panels;
        // Two panels with the same start and initSize show that the whole list is resized, not
        // just its first entry.
        for (int i = 0; i < 2; ++i) {
            panels.push_back(&RectObject("Panel"));
            panels.back()->sizeDelta(Vector2(50.0f, 60.0f));
            resizer->resizeInfos.push_back({panels.back(), 20.0f});
        }
        resizer->UpdateSize();
        for (const engine::RectTransform* panel : panels) {
            EXPECT_FLOAT_EQ(panel->sizeDelta().x, c.expected.x);
            EXPECT_FLOAT_EQ(panel->sizeDelta().y, c.expected.y);
        }
        // Only the flexible case may log this error, so the check compares with a bool and also
        // fails when a handled constraint logs it.
        const bool flexible = c.constraint == engine::GridConstraint::Flexible;
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Error, "I don't handle other cases"), flexible);
    }
}

// The inactive list holds indices into all created cells, while expected has entries for active
// cells only, so the two do not share an index.
struct LayoutCase {
    const char* name;
    int cells;
    int fixedColumn;
    std::vector<int> inactive;
    // Anchored positions of the active cells, in child order.
    std::vector<Vector2> expected;
};

// The group sits at (100, 200), 80 high around its centre, so its offset-min y is 160 (P.y - b = 40);
// startingPointOffset (5, 10), spacing (30, 50), cellScale 0.5.
TEST(ScaleGridLayoutGroup, CentresEachRowAndStepsRowsDown) {
    // Here top is 30 and centre is 105. A row of k cells starts at centre - (k - 1) * 30 / 2:
    // three cells land at x 75, 105 and 135, a leftover two at 90 and 120. The next row lies 50
    // lower, at y -20.
    const float top = 200.0f - 160.0f - 10.0f;
    const float centre = 100.0f + 5.0f;
    const std::vector<LayoutCase> cases = {
        {"5 cells in rows of 3: 3 then a centred 2",
         5,
         3,
         {},
         {{centre - 30, top},
          {centre, top},
          {centre + 30, top},
          {centre - 15, top - 50},
          {centre + 15, top - 50}}},
        {"inactive children are skipped",
         6,
         3,
         {1},
         {{centre - 30, top},
          {centre, top},
          {centre + 30, top},
          {centre - 15, top - 50},
          {centre + 15, top - 50}}},
        {"one column", 2, 1, {}, {{centre, top}, {centre, top - 50}}},
        {"full rows only",
         4,
         2,
         {},
         {{centre - 15, top}, {centre + 15, top}, {centre - 15, top - 50}, {centre + 15, top - 50}}},
        {"no cells", 0, 3, {}, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        RegisterUiToolkitTypes();
        engine::RectTransform& parent = RectObject("Parent");
        parent.sizeDelta(Vector2(1000.0f, 1000.0f));
        engine::RectTransform& groupRect = RectObject("Group", &parent);
        groupRect.sizeDelta(Vector2(300.0f, 80.0f));
        groupRect.anchoredPosition(Vector2(100.0f, 200.0f));
        // The expected y values are derived from this edge, so a wrong fixture stops the test here
        // instead of showing up as misplaced cells.
        ASSERT_FLOAT_EQ(groupRect.offsetMin().y, 160.0f);
        auto* group = groupRect.sceneObject().AddComponent<ScaleGridLayoutGroup>();
        group->fixedColumn = c.fixedColumn;
        group->cellScale = 0.5f;
        group->spacing = Vector2(30.0f, 50.0f);
        group->startingPointOffset = Vector2(5.0f, 10.0f);
        std::vector<engine::RectTransform*> cells;
        for (int i = 0; i < c.cells; ++i) {
            cells.push_back(&RectObject("Cell", &groupRect));
            // No expected position equals (-1, -1), so a cell that was not placed can be told from
            // one that was.
            cells.back()->anchoredPosition(Vector2(-1.0f, -1.0f));
        }
        for (int index : c.inactive) {
            cells[static_cast<std::size_t>(index)]->sceneObject().SetActive(false);
        }
        group->UpdateView();
        // Counts active cells only. With cell 1 inactive, cell 2 is compared with expected[1];
        // indexing by i would be off by one from there on.
        std::size_t placed = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const bool skipped = !cells[i]->sceneObject().activeSelf();
            const Vector2 at = cells[i]->anchoredPosition();
            if (skipped) {
                EXPECT_FLOAT_EQ(cells[i]->localScale().x, 1.0f);
                EXPECT_EQ(at, Vector2(-1.0f, -1.0f));
                continue;
            }
            // Guards the indexing below when more cells are active than positions are listed; the
            // count after the loop catches the opposite.
            ASSERT_LT(placed, c.expected.size());
            EXPECT_FLOAT_EQ(at.x, c.expected[placed].x);
            EXPECT_FLOAT_EQ(at.y, c.expected[placed].y);
            EXPECT_FLOAT_EQ(cells[i]->localScale().x, 0.5f);
            EXPECT_FLOAT_EQ(cells[i]->localScale().z, 0.5f);
            ++placed;
        }
        EXPECT_EQ(placed, c.expected.size());
        EXPECT_EQ(group->cells.size(), c.expected.size());
    }
}

// Rows of zero cells have no layout, so the group must leave the cell's scale at 1 and log exactly
// one error.
TEST(ScaleGridLayoutGroup, WithoutAColumnLaysOutNothing) {
    engine::testing::World world;
    RegisterUiToolkitTypes();
    engine::RectTransform& groupRect = RectObject("Group");
    auto* group = groupRect.sceneObject().AddComponent<ScaleGridLayoutGroup>();
    group->fixedColumn = 0;
    engine::RectTransform& cell = RectObject("Cell", &groupRect);
    group->UpdateView();
    EXPECT_FLOAT_EQ(cell.localScale().x, 1.0f);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 1u);
}

} // namespace
