/*
 * Checks a horizontal scroll view that seems endless because copies of its items stand at both
 * ends and the content jumps by one cycle when it runs too far. Build sets up a viewport, a
 * content with a layout group and the components, and InitializeInfiniteScroll then makes the
 * copies. Tests place the content directly through ContentX and step the world, which performs the
 * jumps and the snapping. With five items of 200 units the cycle is 1000, and the first original
 * stands behind three copies, at x = 600 in the content.
 */
#include "ui/scroll/UnendingScroll.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "levels/CustomScrollRect.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Anchors and pivot at the left edge make a child's local x its distance from the parent's left
// edge, provided the parent was built the same way. The sums of item and content positions below
// rely on this.
RectTransform& LeftPivotRect(SceneObject& object, const Vector2& size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin(Vector2(0, 0.5f));
    rect->anchorMax(Vector2(0, 0.5f));
    rect->pivot(Vector2(0, 0.5f));
    rect->sizeDelta(size);
    return *rect;
}

// A viewport 450 wide over a content of `count` items `width` wide, laid out left to right.
class UnendingScrollTest : public ::testing::Test {
protected:
    UnendingScrollTest() { RegisterUiToolkitTypes(); }
    // Makes a fresh canvas and points the members at its parts; a second call leaves the earlier
    // objects in the world. InitializeInfiniteScroll is left to the test, so that the state before
    // it can be checked too.
    void Build(int count, float width = 200.0f) {
        SceneObject& root = SceneObject::Create("Canvas");
        root.AddComponent<engine::Canvas>();
        SceneObject& viewport = SceneObject::Create("Viewport", &root.transform());
        RectTransform& viewRect = LeftPivotRect(viewport, Vector2(450, 100));
        SceneObject& content = SceneObject::Create("Content", &viewport.transform());
        m_Content = &LeftPivotRect(content, Vector2(width * static_cast<float>(count), 100));
        auto* layout = content.AddComponent<engine::HorizontalLayoutGroup>();
        // Items keep the width given to them, neither resized nor spread out, so item i starts at
        // exactly i x width.
        layout->childControlWidth = false;
        layout->childForceExpandWidth = false;
        for (int i = 0; i < count; ++i) {
            SceneObject& item = SceneObject::Create("Item " + std::to_string(i), &content.transform());
            LeftPivotRect(item, Vector2(width, 100));
        }
        m_ScrollRect = viewport.AddComponent<engine::ScrollRect>();
        m_ScrollRect->content = engine::Ref<RectTransform>(m_Content);
        m_ScrollRect->viewport = engine::Ref<RectTransform>(&viewRect);
        m_ScrollRect->vertical = false;
        // The content has to be free to leave its bounds; an elastic or clamped scroll view would
        // pull it back and mix its own movement into the checks.
        m_ScrollRect->movementType = engine::MovementType::Unrestricted;
        m_Custom = viewport.AddComponent<CustomScrollRect>();
        m_Scroll = viewport.AddComponent<UnendingScroll>();
        m_Scroll->scrollRect = engine::Ref<engine::ScrollRect>(m_ScrollRect);
        m_Scroll->customScrollRect = engine::Ref<CustomScrollRect>(m_Custom);
        m_Scroll->viewportTransform = engine::Ref<RectTransform>(&viewRect);
        m_Scroll->contentTransform = engine::Ref<RectTransform>(m_Content);
        m_Scroll->hlg = engine::Ref<engine::HorizontalLayoutGroup>(layout);
    }
    float ContentX() const { return m_Content->localPosition().x; }
    // Moves the content without going through the scroll view, and keeps y and z as they were.
    void ContentX(float x) {
        Vector3 at = m_Content->localPosition();
        at.x = x;
        m_Content->localPosition(at);
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_Content->childCount(); ++i) {
            names.push_back(m_Content->GetChild(i).sceneObject().name());
        }
        return names;
    }

    engine::testing::World m_World;
    RectTransform* m_Content = nullptr;
    engine::ScrollRect* m_ScrollRect = nullptr;
    CustomScrollRect* m_Custom = nullptr;
    UnendingScroll* m_Scroll = nullptr;
};

