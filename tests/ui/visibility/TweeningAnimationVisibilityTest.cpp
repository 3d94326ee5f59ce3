/*
 * Drives show and hide animations frame by frame in a test world and checks the events they raise,
 * the frame of each event and the resulting scale, position or active state. Most tests put an
 * animation on a panel, hand it to a visibility controller, attach an event log and then run a
 * script or call the controller directly; the translate tests call the animation itself.
 * Configurations are linear and steps last 0.1 s, so expected values follow from counting frames.
 * The log has to be attached before the action whose start it should record.
 */
#include "ui/visibility/TweeningAnimationVisibility.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiToolkitTestSupport.h"
#include "ui/visibility/AnimationConfigSO.h"
#include "ui/visibility/ScaleTweeningVisibilityAnimation.h"
#include "ui/visibility/SetActiveVisibilityAnimation.h"
#include "ui/visibility/TranslateTweeningVisibilityAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Linear easing makes progress equal to elapsed time over duration: two steps of 0.1 s in a 0.4 s
// animation give exactly one half.
AnimationConfigSO& LinearConfig(float duration) {
    AnimationConfigSO& config = engine::CreateAsset<AnimationConfigSO>();
    config.duration(duration);
    config.ease(engine::Ease::Linear);
    return config;
}

// An action name in the script is called at once and a number steps that many frames. Expected
// events read name@frame, so an event raised during a call before any step carries @0, while an
// animated start appears at the first step, @1.
struct ScaleCase {
    const char* name;
    VisibilityState authored;
    const char* script; // frames of 0.1 s; shows and hides last 0.4 s
    const char* events;
    float scale;
};

// The scale kind authored at scale 1 with the default scales (hidden 0, shown 1).
std::vector<ScaleCase> ScaleCases() {
    // In "Show 2 Hide 2" the hide call finishes the show in frame 2, the hide starts in frame 3,
    // and two of its four frames bring the scale from 1 to 0.5. Calls that do nothing leave the
    // authored scale, which is why a hidden panel can still be expected at 1.
    return {
        {"show from hidden jumps to 0 and grows", VisibilityState::Hidden, "Show 2", "startShow@1", 0.5f},
        {"show to the end", VisibilityState::Hidden, "Show 4", "startShow@1 endShow@4", 1.0f},
        {"a second show does nothing", VisibilityState::Hidden, "Show 4 Show 4", "startShow@1 endShow@4",
         1.0f},
        {"a hide of a hidden panel does nothing", VisibilityState::Hidden, "Hide 4", "", 1.0f},
        {"hide shrinks from 1 to 0", VisibilityState::Visible, "Hide 4", "startHide@1 endHide@4", 0.0f},
        {"a hide completes the running show first", VisibilityState::Hidden, "Show 2 Hide 2",
         "startShow@1 endShow@2 startHide@3", 0.5f},
        {"show immediately raises start and end during the call", VisibilityState::Hidden,
         "ShowImmediately 2", "startShow@0 endShow@0", 1.0f},
        {"show immediately during a running show finishes it first", VisibilityState::Hidden,
         "Show 2 ShowImmediately 3", "startShow@1 endShow@2 startShow@2 endShow@2", 1.0f},
        {"hide immediately during a running show", VisibilityState::Hidden, "Show 1 HideImmediately 3",
         "startShow@1 endShow@1 startHide@1 endHide@1", 0.0f},
        {"hide immediately of a hidden panel still ends a hide", VisibilityState::Hidden, "HideImmediately",
         "startHide@0 endHide@0", 1.0f},
    };
}

TEST(TweeningAnimationVisibility, ScaleKindEventOrderAndScalePerActionScript) {
    for (const ScaleCase& c : ScaleCases()) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& panel = engine::SceneObject::Create("Panel");
        auto* animation = panel.AddComponent<ScaleTweeningVisibilityAnimation>();
        animation->visibilityState(c.authored);
        // With the general pair one configuration serves both directions, so shows and hides both
        // last four frames.
        animation->configPair(AbstractTweeningVisibilityAnimation::AnimationConfigPair::GeneralConfig);
        animation->generalAnimationConfig(LinearConfig(0.4f));
        auto* visibility = panel.AddComponent<TweeningAnimationVisibility>();
        visibility->animation(animation);
        uitest::EventLog log;
        log.Attach(*visibility);
        uitest::RunScript(world, c.script, uitest::ContractActions(*visibility), 0.1);
        EXPECT_EQ(log.str(), c.events);
        // Two axes are compared because the scale is expected to change uniformly.
        EXPECT_NEAR(panel.transform().localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(panel.transform().localScale().z, c.scale, 1e-5f);
    }
}

