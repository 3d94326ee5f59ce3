#pragma once

namespace engine {

// Puts the UI and input work into the frame loop once per process: at the input phase the input
// script (if any) is fed, Input::BeginFrame runs and the event system dispatches pointer events;
// after LateUpdate root canvases are fitted to the screen and layouts rebuilt. Also resets the
// layer's static state when the test world resets the engine. Canvases and graphics call it.
void EnsureUiSystems();

// Every presentation system at once: tweens, UI and input, animators, particles, audio. The game
// executable calls it at boot; components also install their own system on first use.
void RegisterPresentationSystems();

}  // namespace engine