TEST_F(UnendingScrollTest, CopiesEnoughItemsAtBothEndsAndStartsOnTheFirstItem) {
    Build(5);
    std::vector<std::pair<std::string, std::string>> carried;
    m_Scroll->InitializeInfiniteScroll([&carried](RectTransform& item, RectTransform& copy) {
        carried.emplace_back(item.sceneObject().name(), copy.sceneObject().name());
    });
    // Covering 450 units takes 450 / 200 = 2.25, so three items, at each end.
    EXPECT_EQ(m_Scroll->duplicateOneEndCount(), 3);
    // The three leading copies are pushed out to the left: -3 x 200 = -600.
    EXPECT_EQ(ContentX(), -600.0f);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Item 2(Clone)", "Item 3(Clone)", "Item 4(Clone)",
                                                      "Item 0", "Item 1", "Item 2", "Item 3", "Item 4",
                                                      "Item 0(Clone)", "Item 1(Clone)", "Item 2(Clone)"}));
    // Copies for the right end are made first, from item 0 upwards. Those for the left end follow
    // from the last item backwards, each placed in front of the one before, which leaves them in
    // the order 2, 3, 4.
    EXPECT_EQ(carried, (std::vector<std::pair<std::string, std::string>>{{"Item 0", "Item 0(Clone)"},
                                                                         {"Item 1", "Item 1(Clone)"},
                                                                         {"Item 2", "Item 2(Clone)"},
                                                                         {"Item 4", "Item 4(Clone)"},
                                                                         {"Item 3", "Item 3(Clone)"},
                                                                         {"Item 2", "Item 2(Clone)"}}));
    EXPECT_EQ(m_Scroll->GetItems().size(), 5u);
    EXPECT_EQ(m_Scroll->GetAllItems().size(), 11u);
    const auto* twos = m_Scroll->GetDuplicatesOfIndex(2);
    ASSERT_NE(twos, nullptr);
    // The original counts as well: item 2 has a copy at both ends and makes three, item 4 has one
    // copy and makes two.
    EXPECT_EQ(twos->size(), 3u);
    EXPECT_EQ(m_Scroll->GetDuplicatesOfIndex(4)->size(), 2u);
    EXPECT_EQ(m_Scroll->GetDuplicatesOfIndex(5), nullptr);
    EXPECT_EQ(m_Scroll->GetDuplicatesOfIndex(-1), nullptr);
    // The layout puts item 0 at the viewport's left edge.
    EXPECT_EQ(m_Content->GetChild(3).localPosition().x + ContentX(), 0.0f);
}

TEST_F(UnendingScrollTest, TheCurrentIndexFollowsTheContentAndWrapsAround) {
    Build(5);
    m_Scroll->InitializeInfiniteScroll();
    struct Case {
        const char* name;
        float x;
        int index;
    };
    // Dividing -x by 200 and taking off the three leading copies gives the index, wrapped to 0..4.
    // For -1600 that is 8 - 3 = 5, which wraps to 0; for -400 it is 2 - 3 = -1, which wraps to 4;
    // for -700 it is 3.5, rounded to 4, so 1.
    const Case cases[] = {
        {"right after initialisation", -600.0f, 0}, {"one item width to the left", -800.0f, 1},
        {"past the last item", -1600.0f, 0},        {"one before the first", -400.0f, 4},
        {"nearest, halves to even", -700.0f, 1},
    };
    for (const Case& c : cases) {
        // No frame is run: the index is worked out from the content's position when asked for, and
        // none of these positions is changed by a jump.
        ContentX(c.x);
        EXPECT_EQ(m_Scroll->GetCurrentIndex(), c.index) << c.name;
        EXPECT_EQ(m_Scroll->GetCurrentItem(), m_Scroll->GetItems()[static_cast<std::size_t>(c.index)].get())
            << c.name;
    }
}

TEST_F(UnendingScrollTest, RunningPastEitherEndJumpsOneCycleAndKeepsTheGlide) {
    Build(5);
    m_Scroll->InitializeInfiniteScroll();
    m_Custom->isDragging = true; // no snapping meanwhile
    ContentX(-1010.0f);
    m_World.Step();
    // -1010 + 1000 = -10, where the same items are in view one cycle earlier.
    EXPECT_NEAR(ContentX(), -10.0f, 1e-3f);
    // Without this frame, the saved zero would overwrite the -300 set below.
    m_World.Step(); // gives back the (zero) velocity saved at that jump
    ContentX(20.0f);
    m_ScrollRect->velocity(Vector2(-300, 0));
    m_World.Step();
    // Moved back by the 1000-unit cycle, then the scroll view glided on for a frame.
    EXPECT_LT(ContentX(), -980.0f);
    EXPECT_GT(ContentX(), -990.0f);
    const float slowed = m_ScrollRect->velocity().x;
    EXPECT_GT(slowed, -300.0f);
    m_World.Step();
    // The velocity saved at the jump was given back before the scroll view's next step, which slowed
    // it by the same amount again.
    EXPECT_NEAR(m_ScrollRect->velocity().x, slowed, 1e-3f);
}

