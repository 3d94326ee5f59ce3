// Counts heap allocations around raises. Under AddressSanitizer (the test builds) the sanitizer's
// allocation hooks count, so its own new/delete checks stay in force for the whole test program;
// without it a counting global operator new stands in. Either only counts while a test asks it to.
#include "engine/base/Event.h"
#include "engine/base/WiredEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

#if defined(__SANITIZE_ADDRESS__)
#define ZR_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_ALLOCATION_HOOKS 1
#endif
#endif

void CountAllocation() {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
}

#ifdef ZR_ALLOCATION_HOOKS
} // namespace
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
void OnMalloc(const volatile void*, std::size_t) {
    CountAllocation();
}
void OnFree(const volatile void*) {}
void StartCounting() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    EXPECT_TRUE(installed) << "allocation hooks not installed";
}
#else
void StartCounting() {}
void* CountedAlloc(std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
#endif

// Allocations made while it lives.
class AllocationCount {
public:
    AllocationCount() {
        StartCounting();
        g_allocations = 0;
        g_counting = true;
    }
    ~AllocationCount() { g_counting = false; }
    long value() const { return g_allocations.load(); }
};

struct Receiver {
    int total = 0;
    void Hit(int v) { total += v; }
};

} // namespace

#ifndef ZR_ALLOCATION_HOOKS
void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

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
