/*
 * Checks a pool that copies a template item below an anchor transform, hands the copies out and
 * takes them back. The tests build a pool, initialize it with an anchor and then take and release
 * items, comparing the counts and the order of callbacks. Callbacks write into one shared trace,
 * which a test clears before the step it wants to see alone. Destroyed objects go away when the
 * test world steps, so checks on dead references come after a step.
 */
#include "tests/support/PoolTestSupport.h"

#include "engine/object/Destroy.h"
#include "services/pools/ComponentObjectPool.h"

#include <functional>
#include <memory>

using namespace Corvane::PoolManagement;
using namespace pooltest;

namespace {

using SparkPool = ComponentObjectPool<Spark>;
using ScenePool = ComponentObjectPool<engine::SceneObject>;

// Supplies pools over the fixture's Spark template. The trace holds two kinds of entry: "hook"
// lines come from the item itself, and "pool" lines come from the callbacks handed to the pool.
class ComponentObjectPoolTest : public PoolFixture {
protected:
    // Mind the order of arguments: the helper takes the check flag last, the pool's constructor
    // takes it before the two sizes. The pool comes back uninitialized, so a test must call an
    // initializing method before it takes an item.
    std::unique_ptr<SparkPool> MakeSparkPool(int initial = 10, int max = 10000, bool check = false) {
        return std::make_unique<SparkPool>(engine::Ref<Spark>(m_Spark), check, initial, max,
                                           TracingCallbacks<Spark>());
    }
};

TEST_F(ComponentObjectPoolTest, InitializingPrewarmsWithOneCreateAndOneReturnPerItem) {
    auto pool = MakeSparkPool();
    pool->InitializePool(&m_Anchor->transform());
    EXPECT_TRUE(pool->isInitialized());
    EXPECT_EQ(pool->count(), 10);
    EXPECT_EQ(pool->countInactive(), 10);
    EXPECT_EQ(pool->countActive(), 0);
    // Ten items with four entries each make 40. The assertion is fatal because the loop below
    // reads up to i + 3, which stays in range only for a full multiple of four.
    ASSERT_EQ(Trace().size(), 40u);
    // Each item is created and returned before the next one is created; a pool that made all ten
    // first would break the groups of four.
    for (std::size_t i = 0; i < Trace().size(); i += 4) {
        EXPECT_EQ(Trace()[i], "hook create");
        EXPECT_EQ(Trace()[i + 1], "pool create");
        EXPECT_EQ(Trace()[i + 2], "hook return");
        EXPECT_EQ(Trace()[i + 3], "pool return");
    }
    // Free items stay children of the anchor, so the child count equals the number of prewarmed
    // copies.
    EXPECT_EQ(m_Anchor->transform().childCount(), 10);
}

TEST_F(ComponentObjectPoolTest, TakesGivePrewarmedItemsLastReturnedFirstThenNewOnes) {
    auto pool = MakeSparkPool();
    pool->InitializePool(&m_Anchor->transform());
    std::vector<engine::Ref<Spark>> prewarmed;
    // Children stand in the order of their creation, so index 9 is the item that went back to the
    // free list last.
    for (int i = 0; i < 10; ++i)
        prewarmed.push_back(
            engine::Ref<Spark>(m_Anchor->transform().GetChild(i).sceneObject().GetComponent<Spark>()));
    Trace().clear();
    for (int i = 0; i < 10; ++i) {
        // The free list works as a stack: the first take gives prewarmed[9], the tenth gives
        // prewarmed[0].
        EXPECT_EQ(pool->Get(), prewarmed[9 - i]) << i;
    }
    EXPECT_EQ(Trace().size(), 20u); // hook take + pool take each
    Trace().clear();
    // The free list is empty now, so this take has to create. An item made on demand goes straight
    // from create to take, without the return entries that prewarming leaves.
    const engine::Ref<Spark> eleventh = pool->Get();
    EXPECT_TRUE(eleventh);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook create", "pool create", "hook take", "pool take"}));
    EXPECT_EQ(pool->countActive(), 11);
    // The initial capacity of 10 is no upper bound on the items in use; the total simply grows to
    // 11.
    EXPECT_EQ(pool->count(), 11);
}

TEST_F(ComponentObjectPoolTest, AReturnToAFullFreeListDestroysTheItemWithItsObject) {
    // The maximum of 2 limits the free list and not the items handed out, which is why a third
    // take below still succeeds.
    auto pool = MakeSparkPool(2, 2);
    pool->InitializePool(&m_Anchor->transform());
    const engine::Ref<Spark> extra = pool->Get();
    const engine::Ref<Spark> a = pool->Get();
    const engine::Ref<Spark> b = pool->Get(); // made on demand
    pool->Release(a);
    // The return of a has filled one of the two places; only the next two returns are of interest.
    Trace().clear();
    pool->Release(b);
    pool->Release(extra);
    // The return of b takes the last place. The return of extra still runs the return callbacks
    // and only then finds the list full, so destroy entries follow its return entries.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook return", "pool return", "hook return", "pool return",
                                                 "hook destroy", "pool destroy"}));
    EXPECT_EQ(pool->count(), 2);
    // The reference to the object must be made before the step, while the released component can
    // still be reached.
    const engine::Ref<engine::SceneObject> holder(&extra->sceneObject());
    m_World.Step();
    EXPECT_FALSE(extra);
    EXPECT_FALSE(holder); // the whole copy goes, not the component alone
    EXPECT_EQ(m_Anchor->transform().childCount(), 2);
}

