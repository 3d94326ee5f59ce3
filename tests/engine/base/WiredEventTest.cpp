/*
 * Checks an event that keeps two lists of listeners: Invoke runs the persistent ones first, then
 * the runtime ones, each list in the order of adding. Removing runtime listeners leaves the
 * persistent list alone. The receivers append their names to a shared Log, so its content shows
 * both who was called and in what order.
 */
#include "engine/base/WiredEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// A receiver whose end the list can see, as engine objects are.
struct Component {
    std::string name;
    Log* log;
    // Only the lifetime of this pointer matters, not the number in it: the token handed out
    // expires once Destroy resets it.
    std::shared_ptr<int> life = std::make_shared<int>(0);
    std::weak_ptr<const void> LifeToken() const { return life; }
    // Ends the life the event can see while the object stays in memory, so its address can still
    // be used to remove listeners.
    void Destroy() { life.reset(); }
    void Hit() { log->push_back(name); }
};

// Offers no LifeToken, so it must outlive every Invoke that can reach it.
struct Plain {
    std::string name;
    Log* log;
    void Hit() { log->push_back(name); }
};

} // namespace

TEST(WiredEvent, PersistentListenersRunBeforeRuntimeOnes) {
    Log log;
    WiredEvent<> event;
    Plain runtime{"runtime", &log};
    Plain wired1{"wired1", &log};
    Plain wired2{"wired2", &log};
    event.AddListener(&runtime, &Plain::Hit);
    event.AddPersistentListener(Delegate<void()>(&wired1, &Plain::Hit));
    event.AddPersistentListener(Delegate<void()>(&wired2, &Plain::Hit));
    // An empty delegate is not added, so the count below stays at 2.
    event.AddPersistentListener(nullptr);
    EXPECT_EQ(event.PersistentListenerCount(), 2u);
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke();
    EXPECT_EQ(log, (Log{"wired1", "wired2", "runtime"}));
}

TEST(WiredEvent, RemovalLeavesPersistentListeners) {
    Log log;
    WiredEvent<> event;
    Plain p{"p", &log};
    event.AddPersistentListener(Delegate<void()>(&p, &Plain::Hit));
    event.AddListener(&p, &Plain::Hit);
    event.AddListener(&p, &Plain::Hit);
    // One call removes both registrations of the same receiver and function and returns how many
    // went.
    EXPECT_EQ(event.RemoveListener(&p, &Plain::Hit), 2u);
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(log, (Log{"p"}));
    event.ClearPersistentListeners();
    EXPECT_FALSE(event.HasListeners());
}

TEST(WiredEvent, DeadReceiversAreSkippedButStayRegistered) {
    Log log;
    WiredEvent<> event;
    Component a{"a", &log}, b{"b", &log};
    Plain plain{"plain", &log};
    event.AddPersistentListener(Delegate<void()>(&b, &Component::Hit));
    event.AddListener(&a, &Component::Hit);
    // Bound ties the lambda to the life of b, although the lambda itself never touches b.
    event.AddListener(Delegate<void()>::Bound(b, [&log] { log.push_back("bound-to-b"); }));
    event.AddListener(&plain, &Plain::Hit);

    b.Destroy();
    event.Invoke();
    EXPECT_EQ(log, (Log{"a", "plain"}));
    EXPECT_EQ(event.ListenerCount(), 3u);
    EXPECT_EQ(event.PersistentListenerCount(), 1u);

    // Removing a dead receiver's listener still works by receiver and function.
    a.Destroy();
    EXPECT_EQ(event.RemoveListener(&a, &Component::Hit), 1u);
}

TEST(WiredEvent, ReceiverDestroyedDuringDispatchIsSkippedInThatDispatch) {
    Log log;
    WiredEvent<> event;
    Component later{"later", &log};
    // The first listener ends the second one's receiver, so life must be checked just before each
    // call and not once when Invoke starts.
    event.AddListener(Delegate<void()>([&later] { later.Destroy(); }));
    event.AddListener(&later, &Component::Hit);
    event.Invoke();
    EXPECT_TRUE(log.empty());
}

TEST(WiredEvent, ListenerCanFireAnotherWiredEventByMemberFunction) {
    // A bus listener whose receiver is an editor-wired event and whose function is its firing.
    Log log;
    WiredEvent<> target;
    Plain p{"fired", &log};
    target.AddListener(&p, &Plain::Hit);
    WiredEvent<> source;
    source.AddListener(&target, &WiredEvent<>::Invoke);
    source.Invoke();
    EXPECT_EQ(source.RemoveListener(&target, &WiredEvent<>::Invoke), 1u);
    // The target is no longer wired, so the log keeps the single entry of the first firing.
    source.Invoke();
    EXPECT_EQ(log, (Log{"fired"}));
}
