/*
 * Checks a group that passes show and hide calls on to the visibility controllers found on a list
 * of objects, and whose own events are those of the first controller. The controllers are
 * collected from the listed objects on first use and kept, so later edits to the list have no
 * effect. The tests mix fades, a slide and nested groups, activate the objects once the list is
 * filled, and compare event logs with frame numbers. They also cover destroyed controllers, a
 * group that finds none, and the clean-up of the list in the editor.
 */
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/visibility/CanvasGroupVisibility.h"
#include "ui/visibility/RectTransformTween.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Corvane::CanvasGroupVisibility;
using Corvane::ComposeCanvasElementVisibilityController;
using Corvane::RectTransformTween;

// Exposes what subclasses and the editor reach.
class Group : public ComposeCanvasElementVisibilityController {
public:
    using ComposeCanvasElementVisibilityController::OnValidate;
    using ComposeCanvasElementVisibilityController::uiVisibilityControllers;
};

// Supplies ready-made controllers to put on listed objects. Both helpers assign their target after
// adding the component, so the object passed in should still be inactive, as it is in these tests.
class ComposeTest : public ::testing::Test {
protected:
    CanvasGroupVisibility& AddFade(engine::SceneObject& object) {
        auto* fade = object.AddComponent<CanvasGroupVisibility>();
        fade->canvasGroup(object.AddComponent<engine::CanvasGroup>());
        return *fade;
    }
    RectTransformTween& AddSlide(engine::SceneObject& object) {
        auto* slide = object.AddComponent<RectTransformTween>();
        slide->container(object.AddComponent<engine::RectTransform>());
        // Far from the default position, so that hiding is a real movement.
        slide->hidePosition({0.0f, -100.0f});
        return *slide;
    }

    // GoogleTest builds a new fixture for each test, so frame counts and the error log start
    // afresh every time.
    engine::testing::World world;
};

// The slide raises its start during the call, in frame 0, and ends after 0.2 s in frame 2; the
// fade starts with the next update and ends in frame 5. The group's end event comes with the fade
// because the fade is listed first, not because it takes longest: with the slide in front it would
// come in frame 2.
TEST_F(ComposeTest, FansOutToEveryControllerAndHandsOutTheFirstOnesEvents) {
    engine::SceneObject& fadeObject = uitest::InactiveObject("Fade");
    engine::SceneObject& slideObject = uitest::InactiveObject("Slide");
    CanvasGroupVisibility& fade = AddFade(fadeObject); // 0.5 s
    RectTransformTween& slide = AddSlide(slideObject);
    slide.transitionDuration(0.2f);
    engine::SceneObject& root = uitest::InactiveObject("Group");
    auto* group = root.AddComponent<Group>();
    group->visibilityControllers() = {fadeObject, slideObject};
    for (engine::SceneObject* o : {&fadeObject, &slideObject, &root})
        o->SetActive(true);

    uitest::EventLog log;
    log.Attach(fade, "fade.");
    log.Attach(slide, "slide.");
    // This is the fade's own event, subscribed after the fade's recorder, hence "group.endShow"
    // directly behind "fade.endShow".
    group->GetOnEndShowEvent().Subscribe(log.Recorder("group.endShow"));
    group->Show();
    world.Step(10, 0.1);
    EXPECT_EQ(log.str(), "slide.startShow@0 fade.startShow@1 slide.endShow@2 fade.endShow@5 group.endShow@5");
    // Same address, so the group hands out the controller's event itself and not one that forwards
    // it.
    EXPECT_EQ(&group->GetOnStartHideEvent(), &fade.GetOnStartHideEvent());

    log.clear();
    group->HideImmediately();
    world.Step(1, 0.1);
    EXPECT_EQ(log.str(), "fade.startHide@11 fade.endHide@11");
    // The slide logs nothing for the immediate hide, so its jump to the end is read from its
    // normalized time instead.
    EXPECT_FLOAT_EQ(slide.normalizedTime(), 1.0f);
}

// The outer group lists the object it sits on. Collecting must pass over the group itself, which
// would otherwise call itself without end, and still take the fade beside it. The inner group
// counts as one controller and passes the call on to its leaf.
TEST_F(ComposeTest, ListingItsOwnObjectDoesNotCallItselfAndNestedGroupsAreCalled) {
    engine::SceneObject& root = uitest::InactiveObject("Group");
    auto* outer = root.AddComponent<Group>();
    CanvasGroupVisibility& ownFade = AddFade(root);
    engine::SceneObject& innerObject = uitest::InactiveObject("Inner");
    auto* inner = innerObject.AddComponent<Group>();
    engine::SceneObject& leaf = uitest::InactiveObject("Leaf");
    CanvasGroupVisibility& leafFade = AddFade(leaf);
    inner->visibilityControllers() = {leaf};
    outer->visibilityControllers() = {root, innerObject};
    for (engine::SceneObject* o : {&root, &innerObject, &leaf})
        o->SetActive(true);

    // Two entries: the group itself is left out, and the leaf is reached through the inner group
    // instead of being listed here.
    ASSERT_EQ(outer->uiVisibilityControllers().size(), 2u); // own fade, inner group
    uitest::EventLog log;
    log.Attach(ownFade, "own.");
    log.Attach(leafFade, "leaf.");
    outer->ShowImmediately();
    world.Step(1, 0.1);
    EXPECT_EQ(log.str(), "own.startShow@1 own.endShow@1 leaf.startShow@1 leaf.endShow@1");
}

