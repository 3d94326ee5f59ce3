// Heap allocations around raises.
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"
#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::testing::AllocationCount;

struct Receiver {
    int total = 0;
    void Hit(int v) { total += v; }
};

} // namespace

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
    event.Invoke(1); // warm

    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        event.Invoke(1);
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(r.total, 64 * 101);
    EXPECT_EQ(sum, 101);
}

TEST(EventAllocation, DispatchOfAnUnchangedWiredEventAllocatesNothing) {
    engine::WiredEvent<int> event;
    Receiver r;
    event.AddPersistentListener(engine::Delegate<void(int)>(&r, &Receiver::Hit));
    for (int i = 0; i < 8; ++i)
        event.AddListener(&r, &Receiver::Hit);

    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        event.Invoke(1);
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(r.total, 900);
}

TEST(EventAllocation, NestedRaisesAllocateNothing) {
    engine::Event<int> event;
    int depth = 0;
    event.Add([&](int) {
        if (depth++ < 3)
            event.Invoke(0);
    });
    event.Add([](int) {});
    AllocationCount count;
    event.Invoke(0);
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(depth, 4);
}
