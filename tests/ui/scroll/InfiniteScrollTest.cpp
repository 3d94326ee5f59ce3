/*
 * Checks a grid that scrolls through item indices without an upper end while using a fixed set of
 * cells. The fixture builds a viewport, a cell parent and a hidden template whose cells record the
 * index they were last given. Tests focus an item or send drag events, then compare the indices
 * shown, the cell positions and the number of children under the parent. That number staying at 18
 * shows that rows leaving at one end are used again at the other.
 */
#include "ui/scroll/InfiniteScroll.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiToolkitTypes.h"
#include "ui/scroll/InfiniteScrollItem.h"

#include <gtest/gtest.h>

#include <vector>

using engine::SceneObject;
using engine::Vector2;

namespace {

// Remembers the index it shows and how often it was told.
class RecordingCell : public InfiniteScrollItem {
public:
    void InitItem(int itemIndex) override {
        index = itemIndex;
        ++calls;
    }
    // Starts at -1, which is no item's index, so a cell shown without InitItem would stand out.
    int index = -1;
    int calls = 0;
    static void Reflect(engine::TypeBuilder<RecordingCell>& t) { t.Base<InfiniteScrollItem>(); }
};

class InfiniteScrollTest : public ::testing::Test {
protected:
    // A viewport of 3 x 4 cells of 100 units: rows of 3, 4 visible + 2 kept = 6 rows.
    InfiniteScrollTest() {
        RegisterUiToolkitTypes();
        // The cell type belongs to this test, so it is registered here in addition to the
        // toolkit's own types.
        engine::Register<RecordingCell>();
        SceneObject& viewport = SceneObject::Create("Viewport");
        auto* viewRect = viewport.AddComponent<engine::RectTransform>();
        viewRect->sizeDelta(Vector2(300, 400));
        SceneObject& parent = SceneObject::Create("Cells", &viewport.transform());
        m_Parent = parent.AddComponent<engine::RectTransform>();
        SceneObject& tpl = SceneObject::Create("Cell");
        tpl.AddComponent<engine::RectTransform>()->sizeDelta(Vector2(100, 100));
        auto* cell = tpl.AddComponent<RecordingCell>();
        // The template only serves as the model for cells and is kept inactive, outside the cell
        // parent, so it does not count among the children.
        tpl.SetActive(false);
        m_Scroll = viewport.AddComponent<InfiniteScroll>();
        m_Scroll->scrollItemTpl(cell);
        m_Scroll->viewport(viewRect);
        m_Scroll->itemParent(m_Parent);
        m_Scroll->itemSize(Vector2(100, 100));
        m_Scroll->scrollSpeed(6.0f); // a 5-unit drag at 60 frames per second: half a row
        m_World.Step();
    }
    std::vector<int> ShownIndices() const {
        std::vector<int> indices;
        for (InfiniteScrollItem* cell : m_Scroll->ShownItems()) {
            // The cast holds because the scroll makes its cells from the RecordingCell template.
            indices.push_back(static_cast<RecordingCell*>(cell)->index);
        }
        return indices;
    }
    // Sends one drag event. The scroll value changes by dy * 6 / 60 rows, so 5 gives 0.5 and -30
    // gives -3.
    void Drag(float dy) {
        engine::PointerEventData e;
        e.delta = Vector2(0, dy);
        m_Scroll->OnDrag(e);
    }
    // Both ends are included, so Range(0, 17) has 18 entries.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i <= to; ++i) {
            r.push_back(i);
        }
        return r;
    }
    engine::testing::World m_World;
    InfiniteScroll* m_Scroll = nullptr;
    engine::RectTransform* m_Parent = nullptr;
};

TEST_F(InfiniteScrollTest, ShowsNothingUntilAskedThenKeepsTheVisibleRowsPlusTwo) {
    EXPECT_TRUE(m_Scroll->ShownItems().empty());
    m_Scroll->ForcusTo(0);
    EXPECT_EQ(m_Scroll->itemPerRow(), 3);
    EXPECT_EQ(m_Scroll->itemPerCollumn(), 6);
    EXPECT_EQ(m_Scroll->itemNeedCount(), 18);
    EXPECT_EQ(ShownIndices(), Range(0, 17));
    EXPECT_EQ(m_Parent->transform().childCount(), 18);
    // Cells are centred across and stacked downward by rows.
    const auto* first = m_Scroll->ShownItems()[0];
    // The last of 18 cells is column 2 of row 5: x is one cell right of the middle, and y is -(5 *
    // 100 + 50) = -550.
    const auto* last = m_Scroll->ShownItems()[17];
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(first->transform()).anchoredPosition(),
              Vector2(-100, -50));
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(last->transform()).anchoredPosition(), Vector2(100, -550));
}

