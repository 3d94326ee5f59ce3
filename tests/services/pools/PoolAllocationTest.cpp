/*
 * Measures that taking and returning items by key allocates no memory once everything is warm. A
 * first round runs uncounted, then ten more run inside an allocation counter.
 */
#include "tests/support/PoolTestSupport.h"

#include "engine/testing/AllocationCount.h"
#include "services/pools/PoolManager.h"

using namespace Corvane::PoolManagement;
using pooltest::Spark;

namespace {

class PoolAllocation : public pooltest::PoolFixture {};

TEST_F(PoolAllocation, WarmTakesAndReturnsThroughTheRegistryAllocateNothing) {
    engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    // A static listener and a pool callback, as the game's users have; nobody listens on the bus.
    int seen = 0;
    PoolManager::onTakePoolItem.Add([&seen](const std::string&, const PoolManager::ObjectRef&) { ++seen; });
    PoolManager::GetOrCreatePool<Spark>(*m_Spark, false, 4);
    const std::string key = PoolManager::KeyOfId(*m_Spark);
    std::vector<engine::Ref<Spark>> taken;
    // Room for one round, so that growth of the vector is not counted as an allocation of the
    // pool.
    taken.reserve(4);
    auto round = [&] {
        for (int i = 0; i < 4; ++i)
            taken.push_back(PoolManager::Get<Spark>(key));
        for (const auto& item : taken)
            PoolManager::Release<Spark>(key, item);
        taken.clear();
    };
    round();
    pooltest::Trace().clear();
    // The item hooks keep writing to the trace during the measurement; the reserved room keeps it
    // from growing.
    pooltest::Trace().reserve(1000);
    long allocations = 0;
    {
        engine::testing::AllocationCount count;
        for (int i = 0; i < 10; ++i)
            round();
        allocations = count.value();
    }
    EXPECT_EQ(allocations, 0);
    // Four takes in each of eleven rounds, the uncounted one included.
    EXPECT_EQ(seen, 44);
    EXPECT_EQ(PoolManager::Count(key), 4);
}

} // namespace
