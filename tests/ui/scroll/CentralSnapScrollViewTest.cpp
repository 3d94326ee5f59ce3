/*
 * Checks a carousel that lays its items out around a centre, wraps round at the ends and snaps to
 * a slot after a drag. The fixture builds one under a canvas, lets a first frame bind the items,
 * and logs both change notifications in the order they arrive. Tests then set the position, call
 * the drag handlers or play pointer input, step the world and compare positions, widths and the
 * central index. Some tests use steps of 0.05 s, so that glide and snap can be worked out by hand.
 */
#include "ui/scroll/CentralSnapScrollView.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTestSupport.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Corvane::CentralSnapScrollView;

// A carousel with `count` items under a canvas, bound by its own autoInit at the first frame.
class Carousel {
public:
    // The view is added before its items and binds them in the first frame, so the items have to
    // exist before the Step at the end.
    explicit Carousel(int count, float scaleFactor = 1.0f) {
        RegisterUiToolkitTypes();
        engine::Canvas& canvas = engine::uitest::MakeCanvas();
        canvas.scaleFactor(scaleFactor);
        engine::Image& area = engine::uitest::MakeImage(*canvas.rectTransform(), "Carousel", 0, 0, 800, 600);
        view = area.sceneObject().AddComponent<CentralSnapScrollView>();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& item =
                engine::SceneObject::Create("Item" + std::to_string(i), &area.transform());
            auto* rect = item.AddComponent<engine::RectTransform>();
            rect->sizeDelta({300.0f, 100.0f});
            // The 40 here and the height of 100 above are what the layout test expects to find
            // unchanged after the view has moved and resized the items.
            rect->anchoredPosition({0.0f, 40.0f});
            items.push_back(rect);
        }
        // Both notifications write to one log, so their relative order can be checked. The
        // listeners are attached before the first frame, so anything raised while binding is
        // logged too; tests that count changes clear the log first.
        view->OnIndexChanged.AddListener(
            [this] { log.push_back("index " + std::to_string(view->CurrentCentralIndex())); });
        view->IndexPositionChanged = [this] { log.push_back("position"); };
        world.Step(1);
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto* item : items)
            xs.push_back(item->anchoredPosition().x);
        return xs;
    }
    std::vector<float> Widths() const {
        std::vector<float> widths;
        for (const auto* item : items)
            widths.push_back(item->sizeDelta().x);
        return widths;
    }

    engine::testing::World world;
    CentralSnapScrollView* view = nullptr;
    std::vector<engine::RectTransform*> items;
    std::vector<std::string> log;
};

void ExpectFloats(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Guards the indexing below. A failed ASSERT returns only from this helper, so the calling
    // test goes on with its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-3) << "item " << i;
    }
}

struct LayoutCase {
    const char* name;
    int count;
    float position;
    // What the view reports after being given position; the two differ only in the rows that wrap.
    float wrappedPosition;
    std::vector<float> xs; // per item in authored order, after the centre push
    std::vector<float> widths;
    int central;
};

