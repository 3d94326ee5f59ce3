/*
 * Checks how a code event registers, removes, lists and calls its handlers. Subscriptions go in
 * through Add or +=, either as a receiver with a method or as a callable, and come out through
 * Remove or -= with an equal delegate. Raises then show by their side effects which registrations
 * were left.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Counter {
    int hits = 0;
    void Hit(int) { ++hits; }
};

} // namespace

TEST(Event, StartsWithNoHandlerOrWithOneEmptyHandler) {
    const Event<int> plain;
    EXPECT_FALSE(plain.HasHandlers());
    EXPECT_EQ(plain.HandlerCount(), 0u);
    plain.Invoke(1); // nothing to call

    Event<int> prefilled = Event<int>::WithEmptyHandler();
    EXPECT_TRUE(prefilled.HasHandlers());
    ASSERT_EQ(prefilled.GetInvocationList().size(), 1u);
    prefilled.Invoke(1);
    Counter c;
    prefilled += Delegate<void(int)>(&c, &Counter::Hit);
    prefilled(2);
    // The empty handler stays registered and is counted next to the new one. The receiver joined
    // after the first raise, so it has seen only the second.
    EXPECT_EQ(prefilled.HandlerCount(), 2u);
    EXPECT_EQ(c.hits, 1);
}

TEST(Event, AddReturnsTheDelegateThatRemovesALambda) {
    Event<int> event;
    int calls = 0;
    const auto handler = event.Add([&calls](int) { ++calls; });
    event.Add([&calls](int) { calls += 100; });
    // Two lambda expressions never compare equal, even with the same text. The delegate returned
    // by Add is therefore the way to take a lambda out again.
    EXPECT_FALSE(event.Remove([&calls](int) { ++calls; })); // an equal-looking lambda is another handler
    EXPECT_TRUE(event.Remove(handler));
    EXPECT_FALSE(event.Remove(handler));
    event.Invoke(0);
    EXPECT_EQ(calls, 100);
}

TEST(Event, MemberFunctionSubscriptionsByReceiverAndMethod) {
    Event<int> event;
    Counter a, b;
    event.Add(&a, &Counter::Hit);
    event += Delegate<void(int)>(&b, &Counter::Hit);
    event.Add(&a, &Counter::Hit);
    event.Invoke(0);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
    // The receiver a is registered twice and one removal takes one registration, so the next raise
    // moves its hits from 2 to 3.
    EXPECT_TRUE(event.Remove(&a, &Counter::Hit));
    event -= Delegate<void(int)>(&b, &Counter::Hit);
    event.Invoke(0);
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 1);
    event.Clear();
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, InvocationListIsInSubscriptionOrder) {
    Event<> event;
    const auto first = event.Add([] {});
    const auto second = event.Add([] {});
    event.Add(first);
    const auto list = event.GetInvocationList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0] == first);
    EXPECT_TRUE(list[1] == second);
    // Adding the same delegate again gives a second entry at the end and does not move the first.
    EXPECT_TRUE(list[2] == first);
}

TEST(Event, ReferenceArgumentsAreNotCopied) {
    Event<const std::vector<int>&> event;
    const std::vector<int> payload{1, 2, 3};
    const std::vector<int>* seen = nullptr;
    event.Add([&seen](const std::vector<int>& v) { seen = &v; });
    event.Invoke(payload);
    // Comparing addresses proves that the handler got the caller's own vector; a copy with equal
    // contents would fail.
    EXPECT_EQ(seen, &payload);
}
