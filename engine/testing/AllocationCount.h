#pragma once

namespace engine::testing {

// Counts the heap allocations made while it lives (on any thread). Under AddressSanitizer (the test
// builds) the sanitizer's allocation hooks count, so its own new/delete checks stay in force; without
// it a counting global operator new stands in. Counting happens only while an AllocationCount lives.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    long value() const;
};

} // namespace engine::testing
