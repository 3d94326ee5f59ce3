// A warm take and return of a pooled object through the pool registry, against making and ending the
// same object by hand (SceneObject::Create + AddComponent + Destroy). Both sides run the frame that
// frees ended objects every k_Batch iterations, so the hand-made side pays for its frees.
#include "bench/AllocationCounter.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/player/EngineReset.h"
#include "engine/player/FrameLoop.h"
#include "services/ServicesTypes.h"
#include "services/pools/PoolManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int k_Batch = 256;
constexpr double k_Delta = 1.0 / 60.0;

class PooledSpark : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<PooledSpark>& t) {
        t.Name("bench::PooledSpark");
        t.Base<engine::Behaviour>();
    }
    int hits = 0;
};

using Corvane::PoolManagement::PoolManager;

void BM_PoolTakeReturn(benchmark::State& state) {
    engine::detail::ResetEngine();
    RegisterServicesTypes();
    engine::Register<PooledSpark>();
    engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
    PooledSpark* prefab = engine::SceneObject::Create("Spark").AddComponent<PooledSpark>();
    const std::string key = PoolManager::KeyOfId(*prefab);
    PoolManager::GetOrCreatePool<PooledSpark>(*prefab, false, 4);
    // Warm: the first round may grow what it needs once.
    PoolManager::Release<PooledSpark>(key, PoolManager::Get<PooledSpark>(key));
    int n = 0;
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            engine::Ref<PooledSpark> item = PoolManager::Get<PooledSpark>(key);
            ++item->hits;
            PoolManager::Release<PooledSpark>(key, item);
            if (++n % k_Batch == 0) {
                engine::detail::FrameLoop::RunFrame(k_Delta); // the same frame cost as the other side
            }
        }
    }
    engine::detail::FrameLoop::RunFrame(k_Delta);
}
BENCHMARK(BM_PoolTakeReturn);

void BM_CreateDestroyByHand(benchmark::State& state) {
    engine::detail::ResetEngine();
    RegisterServicesTypes();
    engine::Register<PooledSpark>();
    int n = 0;
    {
        bench::AllocationCounter allocations(state);
        for (auto _ : state) {
            engine::SceneObject& object = engine::SceneObject::Create("Spark");
            PooledSpark* spark = object.AddComponent<PooledSpark>();
            ++spark->hits;
            engine::Destroy(object);
            if (++n % k_Batch == 0) {
                engine::detail::FrameLoop::RunFrame(k_Delta); // ends and frees the batch
            }
        }
    }
    engine::detail::FrameLoop::RunFrame(k_Delta);
}
BENCHMARK(BM_CreateDestroyByHand);

} // namespace
