/*
 * Exercises rectangles attached to live scene objects: how a RectTransform takes over an object's
 * transform, how a root canvas fits itself to the screen, and how sizes and positions follow a
 * parent or a layout group. Each test builds its own World first and creates its objects inside
 * it. Rectangle getters are read straight after a setter, while canvas fitting and layout are
 * triggered by explicit calls, so no frame is stepped.
 */
#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

void ExpectVec(const Vector2& a, const Vector2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST(RectTransformOnScene, ReplacesThePlainTransformAndKeepsTheHierarchy) {
    testing::World world;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    auto* rt = child.AddComponent<RectTransform>();
    ASSERT_NE(rt, nullptr);
    // The object has one transform at a time: transform() must now return the new component, with
    // the parent link carried over from the plain one.
    EXPECT_EQ(&child.transform(), rt);
    EXPECT_EQ(rt->parent(), &parent.transform());
    EXPECT_EQ(child.GetComponent<RectTransform>(), rt);
    ExpectVec(rt->parentSize(), {0, 0}); // a plain parent has no rectangle
}

TEST(RectTransformOnScene, RootCanvasCoversTheScreenInPixels) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& root = *canvas.rectTransform();
    ExpectVec(root.rectSize(), {800, 600});
    RectTransform& box = MakeRect(root, "Box", 100, 50, 200, 100);
    const Vector3 p = box.position();
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 50, 1e-3f);
    // At factor 2 the 800 x 600 screen is 400 x 300 canvas units, and the box at 100 units lands
    // on pixel 200. World positions of this canvas are therefore pixels, while rectSize stays in
    // canvas units.
    canvas.scaleFactor(2.0f);
    canvas.FitToScreen();
    ExpectVec(root.rectSize(), {400, 300});
    EXPECT_NEAR(box.position().x, 200, 1e-3f); // canvas units are scaled to pixels
}

// Refitting an unchanged screen must leave the canvas's pose version alone (caches of the UI tree key on
// it), while a new screen size or scale factor still refits it.
TEST(RectTransformOnScene, RefittingAnUnchangedScreenMovesNoPoseVersion) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& root = *canvas.rectTransform();
    RectTransform& box = MakeRect(root, "Box", 100, 50, 200, 100);
    // Settles the first fit, so that the version read next is a baseline for updates that have
    // nothing to change.
    Canvas::UpdateCanvases();
    // The version is read from the child, not the root, because a refit of the canvas has to show
    // up in the rectangles below it as well.
    const std::uint64_t fitted = box.poseVersion();
    Canvas::UpdateCanvases();
    canvas.FitToScreen();
    EXPECT_EQ(box.poseVersion(), fitted);

    const int width = Screen::width(), height = Screen::height();
    Screen::SetResolution(width * 2, height);
    Canvas::UpdateCanvases();
    EXPECT_NE(box.poseVersion(), fitted);
    ExpectVec(root.rectSize(), {static_cast<float>(width * 2), static_cast<float>(height)});
    // The root's pivot is at its centre, so it sits at half the doubled width, which equals the
    // old width.
    EXPECT_NEAR(root.localPosition().x, static_cast<float>(width), 1e-3f);
    Screen::SetResolution(width, height);

    const std::uint64_t refitted = box.poseVersion();
    canvas.scaleFactor(2.0f);
    // This one update meets both the restored screen width and the new factor; the localScale
    // check below ties the refit to the factor.
    Canvas::UpdateCanvases();
    EXPECT_NE(box.poseVersion(), refitted);
    EXPECT_NEAR(root.localScale().x, 2.0f, 1e-6f);
}

TEST(RectTransformOnScene, StretchedChildFollowsParentResizeAndKeepsAnchoredPosition) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(*canvas.rectTransform(), "Panel", 0, 0, 400, 200);
    SceneObject& fillObj = SceneObject::Create("Fill", &panel);
    auto* fill = fillObj.AddComponent<RectTransform>();
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    // A negative sizeDelta on stretched anchors is an inset: the width is 400 - 20 = 380, and 600
    // - 20 = 580 once the panel grows. offsetMin.x is 5 + 10 = 15 whatever the parent's size.
    fill->sizeDelta({-20, -20});
    fill->anchoredPosition({5, 0});
    ExpectVec(fill->rectSize(), {380, 180});
    panel.sizeDelta({600, 300});
    ExpectVec(fill->rectSize(), {580, 280});
    ExpectVec(fill->anchoredPosition(), {5, 0});
    ExpectVec(fill->offsetMin(), {15, 10});
    EXPECT_NEAR(fill->rect().width(), 580, 1e-3f);
}

TEST(RectTransformOnScene, MovingTheTransformMovesTheAnchoredPosition) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& box = MakeRect(*canvas.rectTransform(), "Box", 10, 20, 50, 50);
    // Writing localPosition has to update the anchored position by the same step, (10, 20) to (15,
    // 25). Anchors do not act on depth, so z passes through unchanged in both directions.
    box.localPosition(box.localPosition() + Vector3{5, 5, 3});
    ExpectVec(box.anchoredPosition(), {15, 25});
    EXPECT_FLOAT_EQ(box.anchoredPosition3D().z, 3);
    box.anchoredPosition3D({1, 2, 4});
    EXPECT_FLOAT_EQ(box.localPosition().z, 4);
}

TEST(LayoutOnScene, VerticalGroupAndFitterSizeTheContent) {
    testing::World world;
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect(*canvas.rectTransform(), "List", 0, 0, 300, 10);
    auto* group = list.sceneObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {5, 5, 5, 5};
    // Without forced expansion the rows keep their preferred 40 units, which the height and corner
    // checks below count on.
    group->childForceExpandHeight = false;
    auto* fitter = list.sceneObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        // Items start at 10 x 10, so the 290 x 40 checked later can only come from the layout: 300
        // less 5 of padding on each side, and the preferred height.
        RectTransform& item = MakeRect(list, "Item" + std::to_string(i), 0, 0, 10, 10);
        item.sceneObject().AddComponent<LayoutElement>()->preferredHeight(40.0f);
    }
    // An inactive child must add neither a row nor a spacing; the expected height of 150 counts
    // three items and two gaps.
    SceneObject& hidden = SceneObject::Create("Hidden", &list);
    hidden.AddComponent<RectTransform>();
    hidden.SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list.rectSize().y, 5 + 3 * 40 + 2 * 10 + 5);
    auto* second = dynamic_cast<RectTransform*>(&list.GetChild(1));
    ASSERT_NE(second, nullptr);
    ExpectVec(second->rectSize(), {290, 40});
    // Top edge of item 1: padding 5, one item and one spacing below the list's top.
    Vector3 listCorners[4], itemCorners[4];
    // GetWorldCorners runs from the bottom-left to the top-left first, so index 1 gives the top
    // edges and index 0 the left edges.
    list.GetWorldCorners(listCorners);
    second->GetWorldCorners(itemCorners);
    EXPECT_NEAR(listCorners[1].y - itemCorners[1].y, 5 + 40 + 10, 1e-3f);
    EXPECT_NEAR(itemCorners[0].x - listCorners[0].x, 5, 1e-3f);
}

} // namespace
} // namespace engine
