// Heap allocations around the core hot paths.
#include "core/events/GameEventHandler.h"
#include "core/variables/ValueVariables.h"
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

using engine::testing::AllocationCount;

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
    EXPECT_GE(count.value(), 1);
}

TEST(CoreAllocation, BusRaiseWithoutListenersAllocatesNothing) {
    GameEventHandler::Invoke(QuietCode::Nobody); // the tables exist from here on
    const GameEventHandler::Action listener([] {});
    GameEventHandler::AddActionEvent(QuietCode::Emptied, listener);
    GameEventHandler::RemoveActionEvent(QuietCode::Emptied, listener);
    AllocationCount count;
    for (int i = 0; i < 100; ++i) {
        GameEventHandler::Invoke(QuietCode::Nobody);
        GameEventHandler::Invoke(QuietCode::Emptied);
    }
    EXPECT_EQ(count.value(), 0);
}

TEST(CoreAllocation, UnchangedVariableSetCallsNoHandlerAndAllocatesNothing) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<IntVariableReference>();
    int calls = 0;
    variable.onValueChanged.Add([&calls](IntVariableReference::Changed) { ++calls; });
    variable.value(7);
    calls = 0;
    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        variable.value(7);
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(calls, 0);
}

TEST(CoreAllocation, ChangedVariableSetAllocatesNothing) {
    engine::testing::World world;
    auto& variable = engine::CreateAsset<FloatVariableReference>();
    float seen = 0;
    variable.onValueChanged.Add([&seen](FloatVariableReference::Changed e) { seen = e.newValue(); });
    variable.value(1.0f);
    AllocationCount count;
    for (int i = 0; i < 100; ++i)
        variable.value(static_cast<float>(i + 2));
    EXPECT_EQ(count.value(), 0);
    EXPECT_EQ(seen, 101.0f);
}
