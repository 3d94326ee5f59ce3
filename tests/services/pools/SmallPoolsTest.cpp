/*
 * Tests pools of three kinds: a last-in-first-out pool of plain values, a bundle of component
 * pools looked up by string key, and a component pool whose items go idle when returned. The first
 * group drives ObjectPooling with callbacks that write to a trace, so the order of calls is
 * checked along with the results. The later groups build on the fixture's template objects and
 * anchor, and call InitializePool before taking items.
 */
#include "tests/support/PoolTestSupport.h"

#include "services/pools/DictionaryComponentObjectPool.h"
#include "services/pools/ObjectPooling.h"
#include "services/pools/PoolItemActivation.h"

#include <memory>
#include <string>
#include <vector>

using namespace Corvane::PoolManagement;
using Corvane::Utils::ObjectPooling;
using pooltest::Spark;
using pooltest::Trace;

namespace {

// --- the stack pool -------------------------------------------------------------------------------

struct StackPoolRig {
    // Counts the items made and doubles as the next item's value, so item 3 is the third one made.
    int made = 0;
    std::vector<std::string> calls;
    // The callbacks capture this, so the rig must outlive the pool and stay where it is; the tests
    // declare the rig first for that reason.
    ObjectPooling<int> Full() {
        return ObjectPooling<int>([this] { return ++made; },
                                  [this](int i) { calls.push_back("destroy " + std::to_string(i)); },
                                  [this](int i) { calls.push_back("reset " + std::to_string(i)); },
                                  [this](int i) { calls.push_back("add " + std::to_string(i)); },
                                  [this](int i) { calls.push_back("leave " + std::to_string(i)); });
    }
};

TEST(ObjectPoolingTest, TheFirstTakeMakesABatchAndGivesTheLastOneMade) {
    for (const int batch : {10, 3, 1}) {
        StackPoolRig rig;
        auto pool = rig.Full();
        // With a batch of 1 the whole trace is add 1, reset 1, reset 1, leave 1: two calls for
        // making the item and two for taking it. A batch of 3 therefore gives 3 * 2 + 2 = 8 calls,
        // returns 3 and leaves two items in the pool.
        pool.PregenerateOffset(batch);
        EXPECT_EQ(pool.Get(), batch);
        EXPECT_EQ(rig.made, batch);
        ASSERT_EQ(rig.calls.size(), static_cast<std::size_t>(batch * 2 + 2));
        EXPECT_EQ(rig.calls[0], "add 1");
        EXPECT_EQ(rig.calls[1], "reset 1");
        EXPECT_EQ(rig.calls[rig.calls.size() - 2], "reset " + std::to_string(batch));
        EXPECT_EQ(rig.calls.back(), "leave " + std::to_string(batch));
        EXPECT_EQ(pool.Count(), batch - 1);
    }
}

TEST(ObjectPoolingTest, ABatchSizeOfZeroOrLessIsIgnored) {
    StackPoolRig rig;
    auto pool = rig.Full();
    for (const int ignored : {0, -1, -100}) {
        pool.PregenerateOffset(ignored);
        // A refused size leaves the default of 10 in place instead of raising an error.
        EXPECT_EQ(pool.PregenerateOffset(), 10) << ignored;
    }
    pool.PregenerateOffset(4);
    EXPECT_EQ(pool.PregenerateOffset(), 4);
}

TEST(ObjectPoolingTest, AnAddedItemComesBackAsItWas) {
    int made = 0;
    ObjectPooling<std::shared_ptr<int>> pool(
        [&made] {
            ++made;
            return std::make_shared<int>(0);
        },
        [](std::shared_ptr<int>) {});
    auto mine = std::make_shared<int>(42);
    // The pool hands back the same pointer with its value untouched, and since an item was waiting
    // the make function is not called.
    pool.Add(mine);
    EXPECT_EQ(pool.Get(), mine);
    EXPECT_EQ(*mine, 42);
    EXPECT_EQ(made, 0);
}

TEST(ObjectPoolingTest, DestroyingDestroysTopFirstAndNeedsTheDestroyFunction) {
    StackPoolRig rig;
    auto pool = rig.Full();
    pool.Add(7);
    pool.Add(8);
    // Drops the entries written by the two adds, so the comparison below sees the destroy calls
    // alone.
    rig.calls.clear();
    pool.DestroyPool();
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"destroy 8", "destroy 7"}));
    EXPECT_EQ(pool.Count(), 0);

    // A missing function is accepted by the constructor; the error comes when an operation needs
    // it, here at DestroyPool and below at Get on an empty pool.
    ObjectPooling<int> noDestroy([] { return 1; }, nullptr);
    noDestroy.Add(1);
    EXPECT_THROW(noDestroy.DestroyPool(), engine::InvalidOperationError);
    ObjectPooling<int> noMake(nullptr, [](int) {});
    EXPECT_THROW(noMake.Get(), engine::InvalidOperationError);
}

