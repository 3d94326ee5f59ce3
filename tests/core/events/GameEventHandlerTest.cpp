#include "core/events/GameEventHandler.h"
#include "core/events/EventCode.h"
#include "engine/assets/JsonUtility.h"
#include "engine/base/Enum.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tessarine::Events;
using engine::Boxed;
using engine::LogCapture;
using engine::LogLevel;

namespace BusTest {
enum class Alpha { First = 0, Second = 1, Third = 7 };
ZR_ENUM(Alpha, "BusTest::Alpha", First, Second, Third)
enum class Beta { Zero = 0 };
ZR_ENUM(Beta, "BusTest::Beta", Zero)
} // namespace BusTest

using BusTest::Alpha;
using BusTest::Beta;

namespace {

class GameEventHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEnum<Alpha>();
        engine::RegisterEnum<Beta>();
        GameEventHandler::ClearAllActionEvents();
    }
    void TearDown() override { GameEventHandler::ClearAllActionEvents(); }

    std::vector<std::string> calls;
    GameEventHandler::Action Record(std::string name) {
        return GameEventHandler::Action([this, name] { calls.push_back(name); });
    }
    GameEventHandler::ParamAction RecordParam(std::string name) {
        return GameEventHandler::ParamAction(
            [this, name](const Payload& p) { calls.push_back(name + "/" + std::to_string(p.size())); });
    }
};

// A receiver whose end the listener lists can see, like an engine object's.
struct Receiver {
    std::shared_ptr<int> life = std::make_shared<int>(0);
    int calls = 0;
    std::weak_ptr<const void> LifeToken() { return life; }
    void OnEvent() { ++calls; }
};

} // namespace

TEST_F(GameEventHandlerTest, ValuesOfDifferentEnumsAreSeparateKeys) {
    GameEventHandler::AddActionEvent(Alpha::First, Record("alpha"));
    GameEventHandler::AddActionEvent(Beta::Zero, Record("beta"));
    GameEventHandler::Invoke(Beta::Zero);
    EXPECT_EQ(calls, (std::vector<std::string>{"beta"}));
}

TEST_F(GameEventHandlerTest, ParameterlessListenersRunBeforePayloadListeners) {
    GameEventHandler::AddActionEvent(Alpha::First, RecordParam("p1"));
    GameEventHandler::AddActionEvent(Alpha::First, Record("a1"));
    GameEventHandler::AddActionEvent(Alpha::First, Record("a2"));
    GameEventHandler::Invoke(Alpha::First, {Boxed(1), Boxed(std::string("x"))});
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "p1/2"}));
}

TEST_F(GameEventHandlerTest, RaiseWithoutPayloadGivesAnEmptyArrayAndEveryListenerTheSameOne) {
    std::vector<const Payload*> seen;
    auto listener = GameEventHandler::ParamAction([&](const Payload& p) {
        EXPECT_TRUE(p.empty());
        seen.push_back(&p);
    });
    GameEventHandler::AddActionEvent(Alpha::Second, listener);
    GameEventHandler::AddActionEvent(Alpha::Second, listener);
    GameEventHandler::Invoke(Alpha::Second);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(GameEventHandlerTest, UnregisteredKeyDoesNothingAndLogsNothing) {
    LogCapture capture;
    GameEventHandler::Invoke(Alpha::Third);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(GameEventHandler::IsEventExists(Alpha::Third));
}

TEST_F(GameEventHandlerTest, FailingListenerEndsTheRaiseLogsKeyThenFailureAndReturns) {
    GameEventHandler::AddActionEvent(Alpha::Second, Record("one"));
    GameEventHandler::AddActionEvent(Alpha::Second,
                                     GameEventHandler::Action([] { throw std::runtime_error("boom"); }));
    GameEventHandler::AddActionEvent(Alpha::Second, Record("three"));
    GameEventHandler::AddActionEvent(Alpha::Second, RecordParam("param"));
    LogCapture capture;
    EXPECT_NO_THROW(GameEventHandler::Invoke(Alpha::Second));
    EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_EQ(entries[0].text, "Second");
    EXPECT_EQ(entries[1].level, LogLevel::Exception);
    EXPECT_NE(entries[1].text.find("boom"), std::string::npos);

    calls.clear();
    GameEventHandler::Invoke(Alpha::Second);
    EXPECT_EQ(calls, (std::vector<std::string>{"one"})); // the failing one ran again and ended it again
    EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 2u);
}

TEST_F(GameEventHandlerTest, ChangesDuringADispatchTakeEffectNextDispatch) {
    auto late = Record("late");
    auto second = Record("second");
    GameEventHandler::AddActionEvent(Alpha::First, GameEventHandler::Action([&] {
                                         calls.push_back("first");
                                         GameEventHandler::RemoveActionEvent(Alpha::First, second);
                                         GameEventHandler::AddActionEvent(Alpha::First, late);
                                     }));
    GameEventHandler::AddActionEvent(Alpha::First, second);
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(GameEventHandlerTest, PayloadListenerAddedByAParameterlessOneRunsInTheSameRaise) {
    auto param = RecordParam("param");
    GameEventHandler::AddActionEvent(Alpha::First, GameEventHandler::Action([&] {
                                         calls.push_back("plain");
                                         GameEventHandler::AddActionEvent(Alpha::First, param);
                                     }));
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "param/0"}));
}