TEST_F(ComponentObjectPoolTest, EveryUseBeforeInitializingFailsWithTheSameText) {
    // One entry for each member that needs an initialized pool. Release gets the template itself,
    // since no item can have been taken from such a pool.
    const std::vector<std::pair<const char*, std::function<void(SparkPool&)>>> uses = {
        {"Get", [](SparkPool& p) { p.Get(); }},
        {"Release", [this](SparkPool& p) { p.Release(engine::Ref<Spark>(m_Spark)); }},
        {"count", [](SparkPool& p) { (void)p.count(); }},
        {"countActive", [](SparkPool& p) { (void)p.countActive(); }},
        {"countInactive", [](SparkPool& p) { (void)p.countInactive(); }},
        {"Clear", [](SparkPool& p) { p.Clear(); }},
        {"objectPool", [](SparkPool& p) { (void)p.objectPool(); }},
    };
    for (const auto& [name, use] : uses) {
        // A fresh pool for each use keeps one failing call from influencing the next.
        auto pool = MakeSparkPool();
        EXPECT_FALSE(pool->isInitialized());
        try {
            use(*pool);
            // Reports a call that came back without an error but lets the loop go on, so the
            // remaining uses are still tested.
            ADD_FAILURE() << name << " did not fail";
        } catch (const engine::Error& e) {
            EXPECT_STREQ(e.what(), "Pool has not been initialized yet!") << name;
        }
    }
}

TEST_F(ComponentObjectPoolTest, InitializingTwiceChangesNothingAndAddsNoCallback) {
    auto pool = MakeSparkPool(1);
    pool->InitializePool(&m_Anchor->transform());
    Trace().clear();
    // The callbacks of this second call carry the label "second". Had they been added, they would
    // leave extra entries at the take below.
    pool->InitializePool(&m_Anchor->transform(), TracingCallbacks<Spark>("second"));
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(pool->count(), 1);
    pool->Get();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook take", "pool take"}));
}

TEST_F(ComponentObjectPoolTest, ASceneObjectItemTellsItsFirstListenerComponentBeforeTheCallbacks) {
    // The pooled item is the whole scene object here, so its hook entries must come from a
    // component found on it.
    ScenePool pool(engine::Ref<engine::SceneObject>(m_Template), false, 1, 10,
                   TracingCallbacks<engine::SceneObject>());
    pool.InitializePool(&m_Anchor->transform());
    Trace().clear();
    const engine::Ref<engine::SceneObject> item = pool.Get();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook take", "pool take"}));
    // The item must be a copy below the anchor, never the template.
    EXPECT_NE(item.get(), m_Template);
    EXPECT_EQ(&item->transform().parent()->sceneObject(), m_Anchor);
}

TEST_F(ComponentObjectPoolTest, ClearDestroysOnlyFreeItemsAndAHandedOutOneCanComeBack) {
    auto pool = MakeSparkPool(3);
    pool->InitializePool(&m_Anchor->transform());
    const engine::Ref<Spark> out = pool->Get();
    Trace().clear();
    pool->Clear();
    // Of three items one is handed out, so two free ones are destroyed with two entries each.
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"hook destroy", "pool destroy", "hook destroy", "pool destroy"}));
    EXPECT_TRUE(pool->isInitialized());
    EXPECT_EQ(pool->countInactive(), 0);
    EXPECT_EQ(pool->count(), 1); // the item still handed out
    // Clearing leaves the pool usable: the returned item is accepted and counted as free again.
    pool->Release(out);
    EXPECT_EQ(pool->countInactive(), 1);
    EXPECT_EQ(pool->countActive(), 0);
    // A pending destruction would be carried out by this step, so the check after it proves that
    // the item was not marked by Clear.
    m_World.Step();
    EXPECT_TRUE(out);
}

TEST_F(ComponentObjectPoolTest, AsynchronousPrewarmArrivesLaterInOrder) {
    auto pool = MakeSparkPool(3);
    auto operation = pool->InitializePoolAsync(&m_Anchor->transform());
    ASSERT_TRUE(operation);
    // The pool counts as initialized as soon as the operation starts, although none of its copies
    // exist yet.
    EXPECT_TRUE(pool->isInitialized());
    EXPECT_EQ(pool->count(), 0);
    const engine::Ref<Spark> early = pool->Get(); // made on demand meanwhile
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hook create", "pool create", "hook take", "pool take"}));
    Trace().clear();
    // Gives the operation at most three frames and stops early once it is done; the assertion
    // below catches one that needs longer.
    for (int frame = 0; frame < 3 && !operation->isDone(); ++frame)
        m_World.Step();
    ASSERT_TRUE(operation->isDone());
    // Three prewarmed items plus the early one, which is still handed out.
    EXPECT_EQ(pool->count(), 4);
    EXPECT_EQ(pool->countInactive(), 3);
    // Three items with four entries each; the late copies go through the same create and return
    // callbacks as in a synchronous prewarm.
    ASSERT_EQ(Trace().size(), 12u);
    EXPECT_EQ(Trace()[0], "hook create");
    EXPECT_EQ(Trace()[3], "pool return");
    // A repeated call gives back the finished operation instead of starting another prewarm.
    EXPECT_EQ(pool->InitializePoolAsync(&m_Anchor->transform()), operation);
}

