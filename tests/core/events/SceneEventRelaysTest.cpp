/*
 * Drives two components that turn engine callbacks into events, one for pointer input and one for
 * the life of a scene object. Each moment has a wired event, which content can fill, and a code
 * event, and the wired listeners run before the handlers that code adds. Listeners in both
 * fixtures append text to a calls vector, so one comparison checks which outlets fired and in what
 * order; tests clear it when setup has already recorded entries. The last test builds both
 * components from JSON instead and counts calls on a Recorder.
 */
#include "core/CoreTypes.h"
#include "core/events/LifecycleEventRelay.h"
#include "core/events/OnTouchInteractionCallback.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/input/EventSystem.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using engine::LogLevel;
using engine::PointerEventData;
using engine::SceneObject;
using Tessarine::Events::LifecycleEventRelay;
using Tessarine::Events::OnTouchInteractionCallback;

namespace RelayTest {

// A content target for wired listeners.
class Recorder : public engine::Behaviour {
public:
    int clicks = 0;
    int enables = 0;
    void Click() { ++clicks; }
    void Enabled() { ++enables; }
    static void Reflect(engine::TypeBuilder<Recorder>& t) {
        t.Base<engine::Behaviour>();
        // The JSON in the last test picks its listeners by these strings, so renaming one here
        // means changing it there too.
        t.Method("Click", &Recorder::Click);
        t.Method("Enabled", &Recorder::Enabled);
    }
};

} // namespace RelayTest

namespace {

using Touch = OnTouchInteractionCallback;
using WiredMember = std::optional<Touch::PointerWiredEvent> Touch::*;
using CodeMember = Touch::PointerEvent Touch::*;

// One pointer callback: its outlets, and how the engine's pointer dispatch delivers it.
struct PointerCase {
    const char* name;
    // Both outlets are pointers to members, so a row belongs to no particular relay and is applied
    // with relay->*. The wired one is optional and has to be emplaced before listeners can be
    // added.
    WiredMember wired;
    CodeMember code;
    std::function<void(SceneObject&, PointerEventData&)> deliver;
};

// Handler has to be spelled out by the caller, while Method is deduced from the argument. The
// returned function keeps its own copy of the member pointer, so it stays valid after this call.
// Delivering through Execute on the object, not by calling the component, also checks that the
// relay can be reached as that handler interface.
template <class Handler, class Method>
std::function<void(SceneObject&, PointerEventData&)> Through(Method method) {
    return [method](SceneObject& target, PointerEventData& data) {
        engine::ExecuteEvents::Execute<Handler>(&target, [&](Handler& h) { (h.*method)(data); });
    };
}

// The table is built once, on the first call, and the reference stays valid for the rest of the
// run. Each row must name the wired event, code event and handler of the same callback, because
// the tests compare what was delivered with what those two outlets recorded.
const std::vector<PointerCase>& PointerCases() {
    static const std::vector<PointerCase> cases = {
        {"pointer down", &Touch::onPointerDownEvent, &Touch::onPointerDown,
         Through<engine::IPointerDownHandler>(&engine::IPointerDownHandler::OnPointerDown)},
        {"pointer up", &Touch::onPointerUpEvent, &Touch::onPointerUp,
         Through<engine::IPointerUpHandler>(&engine::IPointerUpHandler::OnPointerUp)},
        {"pointer click", &Touch::onPointerClickEvent, &Touch::onPointerClick,
         Through<engine::IPointerClickHandler>(&engine::IPointerClickHandler::OnPointerClick)},
        {"begin drag", &Touch::onBeginDragEvent, &Touch::onBeginDrag,
         Through<engine::IBeginDragHandler>(&engine::IBeginDragHandler::OnBeginDrag)},
        {"drag", &Touch::onDragEvent, &Touch::onDrag,
         Through<engine::IDragHandler>(&engine::IDragHandler::OnDrag)},
        {"end drag", &Touch::onEndDragEvent, &Touch::onEndDrag,
         Through<engine::IEndDragHandler>(&engine::IEndDragHandler::OnEndDrag)},
    };
    return cases;
}

class TouchRelay : public ::testing::Test {
protected:
    // The world member is constructed before SetUp runs, so the object is created inside a live
    // world. The fixture only borrows the relay pointer and never deletes it.
    void SetUp() override { relay = SceneObject::Create("Button").AddComponent<Touch>(); }

