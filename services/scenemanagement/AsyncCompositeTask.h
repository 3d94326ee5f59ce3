#pragma once
#include "core/runtime/IAsyncTask.h"
#include "engine/base/Event.h"

#include <memory>
#include <vector>

// A task over several tasks: complete when all of them are, its percentage their mean. Each time one
// of them reports completion while all are complete it raises its own completion, so two tasks that
// finish in the same frame raise it twice. Over no task at all it is complete at 100 %.
class AsyncCompositeTask final : public IAsyncTask<> {
public:
    using TaskPtr = std::shared_ptr<IAsyncTask<>>;

    explicit AsyncCompositeTask(std::vector<TaskPtr> tasks);
    ~AsyncCompositeTask() override;
    AsyncCompositeTask(const AsyncCompositeTask&) = delete;
    AsyncCompositeTask& operator=(const AsyncCompositeTask&) = delete;

    const std::vector<TaskPtr>& asyncTasks() const noexcept { return m_State->tasks; }

    void AddOnCompleted(const Action& callback) override;
    void RemoveOnCompleted(const Action& callback) override { m_State->onCompleted.Remove(callback); }
    bool isCompleted() const override { return AllCompleted(*m_State); }
    float percentageComplete() const override;

private:
    struct State {
        std::vector<TaskPtr> tasks;
        engine::Event<> onCompleted = engine::Event<>::WithEmptyHandler();
    };
    static bool AllCompleted(const State& state);

    // Shared with the handlers given to the tasks, which hold it weakly: a task may outlive this one.
    std::shared_ptr<State> m_State;
    std::vector<Action> m_Subscriptions; // one per task, taken back at the end
};