TEST_F(GameEventHandlerTest, ListenerAddedTwiceRunsTwiceAndOneRemovalTakesBoth) {
    Receiver receiver;
    GameEventHandler::AddActionEvent(Alpha::First, &receiver, &Receiver::OnEvent);
    GameEventHandler::AddActionEvent(Alpha::First, &receiver, &Receiver::OnEvent);
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(receiver.calls, 2);
    GameEventHandler::RemoveActionEvent(Alpha::First, &receiver, &Receiver::OnEvent);
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(receiver.calls, 2);
    // Removing what is not registered does nothing.
    GameEventHandler::RemoveActionEvent(Alpha::Third, &receiver, &Receiver::OnEvent);
}

TEST_F(GameEventHandlerTest, EntriesOutliveTheirListenersUntilCleared) {
    auto listener = Record("x");
    GameEventHandler::AddActionEvent(Alpha::First, listener);
    GameEventHandler::RemoveActionEvent(Alpha::First, listener);
    EXPECT_TRUE(GameEventHandler::IsEventExists(Alpha::First));
    GameEventHandler::AddActionEvent(Alpha::Second, RecordParam("p"));
    GameEventHandler::RemoveActionEvent(Alpha::Second);
    EXPECT_TRUE(GameEventHandler::IsEventExists(Alpha::Second));
    GameEventHandler::Invoke(Alpha::Second);
    EXPECT_TRUE(calls.empty());
    GameEventHandler::ClearAllActionEvents();
    EXPECT_FALSE(GameEventHandler::IsEventExists(Alpha::First));
    EXPECT_FALSE(GameEventHandler::IsEventExists(Alpha::Second));
}

TEST_F(GameEventHandlerTest, DestroyedReceiverIsSkippedButStaysRegistered) {
    Receiver receiver;
    GameEventHandler::AddActionEvent(Alpha::First, &receiver, &Receiver::OnEvent);
    GameEventHandler::AddActionEvent(Alpha::First, Record("other"));
    receiver.life.reset();
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(receiver.calls, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST_F(GameEventHandlerTest, EmptyKeyFailsByOperation) {
    LogCapture capture;
    EXPECT_THROW(GameEventHandler::AddActionEvent(engine::EnumKey(), Record("x")), engine::ArgumentError);
    EXPECT_NO_THROW(GameEventHandler::RemoveActionEvent(engine::EnumKey(), Record("x")));
    EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), 1u);
    capture.Clear();
    GameEventHandler::Invoke(engine::EnumKey());
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Null");
    EXPECT_EQ(entries[1].level, LogLevel::Exception);
}

TEST_F(GameEventHandlerTest, InnerFailureIsLoggedWithTheInnerKeyAndOuterGoesOn) {
    GameEventHandler::AddActionEvent(Beta::Zero,
                                     GameEventHandler::Action([] { throw std::logic_error("inner"); }));
    GameEventHandler::AddActionEvent(Alpha::First,
                                     GameEventHandler::Action([] { GameEventHandler::Invoke(Beta::Zero); }));
    GameEventHandler::AddActionEvent(Alpha::First, Record("after"));
    LogCapture capture;
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"Zero"}));
}

TEST_F(GameEventHandlerTest, UnnamedValueKeyIsLoggedByItsNumber) {
    GameEventHandler::AddActionEvent(static_cast<Alpha>(42),
                                     GameEventHandler::Action([] { throw std::runtime_error("x"); }));
    LogCapture capture;
    GameEventHandler::Invoke(static_cast<Alpha>(42));
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"42"}));
}

TEST_F(GameEventHandlerTest, ClearingTheTablesInsideADispatchIsSafe) {
    GameEventHandler::AddActionEvent(
        Alpha::First, GameEventHandler::Action([] { GameEventHandler::ClearAllActionEvents(); }));
    GameEventHandler::AddActionEvent(Alpha::First, Record("second"));
    GameEventHandler::AddActionEvent(Alpha::First, RecordParam("param"));
    GameEventHandler::Invoke(Alpha::First);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(GameEventHandler::IsEventExists(Alpha::First));
}

// EventCode resolution: name or number, and clear failures on unknown names.
TEST_F(GameEventHandlerTest, EventCodeResolvesByRegisteredNames) {
    struct Case {
        EventCode code;
        engine::EnumKey expected;
    };
    const Case cases[] = {
        {EventCode(Alpha::Third), Alpha::Third},
        {EventCode("Second", "BusTest::Alpha"), Alpha::Second},
        {EventCode("7", "BusTest::Alpha"), Alpha::Third},
        {EventCode(static_cast<Alpha>(42)), static_cast<Alpha>(42)},
        {EventCode(), engine::EnumKey()},
        {EventCode("", "BusTest::Alpha"), engine::EnumKey()},
        {EventCode("First", ""), engine::EnumKey()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code.eventCode(), c.expected) << c.code.eventType() << "/" << c.code.eventCodeText();
    }
    EXPECT_EQ(EventCode(static_cast<Alpha>(42)).eventCodeText(), "42");
    EXPECT_EQ(EventCode(Alpha::First).eventType(), "BusTest::Alpha");
    EXPECT_THROW(EventCode("first", "BusTest::Alpha").eventCode(), engine::ArgumentError);
    EXPECT_THROW(EventCode("First", "BusTest::Gamma").eventCode(), engine::ArgumentError);
}

TEST_F(GameEventHandlerTest, EventCodeReadsFromContentByItsTwoNames) {
    const auto code = engine::JsonUtility::FromJson<EventCode>(
        R"({"m_EventType": "BusTest::Alpha", "m_EventCode": "Third"})");
    EXPECT_EQ(code.eventCode(), engine::EnumKey(Alpha::Third));
    EXPECT_EQ(engine::TypeOf<EventCode>().name(), "Tessarine::Events::EventCode");
}
