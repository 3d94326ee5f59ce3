#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// A sanitizer build owns operator new: the counter then listens through the sanitizer's allocation
// hooks instead of replacing it, so the benchmarks run in that build too.
#if defined(__SANITIZE_ADDRESS__)
#define ZR_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZR_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef ZR_ALLOCATION_HOOKS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void CountAllocation() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

#ifdef ZR_ALLOCATION_HOOKS
void OnMalloc(const volatile void*, std::size_t) {
    CountAllocation();
}
void OnFree(const volatile void*) {}
#else
void* CountedAlloc(std::size_t size) {
    CountAllocation();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#endif

// Where the probe's pointer escapes to: the volatile store keeps the allocation in optimised builds.
void* volatile g_probeSink = nullptr;

// One allocation through the global allocation function (a direct call, which unlike a new-expression
// may not be elided), seen by the counter unless it is broken.
void Probe() {
    g_probeSink = ::operator new(sizeof(int));
    ::operator delete(g_probeSink);
    g_probeSink = nullptr;
}

} // namespace

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : m_State(state) {
#ifdef ZR_ALLOCATION_HOOKS
    static const bool s_HooksInstalled = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    (void)s_HooksInstalled;
#endif
    g_allocations = 0;
    g_counting = true;
    Probe();
    // A counter that cannot see allocations would report every benchmark as allocation-free.
    if (g_allocations.exchange(0) < 1)
        m_State.SkipWithError("the allocation counter did not see its probe allocation");
}

AllocationCounter::~AllocationCounter() {
    g_counting = false;
    m_State.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(g_allocations.load()), benchmark::Counter::kAvgIterations);
}

} // namespace bench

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
