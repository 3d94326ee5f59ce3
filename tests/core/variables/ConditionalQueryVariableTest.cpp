/*
 * Pins down when a choice between values is made and where a write goes. The conditions are mostly
 * lambdas over local flags captured by reference, so a test flips a flag between two reads and
 * sees whether the variable asks again. A lone conditional asks on each access, while a built
 * query tries its entries in the order they were added, unless its static cache still holds an
 * earlier choice.
 */
#include "core/variables/ConditionalVariable.h"
#include "core/variables/QueryVariable.h"

#include <gtest/gtest.h>

#include <memory>

using Corvane::Utils::ConditionalVariable;
using Corvane::Utils::QueryVariableBuilder;

TEST(ConditionalVariable, ChoosesByConditionOnEveryAccess) {
    bool flag = true;
    ConditionalVariable<int> variable(1, 2, [&] { return flag; });
    EXPECT_EQ(variable.Value(), 1);
    flag = false;
    EXPECT_EQ(variable.Value(), 2);
    // A null condition counts as true, so the first value is taken.
    ConditionalVariable<int> unconditional(1, 2, nullptr);
    EXPECT_EQ(unconditional.Value(), 1);
}

TEST(ConditionalVariable, WritesGoToTheChosenAccessor) {
    int a = 0;
    int b = 0;
    using V = ConditionalVariable<int>::Variable;
    bool flag = false;
    ConditionalVariable<int> variable(std::make_shared<V>([&] { return a; }, [&](int v) { a = v; }),
                                      std::make_shared<V>([&] { return b; }, [&](int v) { b = v; }),
                                      [&] { return flag; });
    // With flag false the write runs the second accessor's setter: b becomes 7 and a stays 0.
    variable.Value(7);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(a, 0);
    flag = true;
    variable.Value(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(variable.Value(), 3);

    // An accessor made from a value keeps reading that value.
    int written = 0;
    V fixed(5, [&](int v) { written = v; });
    fixed.Value(9);
    EXPECT_EQ(written, 9);
    EXPECT_EQ(fixed.Value(), 5);
}

TEST(QueryVariable, FirstTrueEntryWinsElseFallback) {
    bool first = false;
    bool second = false;
    QueryVariableBuilder<int> builder;
    builder.AddConditional(1, [&] { return first; }).AddConditional(2, [&] { return second; }).Fallback(9);
    auto query = builder.QueryVariable();
    EXPECT_EQ(query->Value(), 9);
    second = true;
    EXPECT_EQ(query->Value(), 2);
    // Both conditions hold now, and the entry added first wins, so the read gives 1 and not 2.
    first = true;
    EXPECT_EQ(query->Value(), 1);
}

TEST(QueryVariable, StaticCacheKeepsTheFirstChoiceUntilCleared) {
    bool first = true;
    QueryVariableBuilder<int> builder;
    auto query =
        builder.AddConditional(1, [&] { return first; }).Fallback(9).StaticCache(true).QueryVariable();
    EXPECT_EQ(query->Value(), 1);
    first = false;
    EXPECT_EQ(query->Value(), 1);
    // Clearing forces a new evaluation; first is false by now, so the read falls through to 9.
    query->ClearCache();
    EXPECT_EQ(query->Value(), 9);
}

TEST(QueryVariable, SwitchingTheCacheOnLaterReusesTheLastEvaluation) {
    bool first = true;
    QueryVariableBuilder<int> builder;
    auto query = builder.AddConditional(1, [&] { return first; }).Fallback(9).QueryVariable();
    EXPECT_EQ(query->Value(), 1);
    first = false;
    // The builder still affects a query it has already handed out. The earlier read of 1 then
    // serves as the cached choice, although its condition no longer holds.
    builder.StaticCache(true);
    EXPECT_EQ(query->Value(), 1);
}

TEST(QueryVariable, WriteThroughBuilderMadeEntryIsLost) {
    QueryVariableBuilder<int> builder;
    auto query = builder.AddConditional(4, [] { return true; }).QueryVariable();
    // An entry made from a plain value has nowhere to keep a write: 8 is dropped without an error
    // and the next read still gives 4.
    query->Value(8);
    EXPECT_EQ(query->Value(), 4);
}

TEST(QueryVariable, NoMatchAndNoFallbackIsAnError) {
    QueryVariableBuilder<int> builder;
    auto query = builder.AddConditional(4, [] { return false; }).QueryVariable();
    EXPECT_THROW(query->Value(), engine::InvalidOperationError);
}
