#pragma once
#include "core/runtime/IAsyncTask.h"

#include "engine/assets/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <memory>
#include <type_traits>
#include <vector>

// The task form of the engine's asynchronous instantiation. T is SceneObject (the copies themselves) or
// a component type (each copy's first component of that type, none where a copy has none). Built
// without an operation, the task is never complete, reports 0 and has no result.
template <class T> class AsyncInstantiateTask final : public IAsyncTask<std::vector<engine::Ref<T>>> {
public:
    using Action = IAsyncTask<>::Action;

    explicit AsyncInstantiateTask(std::shared_ptr<engine::InstantiateOperation> operation)
        : m_Listeners(std::make_shared<Listeners>()) {
        if (!operation) return;
        m_Operation = std::move(operation);
        // The operation may outlive the task: its handler holds the listener list weakly.
        std::weak_ptr<Listeners> listeners = m_Listeners;
        m_Operation->AddCompleted([listeners](engine::AsyncOperation&) {
            if (const auto alive = listeners.lock()) alive->Invoke();
        });
    }
    AsyncInstantiateTask(const AsyncInstantiateTask&) = delete;
    AsyncInstantiateTask& operator=(const AsyncInstantiateTask&) = delete;

    const std::shared_ptr<engine::InstantiateOperation>& asyncInstantiateOperation() const noexcept {
        return m_Operation;
    }
    void asyncInstantiateOperation(std::shared_ptr<engine::InstantiateOperation> operation) noexcept {
        m_Operation = std::move(operation);
    }

    std::vector<engine::Ref<T>> result() const override {
        std::vector<engine::Ref<T>> copies;
        if (!m_Operation) return copies;
        for (const auto& object : m_Operation->Result()) {
            if constexpr (std::is_same_v<T, engine::SceneObject>)
                copies.push_back(object);
            else
                copies.push_back(engine::Ref<T>(object ? object->template GetComponent<T>() : nullptr));
        }
        return copies;
    }

    void AddOnCompleted(const Action& callback) override {
        if (callback && isCompleted()) callback();
        m_Listeners->Add(callback);
    }
    void RemoveOnCompleted(const Action& callback) override { m_Listeners->Remove(callback); }
    bool isCompleted() const override { return m_Operation && m_Operation->isDone(); }
    float percentageComplete() const override { return m_Operation ? m_Operation->progress() : 0.0f; }

private:
    using Listeners = engine::Event<>;

    std::shared_ptr<Listeners> m_Listeners;
    std::shared_ptr<engine::InstantiateOperation> m_Operation;
};
