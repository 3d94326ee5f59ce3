#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZR_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_ALLOCATION_HOOKS 1
#endif
#endif

namespace {

std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};

void CountAllocation() {
    if (g_Counting.load(std::memory_order_relaxed)) {
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

#ifdef ZR_ALLOCATION_HOOKS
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
} // namespace
#else
namespace {
void StartCounting() {}
void* CountedAlloc(std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace
// The counting replacement pairs malloc with free; GCC cannot see that both halves are replaced.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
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

namespace engine::testing {

namespace {
// Where the probe's pointer escapes to: a volatile store must happen, so the allocation must too.
void* volatile g_ProbeSink = nullptr;
} // namespace

void AllocationCount::Probe() {
    // A direct call of the allocation function, not a new-expression: only the latter may be elided.
    g_ProbeSink = ::operator new(sizeof(int));
    ::operator delete(g_ProbeSink);
    g_ProbeSink = nullptr;
}

AllocationCount::AllocationCount() {
    StartCounting();
    g_Allocations = 0;
    g_Counting = true;
    Probe();
    const long seen = g_Allocations.exchange(0);
    EXPECT_GE(seen, 1) << "the allocation counter did not see its probe allocation";
}

AllocationCount::~AllocationCount() {
    g_Counting = false;
}

long AllocationCount::value() const {
    return g_Allocations.load();
}

} // namespace engine::testing
