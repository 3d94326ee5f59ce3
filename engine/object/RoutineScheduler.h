#pragma once
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {
class Behaviour;
}

namespace engine::detail {

// A routine running on a behaviour: the owning root routine and the innermost one being stepped.
struct RoutineRecord {
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    Routine root;
    Routine::Handle leaf;
    double due = 0.0;
    int yieldFrame = 0;
    std::uint64_t yieldTick = 0;
    std::uint64_t yieldStep = 0;
    detail::WaitKind parked = detail::WaitKind::None; // the wait it is counted under while waiting
    bool running = false;
    bool stopped = false;
    bool ended = false;
};

// Runs routines: their first step inside StartRoutine, later steps in the frame phases their waits
// name. Resuming a waiting routine allocates nothing.
struct RoutineScheduler {
    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(Behaviour& owner, const RoutineHandle& handle);
    static void StopAll(Behaviour& owner);

    // Phase (f): next frame, seconds, real-time seconds, predicates and async operations.
    static void RunFramePhase();
    // Phase (j).
    static void RunEndOfFrame();
    // Inside each physics step, after FixedUpdate.
    static void RunFixedStep();

    static int runningCount() noexcept;
    static void Reset();
};

} // namespace engine::detail
