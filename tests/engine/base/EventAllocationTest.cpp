// Heap allocations around raises.
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using engine::testing::AllocationCount;

// Both allocation tests register this one method many times, so total counts handler calls as long
// as the raised value is 1.
struct Receiver {
    int total = 0;
    void Hit(int v) { total += v; }
};

} // namespace

// Guards the zero expectations below: if the counter saw nothing, they would pass for the wrong
// reason. A string of 100 characters is too long for the usual inline buffer, so both the string
// object and its text need the heap, yet only one allocation is demanded.
TEST(EventAllocation, CounterSeesAllocations) {
    AllocationCount count;
    auto text = std::make_unique<std::string>(100, 'x');
    EXPECT_GE(count.value(), 1);
}

TEST(EventAllocation, RaiseOfAnUnchangedEventAllocatesNothing) {
    engine::Event<int> event;
    Receiver r;
    int sum = 0;
    for (int i = 0; i < 64; ++i)
        event.Add(&r, &Receiver::Hit);
    event.Add([&sum](int v) { sum += v; });
    // This raise stays outside the counted stretch, so any one-time work of a first raise is not
    // charged, but it still adds to both totals.
    event.Invoke(1); // warm

    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        event.Invoke(1);
    EXPECT_EQ(count.value(), 0);
    // 64 registrations times 101 raises, the warm one included. The sum below grows by one per
    // raise and so ends at 101.
    EXPECT_EQ(r.total, 64 * 101);
    EXPECT_EQ(sum, 101);
}

TEST(EventAllocation, DispatchOfAnUnchangedWiredEventAllocatesNothing) {
    engine::WiredEvent<int> event;
    Receiver r;
    event.AddPersistentListener(engine::Delegate<void(int)>(&r, &Receiver::Hit));
    for (int i = 0; i < 8; ++i)
        event.AddListener(&r, &Receiver::Hit);

    // No raise comes before the count here, so the first dispatch after the adds must be free of
    // allocations too.
    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        event.Invoke(1);
    EXPECT_EQ(count.value(), 0);
    // One persistent listener and eight added ones make nine calls per raise, times 100 raises.
    EXPECT_EQ(r.total, 900);
}

TEST(EventAllocation, NestedRaisesAllocateNothing) {
    engine::Event<int> event;
    int depth = 0;
    event.Add([&](int) {
        // The test reads depth before the increment, so the calls see 0, 1, 2 and 3. The first
        // three raise again and the fourth stops, which leaves depth at 4.
        if (depth++ < 3) event.Invoke(0);
    });
    event.Add([](int) {});
    AllocationCount count;
    event.Invoke(0);
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(depth, 4);
}

// Small callables live inside the delegate; others are allocated once and shared by the copies.
TEST(EventAllocation, SmallCallablesAreKeptInsideTheDelegate) {
    using Handler = engine::Delegate<void(int)>;
    int hits = 0;
    int* target = &hits;
    const auto owned = std::make_shared<int>(0); // a capture with a destructor: not trivially copyable
    struct Case {
        const char* name;
        // Builds a fresh delegate on each call. The std::function objects themselves are built
        // before any counting starts, so their own storage is not charged to the delegate.
        std::function<Handler()> make;
        long allocations;
    };
    const Case cases[] = {
        {"lambda capturing a reference", [&] { return Handler([&hits](int v) { hits += v; }); }, 0},
        {"lambda capturing two pointers",
         [&] { return Handler([target, o = owned.get()](int v) { *target += v + *o; }); }, 0},
        {"lambda holding a shared_ptr",
         [&] { return Handler([target, owned](int v) { *target += v + *owned; }); }, 1},
        {"lambda of 24 bytes",
         [&] { return Handler([target, a = 0L, b = 0L](int v) { *target += v + int(a + b); }); }, 1},
    };
    for (const Case& c : cases) {
        long made = 0;
        Handler delegate;
        {
            // The scope holds only the making and the assignment. The value is read before the
            // expectations run, since those may allocate.
            AllocationCount count;
            delegate = c.make();
            made = count.value();
        }
        EXPECT_EQ(made, c.allocations) << c.name;
        const Handler copy = delegate;
        EXPECT_EQ(copy, delegate) << c.name;
        EXPECT_FALSE(copy == c.make()) << c.name; // another delegate of the same code is another handler
        const int before = hits;
        copy(2);
        delegate(3);
        // The other captured values are all zero, so the copy adds 2 and the original adds 3 to
        // the same target.
        EXPECT_EQ(hits - before, 5) << c.name;
    }
}

// A mutable lambda changes its own captures, so copies of its delegate must share the one object.
TEST(EventAllocation, CopiesOfAMutableLambdaShareItsState) {
    int last = 0;
    engine::Delegate<void()> counter([n = 0, &last]() mutable { last = ++n; });
    const engine::Delegate<void()> copy = counter;
    counter();
    copy();
    counter();
    // The shared n goes 1, 2, 3. With separate captures the calls would write 1, 1, 2 and last
    // would end at 2.
    EXPECT_EQ(last, 3);
}
