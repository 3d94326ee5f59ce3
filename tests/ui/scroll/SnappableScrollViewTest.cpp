/*
 * Checks a scroll view that pulls a scrollbar to the value of its nearest element, at once or
 * through a timed tween, and reports the element's index. SnapFixture wires a scrollbar, the view
 * and its elements together while the view is inactive, so that Activate runs the creation step
 * with everything in place. Tests then set the bar's value, trigger a snap by a call or by a
 * scripted pointer release, and step the world. What they compare is the bar's value, the recorded
 * indices and the look of the elements. Creation reports a snap itself, so tests of later snaps
 * clear the record first.
 */
#include "ui/scroll/SnappableScrollView.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Tessarine::GUI::SnappableScrollView;

// A snapping view over `count` elements; its creation step runs when the object is activated.
class SnapFixture {
public:
    explicit SnapFixture(int count, float startValue = 0.0f) {
        RegisterUiToolkitTypes();
        engine::SceneObject& barObject = engine::SceneObject::Create("Scrollbar");
        barObject.AddComponent<engine::RectTransform>();
        bar = barObject.AddComponent<engine::Scrollbar>();
        // Set before activation, because the creation step snaps from whatever value the bar has
        // then.
        bar->value(startValue);
        engine::SceneObject& object = engine::SceneObject::Create("View");
        // Inactive before the component is added: otherwise the creation step could run before the
        // scrollbar, the elements and the listener are set.
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        view = object.AddComponent<SnappableScrollView>();
        std::vector<engine::Ref<engine::RectTransform>> elements;
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& element =
                engine::SceneObject::Create("E" + std::to_string(i), &object.transform());
            elements.emplace_back(element.AddComponent<engine::RectTransform>());
        }
        view->scrollbar(bar);
        view->Elements(std::move(elements));
        view->focusScale(1.5f);
        view->unfocusScale(0.8f);
        view->snapDuration(0.5f);
        view->snapDelay(0.25f);
        // Subscribed before activation, so the snap made at creation is recorded too.
        view->OnSnapped.Add([this](int32_t index) { snapped.push_back(index); });
    }
    void Activate() { view->sceneObject().SetActive(true); }
    // The index must be below the element count. The group is dereferenced directly, which relies
    // on the view having given its elements one.
    engine::CanvasGroup& Group(int i) const {
        return *view->Elements()[static_cast<std::size_t>(i)]
                    ->sceneObject()
                    .GetComponent<engine::CanvasGroup>();
    }

    engine::testing::World world;
    engine::Scrollbar* bar = nullptr;
    SnappableScrollView* view = nullptr;
    // Reported indices in order of arrival; a snap without elements is recorded as -1.
    std::vector<int32_t> snapped;
};

TEST(SnappableScrollView, ElementsAreEvenlySpacedSnapValues) {
    const std::vector<std::pair<int, std::vector<float>>> cases = {
        {1, {0.0f}}, {2, {0.0f, 1.0f}}, {5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}}};
    for (const auto& [count, values] : cases) {
        SCOPED_TRACE(count);
        SnapFixture fixture(count);
        // Element i of n sits at i / (n - 1), so five elements are 0.25 apart; a single element
        // sits at 0. The view is never activated here, so both the values and the canvas groups
        // come from setting the elements.
        EXPECT_EQ(fixture.view->snapValues(), values);
        for (int i = 0; i < count; ++i) {
            EXPECT_NE(fixture.view->Elements()[static_cast<std::size_t>(i)]
                          ->sceneObject()
                          .GetComponent<engine::CanvasGroup>(),
                      nullptr)
                << "every element gets a canvas group";
        }
    }
}

struct NearestCase {
    float scrollbar;
    int32_t index;
    float snapValue;
};

