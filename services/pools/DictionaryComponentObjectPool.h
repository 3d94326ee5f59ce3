/*
 * Bundles component pools by key and passes takes, returns and counts on to the pool under that
 * key. InitializePool hands the pools one anchor and wraps the callbacks so that they also receive
 * the key. Other access goes through objectPoolDictionary, which checks the pools again on each
 * call, so a single pool whose anchor has died closes the whole bundle until InitializePool runs
 * again. Clearing removes entries as well as items: a cleared key is gone, not merely empty.
 */
#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/base/Error.h"
#include "services/pools/ComponentObjectPool.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::PoolManagement {

// Several template pools under keys of any type, initialised together under one anchor; their item
// announcements are forwarded with the key. Before initialisation every access but InitializePool and
// isInitialized fails with "Pool has not been initialized yet!".
template <class TKey, class TValue> class DictionaryComponentObjectPool {
public:
    using Pool = ComponentObjectPool<TValue>;
    using Dictionary = Tessarine::SerializedDataStructure::SerializedDictionary<TKey, std::shared_ptr<Pool>>;
    using KeyedCallback = std::function<void(const TKey&, const engine::Ref<TValue>&)>;

    static constexpr std::string_view k_NotInitYetExceptionMessage = "Pool has not been initialized yet!";

    DictionaryComponentObjectPool() = default;
    explicit DictionaryComponentObjectPool(Dictionary pools) : m_ObjectPoolDictionary(std::move(pools)) {}

    // Every pool is initialised (true for an empty bundle).
    bool isInitialized() const {
        // A null entry counts as uninitialised and InitializePool skips it, so a bundle holding
        // one stays closed. Passing this check is also what lets the methods below dereference
        // pools without a null test.
        for (const auto& [key, pool] : m_ObjectPoolDictionary) {
            if (!pool || !pool->isInitialized()) {
                return false;
            }
        }
        return true;
    }

    Dictionary& objectPoolDictionary() {
        if (!isInitialized()) {
            throw engine::Error(std::string(k_NotInitYetExceptionMessage));
        }
        return m_ObjectPoolDictionary;
    }
    int dictionaryCount() { return objectPoolDictionary().Count(); }
    // Returns a copied list, so a caller can walk it and call Clear(key) on the way without
    // disturbing the walk.
    std::vector<TKey> keys() {
        std::vector<TKey> out;
        for (const auto& [key, pool] : objectPoolDictionary())
            out.push_back(key);
        return out;
    }
    std::vector<std::shared_ptr<Pool>> pools() {
        std::vector<std::shared_ptr<Pool>> out;
        for (const auto& [key, pool] : objectPoolDictionary())
            out.push_back(pool);
        return out;
    }
    int count() {
        return Sum([](const Pool& p) { return p.count(); });
    }
    int countActive() {
        return Sum([](const Pool& p) { return p.countActive(); });
    }
    int countInactive() {
        return Sum([](const Pool& p) { return p.countInactive(); });
    }

    // Pools already initialised elsewhere ignore the call and get none of the keyed callbacks.
    virtual void InitializePool(engine::Transform* anchoredTransform, KeyedCallback onCreatePoolItem = {},
                                KeyedCallback onTakePoolItem = {}, KeyedCallback onReturnPoolItem = {},
                                KeyedCallback onDestroyPoolItem = {}) {
        if (isInitialized()) {
            return;
        }
        m_AnchoredTransform = engine::Ref<engine::Transform>(anchoredTransform);
        // With one of three pools initialised elsewhere, the loop still reaches all three, but
        // that one returns early and only the other two take the anchor and callbacks.
        for (const auto& [key, pool] : m_ObjectPoolDictionary) {
            if (!pool) {
                continue;
            }
            pool->InitializePool(anchoredTransform,
                                 {Bind(key, onCreatePoolItem), Bind(key, onTakePoolItem),
                                  Bind(key, onReturnPoolItem), Bind(key, onDestroyPoolItem)});
        }
    }

    virtual engine::Ref<TValue> Get(const TKey& key) { return Required(key).Get(); }
    virtual std::shared_ptr<Pool> GetPool(const TKey& key) { return objectPoolDictionary().Item(key); }
    virtual void Release(const TKey& key, const engine::Ref<TValue>& item) { Required(key).Release(item); }
    virtual int Count(const TKey& key) {
        return Read(key, [](const Pool& p) { return p.count(); });
    }
    virtual int CountActive(const TKey& key) {
        return Read(key, [](const Pool& p) { return p.countActive(); });
    }
    virtual int CountInactive(const TKey& key) {
        return Read(key, [](const Pool& p) { return p.countInactive(); });
    }

    // Clears every pool, then drops them all.
    virtual void Clear() {
        // The check comes before any change, so an uninitialised bundle throws with nothing
        // cleared. Afterwards the bundle is empty and therefore counts as initialised: totals give
        // 0 and InitializePool does nothing.
        Dictionary& pools = objectPoolDictionary();
        for (const auto& [key, pool] : pools) {
            pool->Clear();
        }
        pools.Clear();
    }
    virtual void Clear(const TKey& key) {
        Dictionary& pools = objectPoolDictionary();
        std::shared_ptr<Pool> pool;
        if (pools.TryGetValue(key, pool)) {
            pool->Clear();
            pools.Remove(key);
        }
    }

    // Gives the bundle's own dictionary by reference, so edits through it change the bundle;
    // adding an uninitialised pool makes the next access throw.
    explicit operator typename Dictionary::Dictionary &() { return objectPoolDictionary().dictionary(); }

    virtual ~DictionaryComponentObjectPool() = default;

private:
    // Key and callback are captured by value because the pool keeps the handler after
    // InitializePool has returned. An empty callback still yields a handler, one that does
    // nothing.
    static typename PoolCallbacks<TValue>::Callback Bind(const TKey& key, const KeyedCallback& callback) {
        return typename PoolCallbacks<TValue>::Callback([key, callback](const engine::Ref<TValue>& item) {
            if (callback) {
                callback(key, item);
            }
        });
    }
    Pool& Required(const TKey& key) { return *objectPoolDictionary().Item(key); }
    // An unknown key reads as 0 instead of failing, so a key dropped by Clear(key) can still be
    // counted.
    template <class F> int Read(const TKey& key, F read) {
        std::shared_ptr<Pool> pool;
        return objectPoolDictionary().TryGetValue(key, pool) ? read(*pool) : 0;
    }
    // Pools reporting 4, 0 and 6 give 10; an empty bundle gives 0.
    template <class F> int Sum(F read) {
        int sum = 0;
        for (const auto& [key, pool] : objectPoolDictionary())
            sum += read(*pool);
        return sum;
    }

    Dictionary m_ObjectPoolDictionary;
    engine::Ref<engine::Transform> m_AnchoredTransform;
};

} // namespace Corvane::PoolManagement
