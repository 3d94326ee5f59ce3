#pragma once
#include <benchmark/benchmark.h>

namespace bench {

// Counts heap allocations made through operator new while it lives and reports them per
// iteration as the "allocs/iter" counter. The program's one counting operator new lives in
// AllocationCounter.cpp.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& m_State;
};

} // namespace bench
