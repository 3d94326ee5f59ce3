#pragma once

// Registers the content types of the engine's presentation layers (tweens, UI, input, render,
// animation, audio) and of every game module with the engine's registries. Idempotent; called by the
// game at boot and by tests that load game content.
void RegisterGameTypes();
