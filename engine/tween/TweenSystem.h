#pragma once

namespace engine {

// Puts the tween update into the frame loop's tween phase (once per process; later calls do
// nothing) and clears every tween when the test world resets the engine. Making a tween calls it.
void EnsureTweenSystem();

} // namespace engine
