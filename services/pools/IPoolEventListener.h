#pragma once

namespace Corvane::PoolManagement {

// Implemented by pooled items (or a component of a pooled scene object) that want to hear of their
// own moments in a pool.
class IPoolEventListener {
public:
    virtual ~IPoolEventListener() = default;
    virtual void OnCreate() = 0;
    virtual void OnTakeFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnDispose() = 0;
};

} // namespace Corvane::PoolManagement
