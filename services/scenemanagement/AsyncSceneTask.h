#pragma once
#include "core/runtime/IAsyncTask.h"
#include "engine/base/Event.h"
#include "engine/runtime/AsyncOperation.h"

#include <memory>
#include <utility>

// The task form of one engine operation: complete when the operation is done, its progress as the
// percentage, the operation as the result. Built without an operation, the task is never complete and
// reports 0.
class AsyncSceneTask : public IAsyncTask<std::shared_ptr<engine::AsyncOperation>> {
public:
    using Action = IAsyncTask<>::Action;

    explicit AsyncSceneTask(std::shared_ptr<engine::AsyncOperation> operation)
        : asyncOperation(std::move(operation)),
          m_OnCompleted(std::make_shared<Listeners>(Listeners::WithEmptyHandler())) {
        if (!asyncOperation) {
            return;
        }
        // The operation may outlive the task: its handler holds the listener list weakly.
        std::weak_ptr<Listeners> listeners = m_OnCompleted;
        asyncOperation->AddCompleted([listeners](engine::AsyncOperation&) {
            if (const auto alive = listeners.lock()) {
                alive->Invoke();
            }
        });
    }
    AsyncSceneTask(const AsyncSceneTask&) = delete;
    AsyncSceneTask& operator=(const AsyncSceneTask&) = delete;

    std::shared_ptr<engine::AsyncOperation> result() const override { return asyncOperation; }
    void AddOnCompleted(const Action& callback) override {
        if (callback && isCompleted()) {
            callback();
        }
        m_OnCompleted->Add(callback);
    }
    void RemoveOnCompleted(const Action& callback) override { m_OnCompleted->Remove(callback); }
    bool isCompleted() const override { return asyncOperation && asyncOperation->isDone(); }
    float percentageComplete() const override { return asyncOperation ? asyncOperation->progress() : 0.0f; }

    const std::shared_ptr<engine::AsyncOperation> asyncOperation;

private:
    using Listeners = engine::Event<>;
    std::shared_ptr<Listeners> m_OnCompleted;
};

// A scene load as a task.
class AsyncLoadSceneTask final : public AsyncSceneTask {
public:
    using AsyncSceneTask::AsyncSceneTask;
};

// A scene unload as a task.
class AsyncUnloadSceneTask final : public AsyncSceneTask {
public:
    using AsyncSceneTask::AsyncSceneTask;
};
