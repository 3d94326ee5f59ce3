/*
 * Joins several tasks into one by giving each the same handler, which looks at all of them again
 * whenever one reports completion. The destructor takes these handlers back.
 */
#include "services/scenemanagement/AsyncCompositeTask.h"

#include <utility>

AsyncCompositeTask::AsyncCompositeTask(std::vector<TaskPtr> tasks) : m_State(std::make_shared<State>()) {
    m_State->tasks = std::move(tasks);
    std::weak_ptr<State> state = m_State;
    const Action onTaskCompleted([state] {
        // Holding the state for the whole call keeps the listener list alive even if a listener
        // destroys the composite.
        const auto alive = state.lock();
        if (alive && AllCompleted(*alive)) {
            alive->onCompleted.Invoke();
        }
    });
    m_Subscriptions.reserve(m_State->tasks.size());
    for (const TaskPtr& task : m_State->tasks) {
        if (task) {
            task->AddOnCompleted(onTaskCompleted);
        }
        // Added for an empty slot too, so that index i means the same task in both lists when the
        // destructor unsubscribes.
        m_Subscriptions.push_back(onTaskCompleted);
    }
}

AsyncCompositeTask::~AsyncCompositeTask() {
    for (std::size_t i = 0; i < m_State->tasks.size(); ++i) {
        if (const TaskPtr& task = m_State->tasks[i]) {
            task->RemoveOnCompleted(m_Subscriptions[i]);
        }
    }
}

void AsyncCompositeTask::AddOnCompleted(const Action& callback) {
    if (callback && isCompleted()) {
        callback();
    }
    m_State->onCompleted.Add(callback);
}

float AsyncCompositeTask::percentageComplete() const {
    const auto& tasks = m_State->tasks;
    if (tasks.empty()) {
        return 1.0f;
    }
    float sum = 0.0f;
    for (const TaskPtr& task : tasks) {
        // An empty slot adds 0 but still counts in the divisor: 1.0, 0.5 and an empty slot give
        // 0.5. It also keeps AllCompleted false.
        sum += task ? task->percentageComplete() : 0.0f;
    }
    return sum / static_cast<float>(tasks.size());
}

bool AsyncCompositeTask::AllCompleted(const State& state) {
    for (const TaskPtr& task : state.tasks) {
        if (!task || !task->isCompleted()) {
            return false;
        }
    }
    return true;
}
