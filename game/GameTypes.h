#pragma once

// Registers the content types of the engine's presentation layers (tweens, UI, input, render,
// animation, audio) and of every game module with the engine's registries, and the start-up hooks that
// spawn the game's managers. Idempotent; called by the game at boot and by tests that boot game content.
void RegisterGameTypes();

// Installs every presentation layer's frame work (haptics, tweens, input, UI, animation, constraints,
// render, audio), as the game does at boot; components also install their own layer's on first use.
void InstallPresentationSystems();
