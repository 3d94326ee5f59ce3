/*
 * Runs short scripts of subscribe, unsubscribe and raise calls against a fresh event and compares
 * the strings its callbacks append to a log with an expected list. The table covers order,
 * duplicates and changes made while a raise is running; a separate test covers a callback that
 * throws. Callbacks hold the log by reference, so it has to live as long as the event can be
 * raised.
 */
#include "ui/visibility/SubscriptionEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Corvane::SubscriptionEvent;

// Gives the event an object and member function to bind, so that a subscription can be removed by
// naming the same pair again. The log must be set before the first hit.
struct Counter {
    std::vector<std::string>* log;
    void Hit() { log->push_back("hit"); }
};

struct ListenerCase {
    const char* name;
    std::function<void(SubscriptionEvent&, std::vector<std::string>&)> run;
    std::vector<std::string> expected;
};

std::vector<ListenerCase> Cases() {
    return {
        {"no listener: raise does nothing", [](SubscriptionEvent& e, auto&) { e.Invoke(); }, {}},
        {"registration order",
         [](SubscriptionEvent& e, auto& log) {
             e.Subscribe([&log] { log.push_back("a"); });
             e.Subscribe([&log] { log.push_back("b"); });
             e.Invoke();
         },
         {"a", "b"}},
        {"the same callback twice runs twice; one unsubscribe removes one",
         [](SubscriptionEvent& e, auto& log) {
             // Static storage keeps the bound address valid after the script returns; the log
             // pointer is set anew in each run because it refers to a vector local to the test.
             static Counter counter;
             counter.log = &log;
             e.Subscribe(&counter, &Counter::Hit);
             e.Subscribe(&counter, &Counter::Hit);
             e.Invoke();
             e.Unsubscribe(&counter, &Counter::Hit);
             log.push_back("|");
             e.Invoke();
         },
         {"hit", "hit", "|", "hit"}},
        {"unsubscribing an unknown callback changes nothing",
         [](SubscriptionEvent& e, auto& log) {
             e.Subscribe([&log] { log.push_back("a"); });
             // This listener was never subscribed, so nothing in the list equals it.
             e.Unsubscribe(SubscriptionEvent::Listener([] {}));
             e.Invoke();
         },
         {"a"}},
        {"a listener that unsubscribes itself runs once",
         [](SubscriptionEvent& e, auto& log) {
             // The callback needs its own handle, which exists only once Subscribe has returned,
             // so a shared cell is captured first and filled afterwards. Emptying the cell at the
             // end drops the handle, as the callback itself keeps the cell alive.
             auto self = std::make_shared<SubscriptionEvent::Listener>();
             *self = e.Subscribe([&e, &log, self] {
                 log.push_back("self");
                 e.Unsubscribe(*self);
             });
             e.Subscribe([&log] { log.push_back("after"); });
             e.Invoke();
             e.Invoke();
             *self = {};
         },
         {"self", "after", "after"}},
        {"a listener added during a raise waits for the next raise",
         [](SubscriptionEvent& e, auto& log) {
             e.Subscribe([&e, &log] {
                 log.push_back("first");
                 // The count is 1 only in the first raise, so the second raise, with two
                 // listeners, adds no further one.
                 if (e.listenerCount() == 1) e.Subscribe([&log] { log.push_back("late"); });
             });
             e.Invoke();
             log.push_back("|");
             e.Invoke();
         },
         {"first", "|", "first", "late"}},
        {"a listener removed during a raise but not reached yet still runs in it",
         [](SubscriptionEvent& e, auto& log) {
             auto second = std::make_shared<SubscriptionEvent::Listener>();
             e.Subscribe([&e, &log, second] {
                 log.push_back("first");
                 e.Unsubscribe(*second);
             });
             *second = e.Subscribe([&log] { log.push_back("second"); });
             e.Invoke();
             e.Invoke();
         },
         {"first", "second", "first"}},
    };
}

TEST(SubscriptionEvent, RaisesTheListenersRegisteredWhenTheRaiseBegins) {
    for (const ListenerCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        SubscriptionEvent event;
        std::vector<std::string> log;
        c.run(event, log);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(SubscriptionEvent, AFailingListenerStopsTheRaiseAndReachesTheRaiser) {
    SubscriptionEvent event;
    std::vector<std::string> log;
    // The throwing listener comes first, so an entry in the log would show that the raise went on
    // past it.
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe([&log] { log.push_back("after"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

} // namespace
