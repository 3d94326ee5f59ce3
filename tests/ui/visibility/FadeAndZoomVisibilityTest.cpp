/*
 * Runs three canvas group controllers through the same kind of script: one zooms, one scales and
 * fades a container, one fades only. Each case sets up an inactive object, activates it, plays the
 * script in 0.1 s frames, and compares the event log and a snapshot of alpha, input flags, scale
 * and active flag. The tables bring out where the controllers differ: whether a start is raised
 * during the call or a frame later, when input switches, and whether a hide deactivates the
 * object. Two more tests cover the shown flag and controllers that were given no canvas group.
 */
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/visibility/CustomCanvasGroupVisibility.h"
#include "ui/visibility/ScaleUpVisibility.h"
#include "ui/visibility/ZoomingVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a panel looks like after a script: alpha, input (interactable, blocks raycasts), scale, active.
struct PanelState {
    float alpha;
    bool interactable;
    bool blocks;
    float scale;
    bool active;
};

// The active flag is read from the object that owns the scaled transform: the panel itself for the
// zoom, the child for the other two. Alpha and scale get a tolerance because they come out of an
// ease.
void ExpectState(const engine::CanvasGroup& group, const engine::Transform& scaled, const PanelState& s) {
    EXPECT_NEAR(group.alpha(), s.alpha, 1e-4f);
    EXPECT_EQ(group.interactable(), s.interactable);
    EXPECT_EQ(group.blocksRaycasts(), s.blocks);
    EXPECT_NEAR(scaled.localScale().x, s.scale, 1e-4f);
    EXPECT_EQ(scaled.sceneObject().activeSelf(), s.active);
}

struct Case {
    const char* name;
    bool showByDefault;
    float timeScale;
    const char* script; // frames of 0.1 s
    const char* events; // after creation
    PanelState state;
};

