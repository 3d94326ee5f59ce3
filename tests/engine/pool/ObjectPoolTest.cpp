/*
 * Checks the generic object pool and the list pool by counting items and recording callbacks.
 * Integer pools cover order, limits and double returns, with items numbered as they are created so
 * a trace shows which one moved. A second group pools references to scene objects and destroys
 * some behind the pool's back, to show that dead items are dropped on return and skipped on take.
 */
#include "engine/pool/ObjectPool.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/pool/ListPool.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A pool of numbered items that writes down every callback it gets.
struct TracedPool {
    // The callbacks capture this, so the object must stay where it was built. They use the counter
    // and the trace, which are declared before the pool and so are ready first and destroyed last.
    explicit TracedPool(int maxSize = 10000, bool collectionCheck = true)
        : pool([this] { return ++made; }, [this](int& i) { trace.push_back("get " + std::to_string(i)); },
               [this](int& i) { trace.push_back("release " + std::to_string(i)); },
               [this](int& i) { trace.push_back("destroy " + std::to_string(i)); }, collectionCheck, 4,
               maxSize) {}
    int made = 0;
    std::vector<std::string> trace;
    ObjectPool<int> pool;
};

TEST(ObjectPoolTest, BuildingFailsWithoutRoomForAFreeItem) {
    // The limit must leave room for at least one free item, so 1 is the smallest accepted value.
    for (const int maxSize : {0, -1, -10000}) {
        EXPECT_THROW(ObjectPool<int>([] { return 1; }, {}, {}, {}, true, 10, maxSize), ArgumentError)
            << maxSize;
    }
    EXPECT_NO_THROW(ObjectPool<int>([] { return 1; }, {}, {}, {}, true, 10, 1));
}

TEST(ObjectPoolTest, TakesTheLastReturnedItemFirstAndCreatesWhenEmpty) {
    TracedPool p;
    const int a = p.pool.Get();
    const int b = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(b);
    // Items 1 and 2 went back in that order, so 2 comes out first, then 1. The third take finds
    // nothing free and creates 3.
    EXPECT_EQ(p.pool.Get(), b);
    EXPECT_EQ(p.pool.Get(), a);
    EXPECT_EQ(p.pool.Get(), 3);
    EXPECT_EQ(p.trace, (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "get 2", "get 1",
                                                 "get 3"}));
    EXPECT_EQ(p.pool.countAll(), 3);
    EXPECT_EQ(p.pool.countActive(), 3);
    EXPECT_EQ(p.pool.countInactive(), 0);
}

TEST(ObjectPoolTest, AReturnBeyondTheMaximumDestroysTheItem) {
    TracedPool p(2);
    const int a = p.pool.Get(), b = p.pool.Get(), c = p.pool.Get();
    p.pool.Release(a);
    p.pool.Release(b);
    // The two places are taken by 1 and 2. Item 3 still gets its release callback before it is
    // destroyed, and the total falls from 3 to 2.
    p.pool.Release(c);
    EXPECT_EQ(p.trace.back(), "destroy 3");
    EXPECT_EQ(p.trace[p.trace.size() - 2], "release 3");
    EXPECT_EQ(p.pool.countAll(), 2);
    EXPECT_EQ(p.pool.countInactive(), 2);
}

TEST(ObjectPoolTest, ClearDestroysFreeItemsInFreeListOrderAndKeepsHandedOutOnes) {
    TracedPool p;
    const int a = p.pool.Get(), b = p.pool.Get(), c = p.pool.Get();
    p.pool.Release(b);
    p.pool.Release(a);
    p.trace.clear();
    p.pool.Clear();
    // Item 2 was returned first and is destroyed first, the reverse of the order in which Get
    // would hand them out.
    EXPECT_EQ(p.trace, (std::vector<std::string>{"destroy 2", "destroy 1"}));
    // Only item 3, still handed out, is counted. It can be returned after the clear as usual.
    EXPECT_EQ(p.pool.countAll(), 1);
    EXPECT_EQ(p.pool.countInactive(), 0);
    p.pool.Release(c);
    EXPECT_EQ(p.pool.countInactive(), 1);
    EXPECT_EQ(p.pool.countActive(), 0);
}

TEST(ObjectPoolTest, TheCollectionCheckRefusesADoubleReturn) {
    TracedPool checked;
    const int a = checked.pool.Get();
    checked.pool.Release(a);
    EXPECT_THROW(checked.pool.Release(a), InvalidOperationError);
    // The refused return changed nothing: the item is in the free list once.
    EXPECT_EQ(checked.pool.countInactive(), 1);

    TracedPool unchecked(10000, false);
    const int b = unchecked.pool.Get();
    unchecked.pool.Release(b);
    // With the check off the same call is accepted, so avoiding a double return is up to the
    // caller.
    EXPECT_NO_THROW(unchecked.pool.Release(b));
}

