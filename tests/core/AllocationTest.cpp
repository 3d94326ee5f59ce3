// Counts heap allocations around the core hot paths. Under AddressSanitizer (the test builds) the
// sanitizer's allocation hooks count, so its own new/delete checks stay in force; without it a counting
// global operator new stands in. Either only counts while a test asks it to.
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZR_CORE_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_CORE_ALLOCATION_HOOKS 1
#endif
#endif

namespace {

std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};

void CountAllocation() {
    if (g_Counting.load(std::memory_order_relaxed)) g_Allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

#ifdef ZR_CORE_ALLOCATION_HOOKS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
void OnMalloc(const volatile void*, std::size_t) { CountAllocation(); }
void OnFree(const volatile void*) {}
void StartCounting() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    EXPECT_TRUE(installed) << "allocation hooks not installed";
}
} // namespace
#else
namespace {
void StartCounting() {}
void* CountedAlloc(std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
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
#endif

namespace {

// Allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        StartCounting();
        g_Allocations = 0;
        g_Counting = true;
    }
    ~AllocationCount() { g_Counting = false; }
    long count() const { return g_Allocations.load(); }
};

} // namespace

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