TEST_F(InfiniteScrollTest, HalfARowChangesNothingAndAWholeRowMovesOneRowFromTopToBottom) {
    m_Scroll->ForcusTo(0);
    const std::vector<InfiniteScrollItem*> before = m_Scroll->ShownItems();
    // Half a row moves the parent by 50 units, while the cells keep their places and items.
    Drag(5.0f);
    EXPECT_NEAR(m_Scroll->scrollValue(), 0.5f, 1e-5f);
    EXPECT_NEAR(m_Parent->anchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(m_Scroll->ShownItems(), before);
    EXPECT_EQ(ShownIndices(), Range(0, 17));

    // The second half completes row 0, which leaves at the top. Rows 1 to 6 are then shown, items
    // 3 to 20.
    Drag(5.0f);
    EXPECT_EQ(m_Scroll->startRow(), 1);
    EXPECT_EQ(m_Scroll->endRow(), 6);
    EXPECT_EQ(ShownIndices(), Range(3, 20));
    const std::vector<InfiniteScrollItem*> after = m_Scroll->ShownItems();
    // The top row's three cells now show row 6, at the bottom (taken back from the reserve last first).
    EXPECT_EQ(std::vector<InfiniteScrollItem*>(after.end() - 3, after.end()),
              (std::vector<InfiniteScrollItem*>{before[2], before[1], before[0]}));
    // Cell 15 is the first of row 6, at -(6 * 100 + 50): a reused cell gets a new position as well
    // as a new index.
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(after[15]->transform()).anchoredPosition(),
              Vector2(-100, -650));
    EXPECT_EQ(m_Parent->transform().childCount(), 18);

    Drag(-30.0f); // back past the top: held at 0, row 0 returns at the front
    EXPECT_EQ(m_Scroll->scrollValue(), 0.0f);
    EXPECT_EQ(ShownIndices(), Range(0, 17));
    EXPECT_EQ(m_Parent->transform().childCount(), 18);
}

TEST_F(InfiniteScrollTest, FocusingAnItemPutsItsRowAboutHalfwayDown) {
    struct Case {
        int item;
        float scroll;
        int firstShown;
    };
    // The item's row minus half of the 4 visible rows, never below 0. Item 25 is in row 8, so the
    // scroll is 6 and the first item 6 * 3 = 18; item 4 is in row 1, and -1 is held at 0. The
    // cases share one scroll, so it jumps both forward and back.
    const Case cases[] = {{25, 6.0f, 18}, {4, 0.0f, 0}, {100, 31.0f, 93}, {7, 0.0f, 0}};
    for (const Case& c : cases) {
        m_Scroll->ForcusTo(c.item);
        EXPECT_EQ(m_Scroll->scrollValue(), c.scroll) << c.item;
        EXPECT_EQ(m_Parent->anchoredPosition().y, c.scroll * 100.0f) << c.item;
        EXPECT_EQ(ShownIndices(), Range(c.firstShown, c.firstShown + 17)) << c.item;
        EXPECT_EQ(m_Parent->transform().childCount(), 18) << "cells are reused, " << c.item;
    }
}

TEST_F(InfiniteScrollTest, UpdatingItemsTellsOnlyTheCellsShowingThem) {
    m_Scroll->ForcusTo(25);
    // Focusing item 25 shows items 18 to 35, so the third cell holds item 20.
    auto* cell = static_cast<RecordingCell*>(m_Scroll->ShownItems()[2]);
    ASSERT_EQ(cell->index, 20);
    const int calls = cell->calls;
    m_Scroll->UpdateItem(20);
    EXPECT_EQ(cell->calls, calls + 1);
    // 17 and 36 are the nearest indices outside the range shown, so a bound that is off by one
    // would be noticed.
    m_Scroll->UpdateItem(17); // above the rows shown
    m_Scroll->UpdateItem(36); // below them
    EXPECT_EQ(cell->calls, calls + 1);
    m_Scroll->UpdateAllItem();
    EXPECT_EQ(cell->calls, calls + 2);
    EXPECT_EQ(ShownIndices(), Range(18, 35));
}

TEST_F(InfiniteScrollTest, CellsOfOneUnitOrLessKeepTheLastGrid) {
    m_Scroll->ForcusTo(0);
    // A width of 1 would put 300 cells in a row. The drag after it makes the scroll work with the
    // new size, and the grid of 3 by 6 has to stay.
    m_Scroll->itemSize(Vector2(1, 100));
    Drag(5.0f);
    EXPECT_EQ(m_Scroll->itemPerRow(), 3);
    EXPECT_EQ(m_Scroll->itemPerCollumn(), 6);
}

} // namespace
