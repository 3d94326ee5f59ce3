#include "core/events/EventChannelSO.h"
#include "core/events/GameEventHandler.h"
#include "core/events/GameEventListeners.h"
#include "core/events/GameEventNotifier.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tessarine::Events;
using engine::LogLevel;
using engine::SceneObject;

namespace ComponentsTest {
enum class UiEventCode { Open = 0, Close = 1 };
ZR_ENUM(UiEventCode, "ComponentsTest::UiEventCode", Open, Close)
} // namespace ComponentsTest

using ComponentsTest::UiEventCode;

namespace {

class EventComponents : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEnum<UiEventCode>();
        GameEventHandler::ClearAllActionEvents();
    }
    engine::testing::World world;
    std::vector<std::string> calls;
};

// A listeners component with the given codes, each tuple's event recording its index.
GameEventListeners* MakeListeners(std::vector<EventCode> codes, std::vector<std::string>& calls) {
    engine::detail::CreationBatch batch;
    auto* listeners = SceneObject::Create("Listeners").AddComponent<GameEventListeners>();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        listeners->eventsList().emplace_back(codes[i]);
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
        listeners->eventsList()[i].editorEvent().AddListener(
            engine::Delegate<void()>([&calls, i] { calls.push_back("tuple " + std::to_string(i)); }));
    }
    batch.Commit();
    return listeners;
}

} // namespace

TEST_F(EventComponents, ListenersFireTheirTuplesFromCreationToDestruction) {
    auto* listeners = MakeListeners(
        {EventCode(UiEventCode::Open), EventCode(UiEventCode::Close), EventCode(UiEventCode::Open)}, calls);
    GameEventHandler::Invoke(UiEventCode::Open, {engine::Boxed(1)});
    EXPECT_EQ(calls, (std::vector<std::string>{"tuple 0", "tuple 2"}));
    listeners->enabled(false); // enabling and disabling change nothing
    calls.clear();
    GameEventHandler::Invoke(UiEventCode::Close);
    EXPECT_EQ(calls, (std::vector<std::string>{"tuple 1"}));
    EXPECT_TRUE(listeners->ContainsEvent("Close"));
    EXPECT_FALSE(listeners->ContainsEvent("close"));
    engine::DestroyImmediate(listeners->sceneObject());
    calls.clear();
    GameEventHandler::Invoke(UiEventCode::Open);
    GameEventHandler::Invoke(UiEventCode::Close);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventComponents, ListenersStopRegisteringAtTheFirstEmptyCode) {
    auto* listeners =
        MakeListeners({EventCode(UiEventCode::Open), EventCode(), EventCode(UiEventCode::Close)}, calls);
    EXPECT_EQ(world.log().Texts(LogLevel::Exception).size(), 1u);
    GameEventHandler::Invoke(UiEventCode::Open);
    GameEventHandler::Invoke(UiEventCode::Close);
    EXPECT_EQ(calls, (std::vector<std::string>{"tuple 0"}));
    EXPECT_FALSE(listeners->ContainsEvent(""));
    // At destruction the empty code is logged and the later tuples are still removed.
    engine::DestroyImmediate(listeners->sceneObject());
    calls.clear();
    GameEventHandler::Invoke(UiEventCode::Open);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventComponents, NotifierRaisesItsKeyWithItsObjectsAfterItsOwnEvent) {
    auto* notifier = SceneObject::Create("Notifier").AddComponent<GameEventNotifier>();
    auto& target = SceneObject::Create("Target");
    notifier->eventCode() = EventCode(UiEventCode::Open);
    notifier->parameterObjects().push_back(engine::Ref<engine::Object>(target));
    notifier->onEventRaised.Add(
        [&](GameEventNotifier* n) { calls.push_back(n == notifier ? "own event" : "?"); });
    GameEventHandler::AddActionEvent(UiEventCode::Open, GameEventHandler::ParamAction([&](const Payload& p) {
                                         calls.push_back("bus " + std::to_string(p.size()) + " " +
                                                         p.at(0).Get<engine::Ref<engine::Object>>()->name());
                                     }));
    notifier->RaiseEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"own event", "bus 1 Target"}));
}

TEST_F(EventComponents, NotifierWithAnEmptyCodeRaisesNothing) {
    auto* notifier = SceneObject::Create("Notifier").AddComponent<GameEventNotifier>();
    notifier->onEventRaised.Add([&](GameEventNotifier*) { calls.push_back("own event"); });
    notifier->RaiseEvent();
    notifier->RaiseEvent(0.1f);
    world.Step(30);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventComponents, DelayedRaiseWaitsForScaledTimeAndReadsTheCodeWhenItFires) {
    auto* notifier = SceneObject::Create("Notifier").AddComponent<GameEventNotifier>();
    GameEventHandler::AddActionEvent(UiEventCode::Close,
                                     GameEventHandler::Action([&] { calls.push_back("close"); }));
    notifier->RaiseEvent(0.5f);
    notifier->eventCode() = EventCode(UiEventCode::Close);
    engine::Time::timeScale(0.0f);
    world.Step(60);
    EXPECT_TRUE(calls.empty());
    engine::Time::timeScale(1.0f);
    world.Step(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
}

TEST_F(EventComponents, ChannelFiresBothEventsWhileEnabled) {
    auto& channel = engine::CreateAsset<EventChannelSO>();
    channel.eventCode() = EventCode(UiEventCode::Open);
    // Registration happens when the asset is enabled: re-enable it through the asset store.
    engine::detail::AssetStore::Disable(channel);
    engine::detail::AssetStore::Enable(channel);
    channel.onEventTriggered().AddListener(engine::Delegate<void()>([&] { calls.push_back("plain"); }));
    channel.onEventTriggeredWithParams().AddListener(engine::Delegate<void(const Payload&)>(
        [&](const Payload& p) { calls.push_back("params " + std::to_string(p.size())); }));
    GameEventHandler::Invoke(UiEventCode::Open, {engine::Boxed(1), engine::Boxed(2)});
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "params 2"}));
    engine::detail::AssetStore::Disable(channel);
    calls.clear();
    GameEventHandler::Invoke(UiEventCode::Open);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventComponents, ChannelLoadedFromContentRegistersOnEnable) {
    engine::Register<EventChannelSO>();
    const auto report =
        engine::AssetDatabase::LoadFiles({{"events/Open.asset.json", R"({"type": "EventChannelSO",
        "fields": {"m_EventCode": {"m_EventType": "ComponentsTest::UiEventCode",
        "m_EventCode": "Open"}}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    auto* channel = engine::AssetDatabase::Load<EventChannelSO>("events/Open");
    ASSERT_NE(channel, nullptr);
    channel->onEventTriggered().AddListener(engine::Delegate<void()>([&] { calls.push_back("plain"); }));
    GameEventHandler::Invoke(UiEventCode::Open);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
}