// Defaults: spacing 300, zero spacing 300, so the centre is 900 wide and pushes its neighbours 300 away.
TEST(CentralSnapScrollView, LaysOutWrapsAndCentresItsItems) {
    // An item at distance d from the centre is 300 wide plus 600 * (1 - |d| / 300) while |d| is
    // under 300, and is pushed outward by |d|, at most 300. At position 150 item 0 has d = -150:
    // width 600, x = -150 - 150 = -300. At 1230 the position becomes -307.5, which is -300 * 1230
    // / 1200, not 1230 - 1500 = -270; item 4, in slot -1, then has d = 7.5, width 885 and x = 15.
    const std::vector<LayoutCase> cases = {
        {"five at rest", 5, 0.0f, 0.0f, {0, 600, 900, -900, -600}, {900, 300, 300, 300, 300}, 0},
        {"past the last wraps back",
         5,
         1230.0f,
         -307.5f,
         {607.5f, 907.5f, -892.5f, -585.0f, 15.0f},
         {300, 300, 300, 315, 885},
         4},
        {"past the first wraps forward",
         5,
         -1230.0f,
         307.5f,
         {-607.5f, -15.0f, 585.0f, 892.5f, -907.5f},
         {300, 885, 315, 300, 300},
         1},
        {"half way keeps the left slot",
         5,
         150.0f,
         150.0f,
         {-300.0f, 300.0f, 750.0f, -1050.0f, -750.0f},
         {600, 600, 300, 300, 300},
         0},
        {"one item stays on slot 0", 1, 0.0f, 0.0f, {0.0f}, {900.0f}, 0},
        {"one item follows a drag without wrapping", 1, 250.0f, 250.0f, {-500.0f}, {400.0f}, 0},
        {"one item far away", 1, -5000.0f, -5000.0f, {5300.0f}, {300.0f}, 0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Carousel carousel(c.count);
        carousel.view->position(c.position);
        EXPECT_FLOAT_EQ(carousel.view->position(), c.wrappedPosition);
        ExpectFloats(carousel.Xs(), c.xs);
        ExpectFloats(carousel.Widths(), c.widths);
        EXPECT_EQ(carousel.view->CurrentCentralIndex(), c.central);
        for (const auto* item : carousel.items) {
            EXPECT_EQ(item->anchoredPosition().y, 40.0f) << "the height position is kept";
            EXPECT_EQ(item->sizeDelta().y, 100.0f);
            EXPECT_EQ(item->anchorMin().x, 0.5f);
            EXPECT_EQ(item->anchorMax().x, 0.5f);
        }
    }
}

TEST(CentralSnapScrollView, RowOrderFollowsTheSlots) {
    Carousel carousel(5);
    // Wraps to -307.5, which puts item 4 in the middle with items 2 and 3 on its left and 0 and 1
    // on its right.
    carousel.view->position(1230.0f);
    std::vector<std::string> names;
    for (const auto& item : carousel.view->viewList())
        names.push_back(item->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Item2", "Item3", "Item4", "Item0", "Item1"}));
    // This index counts slots from the resting centre and can be negative, unlike
    // CurrentCentralIndex, which would give item 4 here.
    EXPECT_EQ(carousel.view->currentCentralViewIndex(), -1);
}

TEST(CentralSnapScrollView, WithoutItemsLaysOutNothingAndIgnoresItems) {
    Carousel carousel(0);
    // With no items there is nothing to wrap around, so the value is kept as given.
    carousel.view->position(420.0f);
    EXPECT_TRUE(carousel.view->viewList().empty());
    EXPECT_EQ(carousel.view->CurrentCentralIndex(), 0);
    engine::SceneObject& stranger = engine::SceneObject::Create("Stranger");
    auto* rect = stranger.AddComponent<engine::RectTransform>();
    carousel.view->ScrollToItem(*rect);
    carousel.view->SetPosition(*rect);
    // Time for a scroll to run, had the stranger been accepted as a target. The log was not
    // cleared, so the check below also covers the first frame.
    carousel.world.Step(30);
    EXPECT_EQ(carousel.view->position(), 420.0f);
    EXPECT_TRUE(carousel.log.empty());
}

TEST(CentralSnapScrollView, OneItemIsBroughtBackToTheCentreAfterADrag) {
    Carousel carousel(1);
    engine::PointerEventData e;
    carousel.view->OnBeginDrag(e);
    // The position moves against the pointer: -120 gives position 120, which puts the item at -120
    // before the push.
    e.delta = {-120.0f, 0.0f};
    carousel.view->OnDrag(e);
    EXPECT_FLOAT_EQ(carousel.items[0]->anchoredPosition().x, -240.0f)
        << "moved 120 and pushed 0.4 of 300 further";
    carousel.view->OnEndDrag(e);
    carousel.world.Step(120);
    EXPECT_NEAR(carousel.view->position(), 0.0f, 1e-3);
    EXPECT_NEAR(carousel.items[0]->anchoredPosition().x, 0.0f, 1e-3);
    // The checks above do not look at the width, so a NaN there needs a check of its own.
    EXPECT_FALSE(std::isnan(carousel.items[0]->sizeDelta().x));
    EXPECT_EQ(carousel.view->CurrentCentralIndex(), 0);
}

// The pointer's movement is divided by the canvas's scale factor; dragging right moves the items right.
TEST(CentralSnapScrollView, DragsThroughPointerEventsGlideAndSnap) {
    Carousel carousel(5, 2.0f);
    // The script drags 120 pixels to the right in 4 steps of 30. At scale 2 each step is 15 units,
    // and the sign turns because the position runs against the pointer.
    engine::InputFeed::Play(
        std::make_shared<engine::InputScript>(engine::InputScript::Parse("0 drag 400 300 520 300 4\n")));
    carousel.world.Step(5);
    const float dragged = carousel.view->position();
    EXPECT_LT(dragged, 0.0f) << "dragging right lowers the position";
    EXPECT_GT(carousel.items[0]->anchoredPosition().x, 0.0f) << "and moves the centre item right";
    EXPECT_FLOAT_EQ(carousel.view->velocity(), -15.0f) << "the last step of 30 pixels at scale 2, negated";
    carousel.world.Step(120);
    // fmod gives almost 300 for a position just under a slot, so this passes only on a slot or a
    // hair beyond it.
    EXPECT_NEAR(std::fmod(std::fabs(carousel.view->position()), 300.0f), 0.0f, 1e-3) << "at rest on a slot";
    EXPECT_NEAR(
        carousel.items[static_cast<std::size_t>(carousel.view->CurrentCentralIndex())]->anchoredPosition().x,
        0.0f, 1e-3);
}

TEST(CentralSnapScrollView, AGlideSlowsDownByInertiaThenSnaps) {
    Carousel carousel(5);
    engine::PointerEventData e;
    carousel.view->OnBeginDrag(e);
    e.delta = {-10.0f, 0.0f};
    carousel.view->OnDrag(e); // position 10, velocity 10 per frame
    carousel.view->OnEndDrag(e);
    // A step of 0.05 s takes 5 off the speed, and the new speed is what moves the position: 10 + 5
    // = 15.
    carousel.world.Step(1, 0.05); // speed 10 - 5 = 5
    EXPECT_NEAR(carousel.view->position(), 15.0f, 1e-4);
    carousel.world.Step(1, 0.05); // speed 0: the glide ends and the snap starts
    EXPECT_NEAR(carousel.view->position(), 15.0f, 1e-4);
    // Four steps of 0.05 s make the whole snap time of 0.2 s; slot 0 is the nearest to 15.
    carousel.world.Step(4, 0.05);
    EXPECT_NEAR(carousel.view->position(), 0.0f, 1e-4);
}

TEST(CentralSnapScrollView, AReleaseWithoutMovementSnapsAtOnce) {
    Carousel carousel(5);
    engine::PointerEventData e;
    carousel.view->OnBeginDrag(e);
    e.delta = {-100.0f, 0.0f};
    carousel.view->OnDrag(e);
    // The last drag event sets the velocity, so a zero movement wipes out the 100 before it and
    // leaves no glide, only the snap.
    e.delta = {0.0f, 0.0f};
    carousel.view->OnDrag(e);
    carousel.view->OnEndDrag(e);
    carousel.world.Step(1, 0.05);
    EXPECT_NEAR(carousel.view->position(), 75.0f, 1e-3)
        << "a quarter of the way back in a quarter of snapTime";
    carousel.world.Step(3, 0.05);
    EXPECT_NEAR(carousel.view->position(), 0.0f, 1e-3);
}

TEST(CentralSnapScrollView, ASnapTakesSnapTimeWhateverTheDistance) {
    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        Carousel carousel(5);
        // Drops whatever was logged while the carousel was being built.
        carousel.log.clear();
        carousel.view->ScrollToItem(*carousel.items[static_cast<std::size_t>(target)]);
        carousel.world.Step(3, 0.05);
        // 0.15 s of 0.2 s is three quarters of the way: 225 for item 1 and 450 for item 2, so the
        // longer way is covered faster.
        EXPECT_NEAR(carousel.view->position(), 300.0f * static_cast<float>(target) * 0.75f, 1e-2);
        carousel.world.Step(1, 0.05);
        EXPECT_NEAR(carousel.view->position(), 300.0f * static_cast<float>(target), 1e-3);
        EXPECT_EQ(carousel.view->CurrentCentralIndex(), target);
        // One change per layout that changed the index: the code event after the wired one.
        std::vector<std::string> expected;
        // On the way to item 2 the steps stand at 150, 300, 450 and 600, so item 1 becomes central
        // first and is reported as well.
        for (int i = 1; i <= target; ++i) {
            expected.push_back("index " + std::to_string(i));
            expected.push_back("position");
        }
        EXPECT_EQ(carousel.log, expected);
    }
}

TEST(CentralSnapScrollView, SetPositionJumpsAndBlockingStopsDragsAndScrolls) {
    Carousel carousel(5);
    carousel.view->SetPosition(*carousel.items[3]); // slot -2 holds item 3 at rest
    EXPECT_FLOAT_EQ(carousel.view->position(), -600.0f);
    EXPECT_EQ(carousel.view->CurrentCentralIndex(), 3);

    carousel.view->IsBlock(true);
    engine::PointerEventData e;
    e.delta = {-50.0f, 0.0f};
    carousel.view->OnDrag(e);
    EXPECT_FLOAT_EQ(carousel.view->position(), -600.0f) << "a blocked drag is ignored";
    carousel.view->ScrollToItem(*carousel.items[4]);
    // 20 frames are a third of a second, more than a snap takes, so an accepted scroll would have
    // arrived by now.
    carousel.world.Step(20);
    EXPECT_FLOAT_EQ(carousel.view->position(), -600.0f) << "a blocked scroll is ignored";
    carousel.view->SetPosition(*carousel.items[4]);
    EXPECT_FLOAT_EQ(carousel.view->position(), -300.0f) << "SetPosition works while blocked";
}

// Going round twice in steps of 100 visits every item in order and comes back to the first.
TEST(CentralSnapScrollView, DraggingPastTheEndContinuesWithoutEnd) {
    for (float step : {100.0f, -100.0f}) {
        SCOPED_TRACE(step);
        Carousel carousel(5);
        carousel.log.clear();
        engine::PointerEventData e;
        // The sign is turned so that the position changes by step: a positive step goes through
        // the items in rising order.
        e.delta = {-step, 0.0f};
        for (int i = 0; i < 60; ++i) {
            carousel.view->OnDrag(e);
            // 1200 is four slots of 300, the furthest position for five items; wrapping has to
            // happen within OnDrag itself, as no frame is stepped here.
            ASSERT_LE(std::fabs(carousel.view->position()), 1200.0f);
        }
        std::vector<int> visited;
        for (const auto& entry : carousel.log) {
            // Keeps only the entries that start with "index " and reads the number after those six
            // characters; "position" entries are left out.
            if (entry.rfind("index ", 0) == 0) visited.push_back(std::stoi(entry.substr(6)));
        }
        // Ten changes are two full rounds of five items. Without this check an empty list would
        // pass the loop below.
        ASSERT_GE(visited.size(), 10u);
        for (std::size_t i = 1; i < visited.size(); ++i) {
            // Adding 4 modulo 5 steps back by one without going negative: from 0 it gives 4.
            const int expected = step > 0 ? (visited[i - 1] + 1) % 5 : (visited[i - 1] + 4) % 5;
            EXPECT_EQ(visited[i], expected) << "change " << i;
        }
    }
}

} // namespace
