#pragma once

namespace engine {

// Puts particle and trail simulation into the frame loop (after LateUpdate) once per process and
// resets render settings when the test world resets the engine. Particle systems call it.
void EnsureRenderSystems();

} // namespace engine