TEST_F(UnendingScrollTest, ASlowGlideSnapsTheNearestItemToTheCentreAndEndsExactlyOnIt) {
    Build(5);
    m_Scroll->InitializeInfiniteScroll();
    ContentX(-690.0f);
    m_World.Step();
    EXPECT_TRUE(m_Scroll->isSnapping());
    // Item 1 starts at 800 in the content and has its centre at 900; bringing that to the
    // viewport's centre at 225 needs x = 225 - 900 = -675.
    EXPECT_EQ(m_Scroll->targetPosition().x, -675.0f);
    // The gap is 15 units, and a sixth of it is 2.5.
    EXPECT_NEAR(ContentX(), -687.5f, 1e-3f); // a sixth of the way at 10 per second
    int frames = 1;
    // The frame cap keeps a snap that never ends from hanging the test. The gap shrinks by a sixth
    // per frame, so going from 15 to below 0.1 takes about 28.
    while (m_Scroll->isSnapping() && frames < 200) {
        const float before = ContentX();
        m_World.Step();
        ++frames;
        if (!m_Scroll->isSnapping()) {
            // In its last frame the snap has less than 0.1 left after the usual step and sets the
            // target itself, since shrinking by a sixth would never quite arrive. The small
            // addition allows for rounding.
            EXPECT_LT(std::abs(before + 675.0f) * (1.0f - 10.0f / 60.0f), 0.1f + 1e-4f);
        }
    }
    EXPECT_EQ(ContentX(), -675.0f);
    // The index is measured at the viewport's left edge: 675 / 200 is 3.375, rounded to 3, so it
    // reads 0 although item 1 is the one centred.
    EXPECT_EQ(m_Scroll->GetCurrentIndex(), 0);

    // A drag stops the snap; SnapToItem aims at the item's slot among the copies.
    m_Scroll->SnapToItem(2);
    // Item 2 stands in slot 3 + 2 = 5, with its centre at 1100, and 225 - 1100 = -875.
    EXPECT_EQ(m_Scroll->targetPosition().x, -875.0f);
    m_Custom->isDragging = true;
    m_World.Step();
    EXPECT_FALSE(m_Scroll->isSnapping());
    EXPECT_EQ(ContentX(), -675.0f);
    // Indices outside 0..4 are ignored: the target stays as it was and no snap starts.
    m_Scroll->SnapToItem(5);
    m_Scroll->SnapToItem(-1);
    EXPECT_EQ(m_Scroll->targetPosition().x, -875.0f);
    EXPECT_FALSE(m_Scroll->isSnapping());
}

TEST_F(UnendingScrollTest, TheCurrentItemGrowsTowardsItsScale) {
    Build(5);
    m_Scroll->InitializeInfiniteScroll();
    // The drag flag keeps the frame from starting a snap, so item 0 stays the current one.
    m_Custom->isDragging = true;
    m_World.Step();
    m_Scroll->AnimateItemScale();
    // One call closes a third of the gap between 1 and 1.1. Child 3 is the original item 0, behind
    // three copies; its neighbour keeps its size.
    EXPECT_NEAR(m_Content->GetChild(3).localScale().x, 1.0f + 0.1f / 3.0f, 1e-5f);
    EXPECT_EQ(m_Content->GetChild(4).localScale(), Vector3::one());
    for (int i = 0; i < 60; ++i) {
        m_Scroll->AnimateItemScale();
    }
    // Each call shrinks what is left by the same share, so 61 calls bring the scale as good as
    // onto 1.1.
    EXPECT_NEAR(m_Content->GetChild(3).localScale().y, 1.1f, 1e-4f);
}

TEST_F(UnendingScrollTest, NoItemsOrItemsOfNoWidthMakeNoCopiesAndLeaveTheContent) {
    struct Case {
        const char* name;
        int count;
        float width;
    };
    // Both cases would break the copy count: with no items there is nothing to copy, and no number
    // of items of width 0 covers the viewport.
    for (const Case c : {Case{"no items", 0, 200.0f}, Case{"items of no width", 3, 0.0f}}) {
        Build(c.count, c.width);
        ContentX(37.0f);
        EXPECT_EQ(m_Scroll->GetDuplicatesOfIndex(0), nullptr) << "before initialisation, " << c.name;
        m_Scroll->InitializeInfiniteScroll();
        EXPECT_EQ(m_Scroll->duplicateOneEndCount(), 0) << c.name;
        EXPECT_EQ(m_Content->childCount(), c.count) << c.name;
        // The frames must neither jump nor snap, so the content stays at the 37 it was put at.
        m_World.Step(3);
        EXPECT_EQ(ContentX(), 37.0f) << c.name;
        EXPECT_EQ(m_Scroll->GetCurrentIndex(), -1) << c.name;
        EXPECT_EQ(m_Scroll->GetCurrentItem(), nullptr) << c.name;
        if (c.count == 0) {
            m_Scroll->SnapToItem(0);
            EXPECT_FALSE(m_Scroll->isSnapping());
        }
    }
}

} // namespace