// Asking for an event is enough to fix the collection, so C, added afterwards, is not shown. A's
// destroyed fade keeps its place in the collection, which is why the size is still 2, but it is
// skipped when calls are passed on.
TEST_F(ComposeTest, DestroyedControllersAreSkippedAndLaterListEditsAreNotPickedUp) {
    engine::SceneObject& a = uitest::InactiveObject("A");
    engine::SceneObject& b = uitest::InactiveObject("B");
    engine::SceneObject& c = uitest::InactiveObject("C");
    CanvasGroupVisibility& fadeA = AddFade(a);
    CanvasGroupVisibility& fadeB = AddFade(b);
    CanvasGroupVisibility& fadeC = AddFade(c);
    engine::SceneObject& root = uitest::InactiveObject("Group");
    auto* group = root.AddComponent<Group>();
    group->visibilityControllers() = {a, b};
    for (engine::SceneObject* o : {&a, &b, &c, &root})
        o->SetActive(true);
    uitest::EventLog log;
    log.Attach(fadeB, "b.");
    log.Attach(fadeC, "c.");

    group->GetOnEndHideEvent(); // collects now
    group->visibilityControllers().push_back(c);
    // From here on the fadeA reference must not be used.
    engine::DestroyImmediate(fadeA);
    group->ShowImmediately();
    world.Step(1, 0.1);
    EXPECT_EQ(log.str(), "b.startShow@1 b.endShow@1");
    EXPECT_EQ(group->uiVisibilityControllers().size(), 2u);

    // The first controller is gone: its events went with it, and what the group hands out is never raised.
    int raised = 0;
    // The group does not move on to the next controller's events when the first is gone. Six
    // frames outlast B's 0.5 s fade, so a count of 0 shows that B's end event was not handed out
    // in its place.
    group->GetOnEndShowEvent().Subscribe([&raised] { ++raised; });
    group->Show();
    world.Step(6, 0.1);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty());
}

// An object without a controller and an empty reference both contribute nothing. Show and
// HideImmediately then do nothing and log nothing; the two errors come from the two requests for
// events, in the order of the requests. Those requests still return events that can be subscribed
// to, so callers need no special case.
TEST_F(ComposeTest, AGroupWithoutControllersLogsAnErrorForItsEventsAndDoesNothing) {
    engine::SceneObject& empty = uitest::InactiveObject("Empty");
    engine::SceneObject& root = uitest::InactiveObject("Group");
    auto* group = root.AddComponent<Group>();
    group->visibilityControllers() = {empty, engine::Ref<engine::SceneObject>()};
    root.SetActive(true);
    group->Show();
    group->HideImmediately();
    int raised = 0;
    group->GetOnEndHideEvent().Subscribe([&raised] { ++raised; });
    group->GetOnStartShowEvent().Subscribe([&raised] { ++raised; });
    world.Step(3, 0.1);
    EXPECT_EQ(raised, 0);
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(
        errors[0],
        "ComposeCanvasElementVisibilityController on \"Group\" has no visibility controller to take its "
        "end-hide event from; the event handed out is never raised");
}

// Validation drops the plain object and the empty reference and keeps the order of the rest. The
// group's own object stays in the list, because it does carry a controller, the group; leaving the
// group out of its own calls is the business of the collecting step.
TEST_F(ComposeTest, EditorValidationDropsObjectsWithoutAController) {
    engine::SceneObject& withFade = uitest::InactiveObject("WithFade");
    AddFade(withFade);
    engine::SceneObject& plain = uitest::InactiveObject("Plain");
    engine::SceneObject& root = uitest::InactiveObject("Group");
    auto* group = root.AddComponent<Group>();
    group->visibilityControllers() = {plain, withFade, engine::Ref<engine::SceneObject>(), root};
    // Called directly, with the objects still inactive, so the clean-up does not depend on
    // activation.
    group->OnValidate();
    ASSERT_EQ(group->visibilityControllers().size(), 2u);
    EXPECT_EQ(group->visibilityControllers()[0].get(), &withFade);
    EXPECT_EQ(group->visibilityControllers()[1].get(), &root);
}

} // namespace