    // Wires every outlet of the relay so each records "<case> wired <n>" / "<case> code", with the
    // pointer's position to show the data is passed on.
    void WireAll(int wiredListeners) {
        for (const auto& c : PointerCases()) {
            // emplace leaves a present but empty event even when wiredListeners is 0, so a test
            // can add its own listener afterwards.
            auto& wired = (relay->*c.wired).emplace();
            for (int i = 1; i <= wiredListeners; ++i) {
                // The name and i are captured by value because the listener runs long after this
                // loop has moved on.
                wired.AddPersistentListener(engine::Delegate<void(PointerEventData&)>(
                    [this, name = std::string(c.name), i](PointerEventData& d) {
                        // The position is cut to an int to keep the text short: x = 7.0f on the
                        // first drag listener gives "drag wired 1 @7".
                        calls.push_back(name + " wired " + std::to_string(i) + " @" +
                                        std::to_string(int(d.position.x)));
                    }));
            }
            (relay->*c.code).Add([this, name = std::string(c.name)](PointerEventData& d) {
                calls.push_back(name + " code @" + std::to_string(int(d.position.x)));
            });
        }
    }

    engine::testing::World world;
    Touch* relay = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TouchRelay, EachCallbackFiresItsWiredListenersInOrderThenItsCodeHandlers) {
    WireAll(2);
    for (const auto& c : PointerCases()) {
        SCOPED_TRACE(c.name);
        calls.clear();
        PointerEventData data;
        data.position = {7.0f, 3.0f};
        c.deliver(relay->sceneObject(), data);
        const std::string n = c.name;
        // Every outlet has a recorder, so exactly three entries also prove that this delivery set
        // off no other callback's events.
        EXPECT_EQ(calls, (std::vector<std::string>{n + " wired 1 @7", n + " wired 2 @7", n + " code @7"}));
    }
}

TEST_F(TouchRelay, AnAbsentWiredEventIsSkippedAndTheCodeEventStillRaised) {
    for (const auto& c : PointerCases()) {
        SCOPED_TRACE(c.name);
        // Nothing has emplaced the wired events here, so they are still in their default, absent
        // state.
        EXPECT_FALSE((relay->*c.wired).has_value());
        calls.clear();
        (relay->*c.code).Add([this](PointerEventData&) { calls.push_back("code"); });
        PointerEventData data;
        c.deliver(relay->sceneObject(), data);
        EXPECT_EQ(calls, std::vector<std::string>{"code"});
    }
    // An empty exception log shows that absent events are really skipped, not hit and then
    // reported as failures.
    EXPECT_TRUE(world.log().Texts(LogLevel::Exception).empty());
}

TEST_F(TouchRelay, AFailingWiredListenerEndsTheRelayAndIsLogged) {
    // With no wired recorders, only the code handlers write to calls, so an empty list below means
    // the code event was never reached.
    WireAll(0);
    for (const auto& c : PointerCases()) {
        SCOPED_TRACE(c.name);
        (relay->*c.wired)
            ->AddPersistentListener(engine::Delegate<void(PointerEventData&)>(
                [](PointerEventData&) { throw engine::InvalidOperationError("listener failed"); }));
        calls.clear();
        // The log is cleared for each case so that the count of 1 belongs to this delivery alone.
        // The exception does not escape deliver; it ends up in the log.
        world.log().Clear();
        PointerEventData data;
        c.deliver(relay->sceneObject(), data);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    }
}

TEST_F(TouchRelay, CodeHandlersAreRemovedByTheHandlerTheyWereAddedWith) {
    // Add hands back the handler that Remove later needs. The same handler is then added a second
    // time and removed once, so one entry must survive and a single click must be recorded.
    auto handler = relay->onPointerClick.Add([this](PointerEventData&) { calls.push_back("click"); });
    relay->onPointerClick.Add(handler);
    relay->onPointerClick.Remove(handler);
    PointerEventData data;
    relay->OnPointerClick(data);
    EXPECT_EQ(calls, std::vector<std::string>{"click"});
}

class LifecycleRelay : public ::testing::Test {
protected:
    // A relay on an inactive object, its five wired events and five code events all recording.
    LifecycleEventRelay& MakeInactive() {
        SceneObject& object = SceneObject::Create("Relay");
        // Deactivating comes before AddComponent so that the created and enable moments wait for
        // activation. By then Wire has filled the events, and no early moment is missed.
        object.SetActive(false);
        auto* relay = object.AddComponent<LifecycleEventRelay>();
        Wire(relay->onCreatedEvent, "created wired");
        Wire(relay->onEnableEvent, "enable wired");
        Wire(relay->onFirstFrameEvent, "first frame wired");
        Wire(relay->onDisableEvent, "disable wired");
        Wire(relay->onDestroyEvent, "destroy wired");
        return *relay;
    }
    void Wire(engine::WiredEvent<>& event, std::string text) {
        event.AddPersistentListener(engine::Delegate<void()>([this, text] { calls.push_back(text); }));
    }
    // Code events pass the scene object, so its name joins the text: "enable code" becomes "enable
    // code Relay". Tests call this after activation, when the relay's own handlers are already
    // subscribed.
    void Listen(engine::Event<SceneObject&>& event, std::string text) {
        event.Add([this, text](SceneObject& object) { calls.push_back(text + " " + object.name()); });
    }
    // Matches whole entries, so "enable wired" does not count "enable code Relay".
    int Count(const std::string& text) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), text));
    }

    engine::testing::World world;
    std::vector<std::string> calls;
};