// 0.25 s in scaled time with the default ease (OutQuad): 0.2 s into a hide the scale is 1 - 0.96.
TEST(ZoomingVisibility, EventOrderScaleAndInputPerActionScript) {
    // Events start at frame 1, not 0, since the action takes effect on the next frame. That frame
    // already moves the scale, so 0.25 s is over at frame 3. After a hide of two frames the ease
    // has 0.2 / 0.25 = 0.8 behind it and the scale is (1 - 0.8)^2 = 0.04, while alpha is still 1:
    // it drops only when the hide ends.
    const std::vector<Case> cases = {
        {"show: visible and taking input at once, growing from 0",
         false,
         1,
         "Show 3",
         "startShow@1 endShow@3",
         {1, true, true, 1, true}},
        {"hide: input off at once, alpha off at the end",
         true,
         1,
         "Hide 2",
         "startHide@1",
         {1, false, false, 0.04f, true}},
        {"hide to the end", true, 1, "Hide 3", "startHide@1 endHide@3", {0, false, false, 0, true}},
        {"a show during a hide restarts from 0 and the hide never ends",
         true,
         1,
         "Hide 2 Show 3",
         "startHide@1 startShow@3 endShow@5",
         {1, true, true, 1, true}},
        {"show immediately",
         false,
         1,
         "ShowImmediately 1",
         "startShow@1 endShow@1",
         {1, true, true, 1, true}},
        {"scaled time: a show stands still at time scale 0",
         false,
         0,
         "Show 5",
         "startShow@1",
         {1, true, true, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& panel = uitest::InactiveObject("Panel");
        auto* group = panel.AddComponent<engine::CanvasGroup>();
        auto* zoom = panel.AddComponent<ZoomingVisibility>();
        zoom->canvasGroup(group);
        zoom->showByDefault(c.showByDefault);
        panel.SetActive(true);
        // Creation alone must bring alpha to the default state, before a frame has run.
        EXPECT_FLOAT_EQ(group->alpha(), c.showByDefault ? 1.0f : 0.0f);
        uitest::EventLog log;
        // Attached after activation, so the log holds only what the script raises.
        log.Attach(*zoom);
        engine::Time::timeScale(c.timeScale);
        uitest::RunScript(world, c.script, uitest::ContractActions(*zoom), 0.1);
        EXPECT_EQ(log.str(), c.events);
        ExpectState(*group, panel.transform(), c.state);
    }
}

// 0.5 s in unscaled time, out-quint (0.4 s in: 1 - 0.2^5); the container is a child of the controller's
// object.
TEST(ScaleUpVisibility, EventOrderScaleInputAndActivationPerActionScript) {
    // Starts are raised during the call here, and an end follows 5 frames later. A hide that
    // interrupts a show takes its full time: 2 + 5 = 7. A played hide brings the scale to 0,
    // whereas an immediate one leaves it at 1 and only clears alpha and deactivates. The 5 frames
    // after ShowImmediately give the cancelled hide time to raise an end event if it were still
    // running.
    const std::vector<Case> cases = {
        {"show: input only once the fade-in is complete",
         false,
         1,
         "Show 4",
         "startShow@0",
         {0.99968f, false, false, 0.99968f, true}},
        {"show to the end", false, 1, "Show 5", "startShow@0 endShow@5", {1, true, true, 1, true}},
        {"a hide 0.2 s into a show: no end-show, deactivated 0.5 s after the hide began",
         false,
         1,
         "Show 2 Hide 5",
         "startShow@0 startHide@2 endHide@7",
         {0, false, false, 0, false}},
        {"still animates at time scale 0",
         false,
         0,
         "Show 5",
         "startShow@0 endShow@5",
         {1, true, true, 1, true}},
        {"show immediately completes during the call",
         false,
         1,
         "ShowImmediately",
         "startShow@0 endShow@0",
         {1, true, true, 1, true}},
        {"show immediately cancels a running hide",
         true,
         1,
         "Hide 2 ShowImmediately 5",
         "startHide@0 startShow@2 endShow@2",
         {1, true, true, 1, true}},
        {"hide immediately",
         true,
         1,
         "HideImmediately",
         "startHide@0 endHide@0",
         {0, false, false, 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& root = uitest::InactiveObject("Root");
        engine::SceneObject& container = engine::SceneObject::Create("Container", &root.transform());
        auto* rect = container.AddComponent<engine::RectTransform>();
        auto* group = container.AddComponent<engine::CanvasGroup>();
        // The controller sits on the root and not on the container, because a hide deactivates the
        // container.
        auto* scaleUp = root.AddComponent<ScaleUpVisibility>();
        scaleUp->container(rect);
        scaleUp->canvasGroup(group);
        scaleUp->showByDefault(c.showByDefault);
        uitest::EventLog log;
        log.Attach(*scaleUp);
        root.SetActive(true);
        EXPECT_EQ(log.str(), c.showByDefault ? "startShow@0 endShow@0" : "startHide@0 endHide@0");
        // Unlike the fade-only controller below, creation in the hidden state already deactivates
        // the container.
        EXPECT_EQ(container.activeSelf(), c.showByDefault);
        log.clear();
        engine::Time::timeScale(c.timeScale);
        uitest::RunScript(world, c.script, uitest::ContractActions(*scaleUp), 0.1);
        EXPECT_EQ(log.str(), c.events);
        ExpectState(*group, *rect, c.state);
    }
}

// 0.5 s show and 0.3 s hide, OutQuad; the faded object is a child, deactivated after a hide.
TEST(CustomCanvasGroupVisibility, EventOrderShownFlagAndActivationPerActionScript) {
    // Adds to the shared case the two settings that only this controller has and the shown flag
    // expected after the script.
    struct CustomCase {
        Case base;
        bool disableOnHide;
        bool independent;
        bool isShown;
    };
    // Two frames into a 0.3 s hide the ease leaves alpha at (1 - 2/3)^2 = 0.11111; the group is no
    // longer interactable but blocks raycasts until the end. The shown flag turns true when a show
    // starts, even if time scale 0 keeps alpha at 0, and turns false only when a hide ends. In the
    // case that hides and shows again, the show starts at 3 + 1 = 4 and ends at 8, the fifth frame
    // counted from its start. Scale is 1 throughout, as this controller does not touch it.
    const std::vector<CustomCase> cases = {
        {{"hide: still catching pointers until it ends",
          true,
          1,
          "Hide 2",
          "startHide@1",
          {0.11111f, false, true, 1, true}},
         true,
         false,
         true},
        {{"hide to the end deactivates the faded object",
          true,
          1,
          "Hide 3",
          "startHide@1 endHide@3",
          {0, false, false, 1, false}},
         true,
         false,
         false},
        {{"show reactivates it when the fade starts",
          true,
          1,
          "Hide 3 Show 5",
          "startHide@1 endHide@3 startShow@4 endShow@8",
          {1, true, true, 1, true}},
         true,
         false,
         true},
        {{"without deactivation the object stays",
          true,
          1,
          "Hide 3",
          "startHide@1 endHide@3",
          {0, false, false, 1, true}},
         false,
         false,
         false},
        {{"hide immediately drops input at once",
          true,
          1,
          "HideImmediately 1",
          "startHide@1 endHide@1",
          {0, false, false, 1, false}},
         true,
         false,
         false},
        {{"a hidden-by-default panel keeps its object active until its first hide ends",
          false,
          1,
          "Show 5",
          "startShow@1 endShow@5",
          {1, true, true, 1, true}},
         true,
         false,
         true},
        {{"independent fades run at time scale 0",
          false,
          0,
          "Show 5",
          "startShow@1 endShow@5",
          {1, true, true, 1, true}},
         true,
         true,
         true},
        {{"scaled fades stand still at time scale 0",
          false,
          0,
          "Show 5",
          "startShow@1",
          {0, true, true, 1, true}},
         true,
         false,
         true},
    };
    for (const CustomCase& c : cases) {
        SCOPED_TRACE(c.base.name);
        engine::testing::World world;
        engine::SceneObject& root = uitest::InactiveObject("Root");
        engine::SceneObject& faded = engine::SceneObject::Create("Faded", &root.transform());
        auto* group = faded.AddComponent<engine::CanvasGroup>();
        auto* custom = root.AddComponent<CustomCanvasGroupVisibility>();
        custom->canvasGroup(group);
        custom->showByDefault(c.base.showByDefault);
        // Shorter than the show time, which keeps its default, so hides end at the third frame and
        // shows at the fifth.
        custom->hideAnimationTime(0.3f);
        custom->disableCanvasGroupOnHide(c.disableOnHide);
        custom->isIndependentUpdate(c.independent);
        root.SetActive(true);
        EXPECT_EQ(custom->IsShown(), c.base.showByDefault);
        // Holds for panels hidden by default too: creation does not deactivate the faded object.
        EXPECT_TRUE(faded.activeSelf());
        uitest::EventLog log;
        log.Attach(*custom);
        engine::Time::timeScale(c.base.timeScale);
        uitest::RunScript(world, c.base.script, uitest::ContractActions(*custom), 0.1);
        EXPECT_EQ(log.str(), c.base.events);
        ExpectState(*group, faded.transform(), c.base.state);
        EXPECT_EQ(custom->IsShown(), c.isShown);
    }
}

// A show sets the flag one frame after the call, and a hide clears it when the fade is over.
TEST(CustomCanvasGroupVisibility, SetVisibleShowsOrHidesAndTheFlagChangesOnlyThroughTheFade) {
    engine::testing::World world;
    engine::SceneObject& panel = uitest::InactiveObject("Panel");
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    auto* custom = panel.AddComponent<CustomCanvasGroupVisibility>();
    custom->canvasGroup(group);
    // The group shares its object with the controller, so a hide that deactivated the group's
    // object would switch off the controller as well.
    custom->disableCanvasGroupOnHide(false);
    panel.SetActive(true);
    EXPECT_EQ(custom->GetCanvasGroup(), group);
    custom->SetVisible(true);
    EXPECT_FALSE(custom->IsShown()); // not during the call
    world.Step(1, 0.1);
    EXPECT_TRUE(custom->IsShown());
    custom->SetVisible(false);
    // The hide time is left at its default here: the flag survives four frames and falls on the
    // fifth, although the show before it had run for a single frame.
    world.Step(4, 0.1);
    EXPECT_TRUE(custom->IsShown());
    world.Step(1, 0.1);
    EXPECT_FALSE(custom->IsShown());
}

// Both controllers sit on one active panel, and the prefixes would tell which of them raised an
// event. The frame counts are long enough for a complete show or hide, so an empty log rules out
// late events too.
TEST(FadeAndZoomVisibility, WithoutACanvasGroupZoomAndCustomFadeDoNothing) {
    engine::testing::World world;
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    auto* zoom = panel.AddComponent<ZoomingVisibility>();
    auto* custom = panel.AddComponent<CustomCanvasGroupVisibility>();
    uitest::EventLog log;
    log.Attach(*zoom, "zoom.");
    log.Attach(*custom, "custom.");
    uitest::RunScript(world, "Show 3 Hide 3 ShowImmediately 1 HideImmediately 1",
                      uitest::ContractActions(*zoom), 0.1);
    uitest::RunScript(world, "Show 6 Hide 6 ShowImmediately 1 HideImmediately 1",
                      uitest::ContractActions(*custom), 0.1);
    EXPECT_EQ(log.str(), "");
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f);
}

} // namespace
