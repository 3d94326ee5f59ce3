/*
 * Steps a simulated world frame by frame to check when the pager moves a horizontal scroll snap to
 * its next page. The fixture builds the scroll view, its pages and a separate pager object, and
 * the tests read the snap's current page just before and just after each wait should end. They
 * cover the wrap from the last page to the first, a step skipped during a drag, and the restart of
 * the wait when the pager is enabled again.
 */
#include "ui/scroll/AutoMoveNextScrollSnap.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UiToolkitTypes.h"
#include "ui/scroll/HorizontalScrollSnap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three pages of 300 in a view of 300, paged by the pager on another object.
class Pager {
public:
    Pager() {
        RegisterUiToolkitTypes();
        engine::SceneObject& viewObject = engine::SceneObject::Create("View");
        auto* viewRect = viewObject.AddComponent<engine::RectTransform>();
        viewRect->sizeDelta({300.0f, 200.0f});
        engine::SceneObject& contentObject = engine::SceneObject::Create("Content", &viewObject.transform());
        auto* content = contentObject.AddComponent<engine::RectTransform>();
        // 900 of content in a view of 300 leaves 600 to scroll, so page 1, at 300, is a normalized
        // position of 0.5.
        content->sizeDelta({900.0f, 200.0f});
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject::Create("Page" + std::to_string(i), &contentObject.transform())
                .AddComponent<engine::RectTransform>();
        }
        view = viewObject.AddComponent<engine::ScrollRect>();
        view->content = content;
        view->vertical = false;
        view->horizontalNormalizedPosition(0.0f);
        snap = viewObject.AddComponent<HorizontalScrollSnap>();
        snap->scrollRect(view);
        engine::SceneObject& pagerObject = engine::SceneObject::Create("Pager");
        // The object stays inactive until the snap is assigned, so the pager becomes active with
        // its reference in place.
        pagerObject.SetActive(false);
        pager = pagerObject.AddComponent<QKM::IAP::AutoMoveNextScrollSnap>();
        pager->horizontalScrollSnap(snap);
        pagerObject.SetActive(true);
    }

    // As a member it is constructed before the constructor's body runs, which creates scene
    // objects from its first lines on.
    engine::testing::World world;
    engine::ScrollRect* view = nullptr;
    HorizontalScrollSnap* snap = nullptr;
    QKM::IAP::AutoMoveNextScrollSnap* pager = nullptr;
};

TEST(AutoMoveNextScrollSnap, PagesForwardEveryFiveSecondsAndWrapsToTheFirstPage) {
    Pager fixture;
    // Five seconds at 60 frames per second are 300 frames, so this stops one frame short.
    fixture.world.Step(299);
    EXPECT_EQ(fixture.snap->CurrentPage(), 0) << "nothing before the first wait is over";
    fixture.world.Step(1);
    EXPECT_EQ(fixture.snap->CurrentPage(), 1);
    fixture.world.Step(30);
    EXPECT_NEAR(fixture.view->horizontalNormalizedPosition(), 0.5f, 1e-4) << "the page slid into view";
    // 30 + 270 frames make up the second wait: the slide runs within it and does not lengthen it.
    fixture.world.Step(270);
    EXPECT_EQ(fixture.snap->CurrentPage(), 2);
    fixture.world.Step(300);
    EXPECT_EQ(fixture.snap->CurrentPage(), 0);
}

TEST(AutoMoveNextScrollSnap, ADragSkipsOneStepAndDisablingStopsPaging) {
    Pager fixture;
    engine::PointerEventData e;
    fixture.snap->OnBeginDrag(e);
    // A whole wait passes with the drag still on, so its step falls due and is dropped, not put
    // off until the release.
    fixture.world.Step(300);
    EXPECT_EQ(fixture.snap->CurrentPage(), 0) << "skipped while dragged";
    fixture.snap->OnEndDrag(e);
    fixture.world.Step(299);
    EXPECT_EQ(fixture.snap->CurrentPage(), 0) << "the wait started again after the skipped step";
    fixture.world.Step(1);
    EXPECT_EQ(fixture.snap->CurrentPage(), 1);

    fixture.pager->enabled(false);
    // Long enough for three steps if the pager were still running.
    fixture.world.Step(900);
    EXPECT_EQ(fixture.snap->CurrentPage(), 1);
    fixture.pager->enabled(true);
    fixture.world.Step(299);
    EXPECT_EQ(fixture.snap->CurrentPage(), 1) << "enabling starts a fresh wait";
    fixture.world.Step(1);
    EXPECT_EQ(fixture.snap->CurrentPage(), 2);
}

} // namespace
