#pragma once

namespace engine {

// Puts the UI work into the frame loop once per process: after LateUpdate root canvases are fitted
// to the screen and layouts rebuilt. UI reads pointer input, so it also installs the input system.
// Canvases and graphics call it.
void EnsureUiSystems();

} // namespace engine
