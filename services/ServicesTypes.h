#pragma once

// Registers the content types of the game services (the game configuration asset, the lifecycle bus
// keys). Registers the core types first. Idempotent; called by the game at boot and by tests.
void RegisterServicesTypes();
