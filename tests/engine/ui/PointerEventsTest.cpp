/*
 * Sends scripted taps and drags, or a direct raycast, at canvases built in a test world and checks
 * which object gets which pointer event, and in what order. Recorder components write the events
 * to one log through a global pointer that the fixture sets for the length of a test. The first
 * tests cover what decides the hit: canvas order, siblings, groups and masks. The last ones build
 * a scroll view and follow a drag through its item, its button and the view itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/object/Destroy.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "tests/support/UiTestSupport.h"

namespace engine {
namespace {

using namespace uitest;

// Recorders are created by AddComponent and get no reference to the fixture, so they find the log
// here. Null means no test is recording.
std::vector<std::string>* g_Log = nullptr;

// Records every pointer event it gets, by its object's name.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // The cast drops any fraction, so the scripts use drags that divide into whole pixels per
    // move, such as 80 over 4.
    void OnDrag(PointerEventData& e) override { Add("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

private:
    void Add(const std::string& what) {
        if (g_Log) g_Log->push_back(name() + " " + what);
    }
};

class PointerEvents : public ::testing::Test {
protected:
    void SetUp() override { g_Log = &log; }
    // Cleared before the members are destroyed. The log is destroyed before the world, so a
    // Recorder called while the world goes down must find null and not a dead vector.
    void TearDown() override { g_Log = nullptr; }
    void Play(const std::string& script, int frames) {
        InputFeed::Play(std::make_shared<InputScript>(InputScript::Parse(script)));
        world.Step(frames);
    }
    // Calling rfind with position 0 tests whether the line starts with the prefix. It would also
    // match longer names with the same beginning, so names within a test must not be prefixes of
    // each other.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    testing::World world;
    std::vector<std::string> log;
};

TEST_F(PointerEvents, HigherSortingOrderCanvasTakesTheHit) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    MakeImage(*low.rectTransform(), "Under", 0, 0, 200, 200).sceneObject().AddComponent<Recorder>();
    MakeImage(*high.rectTransform(), "Over", 50, 50, 200, 200).sceneObject().AddComponent<Recorder>();
    // The point lies on both images: Under spans 0 to 200 and Over 50 to 250.
    Play("0 tap 100 100\n", 3);
    EXPECT_EQ(Only("Over"), (std::vector<std::string>{"Over enter", "Over down", "Over up", "Over click"}));
    EXPECT_TRUE(Only("Under").empty());
    log.clear();
    Play("0 tap 20 20\n", 3); // only the lower canvas is there
    EXPECT_EQ(Only("Under"),
              (std::vector<std::string>{"Under enter", "Under down", "Under up", "Under click"}));
    // The pointer was still over Over after the first tap, so its exit comes only now, when the
    // pointer has moved off it.
    EXPECT_EQ(Only("Over").back(), "Over exit");
}

TEST_F(PointerEvents, LaterSiblingIsOnTopWithinACanvas) {
    Canvas& c = MakeCanvas();
    MakeImage(*c.rectTransform(), "First", 0, 0, 200, 200).sceneObject().AddComponent<Recorder>();
    MakeImage(*c.rectTransform(), "Second", 0, 0, 200, 200).sceneObject().AddComponent<Recorder>();
    Play("0 tap 10 10\n", 3);
    EXPECT_TRUE(Only("First").empty());
    // The four are enter, down, up and click.
    EXPECT_EQ(Only("Second").size(), 4u);
}

TEST_F(PointerEvents, CanvasGroupThatDoesNotBlockRaycastsLetsTheHitThrough) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    MakeImage(*low.rectTransform(), "Under", 0, 0, 200, 200).sceneObject().AddComponent<Recorder>();
    RectTransform& panel = MakeRect(*high.rectTransform(), "Panel", 0, 0, 300, 300);
    auto* group = panel.sceneObject().AddComponent<CanvasGroup>();
    MakeImage(panel, "Over", 0, 0, 200, 200).sceneObject().AddComponent<Recorder>();
    // The group sits on the panel, but it switches off hits for the image below it too.
    group->blocksRaycasts(false);
    Play("0 tap 10 10\n", 3);
    EXPECT_TRUE(Only("Over").empty());
    EXPECT_EQ(Only("Under").size(), 4u);
    // A child group that ignores its parents blocks again.
    log.clear();
    // Child 0 is the Over image. Its new group keeps the default of blocking, and once it ignores
    // the panel's group that default decides.
    auto* inner = dynamic_cast<RectTransform&>(panel.GetChild(0)).sceneObject().AddComponent<CanvasGroup>();
    inner->ignoreParentGroups(true);
    Play("0 tap 10 10\n", 3);
    EXPECT_EQ(Only("Over").size(), 4u);
}

TEST_F(PointerEvents, ButtonClicksOnlyWhileInteractable) {
    Canvas& c = MakeCanvas();
    Image& img = MakeImage(*c.rectTransform(), "Button", 100, 100, 100, 50);
    auto* button = img.sceneObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener(WiredEvent<>::Listener([&] { ++clicks; }));
    Play("0 tap 150 120\n", 3);
    EXPECT_EQ(clicks, 1);
    auto* group = img.sceneObject().AddComponent<CanvasGroup>();
    // The button's own flag isn't touched: a group on its object is enough to disable it.
    group->interactable(false);
    Play("0 tap 150 120\n", 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    world.Step(10); // the tint fades over 0.1 s of unscaled time
    // The tint is compared only after the fade has run out, since until then the colour lies
    // between the two states.
    EXPECT_TRUE(Color::Approximately(img.crossFadeColor(), button->colors().disabledColor));
}

TEST_F(PointerEvents, MaskHidesHitsOutsideIt) {
    Canvas& c = MakeCanvas();
    RectTransform& clip = MakeRect(*c.rectTransform(), "Clip", 0, 0, 100, 100);
    clip.sceneObject().AddComponent<RectMask2D>();
    MakeImage(clip, "Wide", 0, 0, 400, 100).sceneObject().AddComponent<Recorder>();
    // The point (300, 50) is on the 400 wide image but beyond the mask, which ends at 100.
    Play("0 tap 300 50\n", 3);
    EXPECT_TRUE(Only("Wide").empty());
    Play("0 tap 50 50\n", 3);
    EXPECT_EQ(Only("Wide").size(), 4u);
}

TEST_F(PointerEvents, ARectMasksPaddingHidesHitsInItsInsets) {
    Canvas& c = MakeCanvas();
    RectTransform& clip = MakeRect(*c.rectTransform(), "Clip", 0, 0, 100, 100);
    // Here y grows upward, so the inset cuts off 70 to 100. The tap at 85 falls in it, and the one
    // at 50 doesn't.
    clip.sceneObject().AddComponent<RectMask2D>()->padding = Vector4(0, 0, 0, 30); // the top 30 units
    MakeImage(clip, "Inside", 0, 0, 100, 100).sceneObject().AddComponent<Recorder>();
    Play("0 tap 50 85\n", 3);
    EXPECT_TRUE(Only("Inside").empty());
    Play("0 tap 50 50\n", 3);
    EXPECT_EQ(Only("Inside").size(), 4u);
}

// Hits come topmost first: by draw order within a canvas, and hits that tie (two canvases of one order,
// the same place in their draw orders) in the order the raycasters joined, however many there are.
class HitOrder : public ::testing::TestWithParam<int> {};

TEST_P(HitOrder, TopmostFirstAndTiesInRaycasterOrder) {
    testing::World world;
    const int perCanvas = GetParam();
    Canvas& first = MakeCanvas("First", 0);
    Canvas& second = MakeCanvas("Second", 0);
    // Creating the images in turn gives A and B of one index the same place in their canvases, so
    // every pair is a tie.
    for (int i = 0; i < perCanvas; ++i) {
        MakeImage(*first.rectTransform(), "A" + std::to_string(i), 0, 0, 100, 100);
        MakeImage(*second.rectTransform(), "B" + std::to_string(i), 0, 0, 100, 100);
    }
    // One frame has to run before the raycast, which is called directly here and not through a
    // script.
    world.Step(1);
    std::vector<RaycastResult> results;
    PointerEventData e;
    e.position = {50, 50};
    EventSystem::current()->RaycastAll(e, results);
    std::vector<std::string> names, expected;
    for (const RaycastResult& r : results)
        names.push_back(r.gameObject->name());
    // The last image made is on top, so the expected order counts down, with A before B because
    // the first canvas joined first. For 2 per canvas it is A1, B1, A0, B0.
    for (int i = perCanvas - 1; i >= 0; --i) {
        expected.push_back("A" + std::to_string(i));
        expected.push_back("B" + std::to_string(i));
    }
    EXPECT_EQ(names, expected);
}

// The large case matters because an unstable sort can keep ties in order on a short list and mix
// them up only on a long one.
INSTANTIATE_TEST_SUITE_P(Hits, HitOrder, ::testing::Values(2, 40),
                         [](const ::testing::TestParamInfo<int>& param) {
                             // The value counts images per canvas. With two canvases the hits are
                             // double, so 40 is named 80Hits.
                             return std::to_string(param.param * 2) + "Hits";
                         });

class ScrollViewDrag : public PointerEvents {
protected:
    // The content is 800 wide in a view of 400, so it can scroll from x 0 to -400. Vertical
    // movement and inertia are off, which makes the position after a drag exact.
    void Build() {
        Canvas& c = MakeCanvas();
        RectTransform& view = MakeRect(*c.rectTransform(), "View", 0, 0, 400, 200);
        // Gives the view a surface to hit where the item doesn't cover it, as for a drag that
        // starts at x 300.
        view.sceneObject().AddComponent<Image>();
        scroll = view.sceneObject().AddComponent<ScrollRect>();
        content = &MakeRect(view, "Content", 0, 0, 800, 200);
        scroll->content = content;
        scroll->vertical = false;
        scroll->inertia = false;
        Image& item = MakeImage(*content, "Item", 0, 0, 100, 200);
        // The Recorder handles drags, so a drag that starts on the item stops there. Tests that
        // want the view to scroll remove it first.
        item.sceneObject().AddComponent<Recorder>();
        button = item.sceneObject().AddComponent<Button>();
        button->onClick().AddListener(WiredEvent<>::Listener([this] { ++clicks; }));
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewDrag, DragEventsInOrderOnOneHandler) {
    Build();
    // The pointer ends at x 10, still on the 100 wide item, so there is no exit and the release
    // can click.
    Play("0 drag 90 100 10 100 4\n", 7);
    // 80 px left over 4 moves: the first move passes the 10 px threshold and begins the drag.
    // Pressed and dragged by the same object, the release still clicks it.
    EXPECT_EQ(Only("Item"), (std::vector<std::string>{"Item enter", "Item down", "Item begin",
                                                      "Item drag -20", "Item drag -20", "Item drag -20",
                                                      "Item drag -20", "Item up", "Item click", "Item end"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(scroll->isDragging()); // the item took the drag, not the view
}

TEST_F(ScrollViewDrag, DragByTheViewCancelsTheButtonClick) {
    Build();
    Destroy(*content->GetChild(0).sceneObject().GetComponent<Recorder>());
    // The step lets the removal take effect before the drag begins.
    world.Step();
    Play("0 drag 90 100 10 100 4\n", 7);
    // The press was on the button but the drag went to the view, and that cancels the click.
    EXPECT_EQ(clicks, 0);
    // The content follows the full 80 px; the 10 px threshold isn't taken off.
    EXPECT_NEAR(content->anchoredPosition().x, -80.0f, 1e-3f);
}

TEST_F(ScrollViewDrag, DragOnTheViewScrollsToNormalisedPosition) {
    Build();
    // Remove the item's own drag handling so the scroll view (its ancestor) gets the drag.
    Destroy(*content->GetChild(0).sceneObject().GetComponent<Recorder>());
    world.Step();
    Play("0 drag 300 100 100 100 4\n", 7);
    EXPECT_NEAR(content->anchoredPosition().x, -200.0f, 1e-3f);
    // The content moved 200 of the 400 it can scroll, which gives 0.5.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_FALSE(scroll->isDragging());
    scroll->horizontalNormalizedPosition(1.0f);
    // Position 1 is the far end, where the content's right edge meets the view's.
    EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 1e-3f);
}

TEST_F(ScrollViewDrag, ElasticViewSpringsBackAfterOverscroll) {
    Build();
    Destroy(*content->GetChild(0).sceneObject().GetComponent<Recorder>());
    world.Step();
    Play("0 drag 100 100 300 100 4\n", 7); // pulls right past the left edge
    // The pointer travelled 200 px, so a value between 0 and 200 shows that the content followed
    // but lagged behind.
    const float stretched = content->anchoredPosition().x;
    EXPECT_GT(stretched, 0.0f);
    EXPECT_LT(stretched, 200.0f); // resisted
    // The way back needs no inertia, which Build turned off; it only needs frames.
    world.Step(120);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
}

TEST_F(ScrollViewDrag, InertiaKeepsMovingAfterRelease) {
    Build();
    Destroy(*content->GetChild(0).sceneObject().GetComponent<Recorder>());
    // Set after Build, which turns inertia off.
    scroll->inertia = true;
    scroll->movementType = MovementType::Clamped;
    world.Step();
    // One frame fewer than the other drags, so the position is read sooner after the release,
    // while the content is still moving.
    Play("0 drag 300 100 200 100 4\n", 6);
    const float atRelease = content->anchoredPosition().x;
    // The drag went left, so the velocity is negative and the content's x keeps falling.
    EXPECT_LT(scroll->velocity().x, 0.0f);
    world.Step(10);
    EXPECT_LT(content->anchoredPosition().x, atRelease);
    world.Step(600);
    // By now the velocity must be exactly zero, not merely small, or the view would never come to
    // rest.
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_GE(content->anchoredPosition().x, -400.0f - 1e-3f); // clamped at the far edge
}

} // namespace
} // namespace engine
