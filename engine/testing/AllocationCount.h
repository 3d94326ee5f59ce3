#pragma once

namespace engine::testing {

// Counts the heap allocations made while it lives (on any thread). Under AddressSanitizer (the test
// builds) the sanitizer's allocation hooks count, so its own new/delete checks stay in force; without
// it a counting global operator new stands in. Counting happens only while an AllocationCount lives.
//
// Every count starts with a self-check: one probe allocation that the optimiser cannot remove must be
// seen, or the test fails at once, so an "allocates nothing" test can never pass on a counter that
// sees nothing. The count then starts from 0.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    long value() const;

    // Allocates and frees one block through the global operator new, escaping the pointer so the pair
    // cannot be elided at any optimisation level.
    static void Probe();
};

} // namespace engine::testing
