// Counts heap allocations around the core hot paths. The counting operator new replaces the global one
// for this test program only.
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};

void* CountedAlloc(std::size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        g_Allocations = 0;
        g_Counting = true;
    }
    ~AllocationCount() { g_Counting = false; }
    long count() const { return g_Allocations.load(); }
};

} // namespace

// The counting replacement pairs malloc with free; GCC cannot see that both halves are replaced.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace AllocationTest {
enum class QuietCode { Nobody = 0, Emptied = 1 };
ZR_ENUM(QuietCode, "AllocationTest::QuietCode", Nobody, Emptied)
} // namespace AllocationTest

using AllocationTest::QuietCode;
using Tessarine::Events::GameEventHandler;

TEST(CoreAllocation, CounterSeesAllocations) {
    AllocationCount count;
    auto* p = new int(1);
    delete p;
    EXPECT_GE(count.count(), 1);
}

TEST(CoreAllocation, BusRaiseWithoutListenersAllocatesNothing) {
    GameEventHandler::Invoke(QuietCode::Nobody);  // the tables exist from here on
    const GameEventHandler::Action listener([] {});
    GameEventHandler::AddActionEvent(QuietCode::Emptied, listener);
    GameEventHandler::RemoveActionEvent(QuietCode::Emptied, listener);
    AllocationCount count;
    for (int i = 0; i < 100; ++i) {
        GameEventHandler::Invoke(QuietCode::Nobody);
        GameEventHandler::Invoke(QuietCode::Emptied);
    }
    EXPECT_EQ(count.count(), 0);
}

TEST(CoreAllocation, UnchangedVariableSetCallsNoHandlerAndAllocatesNothing) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<IntVariableReference>();
    int calls = 0;
    variable.onValueChanged.Add([&calls](IntVariableReference::Changed) { ++calls; });
    variable.value(7);
    calls = 0;
    AllocationCount count;
    for (int i = 0; i < 100; ++i) variable.value(7);
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(calls, 0);
}

TEST(CoreAllocation, ChangedVariableSetAllocatesNothing) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<FloatVariableReference>();
    float seen = 0;
    variable.onValueChanged.Add([&seen](FloatVariableReference::Changed e) { seen = e.newValue(); });
    variable.value(1.0f);
    AllocationCount count;
    for (int i = 0; i < 100; ++i) variable.value(static_cast<float>(i + 2));
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(seen, 101.0f);
}
