#pragma once

// Registers the content types of the game services (the game configuration asset and the lifecycle bus
// keys, the game manager and the manager container, the loading screen and the scene manager, the
// pools). Registers the core types first. Idempotent; called by the game at boot and by tests.
void RegisterServicesTypes();

// The start-up hooks that spawn the templates "GameManager" and "ManagerContainer" from resources
// before the first scene. Kept apart from the types so that tests booting content of their own spawn
// no managers unless they ask. Idempotent per fresh engine; the game adds them at boot.
void AddServicesStartupHooks();
