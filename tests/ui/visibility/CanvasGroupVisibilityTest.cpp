/*
 * Checks a component that shows and hides a panel by fading its canvas group and switching the
 * group's input. The main test runs a table of small scripts, each a mix of actions and frame
 * counts, and compares the logged events with their frame numbers, the final alpha and the input
 * state. Input changes as soon as an action is called, while alpha and events follow in later
 * updates. The remaining tests cover a missing or destroyed group, a listener added after Show,
 * and a component destroyed in mid-fade.
 */
#include "ui/visibility/CanvasGroupVisibility.h"

#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/UiToolkitTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::CanvasGroupVisibility;

// One run: the first four values after the name are set up before the script starts, the last
// three are what must hold after it. Events are written as name@frame, with frames counted from
// the start of the World.
struct FadeCase {
    const char* name;
    bool showByDefault;
    float animationTime;
    bool independent;
    float timeScale;
    // Frames of 0.1 s as numbers; "in" / "out" check that input is on / off at that moment.
    const char* script;
    const char* events;
    float alpha;
    bool input;
};

// The default ease is OutQuad: after 0.2 s of a 0.5 s fade the alpha is 1 - 0.6^2 = 0.64; a hide
// from there, 0.1 s into its own 0.5 s, is at 0.64 x (1 - 0.36).
std::vector<FadeCase> Cases() {
    // A repeated action starts a new full-length fade from the reached alpha. In "Show 2 Show 4"
    // the second show begins at 0.64 and after 0.4 s of 0.5 s has covered 1 - 0.2^2 = 0.96 of the
    // rest: 0.64 + 0.36 x 0.96 = 0.9856. Run for 5 frames it ends in frame 2 + 5 = 7, and the
    // interrupted fade raises no end event.
    return {
        {"show", false, 0.5f, false, 1.0f, "Show in 5", "startShow@1 endShow@5", 1.0f, true},
        {"hide", true, 0.5f, false, 1.0f, "Hide out 5", "startHide@1 endHide@5", 0.0f, false},
        {"half a show", false, 0.5f, false, 1.0f, "Show 2", "startShow@1", 0.64f, true},
        {"show twice: the second runs its full length", false, 0.5f, false, 1.0f, "Show 2 Show 4",
         "startShow@1 startShow@3", 0.9856f, true},
        {"show twice to the end", false, 0.5f, false, 1.0f, "Show 2 Show 5",
         "startShow@1 startShow@3 endShow@7", 1.0f, true},
        {"hide during a show starts from the reached alpha", false, 0.5f, false, 1.0f, "Show 2 Hide out 1",
         "startShow@1 startHide@3", 0.4096f, false},
        {"hide during a show: the show never ends", false, 0.5f, false, 1.0f, "Show 2 Hide 5",
         "startShow@1 startHide@3 endHide@7", 0.0f, false},
        {"show during a hide", true, 0.5f, false, 1.0f, "Hide 2 Show in 5",
         "startHide@1 startShow@3 endShow@7", 1.0f, true},
        {"show immediately: input at once, alpha and events at the next update", false, 0.5f, false, 1.0f,
         "ShowImmediately in 1", "startShow@1 endShow@1", 1.0f, true},
        {"hide immediately", true, 0.5f, false, 1.0f, "HideImmediately out 1", "startHide@1 endHide@1", 0.0f,
         false},
        {"hide immediately cancels a running show", false, 0.5f, false, 1.0f, "Show 2 HideImmediately out 3",
         "startShow@1 startHide@3 endHide@3", 0.0f, false},
        {"zero duration", false, 0.0f, false, 1.0f, "Show 1", "startShow@1 endShow@1", 1.0f, true},
        {"scaled fade stands still at time scale 0", false, 0.5f, false, 0.0f, "Show in 10", "startShow@1",
         0.0f, true},
        {"independent fade runs at time scale 0", false, 0.5f, true, 0.0f, "Show 5", "startShow@1 endShow@5",
         1.0f, true},
        {"independent hide at time scale 0", true, 0.5f, true, 0.0f, "Hide 5", "startHide@1 endHide@5", 0.0f,
         false},
        {"immediate show at time scale 0", false, 0.5f, false, 0.0f, "ShowImmediately 1",
         "startShow@1 endShow@1", 1.0f, true},
    };
}