// --- keyed template pools -------------------------------------------------------------------------

class DictionaryPoolTest : public pooltest::PoolFixture {
protected:
    using Bundle = DictionaryComponentObjectPool<std::string, Spark>;
    // Gives a pool that is not yet initialized, so each test decides whether the bundle or the
    // test itself does that.
    std::shared_ptr<ComponentObjectPool<Spark>> NewPool(int initial) {
        return std::make_shared<ComponentObjectPool<Spark>>(engine::Ref<Spark>(m_Spark), false, initial);
    }
};

TEST_F(DictionaryPoolTest, AnEmptyBundleIsInitializedFromTheStart) {
    Bundle bundle;
    // With no pools there is none left to initialize, and counting an unknown key gives 0 rather
    // than an error.
    EXPECT_TRUE(bundle.isInitialized());
    EXPECT_EQ(bundle.count(), 0);
    EXPECT_EQ(bundle.dictionaryCount(), 0);
    EXPECT_EQ(bundle.Count("any"), 0);
}

TEST_F(DictionaryPoolTest, OnlyPoolsNotInitializedElsewhereTakeTheKeyedCallbacks) {
    Bundle::Dictionary pools;
    auto elsewhere = NewPool(1);
    // Initialized ahead of the bundle, this pool has already made its item without the keyed
    // callbacks, and the bundle does not attach them later.
    elsewhere->InitializePool(&m_Anchor->transform());
    pools.Add("a", NewPool(2));
    pools.Add("b", elsewhere);
    Bundle bundle(pools);
    // One uninitialized pool is enough to make the whole bundle count as uninitialized, and taking
    // from it then throws.
    EXPECT_FALSE(bundle.isInitialized());
    EXPECT_THROW(bundle.Get("a"), engine::Error);
    std::vector<std::string> keyed;
    bundle.InitializePool(
        &m_Anchor->transform(),
        [&keyed](const std::string& key, const engine::Ref<Spark>&) { keyed.push_back("create " + key); },
        [&keyed](const std::string& key, const engine::Ref<Spark>&) { keyed.push_back("take " + key); });
    EXPECT_TRUE(bundle.isInitialized());
    // Pool a makes its two initial items during this call, hence two entries; b adds none.
    EXPECT_EQ(keyed, (std::vector<std::string>{"create a", "create a"}));
    keyed.clear();
    bundle.Get("a");
    bundle.Get("b");
    EXPECT_EQ(keyed, (std::vector<std::string>{"take a"}));
    // Two items from a and one from b give 3, and taken items still count: two of the three are
    // active.
    EXPECT_EQ(bundle.count(), 3);
    EXPECT_EQ(bundle.countActive(), 2);
    EXPECT_EQ(bundle.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(bundle.Get("missing"), engine::KeyNotFoundError);
}

TEST_F(DictionaryPoolTest, ClearingByKeyAndWhole) {
    Bundle::Dictionary pools;
    pools.Add("a", NewPool(1));
    pools.Add("b", NewPool(1));
    Bundle bundle(pools);
    bundle.InitializePool(&m_Anchor->transform());
    // Clearing an unknown key changes nothing, unlike Get, which throws for one.
    bundle.Clear("missing");
    EXPECT_EQ(bundle.dictionaryCount(), 2);
    bundle.Clear("a");
    EXPECT_EQ(bundle.dictionaryCount(), 1);
    EXPECT_EQ(bundle.Count("a"), 0);
    bundle.Clear();
    EXPECT_EQ(bundle.dictionaryCount(), 0);
    // An emptied bundle is in the same state as one built without pools, so it reports itself
    // initialized again.
    EXPECT_TRUE(bundle.isInitialized());
}

// --- idle visuals ---------------------------------------------------------------------------------

TEST_F(DictionaryPoolTest, IdleVisualsStartDeactivatedAndComeBackDetachedAndDeactivated) {
    PoolCallbacks<engine::SceneObject> idle;
    idle.onCreatePoolItem =
        PoolCallbacks<engine::SceneObject>::Callback(&PoolItemActivation::Deactivate<engine::SceneObject>);
    idle.onReturnPoolItem = PoolCallbacks<engine::SceneObject>::Callback(
        &PoolItemActivation::DetachAndDeactivate<engine::SceneObject>);
    ComponentObjectPool<engine::SceneObject> pool(engine::Ref<engine::SceneObject>(m_Template), false, 0, 10,
                                                  idle);
    pool.InitializePool(&m_Anchor->transform());
    const engine::Ref<engine::SceneObject> item = pool.Get();
    // The create callback has switched the item off and taking it does not switch it on, so the
    // caller must activate it.
    EXPECT_FALSE(item->activeSelf());
    // Activating the item and moving it under another parent gives the release something to undo;
    // otherwise the checks below would hold even if the callback did nothing.
    item->SetActive(true);
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    item->transform().SetParent(&holder.transform());
    pool.Release(item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->transform().parent(), nullptr);
}

} // namespace