// The log is attached two frames into a show, so the start is missed but the end must still
// arrive. Its stamp is @4 because the log uses the frame count of the world, not the time since
// attaching.
TEST(TweeningAnimationVisibility, EventsAskedForAfterAShowStartedStillRelayItsEnd) {
    engine::testing::World world;
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    auto* animation = panel.AddComponent<ScaleTweeningVisibilityAnimation>();
    animation->visibilityState(VisibilityState::Hidden);
    animation->showAnimationConfig(LinearConfig(0.4f));
    auto* visibility = panel.AddComponent<TweeningAnimationVisibility>();
    visibility->animation(animation);
    visibility->Show();
    world.Step(2, 0.1);
    uitest::EventLog log;
    log.Attach(*visibility);
    // Asking again returns the same event object; the handler count below shows that the repeated
    // requests added no second relay to the animation.
    EXPECT_EQ(&visibility->GetOnEndShowEvent(), &visibility->GetOnEndShowEvent());
    world.Step(3, 0.1);
    EXPECT_EQ(log.str(), "endShow@4");
    EXPECT_EQ(animation->onEndShowAnimation().HandlerCount(), 1u); // one relay, however often asked
}

// Uses different durations to tell which configuration is in force. The show takes 0.2 s and ends
// in frame 2; had the general 1.0 s one been used, it would still be running then.
TEST(TweeningAnimationVisibility, SeparateConfigsGiveEachDirectionItsDurationAndAMissingOneIsReported) {
    engine::testing::World world;
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    auto* animation = panel.AddComponent<ScaleTweeningVisibilityAnimation>();
    animation->visibilityState(VisibilityState::Hidden);
    animation->showAnimationConfig(LinearConfig(0.2f));
    animation->generalAnimationConfig(LinearConfig(1.0f)); // not used: the pair is separate
    auto* visibility = panel.AddComponent<TweeningAnimationVisibility>();
    visibility->animation(animation);
    uitest::EventLog log;
    log.Attach(*visibility);
    visibility->Show();
    world.Step(2, 0.1);
    EXPECT_EQ(log.str(), "startShow@1 endShow@2");
    // The hide is called in frame 2, so it starts in frame 3 and its five frames of 0.1 s end in
    // frame 7.
    visibility->Hide(); // no hide config: the default config (0.5 s) serves
    world.Step(5, 0.1);
    EXPECT_EQ(log.str(), "startShow@1 endShow@2 startHide@3 endHide@7");
    // The whole error list is compared, so a report for the show direction, or a second one for
    // the hide, would fail as well.
    EXPECT_EQ(world.log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"ScaleTweeningVisibilityAnimation on \"Panel\" has no hide animation "
                                       "config; the default config is used"});
}

struct MoveCase {
    const char* name;
    TranslateTweeningVisibilityAnimation::PositionProperty property;
};

// Runs the same movement through each of the three position properties. The layout is chosen so
// that they hold different values for one place, which makes moving the wrong one visible.
TEST(TweeningAnimationVisibility, TranslateKindMovesTheChosenPosition) {
    using Property = TranslateTweeningVisibilityAnimation::PositionProperty;
    const std::vector<MoveCase> cases = {
        {"local position", Property::LocalPosition},
        {"world position (content calls it WoldPosition)", Property::WoldPosition},
        {"anchored position", Property::AnchoredPosition},
    };
    // Pins the text of the enumerator, since content refers to the property by this spelling.
    EXPECT_EQ(engine::EnumText(Property::WoldPosition), "WoldPosition");
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& parent = engine::SceneObject::Create("Parent");
        parent.AddComponent<engine::RectTransform>()->sizeDelta({200.0f, 100.0f});
        // The parent's offset sets world and local x 1000 apart.
        parent.transform().localPosition({1000.0f, 0.0f, 0.0f});
        engine::SceneObject& panel = engine::SceneObject::Create("Panel", &parent.transform());
        auto* rect = panel.AddComponent<engine::RectTransform>();
        // Anchoring to the upper right corner of the 200 by 100 parent sets the anchored position
        // apart from the local one, which would otherwise be easy to confuse.
        rect->anchorMin({1.0f, 1.0f});
        rect->anchorMax({1.0f, 1.0f});
        auto* animation = panel.AddComponent<TranslateTweeningVisibilityAnimation>();
        animation->positionProperty(c.property);
        animation->visibilityState(VisibilityState::Hidden);
        animation->originalPosition({0.0f, -50.0f, 0.0f});
        animation->destinationPosition({10.0f, 20.0f, 0.0f});
        animation->generalAnimationConfig(LinearConfig(0.4f));
        animation->configPair(AbstractTweeningVisibilityAnimation::AnimationConfigPair::GeneralConfig);
        // Reads back the property the case animates. The local case leaves the switch so that the
        // final return serves it and every path returns a value.
        auto read = [&] {
            switch (c.property) {
            case Property::WoldPosition:
                return panel.transform().position();
            case Property::AnchoredPosition:
                return rect->anchoredPosition3D();
            case Property::LocalPosition:
                break;
            }
            return panel.transform().localPosition();
        };
        animation->Show();
        // The show puts the panel at its original position during the call, before any frame has
        // passed.
        EXPECT_TRUE(engine::Vector3::Approximately(read(), {0.0f, -50.0f, 0.0f}));
        world.Step(2, 0.1);
        // Half of the four frames: x is 0 + 0.5 * 10 = 5 and y is -50 + 0.5 * 70 = -15.
        EXPECT_TRUE(engine::Vector3::Approximately(read(), {5.0f, -15.0f, 0.0f}));
        world.Step(2, 0.1);
        EXPECT_TRUE(engine::Vector3::Approximately(read(), {10.0f, 20.0f, 0.0f}));
        // No step follows, so the return to the original position must happen within the call.
        animation->HideImmediately();
        EXPECT_TRUE(engine::Vector3::Approximately(read(), {0.0f, -50.0f, 0.0f}));
    }
}

