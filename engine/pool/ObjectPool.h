#pragma once
#include "engine/base/Error.h"
#include "engine/object/Ref.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Whether a pooled item still exists. Plain values always do; a Ref answers with the engine's truth
// test, so a pool never hands out or keeps an object that was destroyed while it was away.
template <class T> struct PoolItemTraits {
    static bool IsAlive(const T&) noexcept { return true; }
};
template <class U> struct PoolItemTraits<Ref<U>> {
    static bool IsAlive(const Ref<U>& item) noexcept { return static_cast<bool>(item); }
};

// A generic pool of reusable items. A take gives the most recently returned free item (last in, first
// out), or a new one from the create function, then runs the take callback. A return runs the return
// callback, then keeps the item while fewer than the maximum are free, else runs the destroy callback.
// Items that are no longer alive (see PoolItemTraits) are dropped without callbacks on return and
// skipped on take. Once the free list has grown to its peak, takes and returns allocate nothing.
template <class T> class ObjectPool {
public:
    using CreateFunc = std::function<T()>;
    using ItemAction = std::function<void(T&)>;

    // Throws ArgumentError when maxSize is 0 or less. The free list reserves defaultCapacity slots.
    ObjectPool(CreateFunc createFunc, ItemAction actionOnGet = {}, ItemAction actionOnRelease = {},
               ItemAction actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
               int maxSize = 10000)
        : m_CreateFunc(std::move(createFunc)), m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)), m_ActionOnDestroy(std::move(actionOnDestroy)),
          m_CollectionCheck(collectionCheck), m_MaxSize(maxSize) {
        if (maxSize <= 0) {
            throw ArgumentError("Max Size must be greater than 0");
        }
        m_Free.reserve(static_cast<std::size_t>(std::clamp(defaultCapacity, 0, maxSize)));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Every item made and not yet destroyed or dropped, free or handed out.
    int countAll() const noexcept { return m_CountAll; }
    int countInactive() const noexcept { return static_cast<int>(m_Free.size()); }
    int countActive() const noexcept { return m_CountAll - countInactive(); }

    T Get() {
        T item{};
        if (!TakeLiveFree(item)) {
            if (!m_CreateFunc) {
                throw InvalidOperationError("The pool has no function to create items");
            }
            item = m_CreateFunc();
            ++m_CountAll;
        }
        if (m_ActionOnGet) {
            m_ActionOnGet(item);
        }
        return item;
    }

    // Refuses (InvalidOperationError) an item that is already free when the collection check is on.
    void Release(T item) {
        if (!PoolItemTraits<T>::IsAlive(item)) {
            Drop();
            return;
        }
        if (m_CollectionCheck && std::find(m_Free.begin(), m_Free.end(), item) != m_Free.end()) {
            throw InvalidOperationError(
                "Trying to release an object that has already been released to the pool.");
        }
        if (m_ActionOnRelease) {
            m_ActionOnRelease(item);
        }
        // The return callback may have ended the item.
        if (!PoolItemTraits<T>::IsAlive(item)) {
            Drop();
            return;
        }
        if (countInactive() < m_MaxSize) {
            m_Free.push_back(std::move(item));
            return;
        }
        --m_CountAll;
        if (m_ActionOnDestroy) {
            m_ActionOnDestroy(item);
        }
    }

    // Hands the pool an item made outside Get (a pre-warmed one): it counts as made, then comes back
    // as a Release does.
    void ReleaseCreated(T item) {
        ++m_CountAll;
        Release(std::move(item));
    }

    // Destroys the free items in free-list order (oldest first); items handed out stay counted.
    void Clear() {
        std::vector<T> free;
        free.swap(m_Free);
        m_CountAll -= static_cast<int>(free.size());
        for (T& item : free) {
            if (m_ActionOnDestroy && PoolItemTraits<T>::IsAlive(item)) {
                m_ActionOnDestroy(item);
            }
        }
        // Keep the reserved room for the next round of returns.
        free.clear();
        if (m_Free.empty()) {
            m_Free.swap(free);
        }
    }

private:
    // The newest free item that is still alive; dead ones on the way are dropped.
    bool TakeLiveFree(T& out) {
        while (!m_Free.empty()) {
            out = std::move(m_Free.back());
            m_Free.pop_back();
            if (PoolItemTraits<T>::IsAlive(out)) {
                return true;
            }
            --m_CountAll;
        }
        return false;
    }

    void Drop() noexcept {
        if (m_CountAll > countInactive()) {
            --m_CountAll;
        }
    }

    CreateFunc m_CreateFunc;
    ItemAction m_ActionOnGet;
    ItemAction m_ActionOnRelease;
    ItemAction m_ActionOnDestroy;
    bool m_CollectionCheck;
    int m_MaxSize;
    int m_CountAll = 0;
    std::vector<T> m_Free;
};

} // namespace engine
