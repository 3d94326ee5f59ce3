#pragma once
#include "engine/base/Delegate.h"
#include "engine/base/Event.h"

#include <memory>

namespace engine {

// An operation that finishes over frames (scene loads and unloads, later downloads and asynchronous
// instantiation). Routines can yield it (as std::shared_ptr) to resume once it is done.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using CompletedHandler = Delegate<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    // 0 to 1; a scene load holds at 0.9 until its activation is allowed.
    float progress() const noexcept { return m_Progress; }
    bool isDone() const noexcept { return m_Done; }
    bool allowSceneActivation() const noexcept { return m_AllowActivation; }
    void allowSceneActivation(bool value) noexcept { m_AllowActivation = value; }
    int priority() const noexcept { return m_Priority; }
    void priority(int value) noexcept { m_Priority = value; }

    // Subscribes to completion; a handler added once the operation is done is called at once.
    CompletedHandler AddCompleted(CompletedHandler handler);
    bool RemoveCompleted(const CompletedHandler& handler) { return m_Completed.Remove(handler); }

    // Producer side.
    void SetProgress(float value) noexcept;
    // Marks the operation done (progress 1) and raises completed once.
    void Complete();

protected:
    // For producers that drop an operation unfinished (a fresh engine): its handlers, and whatever
    // they hold, are released without being called.
    void DropCompletedHandlers() noexcept { m_Completed.Clear(); }

private:
    Event<AsyncOperation&> m_Completed;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_AllowActivation = true;
    int m_Priority = 0;
};

} // namespace engine