TEST_F(LifecycleRelay, AnInactiveObjectRelaysNothingUntilItIsFirstActivated) {
    LifecycleEventRelay& relay = MakeInactive();
    world.Step(2);
    EXPECT_TRUE(calls.empty());
    // The relay subscribes its own forwarder when it is created, and that has not happened yet, so
    // the event has no handlers.
    EXPECT_EQ(relay.onCreated.HandlerCount(), 0);
    relay.sceneObject().SetActive(true);
    // Both moments happen inside SetActive, without a world step; the first frame needs the Step
    // that follows.
    EXPECT_EQ(calls, (std::vector<std::string>{"created wired", "enable wired"}));
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"created wired", "enable wired", "first frame wired"}));
}

TEST_F(LifecycleRelay, EachMomentFiresItsWiredEventBeforeTheCodeHandlersAddedAfterCreation) {
    LifecycleEventRelay& relay = MakeInactive();
    // Activation comes before the Listen calls, so the relay's forwarders already hold the first
    // place in each code event. That is why each wired text precedes its code text.
    relay.sceneObject().SetActive(true);
    Listen(relay.onFirstFrame, "first frame code");
    Listen(relay.onEnable, "enable code");
    Listen(relay.onDisable, "disable code");
    Listen(relay.onDestroy, "destroy code");
    // Drops the created and enable entries that activation has already recorded.
    calls.clear();
    world.Step();
    relay.enabled(false);
    relay.enabled(true);
    // An enabled relay is disabled before it is destroyed, which accounts for the second disable
    // pair in the expected list.
    engine::Destroy(relay.sceneObject());
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first frame wired", "first frame code Relay", "disable wired",
                                               "disable code Relay", "enable wired", "enable code Relay",
                                               "disable wired", "disable code Relay", "destroy wired",
                                               "destroy code Relay"}));
}

TEST_F(LifecycleRelay, EnablingRepeatsButCreationAndTheFirstFrameHappenOnce) {
    LifecycleEventRelay& relay = MakeInactive();
    // Each pass includes a step, so the first-frame moment gets three chances to repeat. Three
    // passes must give 3 enables and 3 disables, but one creation and one first frame.
    for (int i = 0; i < 3; ++i) {
        relay.sceneObject().SetActive(true);
        world.Step();
        relay.sceneObject().SetActive(false);
    }
    EXPECT_EQ(Count("created wired"), 1);
    EXPECT_EQ(Count("first frame wired"), 1);
    EXPECT_EQ(Count("enable wired"), 3);
    EXPECT_EQ(Count("disable wired"), 3);
    // The object is only inactive at this point, and deactivating it must not count as destroying
    // it.
    EXPECT_EQ(Count("destroy wired"), 0);
}