TEST(TweeningAnimationVisibility, TranslateKindTakesTwoZeroPositionsFromThePanelInTheEditor) {
    // The using declaration makes the validation hook public, so the test can call it as the
    // editor would.
    class Editable : public TranslateTweeningVisibilityAnimation {
    public:
        using TranslateTweeningVisibilityAnimation::OnValidate;
    };
    engine::testing::World world;
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    panel.transform().localPosition({3.0f, 4.0f, 5.0f});
    auto* animation = panel.AddComponent<Editable>();
    // Neither position has been set, so both are zero and both take the panel's local position.
    animation->OnValidate();
    EXPECT_EQ(animation->originalPosition(), engine::Vector3(3.0f, 4.0f, 5.0f));
    EXPECT_EQ(animation->destinationPosition(), engine::Vector3(3.0f, 4.0f, 5.0f));
    // Only the destination is zero now, as the original still holds (3, 4, 5). One zero position
    // is a legitimate choice and must not be overwritten.
    animation->destinationPosition({0.0f, 0.0f, 0.0f});
    animation->OnValidate(); // not both zero: kept
    EXPECT_EQ(animation->destinationPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

// Keeps separate expectations for the animation's own events and the controller's, because the
// immediate forms raise only the latter.
struct ActiveCase {
    const char* name;
    const char* script;
    const char* animationEvents;
    const char* controllerEvents;
    bool active;
};

TEST(TweeningAnimationVisibility, SetActiveKindSwitchesTheObjectAndRaisesAroundAnAnimatedChange) {
    const std::vector<ActiveCase> cases = {
        {"hide", "Hide", "startHide@0 endHide@0", "startHide@0 endHide@0", false},
        {"hide then show", "Hide Show", "startHide@0 endHide@0 startShow@0 endShow@0",
         "startHide@0 endHide@0 startShow@0 endShow@0", true},
        {"show of a visible object does nothing", "Show", "", "", true},
        {"immediate forms: the animation raises nothing, the controller start and end", "HideImmediately", "",
         "startHide@0 endHide@0", false},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        engine::SceneObject& panel = engine::SceneObject::Create("Panel");
        auto* animation = panel.AddComponent<SetActiveVisibilityAnimation>();
        // The controller sits on an object of its own, so switching the panel off does not
        // deactivate the controller along with it.
        auto* visibility =
            engine::SceneObject::Create("Controller").AddComponent<TweeningAnimationVisibility>();
        visibility->animation(animation);
        uitest::EventLog animationLog;
        animation->onStartShowAnimation().Add(animationLog.Recorder("startShow"));
        animation->onEndShowAnimation().Add(animationLog.Recorder("endShow"));
        animation->onStartHideAnimation().Add(animationLog.Recorder("startHide"));
        animation->onEndHideAnimation().Add(animationLog.Recorder("endHide"));
        uitest::EventLog controllerLog;
        controllerLog.Attach(*visibility);
        // Empties the log once all handlers are in place, so that only events from the script are
        // compared.
        animationLog.clear();
        uitest::RunScript(world, c.script, uitest::ContractActions(*visibility), 0.1);
        EXPECT_EQ(animationLog.str(), c.animationEvents);
        EXPECT_EQ(controllerLog.str(), c.controllerEvents);
        EXPECT_EQ(panel.activeSelf(), c.active);
    }
}

} // namespace
