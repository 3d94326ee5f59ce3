/*
 * Checks order, empty reads, copying and equality of a stack and a queue that can both be
 * iterated. Items turns a container into a vector through its iterators, so the order is compared
 * in one step. An empty read does not throw: it writes exception entries, which LogCapture lets
 * the tests count, and returns a default value. CopyTo does throw when its bounds are wrong.
 */
#include "core/runtime/Queue.h"
#include "core/runtime/Stack.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using Tessarine::DataStructure::Queue;
using Tessarine::DataStructure::Stack;

namespace {

// Goes through begin() and end() rather than ToArray, so it tests the enumeration order itself.
template <class C> std::vector<int> Items(const C& container) {
    return std::vector<int>(container.begin(), container.end());
}

} // namespace

TEST(Stack, EnumeratesBottomToTopAndPopsTheTop) {
    Stack<int> stack;
    for (int i : {1, 2, 3})
        stack.Push(i);
    EXPECT_EQ(Items(stack), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stack.ToArray(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stack.Peek(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_TRUE(stack.Contains(2));
    EXPECT_FALSE(stack.Contains(3));
}

TEST(Queue, DequeuesTheFrontAndEnumeratesFrontToBack) {
    Queue<int> queue;
    for (int i : {1, 2, 3})
        queue.Enqueue(i);
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(Items(queue), (std::vector<int>{2, 3}));
}

// How many exception entries an empty read writes, and what it returns.
TEST(StackQueue, EmptyReadsLogAndGiveTheDefault) {
    struct Case {
        const char* name;
        int (*read)();
        // One for a peek and two for a pop or dequeue, so a failed removal writes one more than a
        // failed peek.
        std::size_t exceptionEntries;
    };
    const Case cases[] = {
        {"stack peek", [] { return Stack<int>().Peek(); }, 1},
        {"stack pop",
         [] {
             Stack<int> s;
             return s.Pop();
         },
         2},
        {"queue peek", [] { return Queue<int>().Peek(); }, 1},
        {"queue dequeue",
         [] {
             Queue<int> q;
             return q.Dequeue();
         },
         2},
    };
    for (const Case& c : cases) {
        // Made inside the loop so that the count covers this one read; it must exist before
        // c.read() runs.
        LogCapture capture;
        EXPECT_EQ(c.read(), 0) << c.name;
        EXPECT_EQ(capture.Texts(LogLevel::Exception).size(), c.exceptionEntries) << c.name;
    }
}

TEST(StackQueue, EmptyContainerStaysUsableAndReferenceTypesGiveNone) {
    LogCapture capture;
    Stack<std::shared_ptr<int>> stack;
    Queue<std::string> queue;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(queue.Dequeue(), "");
    // The failed pop must leave the count at 0, not -1, so that the push below makes the only item
    // and the next pop returns it.
    EXPECT_EQ(stack.Count(), 0);
    stack.Push(std::make_shared<int>(4));
    EXPECT_EQ(*stack.Pop(), 4);
    EXPECT_FALSE(capture.Texts(LogLevel::Exception).empty());
}

TEST(StackQueue, CopyToChecksBoundsLikeAListCopy) {
    Stack<int> stack;
    stack.Push(1);
    stack.Push(2);
    std::vector<int> target(3, 0);
    stack.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<int>{0, 1, 2}));
    // Two items from index 2 would need slots 2 and 3 of a three-slot target: the start is valid
    // but the room is not. Indexes -1 and 4 lie outside the target and give the range error
    // instead.
    EXPECT_THROW(stack.CopyTo(target, 2), engine::ArgumentError);
    EXPECT_THROW(stack.CopyTo(target, -1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(stack.CopyTo(target, 4), engine::ArgumentOutOfRangeError);
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

// Contains uses the default equality of the variables, not the type's own ==.
TEST(StackQueue, ContainsUsesTheDefaultEquality) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct FloatCase {
        float stored;
        float sought;
        bool found;
    };
    // NaN matches itself and the two zeros match, while 1.0f and the next float above it do not,
    // so there is no tolerance.
    const FloatCase floats[] = {
        {nan, nan, true}, {0.0f, -0.0f, true}, {1.0f, nan, false}, {1.0f, 1.0000001f, false}};
    for (const FloatCase& c : floats) {
        Stack<float> stack;
        stack.Push(c.stored);
        EXPECT_EQ(stack.Contains(c.sought), c.found) << c.stored << " / " << c.sought;
    }
    struct VectorCase {
        engine::Vector3 stored;
        engine::Vector3 sought;
        bool found;
    };
    const VectorCase vectors[] = {
        {{1, 2, 3}, {1, 2, 3}, true},
        {{nan, 2, 3}, {nan, 2, 3}, false}, // a NaN component never matches (Vector3's own == says equal)
        {{1, 2, 3}, {1, 2, 3.000001f}, false},
    };
    for (const VectorCase& c : vectors) {
        Queue<engine::Vector3> queue;
        queue.Enqueue(c.stored);
        EXPECT_EQ(queue.Contains(c.sought), c.found) << c.stored.ToString() << " / " << c.sought.ToString();
    }
}
