/*
 * Tests a panel that slides between a shown and a hidden position, tracked by a normalized time
 * that is 0 when shown and 1 when hidden. MakePanel sets the panel up, a script or direct calls
 * start slides, and the tests compare the raised events, the normalized time and the anchored
 * position, which follows it linearly. The main rule is that a slide reversed midway carries on
 * from where it is and raises no new start event. Other tests cover a slide started from inside an
 * event listener and a slide on an inactive panel.
 */
#include "ui/visibility/RectTransformTween.h"

#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::RectTransformTween;

constexpr double k_Frame = 1.0 / 16.0; // with 0.25 s slides, a quarter of the way per frame, exactly

struct SlideCase {
    const char* name;
    bool showByDefault;
    float duration;
    float timeScale;
    const char* script; // numbers are frames of 1/16 s
    const char* events;
    // Place at the end of the script, also used for the expected position: 0.5 means y = -50.
    float normalizedTime;
};

// A reversal covers only the distance left. After two frames of a show the time is 0.5; the hide
// needs two frames to reach 1 and one more to end, so endHide comes at 2 + 3 = 5. Three frames
// into a hide the time is 0.75, and the show ends exactly three frames later, at 6. With zero
// duration the slide arrives on the next frame even at time scale 0.
std::vector<SlideCase> Cases() {
    return {
        {"show from hidden", false, 0.25f, 1.0f, "Show 4", "startShow@0 endShow@4", 0.0f},
        {"half a show", false, 0.25f, 1.0f, "Show 2", "startShow@0", 0.5f},
        // Zero distance left counts as forward, so a hide that lands exactly on 1 ends a frame later.
        {"hide from shown", true, 0.25f, 1.0f, "Hide 5", "startHide@0 endHide@5", 1.0f},
        {"hide during a show takes the remaining part and starts nothing", false, 0.25f, 1.0f,
         "Show 2 Hide 3", "startShow@0 endHide@5", 1.0f},
        {"hide during a show, one frame in", false, 0.25f, 1.0f, "Show 1 Hide 1", "startShow@0", 1.0f},
        {"show during a hide", true, 0.25f, 1.0f, "Hide 3 Show 3", "startHide@0 endShow@6", 0.0f},
        {"show immediately raises nothing and cancels the slide", false, 0.25f, 1.0f,
         "Show 2 ShowImmediately 4", "startShow@0", 0.0f},
        {"hide immediately raises nothing", true, 0.25f, 1.0f, "HideImmediately 3", "", 1.0f},
        {"show on a slide resting shown starts and ends a show", false, 0.25f, 1.0f, "Show 4 Show 1",
         "startShow@0 endShow@4 startShow@4 endShow@5", 0.0f},
        {"hide on a slide resting hidden", false, 0.25f, 1.0f, "Hide 1", "startHide@0 endHide@1", 1.0f},
        {"scaled slide stands still at time scale 0", false, 0.25f, 0.0f, "Show 8", "startShow@0", 1.0f},
        {"zero duration arrives at the next frame", false, 0.0f, 1.0f, "Show 1", "startShow@0 endShow@1",
         0.0f},
        {"zero duration at time scale 0", false, 0.0f, 0.0f, "Show 1", "startShow@0 endShow@1", 0.0f},
    };
}

struct SlidePanel {
    engine::RectTransform* rect;
    RectTransformTween* slide;
};

// Everything is set while the panel is inactive, because activation places it according to
// showByDefault. The shown position is left at its default, which the tests expect to be the
// origin. The returned pointers are not owned by the caller.
SlidePanel MakePanel(bool showByDefault, float duration) {
    engine::SceneObject& panel = uitest::InactiveObject("Panel");
    auto* rect = panel.AddComponent<engine::RectTransform>();
    auto* slide = panel.AddComponent<RectTransformTween>();
    slide->container(rect);
    slide->hidePosition({0.0f, -100.0f});
    slide->transitionDuration(duration);
    slide->showByDefault(showByDefault);
    panel.SetActive(true);
    return {rect, slide};
}