TEST_F(ComponentObjectPoolTest, ADestroyedAnchorMakesThePoolUninitializedUntilItIsInitializedAgain) {
    auto pool = MakeSparkPool(2);
    pool->InitializePool(&m_Anchor->transform());
    // The free items are children of the anchor and are lost together with it.
    engine::DestroyImmediate(m_Anchor);
    m_World.Step();
    EXPECT_FALSE(pool->isInitialized());
    EXPECT_THROW(pool->Get(), engine::Error);
    engine::SceneObject* anchor = &engine::SceneObject::Create("NewAnchor");
    pool->InitializePool(&anchor->transform());
    EXPECT_TRUE(pool->isInitialized());
    // The count starts over with two new copies; the two lost ones are not added to make four.
    EXPECT_EQ(pool->count(), 2);
    EXPECT_EQ(anchor->transform().childCount(), 2);
}

TEST_F(ComponentObjectPoolTest, WithoutAnAnchorThePoolIsBuiltButNotInitialized) {
    auto pool = MakeSparkPool(2);
    // A null anchor raises no error for a template pool, so a caller has to ask isInitialized to
    // learn that it cannot be used yet.
    pool->InitializePool(nullptr);
    EXPECT_FALSE(pool->isInitialized());
}

TEST_F(ComponentObjectPoolTest, ReturnsThatCannotBeTakenBackAreRefused) {
    // With the check flag on, a second return of the same item is detected and throws.
    auto checked = MakeSparkPool(1, 10, true);
    checked->InitializePool(&m_Anchor->transform());
    const engine::Ref<Spark> item = checked->Get();
    checked->Release(item);
    EXPECT_THROW(checked->Release(item), engine::InvalidOperationError);
    // The untyped base accepts a reference to any object, so the type and null checks have to
    // happen at run time.
    ObjectPool<>& untyped = *checked;
    EXPECT_THROW(untyped.Release(engine::Ref<engine::SceneObject>(m_Anchor)), engine::ArgumentError);
    EXPECT_THROW(untyped.Release(engine::Ref<engine::SceneObject>()), engine::ArgumentNullError);
    // Three refused returns have left the free list with just the one valid item.
    EXPECT_EQ(checked->countInactive(), 1);
    // A take of another type gives none and the item stays handed out.
    EXPECT_FALSE(untyped.Get<engine::Transform>());
    EXPECT_EQ(checked->countActive(), 1);
}

TEST_F(ComponentObjectPoolTest, AnItemDestroyedWhileHandedOutIsDroppedAndCountsStayTrue) {
    auto pool = MakeSparkPool(2);
    pool->InitializePool(&m_Anchor->transform());
    const engine::Ref<Spark> lost = pool->Get();
    engine::Destroy(lost->sceneObject());
    m_World.Step();
    Trace().clear();
    // The reference is dead by now. The pool runs no callback for it and only takes it off the
    // books, so the total falls from 2 to 1.
    pool->Release(lost);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(pool->count(), 1);
    EXPECT_EQ(pool->countActive(), 0);
    EXPECT_TRUE(pool->Get());
}

TEST_F(ComponentObjectPoolTest, APoolWithACreateFunctionNeedsOne) {
    // The constructor accepts a missing create function; the error comes only when the pool is
    // initialized.
    ObjectPool<engine::SceneObject> pool(nullptr, nullptr, false, 1);
    EXPECT_THROW(pool.InitializePool(nullptr), engine::InvalidOperationError);
    int made = 0;
    ObjectPool<engine::SceneObject> working(
        [&made] {
            ++made;
            return engine::Ref<engine::SceneObject>(&engine::SceneObject::Create("Made"));
        },
        [](const engine::Ref<engine::SceneObject>& o) { engine::Destroy(o); }, false, 2, 3);
    // With its own create function the pool needs no anchor: a null one still leaves it
    // initialized, unlike a pool built from a template.
    working.InitializePool(nullptr);
    EXPECT_TRUE(working.isInitialized());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(working.count(), 2);
}

TEST_F(ComponentObjectPoolTest, AMaximumOfZeroCannotBuildThePool) {
    // The constructor lets a maximum of 0 through as well, and the error appears at
    // initialization.
    auto pool = MakeSparkPool(1, 0);
    EXPECT_THROW(pool->InitializePool(&m_Anchor->transform()), engine::ArgumentError);
}

} // namespace
