#pragma once
#include "engine/base/Error.h"

#include <functional>
#include <utility>
#include <vector>

namespace Corvane::Utils {

// A small unbounded pool on a stack, driven by its owner's functions. A take from an empty stack first
// makes a batch of PregenerateOffset items (each passing pre-add and reset as any added item does).
template <class T> class ObjectPooling {
public:
    using InstantiateMethod = std::function<T()>;
    using DestroyMethod = std::function<void(T)>;
    using ResetState = std::function<void(T)>;
    using PreAddToPool = std::function<void(T)>;
    using PreLeavePool = std::function<void(T)>;

    ObjectPooling(InstantiateMethod instantiate, DestroyMethod destroy, ResetState reset = {},
                  PreAddToPool preAdd = {}, PreLeavePool preLeave = {})
        : instantiateMethod(std::move(instantiate)), destroyMethod(std::move(destroy)),
          resetMethod(std::move(reset)), preLeavePool(std::move(preLeave)), preAddToPool(std::move(preAdd)) {}

    int PregenerateOffset() const noexcept { return pregenerateOffset; }
    // Values of 0 or less are ignored.
    void PregenerateOffset(int value) noexcept {
        if (value > 0) {
            pregenerateOffset = value;
        }
    }

    T Get() {
        if (pool.empty()) {
            RefillPool();
        }
        T item = std::move(pool.back());
        pool.pop_back();
        if (resetMethod) resetMethod(item);
        if (preLeavePool) preLeavePool(item);
        return item;
    }

    void Add(T obj) {
        if (preAddToPool) preAddToPool(obj);
        if (resetMethod) resetMethod(obj);
        pool.push_back(std::move(obj));
    }

    // Destroys every stored item, top of the stack first. The pool is not meant to be used after it;
    // the stack is emptied so a later take makes fresh items instead of handing out destroyed ones.
    void DestroyPool() {
        if (!pool.empty() && !destroyMethod) {
            throw engine::InvalidOperationError("The stack pool has no function to destroy items");
        }
        for (auto it = pool.rbegin(); it != pool.rend(); ++it) {
            destroyMethod(*it);
        }
        pool.clear();
    }

    int Count() const noexcept { return static_cast<int>(pool.size()); }

private:
    void RefillPool() {
        if (!instantiateMethod) {
            throw engine::InvalidOperationError("The stack pool has no function to make items");
        }
        for (int i = 0; i < pregenerateOffset; ++i) {
            Add(instantiateMethod());
        }
    }

    InstantiateMethod instantiateMethod;
    DestroyMethod destroyMethod;
    ResetState resetMethod;
    PreLeavePool preLeavePool;
    PreAddToPool preAddToPool;
    int pregenerateOffset = 10;
    std::vector<T> pool;
};

} // namespace Corvane::Utils
