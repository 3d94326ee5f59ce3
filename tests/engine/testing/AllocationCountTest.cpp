#include "engine/testing/AllocationCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::testing::AllocationCount;

// The counter starts from 0 after its own probe and counts what each piece of work allocates.
TEST(AllocationCount, CountsWhatTheWorkAllocatesAfterItsProbe) {
    struct Case {
        const char* name;
        void (*work)();
        long allocations;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"one probe", [] { AllocationCount::Probe(); }, 1},
        {"three probes",
         [] {
             for (int i = 0; i < 3; ++i)
                 AllocationCount::Probe();
         },
         3},
        {"a short text (kept in place)",
         [] {
             std::string text("short");
             (void)text;
         },
         0},
    };
    for (const Case& c : cases) {
        AllocationCount count;
        EXPECT_EQ(count.value(), 0) << c.name; // the self-check's probe is not counted
        c.work();
        EXPECT_EQ(count.value(), c.allocations) << c.name;
    }
}

TEST(AllocationCount, CountsOnlyWhileItLives) {
    long seen = 0;
    {
        AllocationCount count;
        auto block = std::make_unique<std::vector<int>>(100);
        seen = count.value();
    }
    EXPECT_GE(seen, 2); // the vector object and its elements
    AllocationCount again;
    EXPECT_EQ(again.value(), 0);
}