// The component is set up while the panel is inactive, because activation applies showByDefault to
// alpha and input at once, as the checks right after it show. The log is attached after that, so
// it holds just what the script causes.
TEST(CanvasGroupVisibility, EventOrderAlphaAndInputPerActionScript) {
    for (const FadeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& panel = uitest::InactiveObject("Panel");
        auto* group = panel.AddComponent<engine::CanvasGroup>();
        auto* fade = panel.AddComponent<CanvasGroupVisibility>();
        fade->canvasGroup(group);
        fade->showByDefault(c.showByDefault);
        fade->animationTime(c.animationTime);
        fade->isIndependentUpdate(c.independent);
        panel.SetActive(true);
        EXPECT_FLOAT_EQ(group->alpha(), c.showByDefault ? 1.0f : 0.0f);
        EXPECT_EQ(group->interactable(), c.showByDefault);
        uitest::EventLog log;
        log.Attach(*fade);
        // Set for each case; at 0 the scaled fades stop moving while independent and immediate
        // ones still finish.
        engine::Time::timeScale(c.timeScale);
        auto actions = uitest::ContractActions(*fade);
        auto inputIs = [group](bool on) {
            EXPECT_EQ(group->interactable(), on);
            EXPECT_EQ(group->blocksRaycasts(), on);
        };
        // Adds the table's "in" and "out" words to the ordinary actions, so input can be checked
        // in the middle of a script, before the next frame runs.
        actions["in"] = [inputIs] { inputIs(true); };
        actions["out"] = [inputIs] { inputIs(false); };
        uitest::RunScript(world, c.script, actions, 0.1);
        EXPECT_EQ(log.str(), c.events);
        EXPECT_NEAR(group->alpha(), c.alpha, 1e-4f);
        inputIs(c.input);
    }
}

// Covers both ways of having no group: none assigned, and one assigned but destroyed since. A
// single log spans both halves and must stay empty, so not even start events may be raised.
TEST(CanvasGroupVisibility, WithoutACanvasGroupNothingHappens) {
    engine::testing::World world;
    engine::SceneObject& panel = uitest::InactiveObject("Panel");
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    auto* fade = panel.AddComponent<CanvasGroupVisibility>();
    panel.SetActive(true);
    uitest::EventLog log;
    log.Attach(*fade);
    uitest::RunScript(world, "Show 5 HideImmediately 2 ShowImmediately 2 Hide 5",
                      uitest::ContractActions(*fade), 0.1);
    fade->canvasGroup(group);
    // The component still refers to the group it was given, so the Show below has to notice that
    // it no longer exists.
    engine::DestroyImmediate(*group);
    uitest::RunScript(world, "Show 5", uitest::ContractActions(*fade), 0.1);
    EXPECT_EQ(log.str(), "");
}

// Show raises nothing during the call itself; the start event comes with the first update. A
// caller may therefore call Show first and subscribe afterwards, within the same frame, without
// losing an event.
TEST(CanvasGroupVisibility, AListenerSubscribedRightAfterShowGetsThatShowsEvents) {
    engine::testing::World world;
    engine::SceneObject& panel = uitest::InactiveObject("Panel");
    auto* fade = panel.AddComponent<CanvasGroupVisibility>();
    fade->canvasGroup(panel.AddComponent<engine::CanvasGroup>());
    panel.SetActive(true);
    fade->Show();
    uitest::EventLog log;
    log.Attach(*fade);
    world.Step(5, 0.1);
    EXPECT_EQ(log.str(), "startShow@1 endShow@5");
}

// Two frames of the five-frame show run before the component is destroyed, and the five after that
// go past the show's normal end. The end event must stay silent although the alpha does reach 1.
TEST(CanvasGroupVisibility, AControllerDestroyedMidFadeRaisesNothingMore) {
    engine::testing::World world;
    engine::SceneObject& panel = uitest::InactiveObject("Panel");
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    auto* fade = panel.AddComponent<CanvasGroupVisibility>();
    fade->canvasGroup(group);
    panel.SetActive(true);
    int raised = 0;
    fade->GetOnEndShowEvent().Subscribe([&raised] { ++raised; });
    fade->Show();
    world.Step(2, 0.1);
    engine::Destroy(*fade);
    world.Step(5, 0.1);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f); // the group's own tween still ends
}

} // namespace
