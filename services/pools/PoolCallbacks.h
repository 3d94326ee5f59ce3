#pragma once
#include "engine/base/Delegate.h"
#include "engine/object/Ref.h"

namespace Corvane::PoolManagement {

// The four item callbacks a pool can be given: creation, take, return and destruction. Any of them
// may be left null.
template <class T> struct PoolCallbacks {
    using Callback = engine::Delegate<void(const engine::Ref<T>&)>;
    Callback onCreatePoolItem;
    Callback onTakePoolItem;
    Callback onReturnPoolItem;
    Callback onDestroyPoolItem;
};

} // namespace Corvane::PoolManagement
