#pragma once

namespace engine::detail {

// One frame of the engine, in this order: (a) time advances; (b) pending Starts; (c) zero or more
// physics steps, each FixedUpdate, routines waiting for the step, then the PhysicsStep systems;
// (d) Input systems; (e) Update; (f) routines (next frame, seconds, predicates, async operations);
// (g) Tween systems; (h) LateUpdate; (i) Render systems; (j) end-of-frame routines; (k) due destroys;
// (l) scene changes requested this frame, then the FrameEnd systems.
struct FrameLoop {
    static void RunFrame(double unscaledDelta);
    static bool inFrame() noexcept;
};

} // namespace engine::detail