TEST(RectTransformTween, EventOrderAndPlacePerActionScript) {
    for (const SlideCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        SlidePanel panel = MakePanel(c.showByDefault, c.duration);
        // The panel rests at its default end before the first frame.
        EXPECT_FLOAT_EQ(panel.slide->normalizedTime(), c.showByDefault ? 0.0f : 1.0f);
        uitest::EventLog log;
        log.Attach(*panel.slide);
        engine::Time::timeScale(c.timeScale);
        uitest::RunScript(world, c.script, uitest::ContractActions(*panel.slide), k_Frame);
        EXPECT_EQ(log.str(), c.events);
        EXPECT_FLOAT_EQ(panel.slide->normalizedTime(), c.normalizedTime);
        EXPECT_FLOAT_EQ(panel.rect->anchoredPosition().y, -100.0f * c.normalizedTime);
        EXPECT_FLOAT_EQ(panel.rect->anchoredPosition().x, 0.0f);
    }
}

TEST(RectTransformTween, AHideFromPointFourOfA03SecondSlideEndsAbout018SecondsLater) {
    engine::testing::World world;
    SlidePanel panel = MakePanel(false, 0.3f);
    uitest::EventLog log;
    log.Attach(*panel.slide);
    panel.slide->Show();
    world.Step(18, 0.01); // 0.18 s of a 0.3 s show: normalized time 0.4
    EXPECT_NEAR(panel.slide->normalizedTime(), 0.4f, 1e-4f);
    // From 0.4 the hide has 0.6 of the way left, which takes 0.6 * 0.3 = 0.18 s, or 18 frames of
    // 0.01 s.
    panel.slide->Hide();
    world.Step(17, 0.01);
    EXPECT_EQ(log.str(), "startShow@0");
    world.Step(2, 0.01);
    // The first 19 characters stop before the frame number: 0.01 has no exact binary form, so the
    // end may fall one frame earlier or later.
    EXPECT_EQ(log.str().substr(0, 19), "startShow@0 endHide");
    EXPECT_FLOAT_EQ(panel.rect->anchoredPosition().y, -100.0f);
}

TEST(RectTransformTween, AListenerStartingANewSlideFromTheStartEventLeavesOneSlideRunning) {
    engine::testing::World world;
    SlidePanel panel = MakePanel(false, 0.25f);
    uitest::EventLog log;
    log.Attach(*panel.slide);
    bool reversed = false;
    // Subscribed after the log, which therefore notes startShow before the startHide raised from
    // in here. The flag limits the listener to one reversal.
    panel.slide->GetOnStartShowEvent().Subscribe([&] {
        if (!reversed) {
            reversed = true;
            panel.slide->Hide(); // the panel rests hidden: a hide of one frame
        }
    });
    panel.slide->Show();
    // Six frames would be enough for the replaced show to end at frame 4, so the missing endShow
    // proves that it no longer runs.
    world.Step(6, k_Frame);
    EXPECT_EQ(log.str(), "startShow@0 startHide@0 endHide@1");
    EXPECT_FLOAT_EQ(panel.slide->normalizedTime(), 1.0f);
}

TEST(RectTransformTween, ASlideOnAnInactivePanelDoesNotRun) {
    engine::testing::World world;
    SlidePanel panel = MakePanel(false, 0.25f);
    uitest::EventLog log;
    log.Attach(*panel.slide);
    // Deactivated after creation, so the panel already rests at 1 and must stay there. Show raises
    // not even its start event.
    panel.slide->sceneObject().SetActive(false);
    panel.slide->Show();
    world.Step(5, k_Frame);
    EXPECT_EQ(log.str(), "");
    EXPECT_FLOAT_EQ(panel.slide->normalizedTime(), 1.0f);
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error).size(), 1u); // the refused routine is reported
}

} // namespace
