#pragma once
#include "engine/base/Delegate.h"

// A task that completes over frames: IAsyncTask<> is the plain task, IAsyncTask<T> adds its product.
// A listener added to a task that is already complete is called at once, and still added.
template <class T = void> class IAsyncTask;

template <> class IAsyncTask<void> {
public:
    using Action = engine::Delegate<void()>;

    virtual ~IAsyncTask() = default;
    virtual void AddOnCompleted(const Action& callback) = 0;
    virtual void RemoveOnCompleted(const Action& callback) = 0;
    virtual bool isCompleted() const = 0;
    // 0 to 1.
    virtual float percentageComplete() const = 0;

protected:
    IAsyncTask() = default;
    IAsyncTask(const IAsyncTask&) = default;
    IAsyncTask& operator=(const IAsyncTask&) = default;
};

template <class T> class IAsyncTask : public IAsyncTask<void> {
public:
    // The task's product, valid once it is complete.
    virtual T result() const = 0;
};
