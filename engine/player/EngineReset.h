#pragma once

namespace engine::detail {

// A fresh engine: every object freed without hooks, scenes, time, routines, application state,
// start-up hooks and layers back to their start, then the OnEngineReset callbacks.
void ResetEngine();

} // namespace engine::detail
