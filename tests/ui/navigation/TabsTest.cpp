/*
 * Exercises three navigation pieces built directly in code: a tab bar that asks a gate before
 * switching, a page view that slides between pages, and a tab unit that swaps and scales its
 * icons. Each has a small fixture that owns a test world and builds the object tree, and the tests
 * then call the component and read back its state. The bar tests need no frames, since clicks and
 * changes take effect within the call. The slide and scale tests advance the world in steps of
 * 0.05, so positions and scales can be checked partway as well as at the end.
 */
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/UiToolkitTypes.h"
#include "ui/navigation/MainTabUnit.h"
#include "ui/navigation/TabbarController.h"
#include "ui/navigation/Tabview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::MainTabUnit;
using Corvane::TabbarController;
using Corvane::Tabview;

// Three tabs whose backgrounds start as the editor left them (all shown).
class Tabbar {
public:
    // The object is inactive while it is being filled, so the bar is activated only once its three
    // button and background pairs and both callbacks are in place.
    Tabbar() {
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Tabbar");
        object.SetActive(false);
        bar = object.AddComponent<TabbarController>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& tab =
                engine::SceneObject::Create("Tab" + std::to_string(i), &object.transform());
            auto* button = tab.AddComponent<engine::Button>();
            engine::SceneObject& bgObject = engine::SceneObject::Create("Bg", &tab.transform());
            auto* bg = bgObject.AddComponent<engine::Image>();
            bar->tabButtons().push_back({button, bg});
        }
        // This event passes no index, so the listener reads currentIndex() at the moment of the
        // raise. An entry "changed 2" therefore also shows that the index is updated before
        // listeners are told.
        bar->TabIndexChanged.AddListener(
            [this] { log.push_back("changed " + std::to_string(bar->currentIndex())); });
        bar->TabButtonClicked = [this](int32_t index) { log.push_back("clicked " + std::to_string(index)); };
        object.SetActive(true);
    }
    // The index is not range-checked, so it must be 0 to 2 here. The click goes through the
    // button's own event, which also tests the bar's wiring to it.
    void Click(int i) { bar->tabButtons()[static_cast<std::size_t>(i)].btn->onClick().Invoke(); }
    // Reads each background's own active flag, in tab order, regardless of whether its parents are
    // active.
    std::vector<bool> Backgrounds() const {
        std::vector<bool> shown;
        for (auto& tab : bar->tabButtons())
            shown.push_back(tab.bg->sceneObject().activeSelf());
        return shown;
    }

    // Members are initialised before the constructor body, so the world already exists when the
    // body creates scene objects.
    engine::testing::World world;
    TabbarController* bar = nullptr;
    std::vector<std::string> log;
};

// Init is what supplies the gate, and it is not called here. The backgrounds also stay as they
// were built, so activating the bar does not by itself hide those of the other tabs.
TEST(TabbarController, WithoutAGateClicksAreReportedButNoTabChanges) {
    Tabbar tabs;
    tabs.Click(2);
    tabs.bar->ChangeTab(1);
    EXPECT_EQ(tabs.log, std::vector<std::string>{"clicked 2"});
    EXPECT_EQ(tabs.bar->currentIndex(), 0);
    EXPECT_EQ(tabs.Backgrounds(), (std::vector<bool>{true, true, true}));
}

