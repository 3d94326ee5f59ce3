/*
 * Keeps one managed routine at a time by running it inside a wrapper that raises and lowers the
 * running flag.
 */
#include "core/runtime/RoutineRunner.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"

namespace Corvane {

RoutineRunner& RoutineRunner::CreateRoutineRunner(bool dontDestroyOnLoad) {
    engine::SceneObject& object = engine::SceneObject::Create(std::string(k_DefaultName));
    if (dontDestroyOnLoad) engine::MarkKeepAlive(object);
    return *object.AddComponent<RoutineRunner>();
}

void RoutineRunner::StartManagedRoutine(engine::Routine routine, InteruptBehaviour behaviour) {
    // The handle stays set after a routine ends, so the flag must be tested too.
    if (currentRoutine && isRunning) {
        if (behaviour == InteruptBehaviour::Ignore) return;
        StopRoutine(currentRoutine);
        // A stopped wrapper never reaches its last line, so the flag is lowered here.
        isRunning = false;
    }
    currentRoutine = StartRoutine(ManagedRoutineWrapper(std::move(routine)));
}

void RoutineRunner::StopManagedRoutine() {
    if (currentRoutine) StopRoutine(currentRoutine);
    isRunning = false;
}

// Takes the routine by value so that it lives in the coroutine's own frame; the flag drops once
// the nested routine has finished.
engine::Routine RoutineRunner::ManagedRoutineWrapper(engine::Routine routine) {
    isRunning = true;
    co_yield std::move(routine);
    isRunning = false;
}

void RoutineRunner::Reflect(engine::TypeBuilder<RoutineRunner>& t) {
    t.Base<engine::Behaviour>();
}

} // namespace Corvane
