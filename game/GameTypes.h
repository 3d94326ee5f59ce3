#pragma once

// Registers the content types of every game module with the engine's registries.
// Called once by the game at boot and by tests that load game content.
void RegisterGameTypes();