TEST(TabbarController, TheGateDecidesAndTheCurrentTabStays) {
    Tabbar tabs;
    std::vector<int32_t> asked;
    tabs.bar->Init([&asked](int32_t index) {
        asked.push_back(index);
        return index != 1;
    });
    tabs.Click(1); // refused
    tabs.Click(2);
    tabs.Click(2); // already current: the gate is not asked
    tabs.Click(0);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2, 0}));
    // A switch happens before its click is reported, hence "changed 2" ahead of "clicked 2". The
    // refused click on 1 and the repeated click on 2 leave only their "clicked" entries.
    EXPECT_EQ(tabs.log, (std::vector<std::string>{"clicked 1", "changed 2", "clicked 2", "clicked 2",
                                                  "changed 0", "clicked 0"}));
    EXPECT_EQ(tabs.bar->currentIndex(), 0);
    // Once a change is accepted, only the current tab keeps its background, unlike the all-shown
    // state the fixture starts with.
    EXPECT_EQ(tabs.Backgrounds(), (std::vector<bool>{true, false, false}));

    tabs.bar->Init([](int32_t) { return true; });
    // ChangeTab is called directly because no button exists for index 7.
    tabs.bar->ChangeTab(7);
    EXPECT_EQ(tabs.bar->currentIndex(), 7) << "an accepted index past the list marks no tab";
    EXPECT_EQ(tabs.Backgrounds(), (std::vector<bool>{false, false, false}));
}

// Three pages of 400 in a view of 400.
class Pages {
public:
    Pages() {
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Tabview");
        object.AddComponent<engine::RectTransform>()->sizeDelta({400.0f, 300.0f});
        view = object.AddComponent<Tabview>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& page =
                engine::SceneObject::Create("Page" + std::to_string(i), &object.transform());
            auto* rect = page.AddComponent<engine::RectTransform>();
            // Page 0 fills the view and the other two share a place one width to the right. The y
            // of 10 is there to show that a slide moves pages only along x.
            rect->anchoredPosition({i == 0 ? 0.0f : 400.0f, 10.0f});
            view->rectTransforms().emplace_back(rect);
        }
    }
    float X(int i) const { return view->rectTransforms()[static_cast<std::size_t>(i)]->anchoredPosition().x; }
    int Sibling(int i) const {
        return view->rectTransforms()[static_cast<std::size_t>(i)]->GetSiblingIndex();
    }

    engine::testing::World world;
    Tabview* view = nullptr;
};

TEST(Tabview, SlidesTheNewPageInFromTheSideOfItsIndex) {
    Pages pages;
    pages.view->ChangeTab(2);
    EXPECT_TRUE(pages.view->AnimatonIsRunning());
    EXPECT_EQ(pages.X(0), 0.0f);
    EXPECT_EQ(pages.X(2), 400.0f) << "a higher page starts on the right";
    // Page 2 was created last and so had sibling index 2; starting the slide moves it to the front
    // of the order, where it is drawn first.
    EXPECT_EQ(pages.Sibling(2), 0) << "drawn under the outgoing page";
    // One step of 0.05 moves both pages by 100 of the 400 width, so the slide needs four such
    // steps, or 0.2 in all.
    pages.world.Step(1, 0.05);
    EXPECT_FLOAT_EQ(pages.X(0), -100.0f) << "a quarter of the width per quarter of snappingTime";
    EXPECT_FLOAT_EQ(pages.X(2), 300.0f);
    // Nine more steps run well past the end, so these checks also show that the pages stop at
    // their targets rather than moving on.
    pages.world.Step(9, 0.05);
    EXPECT_FLOAT_EQ(pages.X(0), -400.0f);
    EXPECT_FLOAT_EQ(pages.X(2), 0.0f);
    EXPECT_EQ(pages.view->currentTab(), 2);
    EXPECT_EQ(pages.Sibling(2), 2) << "on top once it has arrived";
    EXPECT_FLOAT_EQ(pages.view->rectTransforms()[2]->anchoredPosition().y, 10.0f);
    EXPECT_FALSE(pages.view->AnimatonIsRunning());

    // The way back mirrors the first slide: page 0 moves right from -400 to 0 while page 2 leaves
    // from 0 to 400.
    pages.view->ChangeTab(0);
    EXPECT_EQ(pages.X(0), -400.0f) << "a lower page starts on the left";
    EXPECT_EQ(pages.X(2), 0.0f);
    pages.world.Step(10, 0.05);
    EXPECT_FLOAT_EQ(pages.X(0), 0.0f);
    EXPECT_FLOAT_EQ(pages.X(2), 400.0f);
    EXPECT_EQ(pages.view->currentTab(), 0);
}

