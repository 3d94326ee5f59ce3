#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Places in the frame where engine layers plug their per-frame work in.
enum class FramePhase {
    EarlyFrame,  // right after time advances (network polling, backend events)
    PhysicsStep, // inside each physics step, after FixedUpdate and its routines (the simulation)
    Input,       // before Update: pointer and key events are dispatched
    Tween,       // after Update and the routine phase, before LateUpdate
    Render,      // after LateUpdate
    FrameEnd,    // last: after destroys and scene changes (completing asynchronous work)
};

// An ordered list of engine systems per phase. Systems are engine code, not game state: they stay
// registered across World resets (each layer resets its own state through OnEngineReset). Exceptions
// a system throws are logged and the frame goes on.
class FrameSystems {
public:
    using SystemId = std::uint64_t;
    // Lower `order` runs first; equal orders run in registration order.
    static SystemId Add(FramePhase phase, std::string name, std::function<void()> run, int order = 0);
    static void Remove(SystemId id);
    static void Run(FramePhase phase);
    static int count(FramePhase phase);
};

// Callbacks run when the test world gives a fresh engine, after the engine's own state is reset;
// layers with static state register one. They stay registered for the process.
void OnEngineReset(std::function<void()> callback);

namespace detail {
// The fresh engine's last step (engine::detail::ResetEngine).
void RunEngineResetCallbacks();
} // namespace detail

} // namespace engine