// The first of equally near values wins: 0.375 lies between 0.25 and 0.5.
TEST(SnappableScrollView, SnapsToTheNearestElement) {
    // For 0.13 the distances are 0.13 to 0 and 0.12 to 0.25, so index 1 wins, while 0.1 still goes
    // to 0. The tie at 0.625 goes to 0.5, the lower neighbour.
    const std::vector<NearestCase> cases = {
        {0.0f, 0, 0.0f},  {0.1f, 0, 0.0f},   {0.13f, 1, 0.25f}, {0.375f, 1, 0.25f},
        {0.38f, 2, 0.5f}, {0.625f, 2, 0.5f}, {0.9f, 4, 1.0f},   {1.0f, 4, 1.0f},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.scrollbar);
        SnapFixture fixture(5);
        fixture.Activate();
        fixture.snapped.clear();
        fixture.bar->value(c.scrollbar);
        EXPECT_EQ(fixture.view->CurrentSnapIndex(), c.index);
        // A duration of 0 skips the tween: value and report are there before any frame has run.
        fixture.view->Snap(0.0f);
        EXPECT_EQ(fixture.bar->value(), c.snapValue);
        EXPECT_EQ(fixture.snapped, std::vector<int32_t>{c.index}) << "reported at once";
    }
}

TEST(SnappableScrollView, CreationSnapsAtOnceAndHighlightsTheFocusedElement) {
    SnapFixture fixture(3, 0.8f);
    fixture.Activate();
    // Three elements sit at 0, 0.5 and 1; from 0.8 the distance to 1 is 0.2 against 0.3 to 0.5. No
    // frame has run yet.
    EXPECT_EQ(fixture.bar->value(), 1.0f);
    EXPECT_EQ(fixture.snapped, std::vector<int32_t>{2});
    // The look of the elements is checked after a frame, unlike the snap itself.
    fixture.world.Step(1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const bool focused = i == 2;
        EXPECT_FLOAT_EQ(fixture.Group(i).alpha(), focused ? 1.0f : 0.1f);
        EXPECT_EQ(fixture.Group(i).interactable(), focused) << "elements out of focus take no input";
        EXPECT_FLOAT_EQ(fixture.view->Elements()[static_cast<std::size_t>(i)]->localScale().x,
                        focused ? 1.5f : 0.8f);
    }
}

// An empty view still moves the bar, from 0.6 to 0, and still reports, so a listener has to expect
// -1 as an index.
TEST(SnappableScrollView, WithoutElementsSnapsToZeroAndReportsMinusOne) {
    SnapFixture fixture(0, 0.6f);
    fixture.Activate();
    EXPECT_EQ(fixture.bar->value(), 0.0f);
    EXPECT_EQ(fixture.snapped, std::vector<int32_t>{-1});
    EXPECT_EQ(fixture.view->CurrentSnapIndex(), -1);
}

TEST(SnappableScrollView, ATimedSnapReportsOnceAtItsEnd) {
    SnapFixture fixture(5);
    fixture.Activate();
    fixture.snapped.clear();
    fixture.bar->value(0.7f);
    fixture.view->Snap(0.5f);
    // Fifteen frames end inside the half-second tween, so the bar is on its way from 0.7 to 0.75;
    // the twenty after them carry it past the end.
    fixture.world.Step(15);
    EXPECT_TRUE(fixture.snapped.empty());
    EXPECT_GT(fixture.bar->value(), 0.7f);
    EXPECT_LT(fixture.bar->value(), 0.75f);
    fixture.world.Step(20);
    EXPECT_FLOAT_EQ(fixture.bar->value(), 0.75f);
    EXPECT_EQ(fixture.snapped, std::vector<int32_t>{3});
}

struct SnapAtCase {
    int count;
    int32_t index;
    float value;
    int32_t focused;
};

TEST(SnappableScrollView, SnapAtClampsAndReportsNothing) {
    // Index 9 of five is clamped to 4 and index -3 to 0. A single element has just the value 0, so
    // index 4 ends there as well.
    const std::vector<SnapAtCase> cases = {
        {5, 2, 0.5f, 2}, {5, 9, 1.0f, 4}, {5, -3, 0.0f, 0}, {1, 0, 0.0f, 0}, {1, 4, 0.0f, 0}};
    for (const SnapAtCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " elements, index " + std::to_string(c.index));
        // Starting at 0.3, creation settles five elements on 0.25, so none of the expected values
        // is there before SnapAt runs.
        SnapFixture fixture(c.count, 0.3f);
        fixture.Activate();
        fixture.snapped.clear();
        fixture.view->SnapAt(c.index, 0.2f);
        fixture.world.Step(30);
        EXPECT_FLOAT_EQ(fixture.bar->value(), c.value);
        EXPECT_TRUE(fixture.snapped.empty());
        EXPECT_FLOAT_EQ(fixture.Group(c.focused).alpha(), 1.0f);
    }
}