TEST_F(LifecycleRelay, TheForwardersStaySubscribedForTheWholeLife) {
    LifecycleEventRelay& relay = MakeInactive();
    relay.sceneObject().SetActive(true);
    for (auto* event :
         {&relay.onCreated, &relay.onEnable, &relay.onFirstFrame, &relay.onDisable, &relay.onDestroy}) {
        // The single handler is the forwarder through which the relay fires the wired event.
        EXPECT_EQ(event->HandlerCount(), 1);
    }
    // Removing a handler added by code must take away that one only. If the forwarder went with
    // it, "enable wired" would be missing below.
    auto handler = relay.onEnable.Add([this](SceneObject&) { calls.push_back("mine"); });
    relay.onEnable.Remove(handler);
    calls.clear();
    relay.enabled(false);
    relay.enabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"disable wired", "enable wired"}));
}

TEST_F(LifecycleRelay, AFailingWiredListenerKeepsTheCodeEventFromRunningAndIsLogged) {
    LifecycleEventRelay& relay = MakeInactive();
    // This listener is added after the recorder from MakeInactive, so "enable wired" is still
    // recorded before the throw.
    relay.onEnableEvent.AddPersistentListener(
        engine::Delegate<void()>([] { throw engine::InvalidOperationError("wired listener failed"); }));
    relay.sceneObject().SetActive(true);
    Listen(relay.onEnable, "enable code");
    calls.clear();
    relay.enabled(false);
    relay.enabled(true);
    // The code entry is absent because the exception left the event while the forwarder was
    // running, before the later handler had its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"disable wired", "enable wired"}));
    const auto exceptions = world.log().Texts(LogLevel::Exception);
    ASSERT_EQ(exceptions.size(), 2u); // the first activation and the re-enable
    EXPECT_NE(exceptions[1].find("wired listener failed"), std::string::npos);
}

TEST(SceneEventRelaysContent, WiredEventsComeFromContentAndAbsentOnesStayAbsent) {
    engine::testing::World world;
    // Both registrations must come before LoadFiles, since the JSON names component types by
    // string.
    RegisterCoreTypes();
    engine::Register<RelayTest::Recorder>();
    // The template covers three shapes of wired event: onPointerClickEvent lists the same method
    // twice, onDragEvent is an empty list, and onPointerDownEvent is left out. They must load as
    // an event that calls twice, a present event without listeners, and an absent one.
    const auto report = engine::AssetDatabase::LoadFiles({{"resources/Relays.template.json", R"({"object": {
        "name": "Relays", "components": [
            {"type": "RelayTest::Recorder", "id": "rec"},
            {"type": "Tessarine::Events::OnTouchInteractionCallback", "fields": {
                "onPointerClickEvent": [{"target": {"$ref": "rec"}, "method": "Click"},
                                        {"target": {"$ref": "rec"}, "method": "Click"}],
                "onDragEvent": []}},
            {"type": "Tessarine::Events::LifecycleEventRelay", "fields": {
                "onEnableEvent": [{"target": {"$ref": "rec"}, "method": "Enabled"}]}}]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    const auto* original = engine::AssetDatabase::Load<engine::ObjectTemplate>("resources/Relays");
    ASSERT_NE(original, nullptr);
    SceneObject& copy = engine::Instantiate(*original);
    auto* recorder = copy.GetComponent<RelayTest::Recorder>();
    auto* touch = copy.GetComponent<OnTouchInteractionCallback>();
    ASSERT_NE(touch, nullptr);
    // Instantiating already enables the copy, with no world step. The count of 1 also shows that
    // the "rec" reference leads to the copy's own recorder.
    EXPECT_EQ(recorder->enables, 1);
    EXPECT_TRUE(touch->onPointerClickEvent.has_value());
    EXPECT_TRUE(touch->onDragEvent.has_value());
    EXPECT_FALSE(touch->onPointerDownEvent.has_value());
    PointerEventData data;
    touch->OnPointerClick(data);
    // Has no wired event to fire and must pass quietly; the 2 clicks below come from the two
    // entries of the click event.
    touch->OnPointerDown(data);
    EXPECT_EQ(recorder->clicks, 2);
}

} // namespace