// One request made from page 0: the index passed in, the page current afterwards, and whether a
// slide is running right after the call.
struct ClampCase {
    int32_t asked;
    int32_t landed;
    bool slides;
};

TEST(Tabview, ClampsTheIndexAndIgnoresTheCurrentPage) {
    // With three pages, 5 is clamped to 2 and slides. -3 is clamped to 0, which is already
    // current, so it ends like a request for 0, without a slide.
    const std::vector<ClampCase> cases = {{5, 2, true}, {-3, 0, false}, {0, 0, false}, {1, 1, true}};
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.asked);
        // A new fixture for each case puts the view back on page 0, on which the expected values
        // rely.
        Pages pages;
        pages.view->ChangeTab(c.asked);
        EXPECT_EQ(pages.view->AnimatonIsRunning(), c.slides);
        pages.world.Step(20, 0.05);
        EXPECT_EQ(pages.view->currentTab(), c.landed);
        EXPECT_FALSE(pages.view->AnimatonIsRunning());
    }
}

// An empty list has no last page to clamp to, so the request must end without starting a slide.
// The object has no RectTransform either.
TEST(Tabview, WithoutPagesNothingHappens) {
    engine::testing::World world;
    engine::SceneObject& object = engine::SceneObject::Create("Tabview");
    auto* view = object.AddComponent<Tabview>();
    view->ChangeTab(1);
    EXPECT_FALSE(view->AnimatonIsRunning());
    EXPECT_EQ(view->GetTabCount(), 0);
}

class TabUnit {
public:
    TabUnit() {
        RegisterUiToolkitTypes();
        engine::SceneObject& object = engine::SceneObject::Create("Tab");
        unit = object.AddComponent<MainTabUnit>();
        container = &engine::SceneObject::Create("Icons", &object.transform()).transform();
        active = engine::SceneObject::Create("Active", container).AddComponent<engine::Image>();
        inactive = engine::SceneObject::Create("Inactive", container).AddComponent<engine::Image>();
        unit->imgContainer(container);
        unit->activeIcon(active);
        unit->inActiveIcon(inactive);
        // z starts at 0 and is checked again after the growth, so a scale that set all three axes
        // to the same value would be noticed.
        container->localScale({1.0f, 1.0f, 0.0f});
    }
    engine::testing::World world;
    MainTabUnit* unit = nullptr;
    engine::Transform* container = nullptr;
    engine::Image* active = nullptr;
    engine::Image* inactive = nullptr;
};

TEST(MainTabUnit, ScalesItsIconsAndSwapsThem) {
    TabUnit tab;
    // A frame of 0.05 runs first because ChangeState takes its first growth step inside the call,
    // before another frame passes.
    tab.world.Step(1, 0.05);
    tab.unit->ChangeState(true, 0.2f);
    EXPECT_TRUE(tab.active->sceneObject().activeSelf());
    EXPECT_FALSE(tab.inactive->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(tab.container->localScale().x, 1.05f) << "the first step runs in the call";
    tab.world.Step(1, 0.05);
    EXPECT_FLOAT_EQ(tab.container->localScale().x, 1.1f);
    // At 0.05 per step, five more steps from 1.1 would reach 1.35 without a limit; the growth ends
    // at 1.2.
    tab.world.Step(5, 0.05);
    EXPECT_FLOAT_EQ(tab.container->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(tab.container->localScale().z, 0.0f);

    // No frame is stepped after this call, so both the icon swap and the return to scale 1 must be
    // done when it returns.
    tab.unit->ChangeStateImmediately(false);
    EXPECT_FALSE(tab.active->sceneObject().activeSelf());
    EXPECT_TRUE(tab.inactive->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(tab.container->localScale().x, 1.0f);

    // The active icon was hidden just above, so finding it still hidden shows that the request to
    // activate was ignored.
    tab.unit->sceneObject().SetActive(false);
    tab.unit->ChangeState(true, 0.2f);
    EXPECT_FALSE(tab.active->sceneObject().activeSelf()) << "nothing while its own object is inactive";
}

} // namespace