TEST(ObjectPoolTest, WarmTakesAndReturnsAllocateNothing) {
    int next = 0;
    ObjectPool<int> pool([&next] { return ++next; }, [](int&) {}, [](int&) {}, [](int&) {}, true, 8);
    std::vector<int> taken;
    // Reserved up front so that the test's own vector does not allocate inside the counted
    // stretch.
    taken.reserve(8);
    for (int i = 0; i < 8; ++i)
        taken.push_back(pool.Get());
    for (int item : taken)
        pool.Release(item);
    taken.clear();
    // Counting starts only after eight items were created and returned. The 800 takes that follow
    // can all be served from the free list.
    engine::testing::AllocationCount count;
    for (int round = 0; round < 100; ++round) {
        for (int i = 0; i < 8; ++i)
            taken.push_back(pool.Get());
        for (int item : taken)
            pool.Release(item);
        taken.clear();
    }
    EXPECT_EQ(count.value(), 0);
}

class ObjectPoolLivenessTest : public ::testing::Test {
protected:
    // Declared before the pool, so it is built first and destroyed last. The pool's callbacks
    // create and destroy scene objects and need a live world.
    engine::testing::World m_World;
    ObjectPool<Ref<SceneObject>> m_Pool{[] { return Ref<SceneObject>(SceneObject::Create("Item")); },
                                        {},
                                        {},
                                        [](Ref<SceneObject>& item) { DestroyImmediate(item); },
                                        true,
                                        4,
                                        100};
};

TEST_F(ObjectPoolLivenessTest, AnItemDestroyedWhileHandedOutIsDroppedWhenItComesBack) {
    Ref<SceneObject> item = m_Pool.Get();
    Ref<SceneObject> other = m_Pool.Get();
    DestroyImmediate(item);
    m_World.Step(); // the object's memory is freed at the end of the frame
    // Two items were out. The dead one is taken off the total, giving 1, and is not put on the
    // free list.
    m_Pool.Release(item);
    EXPECT_EQ(m_Pool.countAll(), 1);
    EXPECT_EQ(m_Pool.countInactive(), 0);
    m_Pool.Release(other);
    EXPECT_EQ(m_Pool.countInactive(), 1);
}

TEST_F(ObjectPoolLivenessTest, ADestroyedFreeItemIsSkippedOnTake) {
    Ref<SceneObject> a = m_Pool.Get();
    Ref<SceneObject> b = m_Pool.Get();
    m_Pool.Release(a);
    m_Pool.Release(b);
    DestroyImmediate(b);
    m_World.Step();
    // b was returned last and would normally be next. It is dead, so the take passes over it and
    // the total drops from 2 to 1.
    EXPECT_EQ(m_Pool.Get(), a);
    EXPECT_EQ(m_Pool.countAll(), 1);
    EXPECT_EQ(m_Pool.countInactive(), 0);
    m_Pool.Release(a);
    DestroyImmediate(a);
    m_World.Step();
    // The only free item is dead now, so the pool discards it and creates another: the total goes
    // from 1 to 0 and back to 1.
    Ref<SceneObject> fresh = m_Pool.Get();
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(m_Pool.countAll(), 1);
}

TEST(ListPoolTest, AReturnedListComesBackEmptyWithItsStorage) {
    std::vector<int> list = ListPool<int>::Get();
    list.assign({1, 2, 3});
    // Kept to compare addresses later: an equal pointer shows that the same buffer came back, not
    // merely one of equal size.
    const int* storage = list.data();
    ListPool<int>::Release(std::move(list));
    EXPECT_EQ(ListPool<int>::countInactive(), 1);
    std::vector<int> again = ListPool<int>::Get();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), storage);
    EXPECT_GE(again.capacity(), 3u);
    {
        // The list taken above is still held, so the pool is empty and this lease needs another
        // one. It goes back at the closing brace.
        auto lease = ListPool<int>::Scoped();
        lease->push_back(4);
        EXPECT_EQ(ListPool<int>::countInactive(), 0);
    }
    EXPECT_EQ(ListPool<int>::countInactive(), 1);
    {
        const std::vector<int> items = {5, 6};
        auto copy = ListPool<int>::ScopedCopy(items);
        EXPECT_EQ(*copy, items);
        EXPECT_EQ(ListPool<int>::countInactive(), 0) << "the copy lives in a pooled list";
    }
    EXPECT_EQ(ListPool<int>::countInactive(), 1);
}

} // namespace