// A newer snap does not stop an older one: both tweens finish and both report.
TEST(SnappableScrollView, AnEarlierSnapRunsToItsOwnEnd) {
    SnapFixture fixture(5);
    fixture.Activate();
    fixture.snapped.clear();
    fixture.bar->value(0.3f);
    fixture.view->Snap(0.5f);
    fixture.world.Step(6);
    fixture.bar->value(0.9f);
    fixture.view->Snap(0.2f);
    fixture.world.Step(60);
    // The first snap heads for index 1 and takes 0.5 s; the second starts six frames later, heads
    // for index 4 and takes 0.2 s. The later one therefore ends and reports first.
    EXPECT_EQ(fixture.snapped, (std::vector<int32_t>{4, 1}));
}

// Replaces the played input with a new script. Its frame numbers count from this call, which is
// why tests can play the same text again after many frames.
void PlayScript(const std::string& script) {
    engine::InputFeed::Play(std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
}

TEST(SnappableScrollView, AReleaseAnywhereSnapsAfterTheDelayUnlessAPressCancelsIt) {
    SnapFixture fixture(5);
    fixture.Activate();
    fixture.world.Step(1);
    fixture.snapped.clear();
    fixture.bar->value(0.55f);
    // Press in the first frame and release in the next, so three frames take in the whole gesture.
    PlayScript("0 down 10 10\n1 up 10 10\n");
    fixture.world.Step(3);
    fixture.world.Step(10); // less than the 0.25 s delay after the release
    EXPECT_EQ(fixture.bar->value(), 0.55f) << "still waiting";
    fixture.world.Step(10);
    EXPECT_TRUE(fixture.snapped.empty());
    EXPECT_NE(fixture.bar->value(), 0.55f) << "the delayed snap has started its tween";
    // Long enough for the rest of the 0.5 s tween; from 0.55 the nearest value is 0.5, index 2.
    fixture.world.Step(40);
    EXPECT_EQ(fixture.snapped, std::vector<int32_t>{2});

    fixture.snapped.clear();
    fixture.bar->value(0.3f);
    PlayScript("0 down 10 10\n1 up 10 10\n");
    fixture.world.Step(3);
    engine::PointerEventData press;
    // Called directly on the view, with the snap still waiting out its delay. The 60 frames after
    // it would cover delay and tween together, so an unchanged 0.3 proves the cancellation.
    fixture.view->OnPointerDown(press);
    fixture.world.Step(60);
    EXPECT_EQ(fixture.bar->value(), 0.3f) << "a press on the view cancelled the pending snap";
    EXPECT_TRUE(fixture.snapped.empty());
}

TEST(SnappableScrollView, SnapControlDisabledIgnoresReleasesAndDropsThePendingSnap) {
    SnapFixture fixture(5);
    fixture.Activate();
    fixture.world.Step(1);
    fixture.snapped.clear();
    fixture.bar->value(0.3f);
    PlayScript("0 down 10 10\n1 up 10 10\n");
    fixture.world.Step(3);
    // Switched off while the first release is still waiting, and then a second release is played:
    // the first must be dropped and the second ignored.
    fixture.view->SetSnapControlEnabled(false);
    PlayScript("0 down 10 10\n1 up 10 10\n");
    fixture.world.Step(80);
    EXPECT_EQ(fixture.bar->value(), 0.3f);
    EXPECT_TRUE(fixture.snapped.empty());

    // Needs no release: the bar goes from 0.3 to its nearest value, 0.25, and index 1 is reported.
    fixture.view->SetSnapControlEnabled(true);
    fixture.world.Step(40);
    EXPECT_EQ(fixture.bar->value(), 0.25f) << "enabling snaps";
    EXPECT_EQ(fixture.snapped, std::vector<int32_t>{1});
}

} // namespace
