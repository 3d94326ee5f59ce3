#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

#include <string_view>

namespace Corvane {

// Runs at most one managed routine at a time, for owners that are not components (data assets, plain
// classes) or that need a start-or-ignore guard. Lives on a scene object of its own.
class RoutineRunner : public engine::Behaviour {
public:
    enum class InteruptBehaviour { Replace = 0, Ignore = 1 };

    static constexpr std::string_view k_DefaultName = "RoutineRunner";

    // A new scene object named k_DefaultName with a runner on it; kept across scene loads when asked.
    static RoutineRunner& CreateRoutineRunner(bool dontDestroyOnLoad);

    // True from the managed routine's first step until it ends, is stopped or is replaced.
    bool IsRunning() const noexcept { return isRunning; }

    // While a managed routine runs: Ignore drops the new routine unstarted; Replace stops the running
    // one first. Then the new routine starts (its first step inside this call).
    void StartManagedRoutine(engine::Routine routine, InteruptBehaviour behaviour);
    void StopManagedRoutine();

    static void Reflect(engine::TypeBuilder<RoutineRunner>& t);

private:
    engine::Routine ManagedRoutineWrapper(engine::Routine routine);

    engine::RoutineHandle currentRoutine; // the last wrapper started; never cleared
    bool isRunning = false;
};
ZR_ENUM(RoutineRunner::InteruptBehaviour, "Corvane::RoutineRunner::InteruptBehaviour", Replace, Ignore)

} // namespace Corvane
